// Redraws a component whenever the session reports a change.
import { createContext } from 'preact';
import { useContext, useEffect, useState } from 'preact/hooks';

import type { Session } from './session.js';

export const SessionContext = createContext<Session | null>(null);

export function useSession(): Session {
  const session = useContext(SessionContext)!;
  const [, setDrawn] = useState(0);
  useEffect(() => session.subscribe(() => setDrawn((n) => n + 1)), [session]);
  return session;
}
