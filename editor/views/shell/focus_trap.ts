// A modal panel keeps the keyboard inside it: Tab past its last control comes
// back to its first, Shift+Tab before its first goes to its last, and a focus
// that wandered behind it is brought back. When the panel goes, the focus
// returns to the control that opened it.
import type { RefObject } from 'preact';
import { useEffect, useRef } from 'preact/hooks';

const focusable = 'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), '
  + 'textarea:not([disabled]), [tabindex]:not([tabindex="-1"]), canvas[tabindex]';

// The panels showing now, each with the control the keyboard goes back to.
// A panel opened from inside another (a picker leading to a parameter
// dialog) hands on the opener of the first, since its own control goes with it.
const openers = new Map<Element, Element | null>();

export function tabStops(panel: Element): HTMLElement[] {
  return [...panel.querySelectorAll<HTMLElement>(focusable)]
    .filter((element) => element.tabIndex >= 0 && element.getClientRects().length > 0
      && getComputedStyle(element).visibility !== 'hidden');
}

function openerNow(): Element | null {
  const active = document.activeElement;
  if (!active || active === document.body) return null;
  for (const [panel, opener] of openers) {
    if (panel.contains(active)) return opener;
  }
  return active;
}

export function useFocusTrap(panel: RefObject<HTMLElement>): void {
  // Taken while the panel is first drawn, before anything in it takes the focus.
  const opener = useRef<Element | null | undefined>(undefined);
  if (opener.current === undefined) opener.current = openerNow();
  useEffect(() => {
    const element = panel.current;
    if (!element) return undefined;
    openers.set(element, opener.current ?? null);
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== 'Tab' || event.defaultPrevented) return;
      // The innermost panel holds the keyboard.
      if ([...openers.keys()].pop() !== element) return;
      const stops = tabStops(element);
      if (stops.length === 0) return;
      const at = stops.indexOf(document.activeElement as HTMLElement);
      const inside = element.contains(document.activeElement);
      let next: HTMLElement | null = null;
      if (!inside) next = event.shiftKey ? stops[stops.length - 1] : stops[0];
      else if (event.shiftKey && at === 0) next = stops[stops.length - 1];
      else if (!event.shiftKey && at === stops.length - 1) next = stops[0];
      if (next) {
        event.preventDefault();
        next.focus();
      }
    };
    window.addEventListener('keydown', onKey);
    return () => {
      window.removeEventListener('keydown', onKey);
      const back = openers.get(element);
      openers.delete(element);
      const focusLost = !document.activeElement || document.activeElement === document.body || element.contains(document.activeElement);
      if (focusLost && back instanceof HTMLElement && back.isConnected) back.focus();
    };
  }, []);
}
