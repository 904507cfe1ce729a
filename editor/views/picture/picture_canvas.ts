// The picture editor's canvas on the page: forwards the canvas's size, the
// pointer and the wheel to the editor module and draws what it describes,
// at most once per display frame: the surface's pixels (one per picture
// pixel) put into a small canvas, then the command buffer, which draws that
// canvas scaled without smoothing and the marks over it.
import { type CanvasPlayer, pageBindings, type PictureSource } from '../bridge/page_bindings.js';
import type { PictureAnswer } from './picture_types.js';
import { Listeners, pointOn } from '../shell/canvas_listeners.js';
import type { Session } from '../shell/session.js';

const surfaceId = 'picture-editor:surface';

export class PictureCanvas implements PictureSource {
  private readonly replay: CanvasPlayer;
  private readonly surface = document.createElement('canvas');
  private readonly surfaceContext = this.surface.getContext('2d')!;
  private frame = 0;
  private pressed = false;
  private readonly listeners = new Listeners();

  constructor(private session: Session, private canvas: HTMLCanvasElement, private changed: () => void) {
    this.replay = pageBindings().canvasPlayer(canvas, this);
    this.listen();
  }

  bitmap(id: string): CanvasImageSource | undefined {
    return id === surfaceId ? this.surface : undefined;
  }

  resize(width: number, height: number): void {
    // One canvas pixel per CSS pixel: picture pixels are whole squares of
    // them, and a high-density screen enlarges them without smoothing.
    this.canvas.width = Math.max(1, Math.floor(width));
    this.canvas.height = Math.max(1, Math.floor(height));
    this.session.ask('pictureCanvas', { width, height });
    this.requestDraw();
  }

  requestDraw(): void {
    if (this.frame === 0) this.frame = requestAnimationFrame(() => this.draw());
  }

  // Draws at once (the speed script measures this).
  draw(): void {
    if (this.frame !== 0) cancelAnimationFrame(this.frame);
    this.frame = 0;
    const g = this.canvas.getContext('2d')!;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.clearRect(0, 0, this.canvas.width, this.canvas.height);
    const drawn = this.session.client.drawPictureEditor();
    if (drawn.width > 0) {
      if (this.surface.width !== drawn.width || this.surface.height !== drawn.height) {
        this.surface.width = drawn.width;
        this.surface.height = drawn.height;
      }
      const pixels = new Uint8ClampedArray(drawn.surface.buffer as ArrayBuffer, drawn.surface.byteOffset, drawn.surface.length);
      this.surfaceContext.putImageData(new ImageData(pixels, drawn.width, drawn.height), 0, 0);
    }
    this.replay.play(drawn.numbers, drawn.strings);
  }

  dispose(): void {
    cancelAnimationFrame(this.frame);
    this.listeners.removeAll();
  }

  private take(answer: PictureAnswer): void {
    if (answer.redraw || answer.changed) this.requestDraw();
    if (answer.changed) this.changed();
  }

  private listen(): void {
    const on = <K extends keyof HTMLElementEventMap>(type: K, handler: (event: HTMLElementEventMap[K]) => void) =>
      this.listeners.on(this.canvas, type, handler);
    const place = (event: PointerEvent) => pointOn(this.canvas, event);
    on('pointerdown', (event) => {
      if (event.button !== 0 && event.button !== 2) return;
      event.preventDefault();
      this.canvas.setPointerCapture(event.pointerId);
      this.pressed = true;
      this.take(this.session.ask('picturePointer', { phase: 'down', ...place(event), button: event.button, alt: event.altKey }));
    });
    on('pointermove', (event) => {
      if (!this.pressed) return;
      this.take(this.session.ask('picturePointer', { phase: 'move', ...place(event) }));
    });
    on('pointerup', (event) => {
      if (!this.pressed) return;
      this.pressed = false;
      this.take(this.session.ask('picturePointer', { phase: 'up', ...place(event), button: event.button }));
    });
    on('pointercancel', (event) => {
      if (!this.pressed) return;
      this.pressed = false;
      this.take(this.session.ask('picturePointer', { phase: 'cancel', ...place(event) }));
    });
    on('contextmenu', (event) => event.preventDefault());
    on('wheel', (event) => {
      event.preventDefault();
      this.take(this.session.ask('pictureWheel', { dx: event.deltaX, dy: event.deltaY }));
    });
  }
}
