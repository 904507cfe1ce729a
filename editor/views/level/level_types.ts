// What the Level tab, its layers panel and the grid dialog show, as the
// editor module describes them (editor/core/level/level_view_json.hpp).
import type { Id } from '../bridge/project_types.js';
import type { ObjectIcon } from '../shell/shell_types.js';

export interface LevelButton { label: string; tooltip: string }

export interface LevelViewAnswer {
  redraw: boolean;
  changed: boolean;  // the game or the view state changed: the page catches up
  cursor: 'default' | 'grab' | 'grabbing' | 'crosshair';
  readout: string | null;
  dragging: boolean;
  animates: boolean;
  flat: boolean;  // a 2D level (3D levels have a map editor of their own)
  toolbar: {
    addObject: string;
    caption: string;
    snap: string;
    animate: LevelButton;
    zoomOut: LevelButton;
    zoom: string;
    zoomIn: LevelButton;
    fit: LevelButton;
  };
  makeGrid: { label: string; instanceId: Id } | null;  // one object is selected
}

export interface LayerControl { text: string; tooltip: string; label: string }

export interface LayerRow {
  layerId: Id;
  name: string;
  visible: boolean;
  locked: boolean;
  highlighted: boolean;
  expanded: boolean;
  count: number;
  expander: LayerControl;
  eye: LayerControl;
  lock: LayerControl;
  nameTooltip: string;
  moveHere: LayerControl | null;
  remove: LayerControl | null;
  objects: { instanceId: Id; name: string; selected: boolean; icon: ObjectIcon }[];
}

export interface LayersPanel {
  heading: string;
  add: LevelButton;
  hint: string;
  nameLabel: string;
  emptyText: string;
  objectTooltip: string;
  rows: LayerRow[];
}

// Typed text or numbers: the module rounds them, keeps them in range and ignores what is not a number.
export interface GridNumbers { columns?: number | string; rows?: number | string; gap?: number | string }

export interface GridDialog {
  hint: string;
  fields: { name: 'columns' | 'rows' | 'gap'; label: string; value: number; least: number; most: number }[];
  summary: string;
  cancel: string;
  ok: string;
}
