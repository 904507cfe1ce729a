// The Level tab's canvas on the page: it forwards the canvas's size and the
// raw pointer, wheel and Space key events to the editor module, and draws
// what the module puts in the level's command buffer, at most once per
// display frame and only when something changed. Every rule is the module's.
import type { CommandName, Commands, EditorState, LevelViewAnswer } from '../bridge/editor_client.js';
import type { Session } from '../shell/session.js';
import { pointerArgs, wheelArgs } from '../shell/canvas_listeners.js';
import { typingIn } from '../shell/keyboard.js';
import { ViewCanvas } from './view_canvas.js';

type LevelCommand = {
  [K in CommandName]: Commands[K]['result'] extends LevelViewAnswer ? K : never
}[CommandName];

// The sprites' animations show 12 pictures a second.
const animationStepMs = 1000 / 12;

export class LevelCanvas {
  private readonly view: ViewCanvas;
  private animation = 0;
  private spaceHeld = false;

  constructor(private session: Session, private canvas: HTMLCanvasElement, private show: (answer: LevelViewAnswer) => void) {
    this.view = new ViewCanvas(session, canvas, (newPictures) => session.client.drawLevel(newPictures));
    this.listen();
  }

  // Runs a level command and acts on its answer.
  send<K extends LevelCommand>(name: K, args: Commands[K]['args']): void {
    this.take(this.session.ask(name, args) as LevelViewAnswer);
  }

  take(answer: LevelViewAnswer): void {
    this.view.take(answer);
    this.animate(answer.animates);
    this.show(answer);
  }

  // The page caught up with the editor: the canvas shows the new state.
  caughtUp(state: EditorState, answer: LevelViewAnswer): void {
    this.take(answer);
    this.view.caughtUp(state);
  }

  requestDraw(): void {
    this.view.requestDraw();
  }

  dispose(): void {
    this.view.dispose();
    this.animate(false);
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
    const listeners = this.view.listeners;
    this.view.listenPointer((phase, event) => this.pointer(phase, event),
      (event) => this.send('levelWheel', wheelArgs(canvas, event)));
    listeners.on(canvas, 'pointerleave', (event) => this.pointer('leave', event));
    listeners.on(canvas, 'dblclick', (event) => this.pointer('double', event));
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
