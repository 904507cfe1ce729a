// The editor's window as a user meets it in a browser: the welcome dialog,
// tabs and shortcuts, the mode switch, the document's name and undo, new,
// open, save and save as through the browser's file input and downloads,
// damaged files, the automatic copy, and screenshots of both colour schemes.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { toolPath } from '../../../tools/testing/build_outputs.mjs';
import { anchor, clickOnTop, openEditor, screenshot } from './editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-shell-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

// Without the file-system pickers the page opens files through a file input
// and saves them as downloads, which the test can drive.
async function withoutPickers(page) {
  await page.addInitScript(() => {
    delete window.showOpenFilePicker;
    delete window.showSaveFilePicker;
  });
}

async function openEditorForFiles(options = {}) {
  const editor = await openEditor({ ready: false, ...options });
  await withoutPickers(editor.page);
  await editor.page.reload();
  await anchor(editor.page, 'tab-frame').waitFor();
  return editor;
}

const press = (page, keys) => page.keyboard.press(keys);
const toast = (page) => anchor(page, 'toast');
const dialogTitle = (page) => page.locator('.dialog-header h1');

async function closeWelcome(page) {
  await dialogTitle(page).waitFor();
  await press(page, 'Escape');
  await dialogTitle(page).waitFor({ state: 'detached' });
}

async function addLevel(page) {
  await anchor(page, 'add-frame').click();
}

// Answers the next yes/no question of the page, and says what it asked.
function answerNext(page, yes) {
  return new Promise((resolve) => {
    page.once('dialog', async (dialog) => {
      const question = dialog.message();
      await (yes ? dialog.accept() : dialog.dismiss());
      resolve(question);
    });
  });
}

async function openFile(page, name, text, click = () => anchor(page, 'open').click()) {
  const file = path.join(folder, name);
  fs.writeFileSync(file, text);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), click()]);
  await chooser.setFiles(file);
}

async function saveDownload(page, keys) {
  const [download] = await Promise.all([page.waitForEvent('download'), press(page, keys)]);
  const target = path.join(folder, download.suggestedFilename());
  await download.saveAs(target);
  return { name: download.suggestedFilename(), text: fs.readFileSync(target, 'utf8') };
}

function sampleText(id) {
  const made = spawnSync(toolPath, ['sample', id], { encoding: 'utf8' });
  assert.equal(made.status, 0, made.stderr);
  return made.stdout;
}

