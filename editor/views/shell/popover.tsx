// A floating menu at a point, kept inside the window with an 8 px margin;
// a press outside it or Escape closes it.
import type { ComponentChildren } from 'preact';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import { useSession } from './use_session.js';

const margin = 8;

export function Popover({ x, y, onClose, children }: { x: number; y: number; onClose: () => void; children: ComponentChildren }) {
  const session = useSession();
  const panel = useRef<HTMLDivElement>(null);
  // Until it is measured the panel stands hidden at the window's corner, where
  // it takes its natural width: measured at the point, a panel near the right
  // edge would be squeezed and then grow past the margin once moved.
  const [place, setPlace] = useState<{ left: number; top: number } | null>(null);
  useLayoutEffect(() => {
    const element = panel.current!;
    const fit = () => {
      const box = element.getBoundingClientRect();
      const left = Math.max(margin, Math.min(x, window.innerWidth - box.width - margin));
      const top = Math.max(margin, Math.min(y, window.innerHeight - box.height - margin));
      setPlace((old) => (old && old.left === left && old.top === top ? old : { left, top }));
    };
    fit();
    element.querySelector<HTMLElement>('button:not(:disabled)')?.focus({ preventScroll: true });
    // Its contents may change size (a list filled in, fonts loaded) and the window may be resized.
    const observer = new ResizeObserver(fit);
    observer.observe(element);
    window.addEventListener('resize', fit);
    return () => {
      observer.disconnect();
      window.removeEventListener('resize', fit);
    };
  }, [x, y]);
  // The focus goes back where it was (the grid's cell that opened the menu) when the menu closes.
  const [opener] = useState(() => (document.activeElement instanceof HTMLElement ? document.activeElement : null));
  useEffect(() => {
    const element = panel.current;
    return () => {
      const lost = document.activeElement === null || document.activeElement === document.body ||
        element?.contains(document.activeElement);
      if (lost && opener?.isConnected) opener.focus({ preventScroll: true });
    };
  }, []);
  useEffect(() => {
    session.popoverOpen = true;
    const previous = session.pageActions;
    session.pageActions = (action) => (action === 'closePopover' ? onClose() : previous(action));
    const outside = (event: PointerEvent) => { if (!panel.current?.contains(event.target as Node)) onClose(); };
    window.addEventListener('pointerdown', outside, true);
    return () => {
      session.popoverOpen = false;
      session.pageActions = previous;
      window.removeEventListener('pointerdown', outside, true);
    };
  }, [session, onClose]);
  const style = place ? { left: `${place.left}px`, top: `${place.top}px` } : { left: '0px', top: '0px', visibility: 'hidden' };
  return <div ref={panel} class="popover" role="menu" style={style}>{children}</div>;
}
