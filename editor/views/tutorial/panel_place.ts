// Where the tutorial's panel stands, so that it never hides what the step
// asks the child to use. With nothing open it keeps to the bottom corner that
// covers less of the step's control. While a menu or dialog is open it looks
// for a corner clear of it, first whole, then with its words only (no
// buttons), then its heading only, then narrower beside it; when nothing is
// clear it goes behind, since the open menu or dialog is what the child is
// using.
//
// The panel's attributes carry the choice (CSS draws it): data-side
// (left/right), data-end (bottom/top), data-fit (full/text/header) and
// data-under. The part of the window's bottom it covers is given to the page
// as --tutorial-cover, so lists can scroll their last rows above it.

type Fit = 'full' | 'text' | 'header';
interface Place { side: 'left' | 'right'; end: 'bottom' | 'top'; fit: Fit; under: boolean; width: number | null }

const edge = 16;  // the panel's distance from the window's edges
const gap = 8;    // the clear space kept around an open menu or dialog
const width = 360, narrowest = 220;

// Heights of the panel at each fit; the whole panel's is known only while it shows whole.
const heights: Record<Fit, number> = { full: 0, text: 0, header: 0 };

function measure(panel: HTMLElement): void {
  if (panel.style.width) return;  // narrowed: its heights are not the ones the corners need
  const bottomOf = (selector: string) => {
    const element = panel.querySelector<HTMLElement>(selector);
    return element ? element.offsetTop + element.offsetHeight + edge : 0;
  };
  if (panel.dataset.fit === 'full' || !panel.dataset.fit) heights.full = panel.offsetHeight;
  if (panel.dataset.fit !== 'header') heights.text = bottomOf('[data-anchor="tutorial-text"]');
  heights.header = bottomOf('[data-anchor="tutorial-title"]');
}

function overlaps(a: DOMRect, b: DOMRect): boolean {
  return a.left < b.right + gap && b.left - gap < a.right && a.top < b.bottom + gap && b.top - gap < a.bottom;
}

function boxAt(side: Place['side'], end: Place['end'], width: number, height: number): DOMRect {
  const left = side === 'right' ? window.innerWidth - edge - width : edge;
  const top = end === 'bottom' ? window.innerHeight - edge - height : edge;
  return new DOMRect(left, top, width, height);
}

function overlapArea(a: DOMRect, b: DOMRect): number {
  const across = Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left));
  const down = Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top));
  return across * down;
}

function choose(control: DOMRect | null, open: DOMRect[]): Place {
  const whole = Math.min(width, window.innerWidth - 2 * edge);
  if (open.length === 0) {
    const covers = (side: Place['side']) => (control ? overlapArea(control, boxAt(side, 'bottom', whole, heights.full)) : 0);
    return { side: covers('left') < covers('right') ? 'left' : 'right', end: 'bottom', fit: 'full', under: false, width: null };
  }
  for (const fit of ['full', 'text', 'header'] as const) {
    for (const end of ['bottom', 'top'] as const) {
      for (const side of ['right', 'left'] as const) {
        const box = boxAt(side, end, whole, heights[fit]);
        if (!open.some((surface) => overlaps(box, surface))) return { side, end, fit, under: false, width: null };
      }
    }
  }
  // Beside a wide dialog, in the room it leaves; the words then take more lines.
  for (const side of ['left', 'right'] as const) {
    const room = side === 'left' ? Math.min(...open.map((box) => box.left)) - gap - edge
      : window.innerWidth - Math.max(...open.map((box) => box.right)) - gap - edge;
    if (room < narrowest || room >= whole) continue;
    const height = Math.min(window.innerHeight - 2 * edge, heights.full * whole / room);
    const box = boxAt(side, 'bottom', room, height);
    if (!open.some((surface) => overlaps(box, surface))) return { side, end: 'bottom', fit: 'full', under: false, width: room };
  }
  return { side: 'right', end: 'bottom', fit: 'text', under: true, width: null };
}

function mark(panel: HTMLElement, place: Place): void {
  const set = (name: string, value: string) => { if (panel.dataset[name] !== value) panel.dataset[name] = value; };
  set('side', place.side);
  set('end', place.end);
  set('fit', place.fit);
  set('under', String(place.under));
  const narrowed = place.width === null ? '' : `${Math.floor(place.width)}px`;
  if (panel.style.width !== narrowed) panel.style.width = narrowed;
}

// Called on every display frame: `control` is the step's control when it shows.
export function placeTutorialPanel(control: DOMRect | null): void {
  const panel = document.querySelector<HTMLElement>('.tutorial-panel');
  const root = document.documentElement;
  if (!panel) {
    if (root.style.getPropertyValue('--tutorial-cover')) root.style.removeProperty('--tutorial-cover');
    return;
  }
  measure(panel);
  const open = [...document.querySelectorAll<HTMLElement>('.popover, [role="dialog"]')]
    .map((element) => element.getBoundingClientRect())
    .filter((box) => box.width > 0 && box.height > 0);
  mark(panel, choose(control, open));
  const cover = `${heights.full + edge + gap}px`;
  if (open.length === 0 && root.style.getPropertyValue('--tutorial-cover') !== cover) root.style.setProperty('--tutorial-cover', cover);
}
