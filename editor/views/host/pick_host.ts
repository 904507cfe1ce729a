// The adapter the page uses for its whole life, chosen once at start: the
// desktop window puts its own adapter on the page before the page starts;
// anywhere else the browser's pickers, downloads and database serve.
import { browserHost } from './browser_host.js';
import type { HostAdapter } from './host_adapter.js';

declare global {
  interface Window { __marzipodDesktopHost?: HostAdapter }
}

export function pickHost(): HostAdapter {
  return window.__marzipodDesktopHost ?? browserHost();
}
