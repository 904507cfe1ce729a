// The browser's host adapter at work in the editor page, opened from its
// file address as a user opens it: My library in IndexedDB, saving and
// sharing through the file pickers where the browser has them and through
// downloads where it has not, opening through the file chooser, and playing
// a page in a new tab. The adapter is bundled from its source and put into
// the page, so the tests need nothing from the page's views.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { buildSync } from 'esbuild';

import { openEditor } from './editor_browser.mjs';

const adapterScript = buildSync({
  entryPoints: [path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'host', 'browser_host.ts')],
  bundle: true,
  format: 'iife',
  globalName: 'marzipodHost',
  target: 'es2020',
  write: false,
  logLevel: 'error',
}).outputFiles[0].text;

// The editor page with the adapter in it; `pickers: false` takes the
// browser's file pickers away, as in browsers that have none.
async function openPage({ pickers = true, clock = false } = {}) {
  const editor = await openEditor({ ready: false, clock });
  await addAdapter(editor.page);
  if (!pickers) await hidePickers(editor.page);
  return editor;
}

const addAdapter = (page) => page.addScriptTag({ content: adapterScript });

function hidePickers(page) {
  return page.evaluate(() => {
    for (const name of ['showOpenFilePicker', 'showSaveFilePicker']) {
      Object.defineProperty(window, name, { value: undefined, configurable: true, writable: true });
    }
  });
}

// Runs one adapter operation in the page: {value} or {error} with the
// rejection's message (and whether it was an Error at all).
// An opened file's bytes come back as their UTF-8 text.
function host(page, operation, ...args) {
  return page.evaluate(async ([operation, args]) => {
    try {
      const value = await marzipodHost.browserHost()[operation](...args);
      return { value: value?.bytes instanceof Uint8Array ? { ...value, bytes: new TextDecoder().decode(value.bytes) } : value };
    } catch (error) {
      return { error: error instanceof Error ? error.message : `not an Error: ${String(error)}` };
    }
  }, [operation, args]);
}

// Whether a temporary browser address still gives its text and type.
function fetchAddress(page, address) {
  return page.evaluate((address) => fetch(address).then(
    async (response) => ({ type: response.headers.get('content-type'), text: await response.text() }),
    () => null), address);
}

// A text that survives only if nothing re-encodes it on the way.
const awkwardText = '{"name": "Ünïcødé 🎮 \\"quoted\\"",\n "note": "</script><!-- & \\u0000"}\r\n';

