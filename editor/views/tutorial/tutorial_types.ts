// The step-by-step tutorial's panel and spotlight, as the editor module sends them
// (editor/core/tutorial/tutorial_engine.hpp).

export interface TutorialRun { text: string; bold: boolean }

export interface TutorialTexts {
  panel: string; close: string; closeQuestion: string; hintLink: string; nice: string;
  back: string; doIt: string; doItTooltip: string;
}

export interface TutorialView {
  running: boolean;
  heading?: string;
  index?: number;
  count?: number;
  done?: boolean;
  progress?: number;
  title?: string;
  text?: TutorialRun[];
  hint?: string | null;
  canBack?: boolean;
  doIt?: boolean;
  next?: string;
  nextEnabled?: boolean;
  nice?: boolean;
  anchor?: string | null;
  pending?: { serial: number; delayMs: number } | null;
  chimes?: number;
  texts: TutorialTexts;
}
