// A save or an open that failed: the file, what went wrong in plain words and
// what to do, the system's own reason below, and for a save "Save somewhere else…".
import { saveGame } from '../shell/document_actions.js';
import { useSession } from '../shell/use_session.js';

export function useFailureDialog(close: () => void) {
  const session = useSession();
  const dialog = session.ask('failureDialog', {});
  const body = (
    <div class="failure" data-anchor="failure">
      <p><b>{dialog.heading}</b></p>
      <p data-anchor="failure-words">{dialog.words}</p>
      {dialog.reason !== '' && <p class="hint" data-anchor="failure-reason">{dialog.reason}</p>}
    </div>
  );
  const footer = (
    <>
      {dialog.retry !== null && (
        <button type="button" data-anchor="failure-retry" onClick={() => { close(); void saveGame(session, true); }}>
          {dialog.retry}
        </button>
      )}
      <button type="button" class="primary" data-anchor="failure-ok" onClick={close}>{dialog.close}</button>
    </>
  );
  return { body, footer };
}
