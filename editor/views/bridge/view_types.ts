// What the editor is showing and the state of the open document
// (editor/core/document/view_state_json.hpp, change_report.hpp).
import type { Id } from './project_types.js';

export type EditorTab = 'storyboard' | 'frame' | 'events' | 'picture';
export type CatalogueMode = 'simple' | 'advanced' | 'expert';
export type MapTool = 'pencil' | 'eraser' | 'rect' | 'fill' | 'objects';

export interface ViewState {
  tab: EditorTab;
  selectedFrameId: Id | null;
  selectedInstanceIds: Id[];
  selectedRowId: Id | null;
  activeLayerId: Id | null;
  clipboard: { kind: 'objects' | 'events'; count: number } | null;
  toast: string | null;
  toastSerial: number;
  pictureTypeId: Id | null;
  play: { startFrame: number } | null;
  playCount: number;
  dialog: ({ kind: string } & Record<string, unknown>) | null;
  snapToGrid: boolean;
  gridSize: number;
  mapTool: MapTool;
  mapBlockTypeId: Id | null;
  mapObjectTypeId: Id | null;
  viewRequest: { kind: 'in' | 'out' | 'fit'; n: number } | null;
  animateInEditor: boolean;
  pathDrawingInstanceId: Id | null;
  eventView: 'grid' | 'list';
  mode: CatalogueMode;
}

export interface DocumentState {
  title: string;
  pageTitle: string;
  handle: string | null;
  dirty: boolean;
  undoLabel: string | null;
  redoLabel: string | null;
}
