// Every command of the editor module, with its arguments and result. The
// module's command table is the authority; a test checks that the names here
// and there are the same.
import type { Frame, Id, ImageAsset, Instance, Movement, ObjectType, Params } from './project_types.js';
import type { GridDialog, GridNumbers, LayersPanel, LevelViewAnswer } from '../level/level_types.js';
import type { FailureDialog, HelpTopic, ShareDialog, UnsavedQuestion, WelcomeTexts } from '../dialogs/dialog_types.js';
import type { ShellView } from '../shell/shell_types.js';
import type { EditorTab, ViewState } from './view_types.js';
import type { PlaySessionView } from '../play/play_types.js';
import type { DialogArgs, DialogIds, DropTarget, EventGrid, FormulaPanel, EventListRow, EventMenu, EventPicker, ParameterDialog } from '../events/event_types.js';
import type { MapViewAnswer } from '../map/map_types.js';
import type { PropertiesPanel } from '../properties/properties_types.js';
import type { PictureAnswer, PictureEditorView, PictureSetArgs } from '../picture/picture_types.js';
import type { SoundsSection, StoryboardView } from '../storyboard/storyboard_types.js';
import type { TutorialView } from '../tutorial/tutorial_types.js';
import type { CheckPanel } from '../check/check_types.js';
import type { LibraryBrowser, NewObjectCards } from '../library/library_types.js';

// Arguments every edit takes: the undo label (each command has its own
// default) and a merge key for continuous gestures.
export interface EditArgs { label?: string; mergeKey?: string }
// Edits on a level default to the current level.
export interface LevelArgs extends EditArgs { frameId?: Id }

type NoArgs = Record<string, never>;
interface Command<Args, Result> { args: Args; result: Result }

export interface NewConditionArgs { def: string; object?: Id | null; params?: Params; negated?: boolean }
export interface NewActionArgs { def: string; object?: Id | null; params?: Params }
// The fields given are set; a field given as null is removed.
export type Patch<T> = { [K in keyof T]?: T[K] | null };
export type ViewFields = Partial<Pick<ViewState,
  'tab' | 'selectedInstanceIds' | 'selectedRowId' | 'activeLayerId' | 'toast' | 'pictureTypeId' | 'snapToGrid' |
  'mapTool' | 'mapBlockTypeId' | 'mapObjectTypeId' | 'animateInEditor' | 'pathDrawingInstanceId' | 'eventView' | 'mode'>>;
// A library item: its type and the pictures it brings.
export interface LibraryItemArgs { type: ObjectType; images?: { picture: ImageAsset }[] }

export type PageAction = 'new' | 'open' | 'save' | 'saveAs' | 'learn' | 'quit' | 'closePopover';
export interface ActionAnswer { done: boolean; pageAction: PageAction | null }
export interface KeyArgs {
  code: string; key: string; command: boolean; shift: boolean; alt: boolean;
  typing: boolean; popoverOpen: boolean; keyPickerListening: boolean; dialogShowing: boolean;
}

export interface Commands {
  // Document
  undo: Command<NoArgs, null>;
  redo: Command<NoArgs, null>;
  sealEdit: Command<NoArgs, null>;
  newGame: Command<NoArgs, null>;
  openGameFromText: Command<{ text: string; fileName: string; handle?: string | null }, boolean>;
  // Opens the text handed over by EditorClient.handOverText.
  openHandedGame: Command<{ fileName: string; handle?: string | null }, boolean>;
  gameFileProblem: Command<{ size: number }, string | null>;
  openFailed: Command<{ error: string; fileName?: string }, null>;
  failureDialog: Command<NoArgs, FailureDialog>;
  sharePlayFailed: Command<NoArgs, null>;
  saveText: Command<NoArgs, { text: string; suggestedName: string }>;
  saveSucceeded: Command<{ fileName: string; handle?: string | null }, null>;
  saveFailed: Command<{ error: string }, null>;
  autosaveText: Command<{ at: number }, string | null>;
  peekAutosave: Command<{ text: string }, { name: string; at: number } | null>;
  recoverAutosave: Command<{ text: string; handle?: string | null }, boolean>;
  safetyCopyFailed: Command<NoArgs, null>;
  unsavedQuestion: Command<NoArgs, UnsavedQuestion>;

