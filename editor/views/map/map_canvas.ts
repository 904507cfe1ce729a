// The map of a 3D level on the page: it forwards the canvas's size, the raw
// pointer and wheel events and the tools' keys to the editor module, and
// draws what the module puts in the map's command buffer, at most once per
// display frame and only when something changed. Every rule is the module's.
import { CanvasReplay } from '../../../web/page/canvas_replay.js';
import type { CommandName, Commands, EditorState, MapViewAnswer } from '../../../web/editor/editor_client.js';
import type { Session } from '../shell/session.js';
import { Listeners, pointerArgs, wheelArgs } from '../shell/canvas_listeners.js';
import { typingIn } from '../shell/keyboard.js';
import { editorPictures } from '../frame/editor_pictures.js';

type MapCommand = {
  [K in CommandName]: Commands[K]['result'] extends MapViewAnswer ? K : never
}[CommandName];

export class MapCanvas {
  private readonly replay: CanvasReplay;
  private readonly pictures;
  private frame = 0;
  private catchUp = false;  // the editor's state changed: the page refreshes before drawing
  private drawnState: EditorState | null = null;
  private readonly listeners = new Listeners();

  constructor(private session: Session, private canvas: HTMLCanvasElement, private show: (answer: MapViewAnswer) => void) {
    this.pictures = editorPictures(session.client);
    this.pictures.onLoaded = () => this.requestDraw();
    this.replay = new CanvasReplay(canvas, this.pictures);
    this.listen();
  }

  // Runs a map command and acts on its answer.
  send<K extends MapCommand>(name: K, args: Commands[K]['args']): MapViewAnswer {
    const answer = this.session.ask(name, args) as MapViewAnswer;
    this.take(answer);
    return answer;
  }

  take(answer: MapViewAnswer): void {
    if (answer.changed) this.catchUp = true;
    if (answer.redraw || answer.changed) this.requestDraw();
    this.canvas.style.cursor = answer.cursor;
    this.show(answer);
  }

  // The page caught up with the editor: the canvas shows the new state.
  caughtUp(state: EditorState, answer: MapViewAnswer): void {
    this.take(answer);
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

  private draw(): void {
    this.frame = 0;
    if (this.catchUp) {
      this.catchUp = false;
      this.session.refresh();
    }
    this.drawnState = this.session.state;
    const { numbers, strings } = this.session.client.drawMap();
    this.replay.play(numbers, strings);
    this.pictures.fetchWanted();
  }

  private pointer(phase: Commands['mapPointer']['args']['phase'], event: PointerEvent): void {
    this.send('mapPointer', { phase, ...pointerArgs(this.canvas, event) });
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
    // The right button rubs out: no menu of the browser's own.
    listeners.on(canvas, 'contextmenu', (event) => event.preventDefault());
    listeners.on(canvas, 'wheel', (event) => {
      event.preventDefault();
      this.send('mapWheel', wheelArgs(canvas, event));
    }, { passive: false });
    listeners.on(window, 'keydown', (event) => {
      if (event.metaKey || event.ctrlKey || event.altKey || event.isComposing || event.defaultPrevented) return;
      if (typingIn(document.activeElement) || this.session.popoverOpen) return;
      const answer = this.send('mapKey', { code: event.code, shift: event.shiftKey });
      if (answer.handled) event.preventDefault();
    });
  }
}
