// The adapter the page uses for its whole life, chosen once at start: the
// desktop window marks the page before the page's script runs; anywhere
// else the browser's pickers, downloads and database serve.
import { browserHost } from './browser_host.js';
import { desktopHost, runsInDesktopHost } from './desktop_host.js';
import type { HostAdapter } from './host_adapter.js';

export function pickHost(): HostAdapter {
  return runsInDesktopHost() ? desktopHost() : browserHost();
}
