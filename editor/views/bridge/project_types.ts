// The game as the editor page reads it: the game file's JSON shape, with
// pictures and sounds described but without their data (fetched by id):
// editor/core/document/model_json.hpp.

export type Id = string;

export interface Controls { up: string; down: string; left: string; right: string; fire1: string; fire2: string }
export interface TouchControls {
  show: 'auto' | 'always' | 'never';
  pad: 'auto' | 'all' | 'leftRight' | 'upDown' | 'none';
  buttons: string[] | 'auto';
}
export interface Settings {
  width: number;
  height: number;
  controls: Controls;
  initialLives: number;
  twoPlayers?: boolean;
  controls2?: Controls;
  about?: { author?: string; howToPlay?: string };
  touchControls?: TouchControls;
}

export interface Point { x: number; y: number }
export interface AnimationFrame { imageId: Id; hotspot: Point; actionPoint: Point }
export interface Animation {
  fps: number;
  loop: boolean;
  backTo: number;
  followSpeed?: boolean;
  directions: Record<string, { frames: AnimationFrame[] }>;
}
export interface DisplayStyle { font: string; size: number; color: string; align: 'left' | 'center' | 'right' }

export type Movement =
  | { kind: 'static' }
  | { kind: 'eightDirections'; speed: number; acceleration: number; deceleration: number; directions: number }
  | {
      kind: 'platform'; speed: number; acceleration: number; deceleration: number; gravity: number;
      jumpStrength: number; jumpControl: 'up' | 'fire1' | 'fire2';
    }
  | {
      kind: 'bouncingBall'; speed: number; deceleration: number; randomizer: number; angles: number;
      initialDirections: number; moveAtStart: boolean; unstick?: boolean;
    }
  | { kind: 'path'; nodes: { x: number; y: number; speed: number }[]; loop: boolean; reverseAtEnd: boolean }
  | { kind: 'mouse'; bounds: { x: number; y: number; w: number; h: number } | null }
  | { kind: 'patrol'; speed: number; turnAtEdges: boolean }
  | { kind: 'follow'; targetTypeId: Id; speed: number; range: number }
  | { kind: 'racer'; speed: number; acceleration: number; turnSpeed: number; noReverse?: boolean }
  | { kind: 'firstPerson'; speed: number; turnSpeed: number; strafeWithShift: boolean };
export type MovementKind = Movement['kind'];

type Obstacle = 'none' | 'obstacle' | 'platform' | 'ladder';
interface TypeBase { id: Id; name: string; visibleAtStart: boolean }
export type ObjectType = TypeBase & (
  | {
      kind: 'active'; gravity?: boolean; animations: Record<string, Animation>; movement: Movement;
      fineCollision: boolean; destroyIfTooFar: boolean; altValueNames: string[]; player?: 2; waitsAtStart?: boolean;
    }
  | { kind: 'backdrop'; imageId: Id; obstacle: Obstacle }
  | {
      kind: 'quickBackdrop'; width: number; height: number; obstacle: Obstacle;
      fill: { type: 'solid'; color: string } | { type: 'gradient'; from: string; to: string; vertical: boolean };
    }
  | { kind: 'wall'; imageId: Id; door: boolean; locked?: boolean }
  | { kind: 'group'; members: Id[] }
  | { kind: 'counter'; initial: number; min: number; max: number; label: string; display: DisplayStyle }
  | { kind: 'score'; label: string; display: DisplayStyle; player?: 2 }
  | { kind: 'lives'; label: string; display: DisplayStyle; iconImageId?: Id; player?: 2 }
  | { kind: 'string'; text: string; width: number; display: DisplayStyle; lines?: string[] }
  | { kind: 'textInput'; width: number; placeholder: string; maxLength: number; display: DisplayStyle }
  | {
      kind: 'quiz'; question: string; answers: string[]; correct: number; width: number; color: string;
      display: DisplayStyle;
    }
  | { kind: 'hiscores'; count: number; display: DisplayStyle }
  | { kind: 'timerDisplay'; label: string; seconds: number; countDown: boolean; display: DisplayStyle }
  | { kind: 'bar'; width: number; height: number; max: number; initial: number; color: string; back: string; vertical?: boolean }
  | {
      kind: 'button'; text: string; width: number; height: number; color: string; textColor: string;
      checkbox?: boolean; imageId?: Id;
    }
  | {
      kind: 'spawner'; spawnTypeId: Id; everyMs: number; spreadX: number; spreadY: number; direction: number;
      runningAtStart: boolean;
    }
);
export type ObjectKind = ObjectType['kind'];

