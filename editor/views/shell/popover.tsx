// A floating menu at a point, kept inside the window with an 8 px margin;
// a press outside it or Escape closes it.
import type { ComponentChildren } from 'preact';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import { useSession } from './use_session.js';

const margin = 8;

export function Popover({ x, y, onClose, children }: { x: number; y: number; onClose: () => void; children: ComponentChildren }) {
  const session = useSession();
  const panel = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState({ left: x, top: y });
  useLayoutEffect(() => {
    const box = panel.current!.getBoundingClientRect();
    setPlace({
      left: Math.max(margin, Math.min(x, window.innerWidth - box.width - margin)),
      top: Math.max(margin, Math.min(y, window.innerHeight - box.height - margin)),
    });
    panel.current!.querySelector<HTMLElement>('button')?.focus();
  }, [x, y]);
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
  return <div ref={panel} class="popover" role="menu" style={{ left: `${place.left}px`, top: `${place.top}px` }}>{children}</div>;
}
