// Redraws a component whenever the session reports a change.
import { createContext } from 'preact';
import { useContext, useLayoutEffect, useState } from 'preact/hooks';

import type { Session } from './session.js';

export const SessionContext = createContext<Session | null>(null);

export function useSession(): Session {
  const session = useContext(SessionContext)!;
  const [, setDrawn] = useState(0);
  const drawnAt = session.version;
  useLayoutEffect(() => {
    const redraw = () => setDrawn((n) => n + 1);
    const unsubscribe = session.subscribe(redraw);
    // A change between drawing and listening (a document the desktop handed
    // over, say) would otherwise go unseen.
    if (session.version !== drawnAt) redraw();
    return unsubscribe;
  }, [session]);
  return session;
}