  // View
  selectFrame: Command<{ frameId: Id; view?: EditorTab }, null>;
  editPictures: Command<{ typeId: Id }, boolean>;
  setView: Command<ViewFields, null>;
  requestView: Command<{ kind: 'in' | 'out' | 'fit' }, null>;
  startPlay: Command<{ startFrame?: number }, boolean>;
  stopPlay: Command<NoArgs, null>;
  openDialog: Command<{ kind: string; fields?: Record<string, unknown> }, null>;
  closeDialog: Command<NoArgs, null>;
  showToast: Command<{ message: string }, null>;

  // The editor's frame: toolbar, keys, menu bar, sidebar, dialogs. Actions
  // the page must carry out itself (they need the host) come back as `pageAction`.
  shellView: Command<NoArgs, ShellView>;
  action: Command<{ name: string; dx?: number; dy?: number }, ActionAnswer>;
  pressKey: Command<KeyArgs, ActionAnswer & { handled: boolean }>;
  menu: Command<{ id: string }, ActionAnswer>;
  chooseLevel: Command<{ frameId: Id }, null>;
  newLevel: Command<{ firstPerson?: boolean }, Id>;
  chooseObjectRow: Command<{ typeId: Id }, null>;
  selectEveryCopy: Command<{ typeId: Id }, null>;
  question: Command<{ kind: 'discard' | 'quit' | 'tutorial' }, string | null>;
  startTutorial: Command<NoArgs, null>;
  tutorialView: Command<NoArgs, TutorialView>;
  tutorialNext: Command<NoArgs, null>;
  tutorialBack: Command<NoArgs, null>;
  tutorialDoIt: Command<NoArgs, boolean>;
  tutorialAdvance: Command<{ serial: number }, boolean>;
  stopTutorial: Command<NoArgs, null>;
  sampleList: Command<NoArgs, { id: string; name: string; description: string; teaches: string }[]>;
  openSample: Command<{ sampleId: string }, boolean>;
  welcomeTexts: Command<NoArgs, WelcomeTexts>;
  helpTopics: Command<NoArgs, HelpTopic[]>;
  setPlayerScript: Command<{ text: string }, null>;
  shareDialog: Command<{ title?: string }, ShareDialog>;
  sharedPage: Command<{ title: string }, { html: string; fileName: string }>;
  shareSucceeded: Command<{ fileName: string }, null>;
  shareFailed: Command<{ error: string }, null>;

  // Editor commands (false when their condition does not hold)
  deleteObjects: Command<NoArgs, boolean>;
  duplicateObjects: Command<NoArgs, boolean>;
  nudge: Command<{ dx: number; dy: number }, boolean>;
  selectAll: Command<NoArgs, boolean>;
  deleteEventRow: Command<NoArgs, boolean>;
  duplicateEventRow: Command<NoArgs, boolean>;
  copy: Command<NoArgs, boolean>;
  cut: Command<NoArgs, boolean>;
  paste: Command<NoArgs, boolean>;

  // Levels
  addLevel: Command<EditArgs & { after?: number }, Id>;
  duplicateLevel: Command<LevelArgs, Id>;
  deleteLevel: Command<LevelArgs, boolean>;
  moveLevel: Command<EditArgs & { from: number; to: number }, null>;
  patchLevel: Command<LevelArgs & { fields: Patch<Omit<Frame, 'id' | 'instances' | 'events'>> }, null>;
  makeLevelScroll: Command<{ frameId?: Id }, Patch<Frame>>;
  levelScrollOffFields: Command<NoArgs, Patch<Frame>>;
  setBackground: Command<LevelArgs & { picture?: ImageAsset | null; mode?: 'stretch' | 'across' | 'tile' }, null>;

