// Quitting with unsaved changes: Save, Don't save or Cancel. The answer goes
// to whoever asked (the quit guard); closing the dialog any other way is Cancel.
import { useEffect } from 'preact/hooks';

import type { UnsavedAnswer } from './dialog_types.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';

let waiting: ((answer: UnsavedAnswer) => void) | null = null;

// Opens the dialog and waits for the answer.
export function askUnsaved(session: Session): Promise<UnsavedAnswer> {
  waiting?.('cancel');
  session.run('openDialog', { kind: 'unsaved' });
  return new Promise((resolve) => { waiting = resolve; });
}

function answer(choice: UnsavedAnswer): void {
  const resolve = waiting;
  waiting = null;
  resolve?.(choice);
}

export function useUnsavedDialog(close: () => void) {
  const session = useSession();
  const texts = session.ask('unsavedQuestion', {});
  useEffect(() => () => answer('cancel'), []);
  const choose = (choice: UnsavedAnswer) => {
    answer(choice);
    close();
  };
  const body = <p data-anchor="unsaved-question">{texts.question}</p>;
  const footer = (
    <>
      <button type="button" data-anchor="unsaved-discard" onClick={() => choose('discard')}>{texts.discard}</button>
      <button type="button" data-anchor="unsaved-cancel" onClick={() => choose('cancel')}>{texts.cancel}</button>
      <button type="button" class="primary" data-anchor="unsaved-save" onClick={() => choose('save')}>{texts.save}</button>
    </>
  );
  return { body, footer };
}
