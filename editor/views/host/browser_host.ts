// The host adapter of an ordinary browser: the file-system pickers where the
// browser has them, a file input and downloads where it has not, a new tab
// for playing a page, the browser's own question box, and My library in the
// page's IndexedDB.
import type { HostAdapter, OpenedFile, SafetyCopy, SavedFile } from './host_adapter.js';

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

interface Database { name: string; version: number; store: string }
const library: Database = { name: 'marzipod-library', version: 1, store: 'items' };
// The automatic copy, under one key, with the file handle it was saved to
// (handles can be stored in IndexedDB; local storage holds only short texts).
const safetyCopies: Database = { name: 'marzipod-safety-copy', version: 1, store: 'copies' };
const safetyCopyKey = 'latest';
// Where earlier versions kept the copy; read once, then removed.
const oldSafetyCopyKey = 'marzipod.autosave';

export function browserHost(): HostAdapter {
  return {
    kind: 'browser',

    async openFile(refuse): Promise<OpenedFile | null> {
      const read = async (file: File) => {
        const why = refuse?.(file.size) ?? null;
        if (why !== null) throw new Error(why);
        // The bytes as they are, not the browser's text reading (which
        // follows a UTF-16 mark), so the editor reads the bytes the tool and
        // the desktop window read; and a big game crosses into the editor
        // module without being decoded and encoded again on the way.
        return new Uint8Array(await file.arrayBuffer());
      };
      const { showOpenFilePicker } = pickers();
      if (typeof showOpenFilePicker === 'function') {
        return unlessCancelled(async () => {
          const [handle] = await showOpenFilePicker.call(window, { types: [gameFile], multiple: false });
          const file = await handle.getFile();
          return { bytes: await read(file), name: file.name, handle };
        });
      }
      const file = await chooseFile(gameFileInput);
      return file ? { bytes: await read(file), name: file.name, handle: null } : null;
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

    async readSafetyCopy(): Promise<SafetyCopy | null> {
      const kept: unknown = await inDatabase(safetyCopies, 'readonly', (copies) => copies.get(safetyCopyKey));
      if (isSafetyCopy(kept)) return { text: kept.text, handle: kept.handle ?? null };
      const old = oldSafetyCopy();
      return old === null ? null : { text: old, handle: null };
    },

    async keepSafetyCopy(copy): Promise<void> {
      const handle = isFileHandle(copy.handle) ? copy.handle : null;
      await inDatabase(safetyCopies, 'readwrite', (copies) => copies.put({ text: copy.text, handle }, safetyCopyKey));
      forgetOldSafetyCopy();
    },

    async dropSafetyCopy(): Promise<void> {
      forgetOldSafetyCopy();
      await inDatabase(safetyCopies, 'readwrite', (copies) => copies.delete(safetyCopyKey));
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

function isSafetyCopy(value: unknown): value is { text: string; handle?: unknown } {
  return typeof value === 'object' && value !== null && typeof (value as { text?: unknown }).text === 'string';
}

function oldSafetyCopy(): string | null {
  try { return localStorage.getItem(oldSafetyCopyKey); } catch { return null; }
}

function forgetOldSafetyCopy(): void {
  try { localStorage.removeItem(oldSafetyCopyKey); } catch { /* nothing kept */ }
}

// A handle kept from an earlier visit must be allowed again before writing
// (the browser asks the user, once, within the click on Save).
interface PermissionHandle {
  queryPermission?: (options: { mode: 'readwrite' }) => Promise<PermissionState>;
  requestPermission?: (options: { mode: 'readwrite' }) => Promise<PermissionState>;
}
async function allowWriting(handle: FileSystemFileHandle): Promise<void> {
  const asking = handle as unknown as PermissionHandle;
  if (typeof asking.queryPermission !== 'function' || typeof asking.requestPermission !== 'function') return;
  let allowed: PermissionState;
  try {
    allowed = await asking.queryPermission({ mode: 'readwrite' });
  } catch {
    return;  // the browser cannot say: the write itself will tell
  }
  if (allowed === 'granted') return;
  if ((await asking.requestPermission({ mode: 'readwrite' })) !== 'granted')
    throw new Error(`The browser did not allow writing to “${handle.name}”.`);
}

// The browser writes to a copy and puts it in place on close; a failed write
// is abandoned, so the file keeps its old contents rather than half of the new.
async function writeThrough(handle: FileSystemFileHandle, text: string): Promise<void> {
  await allowWriting(handle);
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

function inLibrary<T>(mode: IDBTransactionMode, operation: (items: IDBObjectStore) => IDBRequest<T>): Promise<T> {
  return inDatabase(library, mode, operation);
}

// One operation: opens the database (creating its store the first time),
// runs one transaction, and closes the database again so that no connection
// lingers between operations. Settles when the transaction has committed,
// with the request's result.
async function inDatabase<T>(
  which: Database, mode: IDBTransactionMode, operation: (items: IDBObjectStore) => IDBRequest<T>,
): Promise<T> {
  const database = await openDatabase(which);
  try {
    return await new Promise<T>((resolve, reject) => {
      const transaction = database.transaction(which.store, mode);
      const request = operation(transaction.objectStore(which.store));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(failure(transaction.error ?? request.error));
      transaction.onabort = () => reject(failure(transaction.error ?? new Error('The storage operation was abandoned.')));
    });
  } finally {
    database.close();
  }
}

function openDatabase(which: Database): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(which.name, which.version);
    request.onupgradeneeded = () => request.result.createObjectStore(which.store);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(failure(request.error));
  });
}

// The browser's own error, as an Error with its message.
function failure(error: unknown): Error {
  return error instanceof Error ? error : new Error(String(error));
}
