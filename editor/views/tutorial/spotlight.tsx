// The ring around the control the current step points at. The control's box
// is read again on every display frame, so the ring follows scrolling and
// layout changes; it hides while a game plays, while a dialog or popover is
// open, and while the control is missing or hidden.
import { useEffect, useRef } from 'preact/hooks';

import type { Session } from '../shell/session.js';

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

// The panel stands on whichever side of the window covers less of the control
// it points at (the right when equal), so the child can reach the control.
function makeRoom(box: DOMRect): void {
  const panel = document.querySelector<HTMLElement>('.tutorial-panel');
  if (!panel) return;
  const { top, bottom, width } = panel.getBoundingClientRect();
  const covered = (left: number) => {
    const across = Math.max(0, Math.min(box.right, left + width) - Math.max(box.left, left));
    const down = Math.max(0, Math.min(box.bottom, bottom) - Math.max(box.top, top));
    return across * down;
  };
  const side = covered(16) < covered(window.innerWidth - 16 - width) ? 'left' : 'right';
  if (panel.dataset.side !== side) panel.dataset.side = side;
}

export function Spotlight({ session, anchor }: { session: Session; anchor: string | null }) {
  const ring = useRef<HTMLDivElement>(null);
  useEffect(() => {
    let frame = 0;
    const follow = () => {
      const element = ring.current;
      if (element) {
        const control = anchor === null || covered(session) ? null : target(anchor);
        const box = control?.getBoundingClientRect();
        if (!box || box.width === 0 || box.height === 0) {
          element.hidden = true;
        } else {
          makeRoom(box);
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
