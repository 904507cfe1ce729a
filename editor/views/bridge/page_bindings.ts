// What the views use of the game page's own browser bindings: replaying a
// command buffer onto a canvas, and binding the browser (keyboard, pointer,
// touch controls, sound, storage) to the game playing in the editor. The
// page's entry (web/editor_page.ts) hands them in before the editor starts,
// so the views need nothing of the game page's code.

// Where a buffer's pictures come from, by id.
export interface PictureSource {
  bitmap(id: string): CanvasImageSource | undefined;
}

// Plays command buffers onto one canvas.
export interface CanvasPlayer {
  play(numbers: Float64Array, strings: string[]): void;
}

// The game playing in the editor, bound to the page.
export interface BoundGame {
  width: number;
  height: number;
  // One display refresh, drawn onto the canvas: the session's serial (it
  // rises whenever what the overlay shows changes), or -1 once stopped.
  refresh(timestamp: number): number;
  // Stops the game and lets go of the browser.
  end(): void;
  // For the page's tests and speed scripts: the module's game, its sound and touch controls.
  play: unknown;
  audio: unknown;
  touch: unknown;
}

export interface PageBindings {
  canvasPlayer(canvas: HTMLCanvasElement, pictures: PictureSource): CanvasPlayer;
  // Decodes the open game's pictures and starts it on `canvas`, its touch
  // controls in `touchHost`; none when `stopped()` became true meanwhile or
  // the game could not start.
  bindGame(canvas: HTMLCanvasElement, touchHost: HTMLElement, stopped: () => boolean): Promise<BoundGame | null>;
}

let bindings: PageBindings | null = null;

export function providePageBindings(given: PageBindings): void {
  bindings = given;
}

export function pageBindings(): PageBindings {
  if (!bindings) throw new Error('The page bindings were not provided before the editor started.');
  return bindings;
}
