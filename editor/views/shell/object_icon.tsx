// An object as lists show it: its picture, a colour swatch or a glyph.
import { useEffect, useRef, useState } from 'preact/hooks';

import type { ObjectIcon as Icon } from '../bridge/editor_client.js';
import { useSession } from './use_session.js';

export function ObjectIcon({ icon, size = 28 }: { icon: Icon; size?: number }) {
  const style = { width: `${size}px`, height: `${size}px` };
  if (icon.look === 'picture') return <PictureIcon imageId={icon.value} style={style} />;
  if (icon.look === 'swatch') return <span class="object-icon swatch" style={{ ...style, background: icon.value }} />;
  return <span class="object-icon glyph" style={{ ...style, fontSize: `${Math.round(size * 0.55)}px` }}>{icon.value}</span>;
}

// A picture is fetched from the editor module once its icon comes into
// view: a list of a big game's objects asks only for those it shows.
function PictureIcon({ imageId, style }: { imageId: string; style: Record<string, string> }) {
  const session = useSession();
  const element = useRef<HTMLImageElement>(null);
  const [shown, setShown] = useState(false);
  useEffect(() => (shown ? undefined : whenShown(element.current!, () => setShown(true))), [shown]);
  const src = shown ? session.client.pictureUrl(imageId) : undefined;
  return <img ref={element} class="object-icon" style={style} src={src} alt="" draggable={false} />;
}

let watcher: IntersectionObserver | null = null;
const waiting = new Map<Element, () => void>();

// Calls `show` once `element` comes into view (at once where the browser
// cannot tell); the answer stops waiting.
function whenShown(element: Element, show: () => void): () => void {
  if (typeof IntersectionObserver !== 'function') {
    show();
    return () => {};
  }
  watcher ??= new IntersectionObserver((entries) => {
    for (const entry of entries) {
      if (!entry.isIntersecting) continue;
      waiting.get(entry.target)?.();
      waiting.delete(entry.target);
      watcher!.unobserve(entry.target);
    }
  });
  waiting.set(element, show);
  watcher.observe(element);
  return () => {
    waiting.delete(element);
    watcher?.unobserve(element);
  };
}