describe('My library', () => {
  test('items are saved, replaced, listed and deleted, and are still there after a reload', async () => {
    const { page, close } = await openPage();
    try {
      assert.deepEqual(await host(page, 'listMine'), { value: [] });
      const first = JSON.stringify({ id: 'mine-1', name: 'Rocket' });
      const second = JSON.stringify({ id: 'mine-2', name: awkwardText });
      const replaced = JSON.stringify({ id: 'mine-1', name: 'Rocket 2' });
      for (const [id, json] of [['mine-1', first], ['mine-2', second], ['mine-1', replaced]]) {
        assert.deepEqual(await host(page, 'saveMine', id, json), { value: undefined });
      }
      assert.deepEqual((await host(page, 'listMine')).value.sort(), [replaced, second].sort());

      assert.deepEqual(await host(page, 'deleteMine', 'mine-2'), { value: undefined });
      assert.deepEqual(await host(page, 'deleteMine', 'mine-never-saved'), { value: undefined });

      await page.reload();
      await addAdapter(page);
      assert.deepEqual(await host(page, 'listMine'), { value: [replaced] });
      // Stored as the library keeps it: the texts under their ids, in the one store.
      const stored = await page.evaluate(() => new Promise((resolve, reject) => {
        const request = indexedDB.open('marzipod-library');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const database = request.result;
          const items = database.transaction('items').objectStore('items');
          const keys = items.getAllKeys();
          keys.onsuccess = () => {
            resolve({ version: database.version, stores: [...database.objectStoreNames], keys: keys.result });
            database.close();
          };
        };
      }));
      assert.deepEqual(stored, { version: 1, stores: ['items'], keys: ['mine-1'] });
    } finally {
      await close();
    }
  });

  test('a library that cannot be opened reads as empty, and changes to it fail with the browser\'s message', async () => {
    const { page, close } = await openPage();
    try {
      await host(page, 'saveMine', 'mine-1', '{}');
      // A newer version of the database (from a newer Marzipod, say): opening
      // it succeeds at once only because every operation closed its connection.
      const upgrade = await page.evaluate(() => new Promise((resolve) => {
        const request = indexedDB.open('marzipod-library', 2);
        let blocked = false;
        request.onblocked = () => { blocked = true; };
        request.onsuccess = () => { request.result.close(); resolve({ blocked }); };
        request.onerror = () => resolve({ error: request.error.message });
      }));
      assert.deepEqual(upgrade, { blocked: false });

      const browserMessage = await page.evaluate(() => new Promise((resolve) => {
        const request = indexedDB.open('marzipod-library', 1);
        request.onerror = () => resolve(request.error.message);
        request.onsuccess = () => resolve('opened');
      }));
      assert.match(browserMessage, /version/i);
      assert.deepEqual(await host(page, 'listMine'), { value: [] });
      assert.deepEqual(await host(page, 'saveMine', 'mine-2', '{}'), { error: browserMessage });
      assert.deepEqual(await host(page, 'deleteMine', 'mine-1'), { error: browserMessage });
    } finally {
      await close();
    }
  });
});

describe('the automatic copy', () => {
  test('a copy far beyond local storage is kept whole, read back after a reload, and dropped', async () => {
    const { page, close } = await openPage();
    try {
      assert.deepEqual(await host(page, 'readSafetyCopy'), { value: null });
      // A copy an earlier version left in local storage is read until a new one is kept.
      await page.evaluate(() => localStorage.setItem('marzipod.autosave', '{"name":"Old"}'));
      assert.deepEqual(await host(page, 'readSafetyCopy'), { value: { text: '{"name":"Old"}', handle: null } });

      const kept = await page.evaluate(async (tail) => {
        const text = 'x'.repeat(20 * 1024 * 1024) + tail;
        await marzipodHost.browserHost().keepSafetyCopy({ text, handle: 'not a file handle' });
        return text.length;
      }, awkwardText);
      assert.equal(await page.evaluate(() => localStorage.getItem('marzipod.autosave')), null);

      await page.reload();
      await addAdapter(page);
      const read = await page.evaluate(async (tailLength) => {
        const copy = await marzipodHost.browserHost().readSafetyCopy();
        return { length: copy.text.length, tail: copy.text.slice(-tailLength), handle: copy.handle };
      }, awkwardText.length);
      assert.deepEqual(read, { length: kept, tail: awkwardText, handle: null });

      assert.deepEqual(await host(page, 'dropSafetyCopy'), { value: undefined });
      assert.deepEqual(await host(page, 'readSafetyCopy'), { value: null });
    } finally {
      await close();
    }
  });
});

