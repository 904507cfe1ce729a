// The welcome, share and help dialogs, as the editor module describes them
// (editor/core/dialogs/welcome_dialog.hpp, share_dialog.hpp, help_topics.hpp).

export interface ShareDialog {
  texts: { introBefore: string; introBold: string; introAfter: string; titleLabel: string; play: string; save: string };
  defaultTitle: string;
  sizeHint: string;
}

// A failed save or open (editor/core/dialogs/failure_dialog.hpp).
export interface FailureDialog { heading: string; words: string; reason: string; retry: string | null; close: string }

// Quitting with unsaved changes (editor/core/document/document_lifecycle.hpp).
export interface UnsavedQuestion { question: string; save: string; discard: string; cancel: string }
export type UnsavedAnswer = 'save' | 'discard' | 'cancel';

export interface WelcomeTexts {
  intro: string;
  modeQuestion: string;
  samplesHeading: string;
  samplesIntro: string;
  choices: { action: 'learn' | 'new' | 'open' | 'recover'; title: string; line: string; primary: boolean }[];
}

// A stretch of help text in one style.
export interface HelpRun { text: string; bold?: boolean; italic?: boolean; color?: string }
export type HelpText = HelpRun[];

export type HelpBlock =
  | { kind: 'paragraph'; text: HelpText; items: HelpText[] }
  | { kind: 'list'; items: HelpText[] }
  | { kind: 'heading'; text: HelpText }
  | { kind: 'rule'; when: HelpText[]; doing: HelpText[]; firstRed: boolean };

export interface HelpTopic { id: string; icon: string; title: string; blocks: HelpBlock[] }
