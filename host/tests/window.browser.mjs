// The desktop window end to end, driven through WebDriver on a display of
// its own: the editor page in the window, documents from the command line
// and from a second start, the menu bar, the quit guard, saving through the
// host, and the window keeping to its page. Screenshots of the whole window,
// menu bar included, go to build/screenshots/host/.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { buildFolder, repositoryRoot, toolPath } from '../../tools/testing/build_outputs.mjs';
import { editorProgram, startDesktop, waitFor } from './desktop_window.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-window-'));
const games = path.join(folder, 'games');
fs.mkdirSync(games);
const screenshots = path.join(buildFolder, 'screenshots', 'host');

function sampleGame(name, sample = 'zozerovove') {
  const made = spawnSync(toolPath, ['sample', sample], { encoding: 'utf8' });
  assert.equal(made.status, 0, made.stderr);
  const file = path.join(games, `${name}.marzipod`);
  fs.writeFileSync(file, made.stdout);
  return file;
}

const levels = (file) => JSON.parse(fs.readFileSync(file, 'utf8')).frames.length;

// The window as X knows it: its title, its size and the smallest size it allows.
function shownWindow(environment) {
  const tree = spawnSync('xwininfo', ['-root', '-children'], { env: environment, encoding: 'utf8' }).stdout;
  const line = tree.split('\n').find((entry) => entry.includes('("marzipod-editor"') && / \d+x\d+\+0\+0/.test(entry));
  const [, id, title, width, height] = line?.match(/(0x[0-9a-f]+) "(.*)": \("marzipod-editor".*? (\d+)x(\d+)\+0\+0/) ?? [];
  if (title === undefined) return null;
  const hints = spawnSync('xprop', ['-id', id, 'WM_NORMAL_HINTS'], { env: environment, encoding: 'utf8' }).stdout;
  const [, smallestWidth, smallestHeight] = hints.match(/minimum size: (\d+) by (\d+)/) ?? [];
  return { title, width: Number(width), height: Number(height), smallest: `${smallestWidth} × ${smallestHeight}` };
}

// After the page has drawn its next frames and the window has shown them.
async function screenshot(window, name) {
  await window.execute('return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true))));');
  await new Promise((resolve) => setTimeout(resolve, 500));
  fs.mkdirSync(screenshots, { recursive: true });
  fs.writeFileSync(path.join(screenshots, `${name}.png`), desktop.screenshot({ x: 0, y: 0, width: 1280, height: 820 }));
}

// The desktop's settings portal, stood in for on the window's own session bus
// by host/tests/stand_in_portal.py (Debian's Python, whose GLib bindings it
// uses): it starts with a colour scheme and takes a new one per line, saying
// "changed" once it has announced it.
async function startPortal(environment, scheme) {
  const portal = spawn('/usr/bin/python3', [path.join(repositoryRoot, 'host', 'tests', 'stand_in_portal.py'), String(scheme)],
    { env: environment, stdio: ['pipe', 'pipe', 'inherit'] });
  let said = '';
  portal.stdout.on('data', (chunk) => { said += chunk; });
  await waitFor(() => said.includes('ready'), 'the stand-in portal');
  const changes = () => said.split('changed').length - 1;
  return {
    async set(value) {
      const before = changes();
      portal.stdin.write(`${value}\n`);
      await waitFor(() => changes() > before, 'the stand-in portal to announce the change');
    },
    stop: () => new Promise((resolve) => {
      if (portal.exitCode !== null) return resolve();
      portal.once('exit', resolve);
      portal.stdin.end();
    }),
  };
}

// The portal stands in from the start, so that no window of these tests
// starts the machine's own portal on the test's bus; it has no preference
// until a test gives it one.
let desktop, portal;
before(async () => {
  assert.ok(fs.existsSync(editorProgram), `${editorProgram} is missing: run \`make build\` first.`);
  desktop = await startDesktop(folder);
  portal = await startPortal(desktop.environment, 0);
});
after(async () => {
  await portal?.stop();
  await desktop?.stop();
  fs.rmSync(folder, { recursive: true, force: true });
});

// Asks the next questions of the page through the scripted dialogs and
// waits until the page has asked as many.
async function answering(list, step) {
  const before = desktop.askedDialogs().length;
  desktop.answerDialogs(list);
  await step();
  await waitFor(() => desktop.askedDialogs().length >= before + list.length, 'the page to ask');
  return desktop.askedDialogs().slice(before);
}

const quitQuestion = '“Jumper” has changes that are not saved. Save them before you quit?';

describe('the desktop window', () => {
  let window;
  before(async () => { window = await desktop.open(); });

  test('opens on the editor page with the welcome dialog, at its size, under the page\'s title', async () => {
    assert.equal(await window.address(), 'marzipod://editor/index.html');
    await waitFor(() => window.text('.dialog-header h1'), 'the welcome dialog');
    assert.equal(await window.text('.dialog-header h1'), 'Welcome to Marzipod :: The Game Maker');
    await screenshot(window, 'welcome');
    assert.deepEqual(await waitFor(() => shownWindow(desktop.environment)?.title === 'Untitled — Marzipod' &&
      shownWindow(desktop.environment), 'the window title'),
      { title: 'Untitled — Marzipod', width: 1280, height: 820, smallest: '960 × 600' });
    await window.click('.dialog-header button');
    await waitFor(async () => (await window.count('.dialog-header')) === 0, 'the dialog to close');
  });

  test('menu choices reach the page; while a game plays only Stop does', async () => {
    desktop.chooseMenu('events');
    await waitFor(async () => (await window.attribute('[data-anchor="tab-events"]', 'aria-selected')) === 'true', 'Events');
    desktop.chooseMenu('frame');
    await waitFor(async () => (await window.attribute('[data-anchor="tab-frame"]', 'aria-selected')) === 'true', 'Level');
    desktop.chooseMenu('runFrame');
    await waitFor(() => window.count('[data-anchor="play-overlay"]'), 'the game to play');
    desktop.chooseMenu('runFrame');
    desktop.chooseMenu('events');
    desktop.chooseMenu('no-such-item');
    desktop.chooseMenu('stop');
    await waitFor(async () => (await window.count('[data-anchor="play-overlay"]')) === 0, 'the game to stop');
    assert.equal(await window.attribute('[data-anchor="tab-frame"]', 'aria-selected'), 'true');
  });

  test('a second start hands its documents over: of three files the last opens, a web address changes nothing', async () => {
    const [first, second, third] = ['First', 'Second', 'Space Race'].map((name) => sampleGame(name));
    const handedOver = desktop.startAgain([first, second, third, 'https://example.com/Other.marzipod']);
    assert.equal(handedOver.status, 0, handedOver.stderr);
    await waitFor(async () => (await window.title()) === 'Space Race — Marzipod', 'Space Race to open');
    assert.equal(await window.count('[data-anchor="object-Ball"]'), 1);
    await screenshot(window, 'game');
    await waitFor(() => shownWindow(desktop.environment)?.title === 'Space Race — Marzipod', 'the window title');
  });

  test('Save writes the game through the host, replacing the old file whole', async () => {
    const file = path.join(games, 'Space Race.marzipod');
    await window.clickAnchor('add-frame');
    await waitFor(async () => (await window.title()) === '• Space Race — Marzipod', 'the change');
    await window.clickAnchor('save');
    await waitFor(async () => (await window.text('[data-anchor="toast"]')) === 'Saved!', 'Saved!');
    assert.equal(await window.title(), 'Space Race — Marzipod');
    assert.equal(levels(file), 2);
    assert.deepEqual(fs.readdirSync(games).filter((name) => name.endsWith('.saving')), []);
    const check = spawnSync(toolPath, ['check', file], { encoding: 'utf8' });
    assert.equal(check.status, 0, check.stderr);
  });

  test('Saving over a read-only file asks first: No keeps the file, Yes replaces it', async () => {
    const file = path.join(games, 'Space Race.marzipod');
    fs.chmodSync(file, 0o444);
    await window.clickAnchor('add-frame');
    await waitFor(async () => (await window.title()) === '• Space Race — Marzipod', 'the change');
    const question = { dialog: 'confirm', question: '“Space Race.marzipod” is read-only. Replace it anyway?' };
    assert.deepEqual(await answering([{ dialog: 'confirm', answer: false }], () => window.clickAnchor('save')), [question]);
    await waitFor(async () => (await window.text('[data-anchor="failure-reason"]')) ===
      '“Space Race.marzipod” is read-only', 'the refusal');
    assert.equal(await window.text('.dialog-header h1'), 'Couldn\'t save');
    assert.equal(await window.text('[data-anchor="failure-words"]'),
      'The file is read-only, so Marzipod left it as it was. Save somewhere else.');
    await window.clickAnchor('failure-ok');
    await waitFor(async () => (await window.count('[data-anchor="failure"]')) === 0, 'the dialog to close');
    assert.equal(levels(file), 2);
    assert.equal(await window.title(), '• Space Race — Marzipod');

    assert.deepEqual(await answering([{ dialog: 'confirm', answer: true }], () => window.clickAnchor('save')), [question]);
    await waitFor(async () => (await window.title()) === 'Space Race — Marzipod', 'the save');
    assert.equal(levels(file), 3);
    fs.chmodSync(file, 0o644);
  });

  test('Save As and Open go through the native dialogs', async () => {
    const copy = path.join(games, 'Copy.marzipod');
    const asked = await answering([{ dialog: 'save', answer: copy }], () => desktop.chooseMenu('saveAs'));
    assert.deepEqual(asked, [{ dialog: 'save', suggestedName: 'Space Race.marzipod', fileType: 'game' }]);
    await waitFor(async () => (await window.title()) === 'Copy — Marzipod', 'the new name');
    assert.equal(levels(copy), 3);

    const platformer = sampleGame('Jumper', 'platformer');
    await answering([{ dialog: 'open', answer: platformer }], () => window.clickAnchor('open'));
    await waitFor(async () => (await window.title()) === 'Jumper — Marzipod', 'Jumper to open');
    // Cancelled: nothing changes.
    await answering([{ dialog: 'open', answer: null }], () => window.clickAnchor('open'));
    assert.equal(await window.title(), 'Jumper — Marzipod');
  });

  test('Share plays the game in the default browser, and saves a page that is then shown in its folder', async () => {
    desktop.chooseMenu('export');
    await waitFor(async () => (await window.text('.dialog-header h1')) === 'Share your game', 'the share dialog');
    await window.clickAnchor('export-play');
    const [page] = await waitFor(() => desktop.openedFiles().length === 1 && desktop.openedFiles(), 'the browser');
    assert.equal(path.dirname(page), path.join(desktop.environment.TMPDIR, `marzipod-${process.getuid()}`));
    assert.match(path.basename(page), /^marzipod-play-\d+\.html$/);
    assert.match(fs.readFileSync(page, 'utf8'), /^<!doctype html>/i);

    const shared = path.join(games, 'Shared.html');
    const [asked] = await answering([{ dialog: 'save', answer: shared }], () => window.clickAnchor('export-save'));
    assert.equal(asked.fileType, 'page');
    await waitFor(async () => (await window.text('[data-anchor="toast"]')) === 'Saved Shared.html. Double-click it to play!',
      'the page to be saved');
    assert.match(fs.readFileSync(shared, 'utf8'), /^<!doctype html>/i);
    // No file manager offers to select the file here, so its folder opens.
    await waitFor(() => desktop.openedFiles().length === 2, 'the folder to open');
    assert.equal(desktop.openedFiles()[1], games);
  });

  test('the page\'s calls are answered with the host\'s own messages, and unknown commands are refused', async () => {
    const failure = (command, args) => window.execute(
      'return window.webkit.messageHandlers.marzipodHost.postMessage({ command: arguments[0], args: arguments[1] })' +
      '.then(() => "no failure", (error) => String(error.message ?? error));', command, args);
    assert.equal(await failure('read_text_file', { path: path.join(games, 'Missing.marzipod') }), 'No such file or directory');
    assert.equal(await failure('library_delete', { id: '../games/Jumper' }), 'bad library item id');
    assert.equal(await failure('eval', {}), 'unknown host command "eval"');
    assert.ok(fs.existsSync(path.join(games, 'Jumper.marzipod')));
  });

  test('the window keeps to the editor page', async () => {
    await window.execute('window.location.href = "https://example.com/"; return null;');
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await window.address(), 'marzipod://editor/index.html');
    assert.equal(await window.title(), 'Jumper — Marzipod');
  });

  test('Quit and closing the window with unsaved changes, answered Cancel, keep the program and write the automatic copy', async () => {
    await window.clickAnchor('add-frame');
    await waitFor(async () => (await window.title()) === '• Jumper — Marzipod', 'the change');
    for (const ask of [() => desktop.chooseMenu('quit'), () => desktop.windowAction('close')]) {
      await ask();
      await waitFor(() => window.text('[data-anchor="unsaved-question"]'), 'the question');
      assert.equal(await window.text('[data-anchor="unsaved-question"]'), quitQuestion);
      await window.clickAnchor('unsaved-cancel');
      await waitFor(async () => (await window.count('[data-anchor="unsaved-question"]')) === 0, 'the question to go');
    }
    assert.equal(await window.title(), '• Jumper — Marzipod');
    assert.equal(desktop.exitStatus(), null);
    const kept = JSON.parse(fs.readFileSync(path.join(folder, 'data', 'marzipod', 'safety-copy.json'), 'utf8'));
    assert.equal(kept.path, path.join(games, 'Jumper.marzipod'));
    const copy = JSON.parse(kept.text);
    assert.equal(copy.name, 'Jumper');
    assert.equal(copy.project.frames.length, 3);
  });

  test('Quit answered Don\'t save ends the program with status 0', async () => {
    await desktop.chooseMenu('quit');
    await waitFor(() => window.text('[data-anchor="unsaved-question"]'), 'the question');
    // The program ends inside the click, so the driver may not hear back from it.
    await window.clickAnchor('unsaved-discard').catch(() => undefined);
    const ended = await waitFor(() => desktop.exitStatus() !== null && { status: desktop.exitStatus() }, 'the program to end');
    assert.deepEqual(ended, { status: 0 });
    await window.close();
  });
});