describe('files without pickers', () => {
  test('every save and every shared page is a new download of the exact text, released a second later', async () => {
    const { page, close } = await openPage({ pickers: false, clock: true });
    try {
      await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
      const cases = [
        { operation: 'saveFile', args: [awkwardText, 'Space Ünïcorn.marzipod', null, false], type: 'application/json',
          value: { name: 'Space Ünïcorn.marzipod', handle: null } },
        // A handle from elsewhere cannot be written without a picker: still a download.
        { operation: 'saveFile', args: [awkwardText, 'Space Ünïcorn.marzipod', 'some-handle', false], type: 'application/json',
          value: { name: 'Space Ünïcorn.marzipod', handle: null } },
        { operation: 'exportHtml', args: [`<!doctype html><p>${awkwardText}</p>`, 'Space Ünïcorn.html'], type: 'text/html',
          value: 'Space Ünïcorn.html' },
      ];
      for (const { operation, args, type, value } of cases) {
        const [download, answer] = await Promise.all([page.waitForEvent('download'), host(page, operation, ...args)]);
        assert.deepEqual(answer, { value }, operation);
        assert.equal(download.suggestedFilename(), args[1]);
        assert.equal(fs.readFileSync(await download.path(), 'utf8'), args[0]);
        assert.deepEqual(await fetchAddress(page, download.url()), { type, text: args[0] });
        await page.clock.runFor(999);
        assert.notEqual(await fetchAddress(page, download.url()), null, 'still there before a second has passed');
        await page.clock.runFor(1);
        assert.equal(await fetchAddress(page, download.url()), null, 'released after a second');
      }
    } finally {
      await close();
    }
  });

  test('opening a game takes the first file chosen in the file chooser, or nothing when cancelled', async () => {
    const { page, close } = await openPage({ pickers: false });
    try {
      // The page's own file fields (sounds, pictures) stay; the chooser adds none for good.
      const fileFields = () => page.locator('input[type=file]').count();
      const fieldsBefore = await fileFields();
      const cases = [
        { choose: [{ name: 'Bird.marzipod', mimeType: 'application/json', buffer: Buffer.from(awkwardText) }],
          value: { bytes: awkwardText, name: 'Bird.marzipod', handle: null } },
        { choose: [{ name: 'old.json', mimeType: 'application/json', buffer: Buffer.from('{}') }],
          value: { bytes: '{}', name: 'old.json', handle: null } },
        { choose: [], value: null },
        { cancel: true, value: null },
      ];
      for (const { choose, cancel, value } of cases) {
        const [chooser, answer] = await Promise.all([
          page.waitForEvent('filechooser').then(async (chooser) => {
            if (cancel) await chooser.element().dispatchEvent('cancel');
            else await chooser.setFiles(choose);
            return chooser;
          }),
          host(page, 'openFile'),
        ]);
        assert.equal(await chooser.element().getAttribute('accept'), '.marzipod,.json');
        assert.deepEqual(answer, { value });
      }
      assert.equal(await fileFields(), fieldsBefore, 'the chooser leaves nothing behind');
    } finally {
      await close();
    }
  });
});

// Stands in for the browser's file pickers, which a headless browser cannot
// show: each call is recorded, and the picker answers with a file handle
// named as the case says (its writes recorded) or fails with the named
// error. The handles are file handles as far as the page can tell.
function installPickers(page) {
  return page.evaluate(() => {
    const fake = window.fakePickers = { calls: [], files: {}, handles: {}, answer: null, writeFails: false };
    fake.handle = (name) => {
      if (!fake.handles[name]) {
        const file = fake.files[name] = { contents: `old contents of ${name}`, aborted: false };
        const handle = Object.create(FileSystemFileHandle.prototype);
        Object.defineProperties(handle, {
          name: { value: name },
          getFile: { value: async () => new File([file.contents], name) },
          createWritable: {
            value: async () => {
              let pending = '';
              return {
                write: async (text) => {
                  if (fake.writeFails) throw new DOMException('There is not enough space on the disk.', 'QuotaExceededError');
                  pending += text;
                },
                close: async () => { file.contents = pending; },
                abort: async () => { file.aborted = true; },
              };
            },
          },
        });
        fake.handles[name] = handle;
      }
      return fake.handles[name];
    };
    const answer = () => {
      const [kind, detail] = fake.answer;
      if (kind === 'error') throw new DOMException(`The picker failed (${detail}).`, detail);
      return fake.handle(detail);
    };
    window.showOpenFilePicker = async (options) => { fake.calls.push({ picker: 'open', options }); return [answer()]; };
    window.showSaveFilePicker = async (options) => { fake.calls.push({ picker: 'save', options }); return answer(); };
  });
}

