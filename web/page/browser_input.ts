// Forwards the page's keyboard and pointer events to the game's input
// source. Keys are listened to on the whole window, the pointer on the canvas.

import type { GameControls } from './page_player';

export class BrowserInput {
  private removers: (() => void)[] = [];

  constructor(private canvas: HTMLCanvasElement, private player: GameControls) {
    const on = <K extends keyof WindowEventMap>(target: Window | HTMLElement, type: K, handler: (event: WindowEventMap[K]) => void) => {
      target.addEventListener(type, handler as EventListener);
      this.removers.push(() => target.removeEventListener(type, handler as EventListener));
    };
    on(window, 'keydown', (event) => {
      if (this.player.keyDown(event.code, event.key ?? '', event.metaKey)) event.preventDefault();
    });
    on(window, 'keyup', (event) => this.player.keyUp(event.code));
    on(window, 'blur', () => this.player.blur());
    const place = (event: PointerEvent | MouseEvent) => {
      const box = this.canvas.getBoundingClientRect();
      this.player.pointerAt(event.clientX, event.clientY, box.left, box.top, box.width, box.height);
    };
    on(canvas, 'pointermove', place);
    on(canvas, 'pointerdown', (event) => {
      place(event);
      this.player.pointerPress(event.button);
    });
    on(window, 'pointerup', (event) => this.player.pointerRelease(event.button));
    on(canvas, 'dblclick', () => this.player.doubleClick());
    on(canvas, 'contextmenu', (event) => event.preventDefault());
  }

  dispose(): void {
    for (const remove of this.removers) remove();
    this.removers = [];
  }
}
