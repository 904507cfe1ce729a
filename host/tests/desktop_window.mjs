// The desktop window under test: its own X display (Xvfb) and session bus,
// Debian's WebKitWebDriver starting marzipod-editor in automation mode, and
// a small WebDriver client over HTTP. Every process started here is ended
// by `stop()`, by its process id.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { buildFolder } from '../../tools/testing/build_outputs.mjs';
import { xwdToPng } from './xwd_png.mjs';

export const editorProgram = path.join(buildFolder, 'bin', 'marzipod-editor');
const applicationId = 'org.marzipod.Marzipod';
const applicationPath = '/org/marzipod/Marzipod';

// Polls `check` until it gives something other than undefined, null or false.
export async function waitFor(check, what, timeout = 15_000) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    try {
      const value = await check();
      if (value !== undefined && value !== null && value !== false) return value;
    } catch (error) {
      last = error;
    }
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}${last ? `: ${last.message}` : ''}`);
    await sleep(100);
  }
}

function started(child, what) {
  return new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`${what} stopped at start (status ${code})`)));
    child.once('spawn', resolve);
  });
}

// The first line a child writes on the given stream.
function firstLine(stream, what) {
  return new Promise((resolve, reject) => {
    let text = '';
    stream.on('data', (chunk) => {
      text += chunk;
      const end = text.indexOf('\n');
      if (end >= 0) resolve(text.slice(0, end).trim());
    });
    stream.once('end', () => reject(new Error(`${what} said nothing`)));
  });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function end(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  return Promise.race([ended, sleep(5000).then(() => child.kill('SIGKILL'))]);
}

// An X display of its own, 1600 × 1000, whose screen Xvfb keeps in a file
// that `screenshot` turns into a PNG.
export async function startDisplay(folder) {
  const screens = path.join(folder, 'screen');
  fs.mkdirSync(screens);
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1000x24', '-nolisten', 'tcp', '-fbdir', screens],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  await started(xvfb, 'Xvfb');
  const number = await firstLine(xvfb.stdio[3], 'Xvfb');
  return {
    name: `:${number}`,
    screenshot: (area) => xwdToPng(fs.readFileSync(path.join(screens, 'Xvfb_screen0')), area),
    stop: () => end(xvfb),
  };
}

// A session bus of its own: the running window is found there by a second
// start of the program, and its menu actions are triggered through it.
export async function startSessionBus(folder) {
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--nopidfile', `--address=unix:path=${path.join(folder, 'bus')}`,
    '--print-address=1'], { stdio: ['ignore', 'pipe', 'ignore'] });
  await started(bus, 'dbus-daemon');
  const address = await firstLine(bus.stdout, 'dbus-daemon');
  return { address, stop: () => end(bus) };
}

// WebKitWebDriver in a process group of its own, with the program it starts
// and the program's web processes: stopping it ends them all.
async function startDriver(environment) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=local'], { env: environment, stdio: 'ignore', detached: true });
  await started(driver, 'WebKitWebDriver');
  const base = `http://127.0.0.1:${port}`;
  await waitFor(async () => (await fetch(`${base}/status`)).ok, 'WebKitWebDriver to listen');
  return {
    base,
    stop: async () => {
      try { process.kill(-driver.pid, 'SIGTERM'); } catch { /* already gone */ }
      await end(driver);
      try { process.kill(-driver.pid, 'SIGKILL'); } catch { /* all gone */ }
    },
  };
}

// One WebDriver session: the editor window of one run of the program.
class WindowSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  async call(method, route, body) {
    const response = await fetch(`${this.base}/session/${this.id}${route}`, {
      method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`${method} ${route}: ${value?.error}: ${value?.message}`);
    return value;
  }

  // Runs a function body in the page; a promise it returns is awaited.
  execute(script, ...args) {
    return this.call('POST', '/execute/sync', { script, args });
  }

  title() { return this.call('GET', '/title'); }
  address() { return this.call('GET', '/url'); }

  async element(css) {
    const found = await this.call('POST', '/element', { using: 'css selector', value: css });
    return Object.values(found)[0];
  }
  anchor(name) { return this.element(`[data-anchor="${name}"]`); }
  async click(css) { await this.call('POST', `/element/${await this.element(css)}/click`, {}); }
  clickAnchor(name) { return this.click(`[data-anchor="${name}"]`); }

  async count(css) {
    return (await this.call('POST', '/elements', { using: 'css selector', value: css })).length;
  }
  async text(css) {
    return this.execute('const e = document.querySelector(arguments[0]); return e ? e.textContent : null;', css);
  }
  async attribute(css, name) {
    return this.execute('const e = document.querySelector(arguments[0]); return e ? e.getAttribute(arguments[1]) : null;',
      css, name);
  }
  async close() {
    await this.call('DELETE', '').catch(() => undefined);
  }
}