// One operation with the fake pickers: its answer (handles shown by name),
// the picker calls and the files afterwards. Arguments written {handle: NAME}
// are the fake file handle of that name.
function withPickers(page, { operation, args, answer, writeFails = false }) {
  return page.evaluate(async ({ operation, args, answer, writeFails }) => {
    const fake = window.fakePickers;
    Object.assign(fake, { calls: [], answer, writeFails });
    const shown = (value) => value instanceof FileSystemFileHandle ? { handle: value.name }
      : value instanceof Uint8Array ? new TextDecoder().decode(value)
      : value && typeof value === 'object' ? Object.fromEntries(Object.entries(value).map(([key, inner]) => [key, shown(inner)]))
        : value;
    const outcome = {};
    try {
      // {handle}: a file handle; {refuseAbove}: a size rule refusing larger files.
      const given = (arg) => arg?.handle ? fake.handle(arg.handle)
        : arg?.refuseAbove !== undefined ? (bytes) => (bytes > arg.refuseAbove ? `too big (${bytes} bytes)` : null) : arg;
      outcome.value = shown(await marzipodHost.browserHost()[operation](...args.map(given)));
    } catch (error) {
      outcome.error = error instanceof Error ? error.message : `not an Error: ${String(error)}`;
    }
    return { ...outcome, calls: fake.calls, files: fake.files };
  }, { operation, args, answer, writeFails });
}

