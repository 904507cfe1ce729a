// The stage of the game playing in the editor: starts the game with the
// page's bindings (bridge/page_bindings.ts), fits its canvas to the stage and
// refreshes it once a display frame. Stopping at any point, even while
// pictures are still decoding, leaves no game running.
import { pageBindings } from '../bridge/page_bindings.js';

export interface PlayStage {
  stop(): void;
}

// What the page's tests and speed scripts read of the running game.
export interface RunningPlay {
  play: unknown;
  audio: unknown;
  touch: unknown;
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
    const game = await pageBindings().bindGame(canvas, touchHost, () => stopped);
    if (!game) return;
    if (stopped) {
      game.end();
      return;
    }
    canvas.width = game.width;
    canvas.height = game.height;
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
    const running: RunningPlay = { play: game.play, audio: game.audio, touch: game.touch, startedAt, frames: 0 };
    window.__marzipodPlay = running;
    let serial = -1;
    let frameRequest = 0;
    const frame = (timestamp: number) => {
      const now = game.refresh(timestamp);
      if (now < 0) return;  // stopped from elsewhere (the menu's stop, Escape)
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
      game.end();
      if (window.__marzipodPlay === running) window.__marzipodPlay = null;
    };
    changed();
    canvas.focus();
    frameRequest = requestAnimationFrame(frame);
  })();
  return stage;
}
