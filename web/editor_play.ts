// The game playing in the editor, bound to the page with the game pages'
// own bindings (canvas replay, keyboard and pointer, touch controls, sound,
// storage): the editor module's play surface (editor_play_module.cpp) gets
// the page's host and the pictures the browser decoded.
import { loadEditorModule } from '../editor/views/boot/load_module.js';
import type { BoundGame } from '../editor/views/bridge/page_bindings.js';
import { BrowserAudio, soundCalls } from './page/browser_audio.js';
import { BrowserInput } from './page/browser_input.js';
import { browserStorage } from './page/browser_storage.js';
import { CanvasReplay } from './page/canvas_replay.js';
import { type DecodedPicture, LoadedImageStore } from './page/image_store.js';
import type { GameControls, PageHost } from './page/page_player.js';
import { buildTouchOverlay } from './page/touch_overlay.js';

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

export async function bindGame(canvas: HTMLCanvasElement, touchHost: HTMLElement,
  stopped: () => boolean): Promise<BoundGame | null> {
  const module = (await loadEditorModule()) as unknown as EditorPlayModule;
  if (stopped()) return null;
  const images = new LoadedImageStore(module.playPictures());
  await images.ready;
  if (stopped()) return null;
  const replay = new CanvasReplay(canvas, images);
  const audio = new BrowserAudio();
  const host: PageHost = {
    measureText: (font, text) => replay.measure(font, text),
    // The editor module keeps the game's problems and its end for the overlay.
    warn: () => {},
    ended: () => {},
    frameChanged: () => {},
    ...soundCalls(audio),
    ...browserStorage,
  };
  const play = new module.EditorPlay(host, images.pixels());
  if (!play.started()) {
    if (play.error()) console.warn(`[Marzipod] ${play.error()}`);
    play.delete();
    return null;
  }
  audio.player = play;
  const input = new BrowserInput(canvas, play);
  const touch = buildTouchOverlay(touchHost, play, play.touch(), module.EditorPlay.touchCss());
  return {
    width: play.width(),
    height: play.height(),
    refresh(timestamp) {
      const serial = play.refresh(timestamp);
      if (serial >= 0) replay.play(play.commands(), play.strings());
      return serial;
    },
    end() {
      input.dispose();
      touch.dispose();
      play.end();
      play.delete();
    },
    play,
    audio,
    touch,
  };
}