describe('starting the program', () => {
  let pong;
  test('a game file on the command line opens at once', async () => {
    pong = await desktop.open([sampleGame('Pong')]);
    await waitFor(async () => (await pong.title()) === 'Pong — Marzipod', 'Pong to open');
  });

  // The window's answer can come before the page's views listen for
  // changes; the game must still replace the welcome dialog.
  test('the welcome dialog makes way for it', async () => {
    try {
      await waitFor(async () => (await pong.count('.dialog-header')) === 0, 'the welcome dialog to close', 5000);
    } finally {
      await pong.close();
    }
  });

  test('without a display it says it cannot start', () => {
    const { DISPLAY, ...environment } = desktop.environment;
    const run = spawnSync(editorProgram, [], { env: environment, encoding: 'utf8', timeout: 20_000 });
    assert.notEqual(run.status, 0);
    assert.match(run.stderr, /^error while starting Marzipod/m);
    assert.equal(DISPLAY.startsWith(':'), true);
  });
});

describe('the desktop\'s colour scheme', () => {
  test('the page is dark or light as the portal says, following its changes, and as GTK says without a preference', async () => {
    await portal.set(1);
    let window;
    try {
      window = await desktop.open();
      const dark = () => window.execute('return matchMedia("(prefers-color-scheme: dark)").matches;');
      const background = () => window.execute('return getComputedStyle(document.body).backgroundColor;');
      await waitFor(async () => (await dark()) === true, 'the dark scheme at start');
      assert.equal(await background(), 'rgb(23, 22, 31)');
      await waitFor(() => window.text('.dialog-header h1'), 'the welcome dialog');
      await screenshot(window, 'welcome-dark');
      for (const [scheme, expected] of [[2, false], [1, true], [0, false]]) {
        await portal.set(scheme);
        await waitFor(async () => (await dark()) === expected, `the scheme after the portal said ${scheme}`);
      }
      assert.equal(await background(), 'rgb(244, 243, 248)');
    } finally {
      await window?.close();
    }
  });
});