describe('the editor window', () => {
  let editor, page;
  before(async () => {
    editor = await openEditorForFiles();
    page = editor.page;
  });
  after(() => editor?.close());

  test('greets with the welcome dialog, which Escape closes', async () => {
    assert.equal(await dialogTitle(page).textContent(), 'Welcome to Marzipod :: The Game Maker');
    assert.equal(await page.title(), 'Untitled — Marzipod');
    await closeWelcome(page);
  });

  test('switches tabs with ⌘2 and ⌘3, and ⌘R does not reload the page', async () => {
    await page.evaluate(() => { window.stillHere = true; });
    await press(page, 'Control+Digit3');
    assert.equal(await anchor(page, 'tab-events').getAttribute('aria-selected'), 'true');
    await press(page, 'Control+Digit2');
    assert.equal(await anchor(page, 'tab-frame').getAttribute('aria-selected'), 'true');
    await press(page, 'Control+KeyR');
    await anchor(page, 'play-overlay').waitFor();
    await press(page, 'Control+KeyR');  // already playing: nothing
    await press(page, 'Escape');
    await anchor(page, 'play-overlay').waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => window.stillHere), true);
  });

  test('a new level makes the game unsaved and can be undone', async () => {
    await addLevel(page);
    assert.equal(await page.title(), '• Untitled — Marzipod');
    assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Undo Add level (⌘Z)');
    assert.equal(await anchor(page, 'document-name').textContent(), '• Untitled');
    assert.equal(await anchor(page, 'level-2').textContent(), '2Level 2');
    await press(page, 'Control+KeyZ');
    assert.equal(await anchor(page, 'level-2').count(), 0);
    assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Nothing to undo');
    assert.equal(await anchor(page, 'redo').getAttribute('title'), 'Redo Add level (⇧⌘Z)');
    await press(page, 'Control+Shift+KeyZ');
    assert.equal(await anchor(page, 'level-2').count(), 1);
  });

  test('New answered No changes nothing', async () => {
    const asked = answerNext(page, false);
    await anchor(page, 'new').click();
    assert.equal(await asked, 'You have changes that are not saved. Throw them away?');
    assert.equal(await anchor(page, 'level-2').count(), 1);
    assert.equal(await page.title(), '• Untitled — Marzipod');
  });

  test('Save downloads a game file, named after the game, that the command-line tool accepts', async () => {
    const saved = await saveDownload(page, 'Control+KeyS');
    assert.equal(saved.name, 'My Game.marzipod');
    const file = path.join(folder, saved.name);
    const check = spawnSync(toolPath, ['check', file], { encoding: 'utf8' });
    assert.equal(check.status, 0, check.stderr);
    assert.equal(await toast(page).textContent(), 'Saved!');
    assert.equal(await page.title(), 'My Game — Marzipod');
  });

  test('opening Space Race.json names the game; Save As suggests Space Race.marzipod', async () => {
    await openFile(page, 'Space Race.json', sampleText('zozerovove'));
    await page.waitForFunction(() => document.title === 'Space Race — Marzipod');
    assert.ok(await anchor(page, 'object-Ball').count() === 1);
    const saved = await saveDownload(page, 'Control+Shift+KeyS');
    assert.equal(saved.name, 'Space Race.marzipod');
  });

  test('a damaged file says why and keeps the open game with its history', async () => {
    await addLevel(page);
    const title = await page.title();
    await openFile(page, 'Broken.marzipod', '{"version": 2}', async () => {
      const asked = answerNext(page, true);
      await anchor(page, 'open').click();
      await asked;
    });
    // A dialog names the file, says what went wrong in plain words, and keeps the reader's words below.
    await anchor(page, 'failure').waitFor();
    assert.equal(await dialogTitle(page).textContent(), "Couldn't open");
    assert.match(await anchor(page, 'failure').textContent(), /^Couldn't open “Broken\.marzipod”This file isn't a Marzipod game, or part of it is damaged\./);
    assert.match(await anchor(page, 'failure-reason').textContent(), /^This game file is damaged at /);
    assert.equal(await anchor(page, 'failure-retry').count(), 0);
    await clickOnTop(page, anchor(page, 'failure-ok'), 'OK');
    assert.equal(await dialogTitle(page).count(), 0);
    assert.equal(await page.title(), title);
    assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Undo Add level (⌘Z)');

    await openFile(page, 'Notes.marzipod', 'hello', async () => {
      const asked = answerNext(page, true);
      await anchor(page, 'open').click();
      await asked;
    });
    await page.waitForFunction(() => document.querySelector('[data-anchor="failure-reason"]')?.textContent ===
      'This file is not a Marzipod game (it is not valid JSON).');
    await page.keyboard.press('Escape');
    assert.equal(await dialogTitle(page).count(), 0);
    assert.equal(await page.title(), title);

    // A game a text editor saved as UTF-16 (little- and big-endian) is refused in the tool's words.
    const game = Buffer.from(sampleText('platformer'), 'utf16le');
    const bigEndian = Buffer.from(game).swap16();
    for (const [name, bytes] of [['Wide.marzipod', Buffer.concat([Buffer.from([0xff, 0xfe]), game])],
      ['Wider.marzipod', Buffer.concat([Buffer.from([0xfe, 0xff]), bigEndian])]]) {
      await openFile(page, name, bytes, async () => {
        const asked = answerNext(page, true);
        await anchor(page, 'open').click();
        await asked;
      });
      await page.waitForFunction(() => document.querySelector('[data-anchor="failure-reason"]')?.textContent ===
        'This file is saved as UTF-16; Marzipod games are UTF-8.');
      await page.keyboard.press('Escape');
      assert.equal(await page.title(), title);
    }
  });

  test('a game file that starts with a byte-order mark opens', async () => {
    const text = `\ufeff${sampleText('platformer')}`;
    await openFile(page, 'Marked.marzipod', text, async () => {
      const asked = answerNext(page, true);
      await anchor(page, 'open').click();
      await asked;
    });
    await page.waitForFunction(() => document.title === 'Marked — Marzipod');
    const file = path.join(folder, 'Marked.marzipod');
    const check = spawnSync(toolPath, ['check', file], { encoding: 'utf8' });
    assert.equal(check.status, 0, check.stderr);
  });

  test('a sample opens from the samples dialog under its name', async () => {
    await anchor(page, 'samples').click();
    assert.equal(await dialogTitle(page).textContent(), 'Sample games');
    // Each card shows its sample's first level, made once its card shows.
    const thumbnail = anchor(page, 'sample-zozerovove').locator('img');
    await thumbnail.waitFor({ timeout: 15000 });
    assert.equal(await thumbnail.evaluate((image) => image.naturalWidth > 100 && image.naturalHeight > 100), true);
    await anchor(page, 'sample-zozerovove').click();
    await page.waitForFunction(() => document.title === 'Zozerovove — Marzipod');
    assert.equal(await dialogTitle(page).count(), 0);
  });

  test('the share dialog offers the title and the page size', async () => {
    await press(page, 'Control+KeyE');
    assert.equal(await dialogTitle(page).textContent(), 'Share your game');
    assert.equal(await anchor(page, 'export-title').inputValue(), 'Zozerovove');
    assert.match(await anchor(page, 'export-size').textContent(), /^File size: about \d+ KB\. /);
    const [download] = await Promise.all([page.waitForEvent('download'), anchor(page, 'export-save').click()]);
    assert.equal(download.suggestedFilename(), 'Zozerovove.html');
    await page.waitForFunction(() => document.querySelector('[data-anchor="toast"]')?.textContent ===
      'Saved Zozerovove.html. Double-click it to play!');
    assert.equal(await dialogTitle(page).count(), 0);
  });
});

