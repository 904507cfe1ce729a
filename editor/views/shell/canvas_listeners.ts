// What the canvas views (the level, the 3D map, the picture editor) share on
// the page: the listeners they add and take away again when they go, and
// where a pointer event lands, as the editor module's pointer commands take it.

export class Listeners {
  private readonly removers: (() => void)[] = [];

  on<K extends keyof HTMLElementEventMap>(target: HTMLElement, type: K,
    handler: (event: HTMLElementEventMap[K]) => void, options?: AddEventListenerOptions): void;
  on<K extends keyof WindowEventMap>(target: Window, type: K,
    handler: (event: WindowEventMap[K]) => void, options?: AddEventListenerOptions): void;
  on(target: HTMLElement | Window, type: string, handler: (event: Event) => void, options?: AddEventListenerOptions): void {
    target.addEventListener(type, handler, options);
    this.removers.push(() => target.removeEventListener(type, handler, options));
  }

  removeAll(): void {
    for (const remove of this.removers.splice(0)) remove();
  }
}

// Where the event lands, in CSS pixels from the element's top-left corner.
export function pointOn(element: Element, event: MouseEvent): { x: number; y: number } {
  const box = element.getBoundingClientRect();
  return { x: event.clientX - box.left, y: event.clientY - box.top };
}

// The place, the button and the modifier keys of a pointer event; ⌘ on a
// Mac and Ctrl elsewhere are both "command".
export function pointerArgs(element: Element, event: MouseEvent) {
  return {
    ...pointOn(element, event), button: event.button, shift: event.shiftKey, alt: event.altKey,
    command: event.metaKey || event.ctrlKey,
  };
}

// The wheel's turn at a place, with ⌘ or Ctrl held for zooming.
export function wheelArgs(element: Element, event: WheelEvent) {
  return { ...pointOn(element, event), dx: event.deltaX, dy: event.deltaY, deltaMode: event.deltaMode, command: event.metaKey || event.ctrlKey };
}
