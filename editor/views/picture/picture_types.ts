// The picture editor's view as the editor module describes it
// (editor/core/picture/picture_editor.hpp, picture_commands.hpp).
export interface PictureButton { id: string; label: string; tip: string; enabled: boolean }
export interface PictureCheck { label: string; on: boolean }
export interface PictureAnswer { redraw: boolean; changed: boolean }

export interface PicturePanel {
  animationLabel: string;
  animations: { name: string; label: string }[];
  animation: string;
  newName: string; newPlaceholder: string; add: string; canAdd: boolean;
  facingLabel: string;
  compass: { direction: number; arrow: string; tip: string; chosen: boolean; has: boolean }[];
  strip: { imageId: string; n: number; tip: string; current: boolean }[];
  stripButtons: PictureButton[];
  makers: { label: string; buttons: PictureButton[] } | null;
  preview: { imageIds: string[]; stepMs: number | null };
  onion: PictureCheck;
  settings: {
    speedLabel: string; fps: number; loop: PictureCheck;
    followSpeed: { label: string; tip: string; on: boolean } | null;
  } | null;
  emptyDirection: {
    animation: string; middle: string; word: string; end: string;
    draw: string; mirror: string | null; copy: string;
  } | null;
}

// With no picture open, only what the tab says instead.
export interface PictureEditorEmpty extends PictureAnswer {
  empty: { text: string; back: string };
}
export interface PictureEditorOpen extends PictureAnswer {
  empty: null;
  sprite: boolean;
  name: string;
  typeId: string;
  nameLabel: string;
  size: string | null;
  toolsLabel: string;
  tools: { name: string; icon: string; tip: string; pressed: boolean }[];
  brushLabel: string; brushTip: string; brushSize: number;
  toolbar: PictureButton[];
  zoomOut: string; zoomOutLabel: string; zoom: string; zoomIn: string; zoomInLabel: string;
  cursor: string;
  colours: {
    title: string; left: string | null; right: string | null; leftHex: string; rightHex: string;
    leftTip: string; rightTip: string; swap: string; swapTip: string; seeThroughTip: string;
    palette: string[]; hint: string;
  };
  points: {
    title: string; hotspot: string; action: string; centre: string; feet: string; changeEvery: PictureCheck;
  } | null;
  resize: {
    title: string; widthLabel: string; heightLabel: string; width: number; height: number;
    button: string; enabled: boolean; hint: string;
  };
  import: {
    title: string; seeThrough: PictureCheck; picture: string;
    sheet: { acrossLabel: string; downLabel: string; across: number; down: number; button: string } | null;
  };
  panel: PicturePanel | null;
}
export type PictureEditorView = PictureEditorEmpty | PictureEditorOpen;

export interface PictureSetArgs {
  tool?: string; brushSize?: number; left?: string | null; right?: string | null; onionSkin?: boolean;
  changeEvery?: boolean; seeThrough?: boolean; across?: number; down?: number; newWidth?: number; newHeight?: number;
  newAnimationName?: string; animation?: string; direction?: number; pictureIndex?: number;
}
