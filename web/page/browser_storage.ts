// The browser's local storage as the game sees it: undefined answers a read
// that failed, false a write that was refused; the fallback is WebAssembly's.

export const browserStorage = {
  storageGet(key: string): string | null | undefined {
    try {
      return window.localStorage.getItem(key);
    } catch {
      return undefined;
    }
  },
  storageSet(key: string, text: string): boolean {
    try {
      window.localStorage.setItem(key, text);
      return true;
    } catch {
      return false;
    }
  },
  storageRemove(key: string): void {
    try {
      window.localStorage.removeItem(key);
    } catch {
      // nothing was kept there
    }
  },
};

// The first use of local storage reads all of it, which takes a while; a page
// does it while its module compiles rather than when the game first reads.
export function openStorage(): void {
  try {
    void window.localStorage.length;
  } catch {
    // the game's reads will find it failing too
  }
}