  // Objects placed in a level
  addInstance: Command<LevelArgs & { typeId: Id; x: number; y: number; layerId?: Id }, Id>;
  addFromLibrary: Command<LevelArgs & { item: LibraryItemArgs; x: number; y: number; layerId?: Id }, { typeId: Id; instanceId: Id }>;
  moveInstances: Command<LevelArgs & { moves: { id: Id; x: number; y: number }[] }, null>;
  deleteInstances: Command<LevelArgs & { ids: Id[] }, null>;
  duplicateInstances: Command<LevelArgs & { ids: Id[]; dx?: number; dy?: number }, Id[]>;
  makeGrid: Command<LevelArgs & { instanceId: Id; columns: number; rows: number; stepX: number; stepY: number }, Id[]>;
  bringToFront: Command<LevelArgs & { ids: Id[] }, null>;
  sendToBack: Command<LevelArgs & { ids: Id[] }, null>;
  patchInstance: Command<LevelArgs & { instanceId: Id; fields: Patch<Omit<Instance, 'id'>> }, null>;

  // Object types
  renameType: Command<EditArgs & { typeId: Id; name: string }, string>;
  patchType: Command<EditArgs & { typeId: Id; fields: Record<string, unknown> }, null>;
  setMovement: Command<EditArgs & { typeId: Id; movement: Movement }, null>;
  setLivesIcon: Command<EditArgs & { typeId: Id; picture?: ImageAsset | null }, null>;
  addGroupType: Command<EditArgs & { name?: string }, Id>;
  setGroupMember: Command<EditArgs & { groupId: Id; typeId: Id; inGroup: boolean }, null>;
  setButtonLook: Command<EditArgs & { typeId: Id; look: string }, null>;
  pruneImages: Command<EditArgs, null>;

  // Layers
  addLayer: Command<LevelArgs & { name?: string }, Id>;
  patchLayer: Command<LevelArgs & { layerId: Id; visible?: boolean; locked?: boolean; name?: string }, null>;
  moveLayer: Command<LevelArgs & { layerId: Id; step: -1 | 1 }, null>;
  deleteLayer: Command<LevelArgs & { layerId: Id }, boolean>;
  moveToLayer: Command<LevelArgs & { ids: Id[]; layerId: Id }, null>;

  // Event rows
  addEvent: Command<LevelArgs & { condition: NewConditionArgs; groupId?: Id }, Id>;
  addCondition: Command<LevelArgs & { eventId: Id; condition: NewConditionArgs }, null>;
  setConditionParams: Command<LevelArgs & { eventId: Id; conditionId: Id; params: Params }, null>;
  setActionParams: Command<LevelArgs & { eventId: Id; actionId: Id; params: Params }, null>;
  toggleNegated: Command<LevelArgs & { eventId: Id; conditionId: Id }, null>;
  deleteCondition: Command<LevelArgs & { eventId: Id; conditionId: Id }, null>;
  addAction: Command<LevelArgs & { eventId: Id; action: NewActionArgs }, null>;
  deleteAction: Command<LevelArgs & { eventId: Id; actionId: Id }, null>;
  moveAction: Command<LevelArgs & { eventId: Id; actionId: Id; step: -1 | 1 }, null>;
  deleteRow: Command<LevelArgs & { rowId: Id }, null>;
  duplicateRow: Command<LevelArgs & { rowId: Id }, Id>;
  moveRow: Command<LevelArgs & { rowId: Id; targetId: Id; where: 'before' | 'after' | 'inside' }, null>;
  addEventGroup: Command<LevelArgs & { name?: string }, Id>;
  patchEventGroup: Command<LevelArgs & { groupId: Id; name?: string; activeAtStart?: boolean; collapsed?: boolean; everyLevel?: boolean }, null>;
  addComment: Command<LevelArgs & { text?: string }, Id>;
  setCommentText: Command<LevelArgs & { rowId: Id; text: string }, null>;
  setEventDisabled: Command<LevelArgs & { eventId: Id; disabled: boolean }, null>;