// The automatic copy's text as the page keeps it, or null.
function keptCopy(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('marzipod-safety-copy', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('copies');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const database = opening.result;
      const request = database.transaction('copies').objectStore('copies').get('latest');
      request.onsuccess = () => { database.close(); resolve(request.result?.text ?? null); };
    };
  }));
}

describe('naming the game, and a save that fails', () => {
  test('the game name goes to the shared page; a failed save says why and saves somewhere else', async () => {
    const editor = await openEditor();
    const { page } = editor;
    try {
      await closeWelcome(page);
      const name = page.locator('[data-property="game.name"]');
      await name.fill('Gem Hunt');
      await name.press('Tab');
      assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Undo Rename game (⌘Z)');

      // The title typed for the page becomes the game's name, on the page and in the editor.
      await page.evaluate(() => { window.showSaveFilePicker = undefined; });
      await press(page, 'Control+KeyE');
      assert.equal(await anchor(page, 'export-title').inputValue(), 'Gem Hunt');
      await anchor(page, 'export-title').fill('Gem Hunt 2');
      const [download] = await Promise.all([page.waitForEvent('download'), clickOnTop(page, anchor(page, 'export-save'), 'Save as a web page')]);
      assert.equal(download.suggestedFilename(), 'Gem Hunt 2.html');
      const html = fs.readFileSync(await download.path(), 'utf8');
      assert.match(html, /<title>Gem Hunt 2<\/title>/);
      assert.match(html, /"name": ?"Gem Hunt 2"/);
      assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Undo Rename game (⌘Z)');
      assert.equal(await name.inputValue(), 'Gem Hunt 2');

      // A disk that is full: the dialog names the file and says what to do; the game stays unsaved.
      await page.evaluate(() => {
        let picks = 0;
        window.showSaveFilePicker = async ({ suggestedName }) => {
          picks += 1;
          if (picks === 1) {
            return { name: suggestedName, createWritable: async () => { throw new DOMException('No space left on device', 'QuotaExceededError'); } };
          }
          return { name: 'Elsewhere.marzipod', createWritable: async () => ({
            write: async (text) => { window.savedText = text; }, close: async () => {}, abort: async () => {} }) };
        };
      });
      await press(page, 'Control+KeyS');
      await anchor(page, 'failure').waitFor();
      assert.equal(await dialogTitle(page).textContent(), "Couldn't save");
      assert.equal(await anchor(page, 'failure-words').textContent(), 'The disk is full. Free some space, or save somewhere else.');
      assert.match(await anchor(page, 'failure').textContent(), /^Couldn't save “Gem Hunt 2\.marzipod”/);
      assert.equal(await anchor(page, 'failure-reason').textContent(), 'No space left on device');
      assert.equal(await page.title(), '• Untitled — Marzipod');
      await clickOnTop(page, anchor(page, 'failure-retry'), 'Save somewhere else');
      await page.waitForFunction(() => document.title === 'Elsewhere — Marzipod');
      assert.equal(JSON.parse(await page.evaluate(() => window.savedText)).name, 'Gem Hunt 2');
      assert.deepEqual(editor.errors, []);
    } finally {
      await editor.close();
    }
  });
});

describe('what lasts between visits', () => {
  test('the mode, and the automatic copy offered back after a reload', async () => {
    const profile = fs.mkdtempSync(path.join(folder, 'profile-'));
    const editor = await openEditor({ userDataDir: profile, clock: true });
    const { page } = editor;
    try {
      await page.locator('.dialog [data-anchor="mode-expert"]').click();
      await closeWelcome(page);
      await addLevel(page);
      assert.equal(await keptCopy(page), null);
      await page.clock.runFor(30_000);
      let text = null;
      for (let tries = 0; text === null && tries < 50; tries += 1) {
        text = await keptCopy(page);
        if (text === null) await new Promise((resolve) => setTimeout(resolve, 100));
      }
      const copy = JSON.parse(text);
      assert.equal(copy.name, 'Untitled');
      assert.equal(copy.project.frames.length, 2);

      page.once('dialog', (dialog) => dialog.accept());  // the browser's "leave this page?"
      await page.reload();
      await anchor(page, 'welcome-recover').waitFor();
      assert.equal(await anchor(page, 'mode-expert').first().getAttribute('aria-checked'), 'true');
      assert.match(await anchor(page, 'welcome-recover').textContent(), /“Untitled” from /);
      await anchor(page, 'welcome-recover').click();
      assert.equal(await anchor(page, 'level-2').count(), 1);
      assert.equal(await page.title(), '• Untitled — Marzipod');
      assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Undo Recover (⌘Z)');
    } finally {
      await editor.close();
    }
  });
});

describe('how it looks', () => {
  for (const colorScheme of ['light', 'dark']) {
    for (const width of [1280, 1100]) {
      test(`${colorScheme} at ${width} px`, async () => {
        const editor = await openEditor({ colorScheme, width, height: 760 });
        try {
          await screenshot(editor.page, `welcome-${colorScheme}-${width}`);
          await anchor(editor.page, 'sample-zozerovove').first().click();
          await editor.page.waitForFunction(() => document.title === 'Zozerovove — Marzipod');
          await editor.page.waitForTimeout(1000);  // the level's pictures decode in the background
          await screenshot(editor.page, `window-${colorScheme}-${width}`);
          assert.deepEqual(editor.errors, []);
        } finally {
          await editor.close();
        }
      });
    }
  }
});
