// The game playing in the editor: what the overlay shows (the command
// `playSession`, editor/core/play_session.hpp) and the editor module's
// play surface (web/editor_play_module.cpp).
import type { GameControls, PageHost } from '../../../web/page/page_player.js';
import type { DecodedPicture } from '../../../web/page/image_store.js';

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

export interface EditorPlay extends GameControls {
  started(): boolean;
  error(): string;
  width(): number;
  height(): number;
  refresh(timestamp: number): number;  // the session's serial, -1 once stopped
  end(): void;
  delete(): void;
}

export interface EditorPlayModule {
  EditorPlay: (new (host: PageHost, pictures: DecodedPicture[]) => EditorPlay) & { touchCss(): string };
  playPictures(): { assets: { images: Record<string, { png: string }> } };
}