  // The Events tab
  eventGrid: Command<{ search?: string; objectFilter?: Id | null }, EventGrid>;
  eventList: Command<NoArgs, { rows: EventListRow[]; empty: string }>;
  eventRowMenu: Command<{ rowId: Id }, EventMenu>;
  eventConditionMenu: Command<{ eventId: Id; conditionId: Id }, EventMenu>;
  eventCellMenu: Command<{ eventId: Id; columnKey: string }, EventMenu>;
  eventPicker: Command<{ forNewEvent: boolean; search?: string; column?: string | null }, EventPicker>;
  parameterDialog: Command<DialogArgs, ParameterDialog>;
  confirmParameterDialog: Command<DialogArgs & DialogIds, string>;
  eventDropTarget: Command<{ rowId: Id; targetId: Id; fraction: number }, DropTarget | null>;
  dropEventRow: Command<{ rowId: Id; targetId: Id; fraction: number }, boolean>;
  newEventGroup: Command<NoArgs, Id>;
  newEventComment: Command<NoArgs, Id>;
  renameEventGroup: Command<{ groupId: Id; name: string }, null>;
  setGroupSwitch: Command<{ groupId: Id; switch: 'open' | 'activeAtStart' | 'everyLevel'; on: boolean }, null>;
  editComment: Command<{ rowId: Id; text: string }, null>;
  duplicateEventRowById: Command<{ rowId: Id }, Id>;
  deleteEventRowById: Command<{ rowId: Id }, null>;
  formulaPanel: Command<NoArgs, FormulaPanel>;
  insertIntoFormula: Command<{ text: string; start: number; end: number; inserted: string }, { text: string; caret: number }>;

  // 3D maps
  add3dLevel: Command<EditArgs & { cols?: number; rows?: number }, Id>;
  paintCells: Command<LevelArgs & { indices: number[]; value?: string }, null>;
  fillCells: Command<LevelArgs & { index: number; value?: string }, number>;
  resizeMap: Command<LevelArgs & { cols: number; rows: number }, null>;

