// The desktop program's start as a user meets it, under Xvfb and a session
// bus of its own, without WebDriver (whose automation adds its own wait):
// the time from starting the program to its window on the screen (first
// titled "Marzipod", showing the page's colour and the mark), and to the
// editor having started with its welcome dialog (the page names the document
// in the title, "Untitled — Marzipod"). Best and median of five starts,
// beside the goal of one second.
// Usage: node bench/window_start_speed.mjs   (after `make build`)
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { editorProgram, startDisplay, startSessionBus } from '../host/tests/desktop_window.mjs';

const runs = 5;
const goal = 1000;

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-window-speed-'));
const display = await startDisplay(folder);
const bus = await startSessionBus(folder);

// The titles of the display's windows.
function titles() {
  const run = spawnSync('xwininfo', ['-root', '-tree'], { env: { ...process.env, DISPLAY: display.name }, encoding: 'utf8' });
  return [...(run.stdout ?? '').matchAll(/"([^"]*)"/g)].map((match) => match[1]);
}

const windows = [];
const editors = [];
try {
  for (let run = 0; run < runs; run++) {
    const home = path.join(folder, `run-${run}`);
    for (const name of ['data', 'cache', 'config']) fs.mkdirSync(path.join(home, name), { recursive: true });
    const environment = {
      PATH: process.env.PATH, HOME: home, LANG: 'C.UTF-8', MESA_SHADER_CACHE_DISABLE: 'true', DISPLAY: display.name, GDK_BACKEND: 'x11', NO_AT_BRIDGE: '1',
      DBUS_SESSION_BUS_ADDRESS: bus.address, XDG_DATA_HOME: path.join(home, 'data'),
      XDG_CACHE_HOME: path.join(home, 'cache'), XDG_CONFIG_HOME: path.join(home, 'config'),
    };
    const started = performance.now();
    const program = spawn(editorProgram, [], { env: environment, stdio: 'ignore' });
    let shown = null;
    let named = null;
    while (named === null && performance.now() - started < 20_000) {
      const now = titles();
      const at = performance.now() - started;
      if (shown === null && now.some((title) => title.endsWith('Marzipod'))) shown = at;
      if (now.some((title) => title.endsWith(' — Marzipod'))) named = at;
      await sleep(10);
    }
    program.kill('SIGTERM');
    await new Promise((resolve) => (program.exitCode !== null ? resolve() : program.once('exit', resolve)));
    if (shown === null || named === null) throw new Error('the window did not show the editor within 20 s');
    windows.push(shown);
    editors.push(named);
  }
} finally {
  await bus.stop();
  await display.stop();
  fs.rmSync(folder, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
}
const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return `best ${sorted[0].toFixed(0)} ms, median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms`;
};
console.log(`window start, to the window on the screen: ${summary(windows)}`);
console.log(`window start, to the editor with its welcome dialog: ${summary(editors)} (goal ${goal} ms; ` +
  `runs ${editors.map((t) => t.toFixed(0)).join(', ')})`);