describe('files with pickers', () => {
  const gameType = [{ description: 'Marzipod game', accept: { 'application/json': ['.marzipod'] } }];
  const pageType = [{ description: 'Web page', accept: { 'text/html': ['.html'] } }];
  const savePicker = (suggestedName, types) => [{ picker: 'save', options: { suggestedName, types } }];
  const untouched = (name) => ({ contents: `old contents of ${name}`, aborted: false });
  const written = (contents) => ({ contents, aborted: false });
  const cases = [
    { title: 'the first save asks where',
      operation: 'saveFile', args: [awkwardText, 'Bird.marzipod', null, false], answer: ['file', 'Bird 2.marzipod'],
      value: { name: 'Bird 2.marzipod', handle: { handle: 'Bird 2.marzipod' } },
      calls: savePicker('Bird.marzipod', gameType), files: { 'Bird 2.marzipod': written(awkwardText) } },
    { title: 'a save with a handle writes to it again without asking',
      operation: 'saveFile', args: ['new text', 'Bird.marzipod', { handle: 'Bird.marzipod' }, false], answer: ['error', 'NotAllowedError'],
      value: { name: 'Bird.marzipod', handle: { handle: 'Bird.marzipod' } },
      calls: [], files: { 'Bird.marzipod': written('new text') } },
    { title: 'save as asks even with a handle',
      operation: 'saveFile', args: ['new text', 'Bird.marzipod', { handle: 'Bird.marzipod' }, true], answer: ['file', 'Copy.marzipod'],
      value: { name: 'Copy.marzipod', handle: { handle: 'Copy.marzipod' } },
      calls: savePicker('Bird.marzipod', gameType), files: { 'Bird.marzipod': untouched('Bird.marzipod'), 'Copy.marzipod': written('new text') } },
    { title: 'a cancelled save gives nothing',
      operation: 'saveFile', args: ['new text', 'Bird.marzipod', null, true], answer: ['error', 'AbortError'],
      value: null, calls: savePicker('Bird.marzipod', gameType), files: {} },
    { title: 'a picker that fails fails the save with its message',
      operation: 'saveFile', args: ['new text', 'Bird.marzipod', null, false], answer: ['error', 'SecurityError'],
      error: 'The picker failed (SecurityError).', calls: savePicker('Bird.marzipod', gameType), files: {} },
    { title: 'a failed write is abandoned and the file keeps its old contents',
      operation: 'saveFile', args: ['new text', 'Bird.marzipod', { handle: 'Bird.marzipod' }, false], answer: ['error', 'AbortError'],
      writeFails: true, error: 'There is not enough space on the disk.',
      calls: [], files: { 'Bird.marzipod': { contents: 'old contents of Bird.marzipod', aborted: true } } },
    { title: 'a shared page always asks where, as a web page',
      operation: 'exportHtml', args: ['<!doctype html>', 'Bird.html'], answer: ['file', 'Bird.html'],
      value: 'Bird.html', calls: savePicker('Bird.html', pageType), files: { 'Bird.html': written('<!doctype html>') } },
    { title: 'a cancelled share gives nothing',
      operation: 'exportHtml', args: ['<!doctype html>', 'Bird.html'], answer: ['error', 'AbortError'],
      value: null, calls: savePicker('Bird.html', pageType), files: {} },
    { title: 'opening reads the picked game and keeps its handle',
      operation: 'openFile', args: [], answer: ['file', 'Bird.marzipod'],
      value: { bytes: 'old contents of Bird.marzipod', name: 'Bird.marzipod', handle: { handle: 'Bird.marzipod' } },
      calls: [{ picker: 'open', options: { types: gameType, multiple: false } }], files: { 'Bird.marzipod': untouched('Bird.marzipod') } },
    { title: 'a file larger than the size rule allows is refused before it is read',
      operation: 'openFile', args: [{ refuseAbove: 28 }], answer: ['file', 'Bird.marzipod'], error: 'too big (29 bytes)',
      calls: [{ picker: 'open', options: { types: gameType, multiple: false } }], files: { 'Bird.marzipod': untouched('Bird.marzipod') } },
    { title: 'a cancelled open gives nothing',
      operation: 'openFile', args: [], answer: ['error', 'AbortError'],
      value: null, calls: [{ picker: 'open', options: { types: gameType, multiple: false } }], files: {} },
  ];

  test('saving, sharing and opening through the pickers', async () => {
    const { page, close } = await openPage();
    try {
      for (const { title, operation, args, answer, writeFails, value, error, calls, files } of cases) {
        // Every case starts from fresh files.
        await installPickers(page);
        const outcome = await withPickers(page, { operation, args, answer, writeFails });
        assert.deepEqual(outcome, { ...(error ? { error } : { value }), calls, files }, title);
      }
    } finally {
      await close();
    }
  });
});

describe('playing a page', () => {
  test('the page opens in a new tab of its own, and its address is released a minute later', async () => {
    const { page, context, close } = await openPage({ clock: true });
    try {
      await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
      const html = '<!doctype html><meta charset="utf-8"><title>Played</title><p id="text">Ünïcødé 🎮</p>';
      const [played, answer] = await Promise.all([context.waitForEvent('page'), host(page, 'openHtml', html)]);
      assert.deepEqual(answer, { value: undefined });
      await played.waitForLoadState();
      assert.equal(await played.title(), 'Played');
      assert.equal(await played.locator('#text').textContent(), 'Ünïcødé 🎮');
      assert.equal(await played.evaluate(() => window.opener), null, 'the game page cannot reach the editor');
      assert.match(played.url(), /^blob:/);
      assert.deepEqual(await fetchAddress(page, played.url()), { type: 'text/html', text: html });
      await page.clock.runFor(59_999);
      assert.notEqual(await fetchAddress(page, played.url()), null, 'still there before a minute has passed');
      await page.clock.runFor(1);
      assert.equal(await fetchAddress(page, played.url()), null, 'released after a minute');

      // A browser that refuses the new tab: the failure is reported, not swallowed.
      await page.evaluate(() => { window.open = () => null; });
      assert.match((await host(page, 'openHtml', html)).error, /did not open a new tab/);
    } finally {
      await close();
    }
  });
});