  // The level view: the page forwards its canvas's size and raw events and
  // gets back what to show (the picture itself comes as a command buffer).
  levelView: Command<NoArgs, LevelViewAnswer>;
  levelViewOpen: Command<{ width: number; height: number }, LevelViewAnswer>;
  levelViewResize: Command<{ width: number; height: number }, LevelViewAnswer>;
  levelPointer: Command<{
    phase: 'down' | 'move' | 'up' | 'cancel' | 'leave' | 'double'; x: number; y: number; button?: number;
    shift?: boolean; alt?: boolean; command?: boolean;
  }, LevelViewAnswer>;
  levelWheel: Command<{ x: number; y: number; dx: number; dy: number; deltaMode?: number; command?: boolean }, LevelViewAnswer>;
  levelSpace: Command<{ held: boolean }, LevelViewAnswer>;
  levelZoom: Command<{ kind: 'in' | 'out' | 'fit' }, LevelViewAnswer>;
  levelAnimate: Command<NoArgs, LevelViewAnswer>;
  // The map view of a 3D level, the same way.
  mapView: Command<NoArgs, MapViewAnswer>;
  mapViewOpen: Command<{ width: number; height: number }, MapViewAnswer>;
  mapViewResize: Command<{ width: number; height: number }, MapViewAnswer>;
  mapPointer: Command<{
    phase: 'down' | 'move' | 'up' | 'cancel' | 'leave'; x: number; y: number; button?: number;
    shift?: boolean; alt?: boolean; command?: boolean;
  }, MapViewAnswer>;
  mapWheel: Command<{ x: number; y: number; dx: number; dy: number; deltaMode?: number; command?: boolean }, MapViewAnswer>;
  mapZoom: Command<{ kind: 'in' | 'out' | 'fit' }, MapViewAnswer>;
  mapFilled: Command<{ filled: boolean }, MapViewAnswer>;
  mapKey: Command<{ code: string; shift?: boolean }, MapViewAnswer>;
  chooseMapBlock: Command<{ typeId: Id }, null>;
  chooseMapSprite: Command<{ typeId: Id }, null>;
  renameBlock: Command<{ name: string }, boolean>;
  setBlockDoor: Command<{ door: boolean }, boolean>;
  setBlockLocked: Command<{ locked: boolean }, boolean>;
  layersPanel: Command<NoArgs, LayersPanel>;
  newLayer: Command<NoArgs, Id>;
  showLayer: Command<{ layerId: Id; visible: boolean }, null>;
  lockLayer: Command<{ layerId: Id; locked: boolean }, null>;
  renameLayer: Command<{ layerId: Id; name: string }, null>;
  moveObjectsToLayer: Command<{ layerId: Id; ids?: Id[] }, null>;
  deleteLayerQuestion: Command<{ layerId: Id }, string | null>;
  removeLayer: Command<{ layerId: Id }, boolean>;
  dropLayer: Command<{ layerId: Id; targetLayerId: Id }, null>;
  highlightLayer: Command<{ layerId: Id }, null>;
  expandLayer: Command<{ layerId: Id; expanded: boolean }, null>;
  selectLayerObject: Command<{ instanceId: Id }, null>;
  stepLevelSelection: Command<{ backwards: boolean }, { instanceId: Id | null; spoken: string }>;
  levelCanvasTexts: Command<NoArgs, { name: string; hint: string; spoken: string }>;
  draggedObjects: Command<{ instanceId: Id }, Id[]>;
  gridDialog: Command<{ instanceId: Id } & GridNumbers, GridDialog>;
  makeGridFromDialog: Command<{ instanceId: Id } & GridNumbers, Id[]>;

  // ---- the picture editor ----
  pictureEditor: Command<NoArgs, PictureEditorView>;
  pictureCanvas: Command<{ width: number; height: number }, PictureEditorView>;
  picturePointer: Command<{ phase: 'down' | 'move' | 'up' | 'cancel'; x: number; y: number; button?: number; alt?: boolean }, PictureAnswer>;
  pictureWheel: Command<{ dx: number; dy: number }, PictureAnswer>;
  pictureKey: Command<{ key: string; command?: boolean; alt?: boolean }, boolean>;
  pictureSet: Command<PictureSetArgs, PictureEditorView>;
  pictureDo: Command<{ action: string; width?: number; height?: number; fps?: number; on?: boolean; mergeKey?: string }, PictureEditorView>;
  pictureImport: Command<{ width?: number; height?: number; fileName?: string; sheet?: boolean; failed?: boolean }, PictureEditorView>;

  // ---- library ----
  libraryBrowser: Command<{ tab?: string; search?: string; category?: string | null; kinds?: string[] }, LibraryBrowser>;
  cardPicture: Command<{ key: string }, string | null>;
  cardSound: Command<{ key: string }, string>;
  useLibraryCard: Command<{ key: string; x?: number; y?: number; toast?: boolean }, { message: string; movingNotice: string | null }>;
  newObjectCards: Command<NoArgs, NewObjectCards>;
  placeNewObject: Command<{ kind: string; name: string; x?: number; y?: number }, string>;
  pathButton: Command<{ instanceId: Id }, { label: string; drawing: boolean } | null>;
  startPathDrawing: Command<{ instanceId: Id }, boolean>;
  saveToMineButton: Command<{ instanceId: Id }, { typeId: Id; label: string } | null>;
  mineLoaded: Command<NoArgs, boolean>;
  loadMine: Command<{ texts: string[] }, number>;
  mineItemToSave: Command<{ typeId: Id; savedAt: number }, { id: string; name: string; text: string }>;
  keepMine: Command<{ text: string }, string>;
  mineSaveFailed: Command<{ error: string }, string>;
  savableObjects: Command<NoArgs, Id[]>;
  savedAllMessage: Command<{ count: number }, string>;
  renamedMine: Command<{ id: string; name: string }, string | null>;
  removeMineQuestion: Command<{ id: string }, string>;
  forgetMine: Command<{ id: string }, string>;
  borrowGame: Command<{ text: string; fileName: string }, string>;
  closeLibrary: Command<NoArgs, null>;

