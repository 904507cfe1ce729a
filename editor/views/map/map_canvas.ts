// The map of a 3D level on the page: it forwards the canvas's size, the raw
// pointer and wheel events and the tools' keys to the editor module, and
// draws what the module puts in the map's command buffer, at most once per
// display frame and only when something changed. Every rule is the module's.
import type { CommandName, Commands, EditorState, MapViewAnswer } from '../bridge/editor_client.js';
import type { Session } from '../shell/session.js';
import { pointerArgs, wheelArgs } from '../shell/canvas_listeners.js';
import { typingIn } from '../shell/keyboard.js';
import { ViewCanvas } from '../level/view_canvas.js';

type MapCommand = {
  [K in CommandName]: Commands[K]['result'] extends MapViewAnswer ? K : never
}[CommandName];

export class MapCanvas {
  private readonly view: ViewCanvas;

  constructor(private session: Session, private canvas: HTMLCanvasElement, private show: (answer: MapViewAnswer) => void) {
    this.view = new ViewCanvas(session, canvas, () => session.client.drawMap());
    this.listen();
  }

  // Runs a map command and acts on its answer.
  send<K extends MapCommand>(name: K, args: Commands[K]['args']): MapViewAnswer {
    const answer = this.session.ask(name, args) as MapViewAnswer;
    this.take(answer);
    return answer;
  }

  take(answer: MapViewAnswer): void {
    this.view.take(answer);
    this.show(answer);
  }

  // The page caught up with the editor: the canvas shows the new state.
  caughtUp(state: EditorState, answer: MapViewAnswer): void {
    this.take(answer);
    this.view.caughtUp(state);
  }

  requestDraw(): void {
    this.view.requestDraw();
  }

  dispose(): void {
    this.view.dispose();
  }

  private listen(): void {
    const canvas = this.canvas;
    const listeners = this.view.listeners;
    this.view.listenPointer((phase, event) => this.send('mapPointer', { phase, ...pointerArgs(canvas, event) }),
      (event) => this.send('mapWheel', wheelArgs(canvas, event)));
    // The right button rubs out: no menu of the browser's own.
    listeners.on(canvas, 'contextmenu', (event) => event.preventDefault());
    listeners.on(window, 'keydown', (event) => {
      if (event.metaKey || event.ctrlKey || event.altKey || event.isComposing || event.defaultPrevented) return;
      if (typingIn(document.activeElement) || this.session.popoverOpen) return;
      const answer = this.send('mapKey', { code: event.code, shift: event.shiftKey });
      if (answer.handled) event.preventDefault();
    });
  }
}
