// What the editor's frame shows, as the editor module describes it
// (editor/core/shell/shell_view.hpp).
import type { EditorTab, CatalogueMode } from '../bridge/view_types.js';

export interface ToolbarButton {
  id: string;
  anchor: string;
  icon: string;
  label: string;
  tooltip: string;
  group: number;
  wordsHideWhenNarrow: boolean;
  enabled: boolean;
}

export interface ObjectIcon { look: 'picture' | 'swatch' | 'glyph'; value: string }

export interface ShellView {
  toolbar: { brandTooltip: string; skipToLevel: string; buttons: ToolbarButton[]; documentName: string };
  modes: { label: string; choices: { id: CatalogueMode; label: string; hint: string; chosen: boolean }[] };
  tabs: { id: EditorTab; label: string; tooltip: string; active: boolean }[];
  sidebar: {
    levelsHeading: string;
    levels: { frameId: string; number: number; name: string; is3d: boolean; current: boolean }[];
    newLevel: string;
    new3dLevel: { label: string; tooltip: string } | null;
    objectsHeading: string;
    objectTooltip: string;
    objects: { typeId: string; name: string; count: number; highlighted: boolean; icon: ObjectIcon }[];
    noObjects: string;
  };
  dialog: { kind: string; title: string; wide: boolean } | null;
  playing: boolean;
}
