// The stage of the game playing in the editor: decodes the game's pictures,
// starts the editor module's play session with the page's services, and
// binds the browser to it with the game pages' own bindings (canvas replay,
// keyboard and pointer, touch controls, sound, storage). Stopping at any
// point, even while pictures are still decoding, leaves no game running.
import { BrowserAudio, soundCalls } from '../../../web/page/browser_audio.js';
import { BrowserInput } from '../../../web/page/browser_input.js';
import { browserStorage } from '../../../web/page/browser_storage.js';
import { CanvasReplay } from '../../../web/page/canvas_replay.js';
import { LoadedImageStore } from '../../../web/page/image_store.js';
import type { PageHost } from '../../../web/page/page_player.js';
import { buildTouchOverlay, type TouchOverlay } from '../../../web/page/touch_overlay.js';
import type { EditorPlay, EditorPlayModule } from './play_types.js';
import { loadEditorModule } from '../boot/load_module.js';

export interface PlayStage {
  stop(): void;
}

// What the page's tests and speed scripts read of the running game.
export interface RunningPlay {
  play: EditorPlay;
  audio: BrowserAudio;
  touch: TouchOverlay;
  startedAt: number;
  firstFrameAt?: number;
  frames: number;
}
declare global {
  interface Window { __marzipodPlay?: RunningPlay | null }
}

// `changed` is called whenever what the overlay shows has changed (a level,
// a problem, the end, a Teach-me question); `touchHost` receives the touch controls.
export function startPlayStage(canvas: HTMLCanvasElement, touchHost: HTMLElement, changed: () => void): PlayStage {
  const startedAt = performance.now();
  let stopped = false;
  let cleanUp = () => {};
  const stage: PlayStage = {
    stop() {
      if (stopped) return;
      stopped = true;
      cleanUp();
    },
  };
  void (async () => {
    const module = (await loadEditorModule()) as unknown as EditorPlayModule;
    if (stopped) return;
    const images = new LoadedImageStore(module.playPictures());
    await images.ready;
    if (stopped) return;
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
      return;
    }
    audio.player = play;
    canvas.width = play.width();
    canvas.height = play.height();
    // Scaled to fit the stage with 16 px around it, keeping its shape.
    const fit = () => {
      const box = canvas.parentElement!.getBoundingClientRect();
      const scale = Math.max(0.1, Math.min((box.width - 32) / canvas.width, (box.height - 32) / canvas.height));
      canvas.style.width = `${Math.floor(canvas.width * scale)}px`;
      canvas.style.height = `${Math.floor(canvas.height * scale)}px`;
    };
    fit();
    const resizing = new ResizeObserver(fit);
    resizing.observe(canvas.parentElement!);
    const input = new BrowserInput(canvas, play);
    const touch = buildTouchOverlay(touchHost, play, play.touch(), module.EditorPlay.touchCss());
    const running: RunningPlay = { play, audio, touch, startedAt, frames: 0 };
    window.__marzipodPlay = running;
    let serial = -1;
    let frameRequest = 0;
    const frame = (timestamp: number) => {
      const now = play.refresh(timestamp);
      if (now < 0) return;  // stopped from elsewhere (the menu's stop, Escape)
      replay.play(play.commands(), play.strings());
      running.frames += 1;
      if (running.firstFrameAt === undefined) {
        running.firstFrameAt = performance.now();
        performance.mark('marzipod:play-first-frame');
      }
      if (now !== serial) {
        serial = now;
        changed();
      }
      frameRequest = requestAnimationFrame(frame);
    };
    cleanUp = () => {
      cancelAnimationFrame(frameRequest);
      resizing.disconnect();
      input.dispose();
      touch.dispose();
      play.end();
      play.delete();
      if (window.__marzipodPlay === running) window.__marzipodPlay = null;
    };
    changed();
    canvas.focus();
    frameRequest = requestAnimationFrame(frame);
  })();
  return stage;
}