export type Expression =
  | { t: 'num'; v: number }
  | { t: 'str'; v: string }
  | { t: 'bin'; op: '+' | '-' | '*' | '/' | '%'; l: Expression; r: Expression }
  | { t: 'neg'; e: Expression }
  | { t: 'call'; fn: string; args: Expression[] }
  | { t: 'global'; name: string }
  | { t: 'obj'; typeId: Id; prop: string; args: Expression[] };

export type FrameTarget = { kind: 'frame'; frameId: Id } | { kind: 'next' } | { kind: 'previous' } | { kind: 'restart' };

export type ParamValue =
  | { t: 'expr'; expr: Expression }
  | { t: 'objectRef'; typeId: Id }
  | { t: 'direction'; mask: number }
  | { t: 'key'; code: string }
  | { t: 'animation'; name: string }
  | { t: 'frameRef'; target: FrameTarget }
  | { t: 'soundRef'; soundId: Id }
  | { t: 'position'; x: Expression; y: Expression; relativeTo: Id | null }
  | { t: 'comparison'; op: '=' | '<>' | '<' | '<=' | '>' | '>=' }
  | { t: 'choice'; value: string }
  | { t: 'groupRef'; groupId: Id }
  | { t: 'flag'; index: number }
  | { t: 'altValue'; index: number }
  | { t: 'playArea'; edges: { top: boolean; bottom: boolean; left: boolean; right: boolean } };
export type Params = Record<string, ParamValue>;

export interface Condition { id: Id; def: string; object: Id | null; negated: boolean; params: Params }
export interface Action { id: Id; def: string; object: Id | null; params: Params }
export type EventRow =
  | { id: Id; kind: 'event'; conditions: Condition[]; actions: Action[]; disabled?: boolean }
  | { id: Id; kind: 'group'; name: string; activeAtStart: boolean; collapsed: boolean; everyLevel?: boolean; rows: EventRow[] }
  | { id: Id; kind: 'comment'; text: string; color: string };

export interface Layer { id: Id; name: string; visible: boolean; locked: boolean }
export interface Instance {
  id: Id;
  typeId: Id;
  layer?: Id;
  x: number;
  y: number;
  direction?: number;
  altValues?: number[];
  text?: string;
}
export interface Frame {
  id: Id;
  name: string;
  width: number;
  height: number;
  backgroundColor: string;
  gravity?: { strength: number; direction: 'down' | 'up' | 'off' };
  background?: { imageId: Id; mode: 'stretch' | 'across' | 'tile' };
  layers?: Layer[];
  view?: '2d' | '3d';
  map?: { cols: number; rows: number; cells: string[] };
  camera?: Id;
  floorColor?: string;
  ceilingColor?: string;
  screen?: { width: number; height: number };
  follow?: Id;
  followAxes?: 'both' | 'x' | 'y';
  fade?: boolean;
  showName?: boolean;
  instances: Instance[];
  events: EventRow[];
}

// Pictures and sounds without their data.
export interface ImageInfo { id: Id; name: string; width: number; height: number }
export interface SoundInfo { id: Id; name: string; mime: 'audio/wav' | 'audio/ogg' | 'audio/mpeg' }

export interface Project {
  version: 1;
  name: string;
  settings: Settings;
  objectTypes: Record<Id, ObjectType>;
  frames: Frame[];
  assets: { images: Record<Id, ImageInfo>; sounds: Record<Id, SoundInfo> };
}

// A picture as the page sends it in (with its PNG data URL).
export interface ImageAsset extends ImageInfo { png: string }
