// The "Check my game" panel as the editor module sends it
// (editor/core/check/check_panel.hpp).

export interface CheckRun { text: string; bold: boolean }

export interface CheckRow {
  index: number;
  check: string;
  text: CheckRun[];
  fix: string | null;
  canShow: boolean;
}

export interface CheckLevel {
  level: string | null;
  frameId: string | null;
  problems: CheckRow[];
  tips: CheckRow[];
}

export interface CheckTexts {
  problems: string; tips: string; showMe: string; fixIt: string; checkAgain: string; running: string; wholeGame: string;
}

export interface CheckPanel {
  checked: boolean;
  running: boolean;
  progress: number;
  problemCount: number;
  nothingFound: string | null;
  levels: CheckLevel[];
  texts: CheckTexts;
}
