// The host adapter of the desktop window: files, web pages and My library
// through the host's commands, and the host's own native dialogs. The host
// marks the page before its script runs; its message channels answer each
// call with a promise of the result, or reject it with the host's message.
import type { DesktopHostAdapter, OpenedFile, SafetyCopy, SavedFile } from './host_adapter.js';

interface MessageChannel { postMessage(message: unknown): Promise<unknown> }

// What the window gives the page: the marker, the two channels, and the
// function through which the host delivers its events.
declare global {
  interface Window {
    __marzipodDesktop?: { version: string };
    __marzipodHostEvent?: (name: string, payload?: string) => unknown;
    webkit?: { messageHandlers?: Record<string, MessageChannel | undefined> };
  }
}

type DialogRequest =
  | { dialog: 'open' }
  | { dialog: 'save'; suggestedName: string; fileType: 'game' | 'page' }
  | { dialog: 'confirm'; question: string };

// True inside the desktop window.
export function runsInDesktopHost(): boolean {
  return window.__marzipodDesktop !== undefined && window.webkit?.messageHandlers?.marzipodHost !== undefined;
}

function channel(name: 'marzipodHost' | 'marzipodDialog'): MessageChannel {
  const found = window.webkit?.messageHandlers?.[name];
  if (!found) throw new Error('This page is not inside the Marzipod window.');
  return found;
}

// The host's error arrives as its own message, whatever form WebKit gives it.
async function answer(reply: Promise<unknown>): Promise<unknown> {
  try {
    return await reply;
  } catch (error) {
    throw error instanceof Error ? error : new Error(String(error));
  }
}

function command(name: string, args: Record<string, string> = {}): Promise<unknown> {
  return answer(channel('marzipodHost').postMessage({ command: name, args }));
}

function dialog(request: DialogRequest): Promise<unknown> {
  return answer(channel('marzipodDialog').postMessage(request));
}

async function choosePath(request: DialogRequest): Promise<string | null> {
  const path = await dialog(request);
  return typeof path === 'string' && path !== '' ? path : null;
}

function texts(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
}

// The file's own name: what follows the last "/".
function fileName(path: string): string {
  return path.slice(path.lastIndexOf('/') + 1);
}

export function desktopHost(): DesktopHostAdapter {
  const menuListeners: ((menuId: string) => void)[] = [];
  const openFileListeners: (() => void)[] = [];
  let closeListener: (() => Promise<boolean>) | null = null;

  // The host calls this for each of its events; the close request waits
  // for the guard's answer, and the window stays unless it is yes.
  window.__marzipodHostEvent = (name, payload) => {
    switch (name) {
      case 'menu':
        if (typeof payload === 'string') for (const listener of menuListeners) listener(payload);
        return null;
      case 'open-file':
        for (const listener of openFileListeners) listener();
        return null;
      case 'close':
        return closeListener ? closeListener() : true;
      default:
        return null;
    }
  };

  return {
    kind: 'desktop',

    async openFile(): Promise<OpenedFile | null> {
      const path = await choosePath({ dialog: 'open' });
      if (path === null) return null;
      const text = await command('read_text_file', { path });
      return { bytes: new TextEncoder().encode(String(text)), name: fileName(path), handle: path };
    },

    async saveFile(text, suggestedName, handle, saveAs): Promise<SavedFile | null> {
      const path = !saveAs && typeof handle === 'string' && handle !== ''
        ? handle
        : await choosePath({ dialog: 'save', suggestedName, fileType: 'game' });
      if (path === null) return null;
      await command('write_text_file', { path, contents: text });
      return { name: fileName(path), handle: path };
    },

    async exportHtml(page, suggestedName): Promise<string | null> {
      const path = await choosePath({ dialog: 'save', suggestedName, fileType: 'page' });
      if (path === null) return null;
      await command('write_text_file', { path, contents: page });
      // Showing the page in its folder is a courtesy: the export has succeeded either way.
      command('show_in_finder', { path }).catch(() => undefined);
      return fileName(path);
    },

    async openHtml(page): Promise<void> {
      await command('open_in_browser', { html: page });
    },

    async confirm(question): Promise<boolean> {
      return (await dialog({ dialog: 'confirm', question })) === true;
    },

    async listMine(): Promise<string[]> {
      return texts(await command('library_list'));
    },

    async saveMine(id, json): Promise<void> {
      await command('library_save', { id, json });
    },

    async deleteMine(id): Promise<void> {
      await command('library_delete', { id });
    },

    // The host keeps the page's text as it is: the copy and its path together.
    async readSafetyCopy(): Promise<SafetyCopy | null> {
      const kept = await command('safety_copy_read');
      if (typeof kept !== 'string') return null;
      try {
        const { text, path } = JSON.parse(kept) as { text?: unknown; path?: unknown };
        return typeof text === 'string' ? { text, handle: typeof path === 'string' && path !== '' ? path : null } : null;
      } catch {
        return null;  // not a copy this editor wrote
      }
    },

    async keepSafetyCopy({ text, handle }): Promise<void> {
      await command('safety_copy_keep', { text: JSON.stringify({ text, path: typeof handle === 'string' ? handle : null }) });
    },

    async dropSafetyCopy(): Promise<void> {
      await command('safety_copy_drop');
    },

    onMenu(listener): void {
      menuListeners.push(listener);
    },

    onOpenFile(listener): void {
      openFileListeners.push(listener);
    },

    // Asked on every desktop, touch screen or not: closing with unsaved
    // work must always write the automatic copy first.
    onCloseRequest(listener): void {
      closeListener = listener;
    },

    async takeOpenedFiles(): Promise<string[]> {
      return texts(await command('take_opened_files'));
    },

    async readTextFile(path): Promise<string> {
      return String(await command('read_text_file', { path }));
    },

    async quitApp(): Promise<void> {
      await command('quit_app');
    },
  };
}
