// The ring around the control the current step points at. The control's box
// is read again on every display frame, so the ring follows scrolling and
// layout changes; it hides while a game plays, while a dialog or popover is
// open, and while the control is missing or hidden.
import { useEffect, useRef } from 'preact/hooks';

import { revealInGrid } from '../events/event_grid_view.js';
import type { Session } from '../shell/session.js';
import { placeTutorialPanel } from './panel_place.js';

const margin = 6;

function target(anchor: string): HTMLElement | null {
  const found = document.querySelector<HTMLElement>(`[data-anchor="${CSS.escape(anchor)}"]`);
  if (!found || found.closest('.tutorial-panel')) return null;
  return found;
}

function covered(session: Session): boolean {
  return session.shell.playing || session.shell.dialog !== null || session.popoverOpen ||
    document.querySelector('[role="dialog"], [role="menu"], .popover') !== null;
}

export function Spotlight({ session, anchor }: { session: Session; anchor: string | null }) {
  const ring = useRef<HTMLDivElement>(null);
  // Once the tutorial ends, lists no longer keep room for its panel.
  useEffect(() => () => document.documentElement.style.removeProperty('--tutorial-cover'), []);
  useEffect(() => {
    let frame = 0;
    let revealed: HTMLElement | null = null;
    const follow = () => {
      const element = ring.current;
      if (element) {
        const control = anchor === null || covered(session) ? null : target(anchor);
        // A control inside the event grid (a row's cell) is scrolled into view once when the step
        // starts pointing at it, clear of the grid's fixed column and of the panel; after that the
        // child may scroll freely.
        if (control && control !== revealed) {
          revealed = control;
          revealInGrid(control);
        }
        const box = control?.getBoundingClientRect();
        const shows = box !== undefined && box.width > 0 && box.height > 0;
        placeTutorialPanel(shows ? box : null);
        if (!shows || !box) {
          element.hidden = true;
        } else {
          element.hidden = false;
          element.style.left = `${box.left - margin}px`;
          element.style.top = `${box.top - margin}px`;
          element.style.width = `${box.width + 2 * margin}px`;
          element.style.height = `${box.height + 2 * margin}px`;
        }
      }
      frame = requestAnimationFrame(follow);
    };
    follow();
    return () => cancelAnimationFrame(frame);
  }, [session, anchor]);
  return <div ref={ring} class="tutorial-spotlight" data-anchor="tutorial-spotlight" data-target={anchor ?? ''} hidden />;
}
