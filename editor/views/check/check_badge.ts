// The number on the toolbar's Check button: the current level's problems,
// asked for again after a change, at most once a second and never while a
// game plays.
import { useEffect, useRef, useState } from 'preact/hooks';

import { useSession } from '../shell/use_session.js';

export function useCheckBadge(): number {
  const session = useSession();
  const [badge, setBadge] = useState(0);
  const lastAsked = useRef(-Infinity);
  const playing = session.state.view.play !== null;
  useEffect(() => {
    if (playing) return undefined;
    const wait = Math.max(0, 1000 - (performance.now() - lastAsked.current));
    const timer = setTimeout(() => {
      lastAsked.current = performance.now();
      setBadge(session.ask('checkBadge', {}));
    }, wait);
    return () => clearTimeout(timer);
  }, [session.version, playing]);
  return badge;
}
