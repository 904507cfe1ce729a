// The Level tab's canvas on the page: it forwards the canvas's size and the
// raw pointer, wheel and Space key events to the editor module, and draws
// what the module puts in the level's command buffer, at most once per
// display frame and only when something changed. Every rule is the module's.
import { CanvasReplay } from '../../../web/page/canvas_replay.js';
import type { CommandName, Commands, EditorState, LevelViewAnswer } from '../../../web/editor/editor_client.js';
import type { Session } from '../shell/session.js';
import { Listeners, pointerArgs, wheelArgs } from '../shell/canvas_listeners.js';
import { typingIn } from '../shell/keyboard.js';
import { editorPictures } from './editor_pictures.js';

type LevelCommand = {
  [K in CommandName]: Commands[K]['result'] extends LevelViewAnswer ? K : never
}[CommandName];

// The sprites' animations show 12 pictures a second.
const animationStepMs = 1000 / 12;

export class LevelCanvas {
  private readonly replay: CanvasReplay;
  private readonly pictures;
  private frame = 0;
  private catchUp = false;  // the editor's state changed: the page refreshes before drawing
  private animation = 0;
  private spaceHeld = false;
  private drawnState: EditorState | null = null;  // the page's state when the canvas was last drawn
  private newPictures = false;  // pictures arrived since: the level must be drawn again
  private readonly listeners = new Listeners();

  constructor(private session: Session, private canvas: HTMLCanvasElement, private show: (answer: LevelViewAnswer) => void) {
    this.pictures = editorPictures(session.client);
    this.pictures.onLoaded = () => {
      this.newPictures = true;
      this.requestDraw();
    };
    this.replay = new CanvasReplay(canvas, this.pictures);
    this.listen();
  }

  // Runs a level command and acts on its answer.
  send<K extends LevelCommand>(name: K, args: Commands[K]['args']): void {
    this.take(this.session.ask(name, args) as LevelViewAnswer);
  }

  take(answer: LevelViewAnswer): void {
    if (answer.changed) this.catchUp = true;
    if (answer.redraw || answer.changed) this.requestDraw();
    this.canvas.style.cursor = answer.cursor;
    this.animate(answer.animates);
    this.show(answer);
  }

  // The page caught up with the editor: the canvas shows the new state.
  caughtUp(state: EditorState, answer: LevelViewAnswer): void {
    this.take(answer);
    if (state !== this.drawnState) this.requestDraw();
  }

  requestDraw(): void {
    if (this.frame === 0) this.frame = requestAnimationFrame(() => this.draw());
  }

  dispose(): void {
    cancelAnimationFrame(this.frame);
    this.animate(false);
    this.listeners.removeAll();
    this.pictures.onLoaded = () => {};
  }

  private draw(): void {
    this.frame = 0;
    if (this.catchUp) {
      this.catchUp = false;
      this.session.refresh();
    }
    this.drawnState = this.session.state;
    const { numbers, strings } = this.session.client.drawLevel(this.newPictures);
    this.newPictures = false;
    this.replay.play(numbers, strings);
    this.pictures.fetchWanted();
  }

  private animate(on: boolean): void {
    if (on && this.animation === 0) {
      this.animation = window.setInterval(() => this.send('levelAnimate', {}), animationStepMs);
    } else if (!on && this.animation !== 0) {
      window.clearInterval(this.animation);
      this.animation = 0;
    }
  }

  private pointer(phase: Commands['levelPointer']['args']['phase'], event: PointerEvent | MouseEvent): void {
    this.send('levelPointer', { phase, ...pointerArgs(this.canvas, event) });
  }

  private listen(): void {
    const canvas = this.canvas;
    const listeners = this.listeners;
    listeners.on(canvas, 'pointerdown', (event) => {
      canvas.setPointerCapture(event.pointerId);
      // The middle button would start the browser's own scrolling.
      if (event.button === 1) event.preventDefault();
      this.pointer('down', event);
    });
    listeners.on(canvas, 'pointermove', (event) => this.pointer('move', event));
    listeners.on(canvas, 'pointerup', (event) => this.pointer('up', event));
    listeners.on(canvas, 'pointercancel', (event) => this.pointer('cancel', event));
    listeners.on(canvas, 'pointerleave', (event) => this.pointer('leave', event));
    listeners.on(canvas, 'dblclick', (event) => this.pointer('double', event));
    listeners.on(canvas, 'wheel', (event) => {
      event.preventDefault();
      this.send('levelWheel', wheelArgs(canvas, event));
    }, { passive: false });
    const space = (held: boolean) => (event: KeyboardEvent) => {
      if (event.code !== 'Space' || typingIn(document.activeElement)) return;
      // Space on a button still presses it; elsewhere it would scroll the page.
      if (document.activeElement === document.body || document.activeElement === canvas) event.preventDefault();
      if (held === this.spaceHeld) return;
      this.spaceHeld = held;
      this.send('levelSpace', { held });
    };
    listeners.on(window, 'keydown', space(true));
    listeners.on(window, 'keyup', space(false));
    listeners.on(window, 'blur', () => {
      if (!this.spaceHeld) return;
      this.spaceHeld = false;
      this.send('levelSpace', { held: false });
    });
  }
}
