// Everything the editor asks of the world outside its page: files, web
// pages, a yes/no question and My library. The desktop window and an
// ordinary browser each answer these in their own way; the editor picks one
// adapter at start and never learns which. Failures reject with an Error
// carrying the host's or the browser's own message; a cancelled dialog is
// not a failure and gives null.

// A game file as read, byte for byte: the editor module reads it as UTF-8
// whatever mark it starts with, as the tool and the desktop window do.
export interface OpenedFile { bytes: Uint8Array; name: string; handle: unknown | null }
export interface SavedFile { name: string; handle: unknown | null }
// The automatic copy of unsaved work, and where that work was saved (the
// host's handle: a desktop path, a browser file handle), so that Save goes
// back there after the copy is taken back.
export interface SafetyCopy { text: string; handle: unknown | null }

// An opened file's text, for what takes a game as text.
export function fileText(bytes: Uint8Array): string {
  return new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);
}

export interface HostAdapter {
  readonly kind: 'desktop' | 'browser';
  // null: cancelled. `refuse` says why a file of that many bytes is not
  // read (else null), before a byte of it is read; the desktop host
  // refuses by the same rule itself.
  openFile(refuse?: (bytes: number) => string | null): Promise<OpenedFile | null>;
  saveFile(text: string, suggestedName: string, handle: unknown | null, saveAs: boolean): Promise<SavedFile | null>;
  exportHtml(page: string, suggestedName: string): Promise<string | null>;  // the written file's name
  openHtml(page: string): Promise<void>;
  confirm(question: string): Promise<boolean>;
  listMine(): Promise<string[]>;
  saveMine(id: string, json: string): Promise<void>;
  deleteMine(id: string): Promise<void>;
  // One copy at a time; null when there is none. Keeping fails when the
  // copy cannot be stored whole.
  readSafetyCopy(): Promise<SafetyCopy | null>;
  keepSafetyCopy(copy: SafetyCopy): Promise<void>;
  dropSafetyCopy(): Promise<void>;
}

// What only the desktop window has: its menu bar, documents the desktop hands
// over, the request to close the window, and quitting.
export interface DesktopChannel {
  // A choice of one of the menu bar's own items, by its id.
  onMenu(listener: (menuId: string) => void): void;
  // The desktop handed over documents; take them with takeOpenedFiles.
  onOpenFile(listener: () => void): void;
  // The window is asked to close; it closes only when the listener agrees.
  onCloseRequest(listener: () => Promise<boolean>): void;
  takeOpenedFiles(): Promise<string[]>;
  readTextFile(path: string): Promise<string>;
  quitApp(): Promise<void>;
}

export type DesktopHostAdapter = HostAdapter & DesktopChannel & { readonly kind: 'desktop' };

export function isDesktop(host: HostAdapter): host is DesktopHostAdapter {
  return host.kind === 'desktop';
}
