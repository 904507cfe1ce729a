// The page's one editor session: the editor module's client, the host, and
// what the frame shows. Views read `state` and `shell`, call `run`, and
// redraw when the session says something changed.
import type {
  ActionAnswer, Answer, CommandName, Commands, EditorState, PageAction, ShellView,
} from '../bridge/editor_client.js';
import { EditorClient } from '../bridge/editor_client.js';
import type { HostAdapter, SafetyCopy } from '../host/host_adapter.js';

export const modeKey = 'marzipod.mode';

export class Session {
  readonly client: EditorClient;
  readonly host: HostAdapter;
  state: EditorState;
  shell: ShellView;
  // Page-side things the keyboard table must know about.
  popoverOpen = false;
  keyPickerListening = false;
  // The automatic copy the host kept from an earlier visit, read at start.
  safetyCopy: SafetyCopy | null = null;
  // Actions that need the host, carried out by the document lifecycle.
  pageActions: (action: PageAction) => void = () => {};
  // Rises with every refresh, so a view can tell whether it missed one.
  version = 0;

  private listeners = new Set<() => void>();
  private handles = new Map<string, unknown>();
  private nextHandle = 1;

  constructor(client: EditorClient, host: HostAdapter) {
    this.client = client;
    this.host = host;
    this.state = client.state();
    this.shell = this.ask('shellView', {});
  }

  // Runs a command and brings the page up to date; a failure is thrown.
  ask<K extends CommandName>(name: K, args: Commands[K]['args']): Commands[K]['result'] {
    const answer: Answer<Commands[K]['result']> = this.client.run(name, args);
    if (!answer.ok) throw new Error(answer.error);
    return answer.result;
  }

  run<K extends CommandName>(name: K, args: Commands[K]['args']): Commands[K]['result'] {
    try {
      return this.ask(name, args);
    } finally {
      this.refresh();
    }
  }

  // Runs an action of the toolbar, the menu bar or a key, here or on the page.
  act(answer: ActionAnswer): void {
    if (answer.pageAction) this.pageActions(answer.pageAction);
  }

  refresh(): void {
    const before = this.state;
    this.state = this.client.state();
    this.shell = this.ask('shellView', {});
    if (this.state.document.pageTitle !== document.title) document.title = this.state.document.pageTitle;
    if (this.state.view.mode !== before.view.mode) {
      try { localStorage.setItem(modeKey, this.state.view.mode); } catch { /* private windows may refuse */ }
    }
    this.version += 1;
    for (const listener of this.listeners) listener();
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  // Where the game lives travels through the editor module as a token; the
  // host's own handle (a browser file handle, a desktop path) stays here.
  keepHandle(handle: unknown): string | null {
    if (handle === null || handle === undefined) return null;
    if (typeof handle === 'string') return handle;
    const token = `handle-${this.nextHandle++}`;
    this.handles.set(token, handle);
    return token;
  }

  handle(token: string | null): unknown {
    if (token === null) return null;
    return this.handles.has(token) ? this.handles.get(token) : token;
  }
}
