// The editor's start: loads the editor module, picks the host, and starts
// the editor's window with its keyboard, guards and timers. The page's
// script (web/editor_page.ts) calls it once the page's bindings are in.
import { render } from 'preact';

import { EditorClient } from './bridge/editor_client.js';
import { loadEditorModule } from './boot/load_module.js';
import { isDesktop } from './host/host_adapter.js';
import { pickHost } from './host/pick_host.js';
import { App } from './shell/app.js';
import { installDesktop, installGuards, pageActionRunner } from './shell/document_actions.js';
import { installKeyboard } from './shell/keyboard.js';
import { modeKey, Session } from './shell/session.js';
import { SessionContext } from './shell/use_session.js';

function storedMode(): string | null {
  try { return localStorage.getItem(modeKey); } catch { return null; }
}

export async function startEditor(): Promise<void> {
  const host = pickHost();
  // Read while the module loads: the welcome dialog offers it back.
  const keptCopy = host.readSafetyCopy().catch(() => null);
  const module = await loadEditorModule();
  performance.mark('marzipod:module-ready');
  const session = new Session(new EditorClient(module), host);
  session.safetyCopy = await keptCopy;
  const mode = storedMode();
  if (mode === 'simple' || mode === 'advanced' || mode === 'expert') session.ask('setView', { mode });
  const quit = () => { if (isDesktop(host)) void host.quitApp(); else window.close(); };
  session.pageActions = pageActionRunner(session, { closePopover: () => {}, quit });
  installKeyboard(session);
  installGuards(session);
  session.refresh();
  const app = document.getElementById('app')!;
  app.replaceChildren();  // the page's starting view
  render(<SessionContext.Provider value={session}><App /></SessionContext.Provider>, app);
  if (isDesktop(host)) installDesktop(session, host);
  performance.mark('marzipod:window-shown');
}
