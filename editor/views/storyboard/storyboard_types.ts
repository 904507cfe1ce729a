// The Game tab's and the Sounds section's views, as the editor module gives them
// (editor/core/storyboard/storyboard.hpp, sounds_section.hpp).
import type { Id } from '../bridge/project_types.js';

export interface LevelCard {
  frameId: Id;
  number: number;
  name: string;
  line: string;
  is3d: boolean;
  selected: boolean;
  canMoveUp: boolean;
  canMoveDown: boolean;
  canDelete: boolean;
  pictureKey: string;  // changes exactly when the card's picture must be drawn again
}

export interface StoryboardView {
  texts: Record<'addLevel' | 'note' | 'cardTooltip' | 'edit' | 'moveUp' | 'moveDown' | 'duplicate' | 'delete', string>;
  add3dLevel: string | null;
  cards: LevelCard[];
}

export interface SoundsSection {
  heading: string;
  rows: { soundId: Id; name: string; playLabel: string; deleteLabel: string }[];
  empty: string | null;
  builtIn: string;
  import: string;
  fileTypes: string;
}
