// New, open, save, samples, the automatic copy and the guards against losing
// unsaved work: the steps that need the host (pickers, questions, storage).
// What each outcome means is decided by the editor module.
import type { PageAction } from '../bridge/editor_client.js';
import type { DesktopHostAdapter } from '../host/host_adapter.js';
import { askUnsaved } from '../dialogs/unsaved_dialog.js';
import type { Session } from './session.js';

function message(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

// True when there is nothing unsaved to lose, or the user agrees to lose it.
async function agreed(session: Session, kind: 'discard' | 'quit' | 'tutorial'): Promise<boolean> {
  const question = session.ask('question', { kind });
  return question === null || session.host.confirm(question);
}

export async function newGame(session: Session): Promise<void> {
  if (await agreed(session, 'discard')) session.run('newGame', {});
}

export async function openGame(session: Session): Promise<void> {
  if (!(await agreed(session, 'discard'))) return;
  let file;
  try {
    file = await session.host.openFile((bytes) => session.ask('gameFileProblem', { size: bytes }));
  } catch (error) {
    session.run('openFailed', { error: message(error) });
    return;
  }
  if (file) openFileBytes(session, file.bytes, file.name, file.handle);
}

export async function openGameFromText(session: Session, text: string, fileName: string, handle: unknown): Promise<void> {
  if (await agreed(session, 'discard')) openFileBytes(session, new TextEncoder().encode(text), fileName, handle);
}

function openFileBytes(session: Session, bytes: Uint8Array, fileName: string, handle: unknown): void {
  try {
    session.client.handOverFile(bytes);
  } catch (error) {
    session.run('openFailed', { error: message(error), fileName });
    return;
  }
  session.run('openHandedGame', { fileName, handle: session.keepHandle(handle) });
}

export async function openSample(session: Session, sampleId: string): Promise<void> {
  if (await agreed(session, 'discard')) session.run('openSample', { sampleId });
}

export async function saveGame(session: Session, saveAs: boolean): Promise<void> {
  let text, suggestedName;
  try {
    ({ text, suggestedName } = session.ask('saveText', {}));
  } catch (error) {
    // The game would not open again: nothing is written, the file stays as it was.
    session.run('saveFailed', { error: message(error) });
    return;
  }
  const handle = session.handle(session.state.document.handle);
  let saved;
  try {
    saved = await session.host.saveFile(text, suggestedName, handle, saveAs);
  } catch (error) {
    session.run('saveFailed', { error: message(error) });
    return;
  }
  if (!saved) return;
  session.run('saveSucceeded', { fileName: saved.name, handle: session.keepHandle(saved.handle) });
  session.safetyCopy = null;
  await session.host.dropSafetyCopy().catch(() => undefined);  // the file holds the work now
}

// Keeps the automatic copy, with where the game was saved, when there are
// unsaved changes; one write at a time. A copy the host cannot keep is said
// once a game, and the older copy goes, so that another game's work is never
// offered back as this one's.
let keeping: Promise<void> | null = null;
export function writeAutosave(session: Session): Promise<void> {
  keeping ??= keepSafetyCopy(session).finally(() => { keeping = null; });
  return keeping;
}

async function keepSafetyCopy(session: Session): Promise<void> {
  let text;
  try {
    text = session.ask('autosaveText', { at: Date.now() });
  } catch {
    return;  // a copy that would not open again: the last good one stays
  }
  if (text === null) return;
  try {
    await session.host.keepSafetyCopy({ text, handle: session.handle(session.state.document.handle) });
  } catch {
    session.run('safetyCopyFailed', {});
    await session.host.dropSafetyCopy().catch(() => undefined);
  }
}

export function peekAutosave(session: Session): { name: string; at: number } | null {
  const copy = session.safetyCopy;
  return copy === null ? null : session.ask('peekAutosave', { text: copy.text });
}

export function recoverAutosave(session: Session): void {
  const copy = session.safetyCopy;
  if (copy !== null) session.run('recoverAutosave', { text: copy.text, handle: session.keepHandle(copy.handle) });
}

// The quit guard: passes with nothing unsaved; otherwise keeps the automatic
// copy and asks: Save (then quits once saved), Don't save, or Cancel.
export async function quitGuard(session: Session): Promise<boolean> {
  if (!session.state.document.dirty) return true;
  await writeAutosave(session);
  const answer = await askUnsaved(session);
  if (answer === 'cancel') return false;
  if (answer === 'save') await saveGame(session, false);
  return answer === 'discard' || !session.state.document.dirty;
}

export async function startTutorial(session: Session): Promise<void> {
  if (!(await agreed(session, 'tutorial'))) return;
  session.run('startTutorial', {});
}

// Carries out the actions that the editor module hands to the page.
export function pageActionRunner(session: Session, extra: { closePopover: () => void; quit: () => void }) {
  return (action: PageAction): void => {
    switch (action) {
      case 'new': void newGame(session); break;
      case 'open': void openGame(session); break;
      case 'save': void saveGame(session, false); break;
      case 'saveAs': void saveGame(session, true); break;
      case 'learn': void startTutorial(session); break;
      case 'quit': void quitGuard(session).then((yes) => { if (yes) extra.quit(); }); break;
      case 'closePopover': extra.closePopover(); break;
    }
  };
}

// Every 30 seconds, and when the page is about to go with unsaved work (the
// browser then asks whether to leave). Returns the tear-down.
export function installGuards(session: Session): () => void {
  const timer = window.setInterval(() => void writeAutosave(session), 30_000);
  const beforeUnload = (event: BeforeUnloadEvent) => {
    if (!session.state.document.dirty) return;
    void writeAutosave(session);
    event.preventDefault();
    event.returnValue = '';
  };
  window.addEventListener('beforeunload', beforeUnload);
  return () => {
    window.clearInterval(timer);
    window.removeEventListener('beforeunload', beforeUnload);
  };
}

// Documents the desktop handed over: the last one opens (after the question
// about unsaved work), replacing any game that plays.
export async function takeOpenedFiles(session: Session, host: DesktopHostAdapter): Promise<void> {
  const paths = await host.takeOpenedFiles();
  const path = paths[paths.length - 1];
  if (path === undefined) return;
  session.run('stopPlay', {});
  const fileName = path.slice(path.lastIndexOf('/') + 1);
  let text;
  try {
    text = await host.readTextFile(path);
  } catch (error) {
    session.run('openFailed', { error: message(error), fileName });
    return;
  }
  await openGameFromText(session, text, fileName, path);
}

// The menu bar, the desktop's documents and the window's close request.
export function installDesktop(session: Session, host: DesktopHostAdapter): void {
  host.onMenu((id) => session.act(session.run('menu', { id })));
  host.onOpenFile(() => void takeOpenedFiles(session, host));
  host.onCloseRequest(() => quitGuard(session));
  void takeOpenedFiles(session, host);
}