  // ---- the Game tab and the sounds ----
  storyboard: Command<NoArgs, StoryboardView>;
  storyboardAddLevel: Command<{ firstPerson?: boolean }, Id>;
  moveCard: Command<{ frameId: Id; step: number }, boolean>;
  duplicateCard: Command<{ frameId: Id }, Id>;
  deleteCardQuestion: Command<{ frameId: Id }, string>;
  deleteCard: Command<{ frameId: Id }, boolean>;
  dropCard: Command<{ from: number; to: number; copy?: boolean }, boolean>;
  soundsSection: Command<NoArgs, SoundsSection>;
  soundFileProblem: Command<{ fileName: string; type?: string; size: number }, string | null>;
  importSound: Command<{ fileName: string; type?: string; data: string }, Id | null>;
  deleteSound: Command<EditArgs & { soundId: Id }, null>;

  // ---- "Check my game" ----
  startCheck: Command<NoArgs, CheckPanel>;
  // Plays more of the runs (ticks: how many, default 2000) and answers the panel.
  checkStep: Command<{ ticks?: number }, CheckPanel>;
  checkPanel: Command<NoArgs, CheckPanel>;
  fixFinding: Command<{ index: number }, boolean>;
  showFinding: Command<{ index: number }, boolean>;
  // The problems on the current level, for the toolbar's badge.
  checkBadge: Command<NoArgs, number>;

  // ---- the properties panel ----
  propertiesPanel: Command<NoArgs, PropertiesPanel>;
  // A control's new value (typed text, an option's value, "true"/"false"); false when nothing changed.
  setProperty: Command<{ id: string; value?: string; index?: number; mergeKey?: string }, boolean>;
  // The pixels the page put into the module (width 0 when the file could not be decoded).
  useOwnBackground: Command<{ width: number; height: number; fileName: string }, boolean>;

  // ---- playing in the editor ----
  playSession: Command<NoArgs, PlaySessionView>;
  pausePlay: Command<NoArgs, PlaySessionView>;
  restartPlay: Command<NoArgs, PlaySessionView>;
  mutePlay: Command<NoArgs, PlaySessionView>;
  teachPlay: Command<{ on: boolean }, PlaySessionView>;
  answerTeachMe: Command<{ answers: string[] }, Id | null>;
  endPlay: Command<NoArgs, null>;
}
export type CommandName = keyof Commands;

