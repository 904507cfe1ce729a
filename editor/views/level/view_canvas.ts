// One of the Level tab's canvases on the page (the 2D level, or the map of a
// 3D level): it draws what the editor module puts in the view's command
// buffer, at most once per display frame and only when something changed,
// and forwards the pointer's presses, moves, releases and the wheel.
import { type CanvasPlayer, pageBindings } from '../bridge/page_bindings.js';
import type { CommandBuffer, EditorState } from '../bridge/editor_client.js';
import type { Session } from '../shell/session.js';
import { Listeners } from '../shell/canvas_listeners.js';
import { editorPictures } from './editor_pictures.js';

// What every answer of a view's commands says.
export interface ViewAnswer {
  redraw: boolean;
  changed: boolean;
  cursor: string;
}

export type PointerPhase = 'down' | 'move' | 'up' | 'cancel';

export class ViewCanvas {
  private readonly replay: CanvasPlayer;
  private readonly pictures;
  private frame = 0;
  private catchUp = false;  // the editor's state changed: the page refreshes before drawing
  private drawnState: EditorState | null = null;  // the page's state when the canvas was last drawn
  private newPictures = false;  // pictures arrived since: the level must be drawn again
  readonly listeners = new Listeners();

  // `drawBuffer` has the module draw the view; `newPictures` says pictures arrived since the last time.
  constructor(private session: Session, private canvas: HTMLCanvasElement,
    private drawBuffer: (newPictures: boolean) => CommandBuffer) {
    this.pictures = editorPictures(session.client);
    this.pictures.onLoaded = () => {
      this.newPictures = true;
      this.requestDraw();
    };
    this.replay = pageBindings().canvasPlayer(canvas, this.pictures);
  }

  take(answer: ViewAnswer): void {
    if (answer.changed) this.catchUp = true;
    if (answer.redraw || answer.changed) this.requestDraw();
    this.canvas.style.cursor = answer.cursor;
  }

  // The page caught up with the editor: the canvas shows the new state.
  caughtUp(state: EditorState): void {
    if (state !== this.drawnState) this.requestDraw();
  }

  requestDraw(): void {
    if (this.frame === 0) this.frame = requestAnimationFrame(() => this.draw());
  }

  dispose(): void {
    cancelAnimationFrame(this.frame);
    this.listeners.removeAll();
    this.pictures.onLoaded = () => {};
  }

  // The pointer's presses (captured, so a drag goes on outside the canvas),
  // moves, releases and cancels, and the wheel, which scrolls nothing else.
  listenPointer(pointer: (phase: PointerPhase, event: PointerEvent) => void, wheel: (event: WheelEvent) => void): void {
    const canvas = this.canvas;
    const listeners = this.listeners;
    listeners.on(canvas, 'pointerdown', (event) => {
      canvas.setPointerCapture(event.pointerId);
      // The middle button would start the browser's own scrolling.
      if (event.button === 1) event.preventDefault();
      pointer('down', event);
    });
    listeners.on(canvas, 'pointermove', (event) => pointer('move', event));
    listeners.on(canvas, 'pointerup', (event) => pointer('up', event));
    listeners.on(canvas, 'pointercancel', (event) => pointer('cancel', event));
    listeners.on(canvas, 'wheel', (event) => {
      event.preventDefault();
      wheel(event);
    }, { passive: false });
  }

  private draw(): void {
    this.frame = 0;
    if (this.catchUp) {
      this.catchUp = false;
      this.session.refresh();
    }
    this.drawnState = this.session.state;
    const { numbers, strings } = this.drawBuffer(this.newPictures);
    this.newPictures = false;
    this.replay.play(numbers, strings);
    this.pictures.fetchWanted();
  }
}
