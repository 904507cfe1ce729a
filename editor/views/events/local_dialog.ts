// The Events tab's own dialogs and menus live on the page, not in the view
// state; while one shows, the keyboard table treats it like a popover, so
// Escape closes it and the tab's shortcuts stay away.
import { useEffect } from 'preact/hooks';

import type { Session } from '../shell/session.js';

export function useEscapeCloses(session: Session, open: boolean, close: () => void): void {
  useEffect(() => {
    if (!open) return undefined;
    session.popoverOpen = true;
    const previous = session.pageActions;
    session.pageActions = (action) => (action === 'closePopover' ? close() : previous(action));
    return () => {
      session.popoverOpen = false;
      session.pageActions = previous;
    };
  }, [session, open, close]);
}
