// The host adapter of an ordinary browser: the file-system pickers where the
// browser has them, a file input and downloads where it has not, a new tab
// for playing a page, the browser's own question box, and My library in the
// page's IndexedDB.
import type { HostAdapter, OpenedFile, SavedFile } from './host_adapter.js';

interface FileType { description: string; accept: Record<string, string[]> }

const gameFile: FileType = { description: 'Marzipod game', accept: { 'application/json': ['.marzipod'] } };
const webPage: FileType = { description: 'Web page', accept: { 'text/html': ['.html'] } };
// The plain file chooser cannot describe a type, so it takes game files
// under either name they travel as.
const gameFileInput = '.marzipod,.json';

// The File System Access pickers: not in every browser, nor in TypeScript's
// own description of the page.
interface FilePickers {
  showOpenFilePicker?: (options: { types: FileType[]; multiple: boolean }) => Promise<FileSystemFileHandle[]>;
  showSaveFilePicker?: (options: { suggestedName: string; types: FileType[] }) => Promise<FileSystemFileHandle>;
}
const pickers = (): FilePickers => window as unknown as FilePickers;

// How long a temporary address stays valid: long enough for the browser to
// start the download, or for the new tab to read the page.
const downloadLifetime = 1000;
const playPageLifetime = 60_000;

const library = { name: 'marzipod-library', version: 1, store: 'items' };

export function browserHost(): HostAdapter {
  return {
    kind: 'browser',

    async openFile(refuse): Promise<OpenedFile | null> {
      const read = (file: File) => {
        const why = refuse?.(file.size) ?? null;
        if (why !== null) throw new Error(why);
        return file.text();
      };
      const { showOpenFilePicker } = pickers();
      if (typeof showOpenFilePicker === 'function') {
        return unlessCancelled(async () => {
          const [handle] = await showOpenFilePicker.call(window, { types: [gameFile], multiple: false });
          const file = await handle.getFile();
          return { text: await read(file), name: file.name, handle };
        });
      }
      const file = await chooseFile(gameFileInput);
      return file ? { text: await read(file), name: file.name, handle: null } : null;
    },

    async saveFile(text, suggestedName, handle, saveAs): Promise<SavedFile | null> {
      const { showSaveFilePicker } = pickers();
      if (typeof showSaveFilePicker === 'function') {
        return unlessCancelled(async () => {
          const target = !saveAs && isFileHandle(handle)
            ? handle
            : await showSaveFilePicker.call(window, { suggestedName, types: [gameFile] });
          await writeThrough(target, text);
          return { name: target.name, handle: target };
        });
      }
      // Without a picker there is nothing to write to again: every save is a new download.
      download(text, 'application/json', suggestedName);
      return { name: suggestedName, handle: null };
    },

    async exportHtml(page, suggestedName): Promise<string | null> {
      const { showSaveFilePicker } = pickers();
      if (typeof showSaveFilePicker === 'function') {
        return unlessCancelled(async () => {
          const target = await showSaveFilePicker.call(window, { suggestedName, types: [webPage] });
          await writeThrough(target, page);
          return target.name;
        });
      }
      download(page, 'text/html', suggestedName);
      return suggestedName;
    },

    async openHtml(page): Promise<void> {
      const address = URL.createObjectURL(new Blob([page], { type: 'text/html' }));
      const opened = window.open(address, '_blank');
      if (!opened) {
        URL.revokeObjectURL(address);
        // A blocked window is a failure, not a page that silently never opens.
        throw new Error('The browser did not open a new tab for the page; it may be blocking pop-ups.');
      }
      // The game page needs nothing from the editor that opened it.
      opened.opener = null;
      setTimeout(() => URL.revokeObjectURL(address), playPageLifetime);
    },

    async confirm(question): Promise<boolean> {
      return window.confirm(question);
    },

    async listMine(): Promise<string[]> {
      // An unreadable library reads as an empty one: the rest of the editor still works.
      try {
        const values = await inLibrary('readonly', (items) => items.getAll());
        return values.filter((value): value is string => typeof value === 'string');
      } catch {
        return [];
      }
    },

    async saveMine(id, json): Promise<void> {
      await inLibrary('readwrite', (items) => items.put(json, id));
    },

    async deleteMine(id): Promise<void> {
      await inLibrary('readwrite', (items) => items.delete(id));
    },
  };
}

// Runs a picker step; the user closing the picker gives null, anything else fails.
async function unlessCancelled<T>(step: () => Promise<T>): Promise<T | null> {
  try {
    return await step();
  } catch (error) {
    if (error instanceof DOMException && error.name === 'AbortError') return null;
    throw failure(error);
  }
}

function isFileHandle(handle: unknown): handle is FileSystemFileHandle {
  return typeof FileSystemFileHandle !== 'undefined' && handle instanceof FileSystemFileHandle;
}

// The browser writes to a copy and puts it in place on close; a failed write
// is abandoned, so the file keeps its old contents rather than half of the new.
async function writeThrough(handle: FileSystemFileHandle, text: string): Promise<void> {
  const writable = await handle.createWritable();
  try {
    await writable.write(text);
  } catch (error) {
    await writable.abort().catch(() => undefined);
    throw error;
  }
  await writable.close();
}

// The plain file chooser: the first file chosen, or null when the user
// cancels or chooses nothing.
function chooseFile(accept: string): Promise<File | null> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = accept;
    input.style.display = 'none';
    const finish = (file: File | null): void => {
      input.remove();
      resolve(file);
    };
    input.addEventListener('change', () => finish(input.files?.[0] ?? null), { once: true });
    input.addEventListener('cancel', () => finish(null), { once: true });
    document.body.append(input);
    input.click();
  });
}

function download(text: string, type: string, fileName: string): void {
  const address = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement('a');
  link.href = address;
  link.download = fileName;
  link.style.display = 'none';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), downloadLifetime);
}

// One library operation: opens the database (creating its store the first
// time), runs one transaction, and closes the database again so that no
// connection lingers between operations. Settles when the transaction has
// committed, with the request's result.
async function inLibrary<T>(mode: IDBTransactionMode, operation: (items: IDBObjectStore) => IDBRequest<T>): Promise<T> {
  const database = await openLibrary();
  try {
    return await new Promise<T>((resolve, reject) => {
      const transaction = database.transaction(library.store, mode);
      const request = operation(transaction.objectStore(library.store));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(failure(transaction.error ?? request.error));
      transaction.onabort = () => reject(failure(transaction.error ?? new Error('The library operation was abandoned.')));
    });
  } finally {
    database.close();
  }
}

function openLibrary(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(library.name, library.version);
    request.onupgradeneeded = () => request.result.createObjectStore(library.store);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(failure(request.error));
  });
}

// The browser's own error, as an Error with its message.
function failure(error: unknown): Error {
  return error instanceof Error ? error : new Error(String(error));
}
