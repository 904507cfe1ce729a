// What the map editor of a 3D level shows, as the editor module describes
// it (editor/core/map/map_view_json.hpp).
import type { Id } from '../bridge/project_types.js';
import type { MapTool } from '../bridge/view_types.js';
import type { LevelButton } from '../level/level_types.js';
import type { ObjectIcon } from '../shell/shell_types.js';

export interface MapCheckbox { label: string; tooltip: string; checked: boolean }

export interface MapViewAnswer {
  redraw: boolean;
  changed: boolean;  // the game or the view state changed: the page catches up
  handled: boolean;  // a key that the map used
  cursor: 'default' | 'crosshair' | 'grabbing';
  dragging: boolean;
  toolbar: {
    toolsLabel: string;
    tools: { tool: MapTool; icon: string; label: string; tooltip: string; selected: boolean }[];
    filled: { label: string; checked: boolean } | null;  // the box tool only
    caption: string;
    zoomOut: LevelButton;
    zoom: string;
    zoomIn: LevelButton;
    fit: LevelButton;
  };
  palette: {
    blocksHeading: string;
    blocks: { typeId: Id; text: string; name: string; label: string; icon: ObjectIcon; highlighted: boolean }[];
    addBlock: string;
    settings: {
      typeId: Id;
      nameLabel: string;
      name: string;
      door: MapCheckbox;
      locked: MapCheckbox | null;  // doors only
      hint: string | null;
    } | null;
    objectsHeading: string;
    objects: { typeId: Id; name: string; tooltip: string; icon: ObjectIcon; highlighted: boolean }[];
    addObject: string;
    hint: string;
  };
}
