// The game playing in the editor: what the overlay shows (the command
// `playSession`, editor/core/play/play_session.hpp).

export interface PlayTexts {
  overlay: string; playing: string; hint: string; touchHint: string; teach: string; teachTip: string;
  pause: string; carryOn: string; restart: string; stop: string; paused: string; end: string; playAgain: string;
  teachPanel: string; teachPrompt: string; teachMakeIt: string; teachNothing: string; teachHint: string;
}

export interface TeachMeQuestion {
  a: string;
  b: string;
  heading: string;
  answers: { key: string; label: string }[];
}

export interface PlaySessionView {
  texts: PlayTexts;
  playing: boolean;
  // While a game plays:
  serial?: number;
  level?: string;
  width?: number;
  height?: number;
  paused?: boolean;
  muted?: boolean;
  teaching?: boolean;
  ended?: boolean;
  soundLabel?: string;
  soundSymbol?: string;
  errors?: string[];
  question?: TeachMeQuestion | null;
}