// Kept in step with Commands by the compiler: a missing or extra name fails to type-check.
const names: { [K in CommandName]: true } = {
  undo: true, redo: true, sealEdit: true, newGame: true, openGameFromText: true, openHandedGame: true, gameFileProblem: true, openFailed: true, saveText: true,
  saveSucceeded: true, saveFailed: true, autosaveText: true, peekAutosave: true, recoverAutosave: true, safetyCopyFailed: true, unsavedQuestion: true, failureDialog: true, sharePlayFailed: true,
  selectFrame: true, editPictures: true, setView: true, requestView: true, startPlay: true, stopPlay: true,
  openDialog: true, closeDialog: true, showToast: true,
  shellView: true, action: true, pressKey: true, menu: true, chooseLevel: true, newLevel: true, chooseObjectRow: true, selectEveryCopy: true,
  question: true, startTutorial: true, tutorialView: true, tutorialNext: true, tutorialBack: true, tutorialDoIt: true, tutorialAdvance: true, stopTutorial: true, sampleList: true, welcomeTexts: true, helpTopics: true, openSample: true, setPlayerScript: true, shareDialog: true, sharedPage: true,
  shareSucceeded: true, shareFailed: true,
  deleteObjects: true, duplicateObjects: true, nudge: true, selectAll: true, deleteEventRow: true,
  duplicateEventRow: true, copy: true, cut: true, paste: true,
  addLevel: true, duplicateLevel: true, deleteLevel: true, moveLevel: true, patchLevel: true, makeLevelScroll: true,
  levelScrollOffFields: true, setBackground: true,
  addInstance: true, addFromLibrary: true, moveInstances: true, deleteInstances: true, duplicateInstances: true,
  makeGrid: true, bringToFront: true, sendToBack: true, patchInstance: true,
  renameType: true, patchType: true, setMovement: true, setLivesIcon: true, addGroupType: true, setGroupMember: true,
  setButtonLook: true, pruneImages: true,
  addLayer: true, patchLayer: true, moveLayer: true, deleteLayer: true, moveToLayer: true,
  addEvent: true, addCondition: true, setConditionParams: true, setActionParams: true, toggleNegated: true,
  deleteCondition: true, addAction: true, deleteAction: true, moveAction: true, deleteRow: true, duplicateRow: true,
  moveRow: true, addEventGroup: true, patchEventGroup: true, addComment: true, setCommentText: true,
  setEventDisabled: true,
  eventGrid: true, eventList: true, eventRowMenu: true, eventConditionMenu: true, eventCellMenu: true,
  eventPicker: true, parameterDialog: true, confirmParameterDialog: true, eventDropTarget: true, dropEventRow: true,
  newEventGroup: true, newEventComment: true, renameEventGroup: true, setGroupSwitch: true, editComment: true,
  duplicateEventRowById: true, deleteEventRowById: true, formulaPanel: true, insertIntoFormula: true,
  add3dLevel: true, paintCells: true, fillCells: true, resizeMap: true,
  levelView: true, levelViewOpen: true, levelViewResize: true, levelPointer: true, levelWheel: true, levelSpace: true,
  levelZoom: true, levelAnimate: true, mapView: true, mapViewOpen: true, mapViewResize: true, mapPointer: true,
  mapWheel: true, mapZoom: true, mapFilled: true, mapKey: true, chooseMapBlock: true, chooseMapSprite: true,
  renameBlock: true, setBlockDoor: true, setBlockLocked: true, layersPanel: true, newLayer: true, showLayer: true, lockLayer: true,
  renameLayer: true, moveObjectsToLayer: true, deleteLayerQuestion: true, removeLayer: true, dropLayer: true,
  highlightLayer: true, expandLayer: true, selectLayerObject: true, stepLevelSelection: true, levelCanvasTexts: true, draggedObjects: true, gridDialog: true,
  makeGridFromDialog: true,
  pictureEditor: true, pictureCanvas: true, picturePointer: true, pictureWheel: true, pictureKey: true, pictureSet: true,
  pictureDo: true, pictureImport: true,
  libraryBrowser: true, cardPicture: true, cardSound: true, useLibraryCard: true, newObjectCards: true, placeNewObject: true,
  pathButton: true, startPathDrawing: true, saveToMineButton: true, mineLoaded: true, loadMine: true, mineItemToSave: true, keepMine: true, mineSaveFailed: true, savableObjects: true,
  savedAllMessage: true, renamedMine: true, removeMineQuestion: true, forgetMine: true, borrowGame: true,
  closeLibrary: true,
  storyboard: true, storyboardAddLevel: true, moveCard: true, duplicateCard: true, deleteCardQuestion: true,
  deleteCard: true, dropCard: true, soundsSection: true, soundFileProblem: true, importSound: true, deleteSound: true,
  startCheck: true, checkStep: true, checkPanel: true, fixFinding: true, showFinding: true, checkBadge: true,
  propertiesPanel: true, setProperty: true, useOwnBackground: true,
  playSession: true, pausePlay: true, restartPlay: true, mutePlay: true, teachPlay: true, answerTeachMe: true,
  endPlay: true,
};
export const commandNames = Object.keys(names) as CommandName[];