// Starts everything and gives what the tests drive: `open(args)` starts the
// program (in automation mode) with those arguments as a WebDriver session,
// `startAgain(args)` runs a second start of the program as the desktop
// would, `chooseMenu(id)` picks one of the menu bar's own items,
// `windowAction(name)` triggers a standard item of the window,
// `answerDialogs(list)`/`askedDialogs()` script the native dialogs, and
// `openedFiles()` lists what went to the user's default programs.
export async function startDesktop(folder) {
  const display = await startDisplay(folder);
  const bus = await startSessionBus(folder).catch(async (error) => { await display.stop(); throw error; });
  for (const name of ['data', 'cache', 'config', 'tmp']) fs.mkdirSync(path.join(folder, name), { recursive: true });
  const answers = path.join(folder, 'answers.json');
  // The user's default program for web pages and folders, as the desktop
  // would start it: here it only notes the files it is given.
  const opened = path.join(folder, 'opened.txt');
  const recorder = path.join(folder, 'default-program');
  fs.writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$@" >> '${opened}'\n`, { mode: 0o755 });
  fs.mkdirSync(path.join(folder, 'data', 'applications'), { recursive: true });
  fs.writeFileSync(path.join(folder, 'data', 'applications', 'marzipod-test-default.desktop'),
    `[Desktop Entry]\nType=Application\nName=Default program\nExec=${recorder} %f\nMimeType=text/html;inode/directory;\nNoDisplay=true\n`);
  fs.mkdirSync(path.join(folder, 'config'), { recursive: true });
  fs.writeFileSync(path.join(folder, 'config', 'mimeapps.list'),
    '[Default Applications]\ntext/html=marzipod-test-default.desktop\ninode/directory=marzipod-test-default.desktop\n');
  const environment = {
    PATH: process.env.PATH,
    HOME: process.env.HOME ?? folder,
    LANG: 'C.UTF-8',
    DISPLAY: display.name,
    GDK_BACKEND: 'x11',
    NO_AT_BRIDGE: '1',
    DBUS_SESSION_BUS_ADDRESS: bus.address,
    XDG_DATA_HOME: path.join(folder, 'data'),
    XDG_CACHE_HOME: path.join(folder, 'cache'),
    XDG_CONFIG_HOME: path.join(folder, 'config'),
    TMPDIR: path.join(folder, 'tmp'),
    MARZIPOD_AUTOMATION_ANSWERS: answers,
  };
  // The program's exit status, written by the script WebDriver starts.
  const exitStatus = path.join(folder, 'exit-status');
  const starter = path.join(folder, 'marzipod-editor');
  const quoted = (text) => `'${text.replace(/'/g, `'\\''`)}'`;
  fs.writeFileSync(starter, `#!/bin/sh\n${quoted(editorProgram)} "$@"\necho $? > ${quoted(exitStatus)}\n`, { mode: 0o755 });
  let driver;
  try {
    driver = await startDriver(environment);
  } catch (error) {
    await bus.stop();
    await display.stop();
    throw error;
  }
  const sessions = [];
  const gdbus = (...args) => {
    const run = spawnSync('gdbus', ['call', '--session', '--dest', applicationId, ...args], { env: environment, encoding: 'utf8' });
    if (run.status !== 0) throw new Error(`gdbus: ${run.stderr}`);
  };
  return {
    environment,
    screenshot: display.screenshot,
    exitStatus: () => (fs.existsSync(exitStatus) ? Number(fs.readFileSync(exitStatus, 'utf8')) : null),

    async open(args = []) {
      fs.rmSync(exitStatus, { force: true });
      const response = await fetch(`${driver.base}/session`, {
        method: 'POST', headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: starter, args: ['--automation', ...args] } } } }),
      });
      const { value } = await response.json();
      if (!response.ok) throw new Error(`the window did not open: ${value?.message}`);
      const session = new WindowSession(driver.base, value.sessionId);
      sessions.push(session);
      await waitFor(() => session.count('[data-anchor]'), 'the editor page to start');
      return session;
    },

    startAgain(args) {
      return spawnSync(editorProgram, args, { env: environment, encoding: 'utf8', timeout: 20_000 });
    },

    chooseMenu(id) {
      gdbus('--object-path', applicationPath, '--method', 'org.gtk.Actions.Activate', 'menu', `[<'${id}'>]`, '{}');
    },

    windowAction(name) {
      gdbus('--object-path', `${applicationPath}/window/1`, '--method', 'org.gtk.Actions.Activate', name, '[]', '{}');
    },

    answerDialogs(list) {
      fs.writeFileSync(answers, JSON.stringify(list));
    },

    // The files handed to the user's default programs so far.
    openedFiles() {
      return fs.existsSync(opened) ? fs.readFileSync(opened, 'utf8').split('\n').filter(Boolean) : [];
    },

    askedDialogs() {
      const asked = `${answers}.asked`;
      if (!fs.existsSync(asked)) return [];
      return fs.readFileSync(asked, 'utf8').split('\n').filter(Boolean).map((line) => JSON.parse(line));
    },

    async stop() {
      for (const session of sessions) await session.close();
      await driver.stop();
      await bus.stop();
      await display.stop();
    },
  };
}
