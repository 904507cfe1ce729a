// The Game tab and the sidebar's sounds in a browser: cards with their
// pictures, reordering by dragging (copying with Option), deleting a level and
// bringing it back with ⌘Z, importing WAV files (named apart, wrong files
// refused) and hearing the imported sound in the sidebar and in a game that
// plays it with "Play sound".
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { anchor, openEditorWithoutPickers, savedGame, screenshot } from './editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-storyboard-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

// A short silent WAV file.
function wav() {
  const samples = 800;
  const file = Buffer.alloc(44 + samples);
  file.write('RIFF', 0);
  file.writeUInt32LE(36 + samples, 4);
  file.write('WAVEfmt ', 8);
  file.writeUInt32LE(16, 16);
  file.writeUInt16LE(1, 20);      // PCM
  file.writeUInt16LE(1, 22);      // mono
  file.writeUInt32LE(8000, 24);   // samples a second
  file.writeUInt32LE(8000, 28);   // bytes a second
  file.writeUInt16LE(1, 32);
  file.writeUInt16LE(8, 34);      // bits a sample
  file.write('data', 36);
  file.writeUInt32LE(samples, 40);
  file.fill(128, 44);
  return file;
}

const cardNames = (page) => page.locator('.level-card .card-name').allTextContents();
const toast = (page) => anchor(page, 'toast');

describe('the Game tab and the sounds', () => {
  let editor, page;
  before(async () => {
    editor = await openEditorWithoutPickers({}, () => {
      // Every sound the page starts, by the start of its data URL.
      const Original = window.Audio;
      window.soundsStarted = [];
      window.Audio = function Audio(src) {
        window.soundsStarted.push(String(src ?? '').slice(0, 15));
        return new Original(src);
      };
    });
    page = editor.page;
    await page.locator('.dialog-header h1').waitFor();
    await page.keyboard.press('Escape');
  });
  after(() => editor?.close());

  test('levels are added, reordered by dragging, deleted and brought back with ⌘Z', async () => {
    await anchor(page, 'tab-storyboard').click();
    await anchor(page, 'storyboard-add-level').click();
    await anchor(page, 'storyboard-add-level').click();
    assert.deepEqual(await cardNames(page), ['Level 1', 'Level 2', 'Level 3']);
    assert.equal(await anchor(page, 'level-card-3').locator('.card-line').textContent(), '640×480 · 0 objects · 0 events');
    assert.match(await anchor(page, 'undo').getAttribute('title'), /^Undo Add frame/);
    // The added level is selected and the tab stays.
    assert.equal(await anchor(page, 'level-card-3').getAttribute('aria-current'), 'true');
    assert.equal(await anchor(page, 'level-card-1').locator('[data-anchor="card-up"]').isDisabled(), true);
    assert.equal(await anchor(page, 'level-card-2').locator('[data-anchor="card-delete"]').isDisabled(), false);

    // Each card shows its level: the new game's dark blue, not the black around it.
    await page.waitForFunction(() => {
      const canvas = document.querySelector('[data-anchor="level-card-1"] canvas');
      if (!canvas) return false;
      const [r, g, b] = canvas.getContext('2d').getImageData(80, 60, 1, 1).data;
      return r === 0x1d && g === 0x2b && b === 0x53;
    });

    await anchor(page, 'level-card-3').dragTo(anchor(page, 'level-card-1'));
    assert.deepEqual(await cardNames(page), ['Level 3', 'Level 1', 'Level 2']);
    assert.match(await anchor(page, 'undo').getAttribute('title'), /^Undo Move level/);
    assert.deepEqual(await page.locator('[data-anchor="level-list"] .name').allTextContents(),
      ['Level 3', 'Level 1', 'Level 2']);

    page.once('dialog', (dialog) => {
      assert.equal(dialog.message(), 'Delete the level “Level 1”?');
      void dialog.accept();
    });
    await anchor(page, 'level-card-2').locator('[data-anchor="card-delete"]').click();
    assert.deepEqual(await cardNames(page), ['Level 3', 'Level 2']);
    assert.equal(await toast(page).textContent(), 'Level deleted. Press Cmd+Z to bring it back.');
    await page.keyboard.press('Control+KeyZ');
    assert.deepEqual(await cardNames(page), ['Level 3', 'Level 1', 'Level 2']);

    // With Option (Alt) held, the drop copies: the copy lands below the card it was dropped on.
    await page.keyboard.down('Alt');
    await anchor(page, 'level-card-2').dragTo(anchor(page, 'level-card-3'));
    await page.keyboard.up('Alt');
    assert.deepEqual(await cardNames(page), ['Level 3', 'Level 1', 'Level 2', 'Level 1 copy']);
    assert.match(await anchor(page, 'undo').getAttribute('title'), /^Undo Copy level/);
    await page.keyboard.press('Control+KeyZ');

    await screenshot(page, 'storyboard-light');
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.setViewportSize({ width: 1100, height: 760 });
    await screenshot(page, 'storyboard-dark-1100');
    await page.emulateMedia({ colorScheme: 'light' });
    await page.setViewportSize({ width: 1280, height: 800 });

    // A double click opens the level in the Level tab.
    await anchor(page, 'level-card-2').locator('.card-picture').dblclick();
    await anchor(page, 'editor-frame').waitFor();
    assert.equal(await anchor(page, 'level-2').getAttribute('aria-current'), 'true');
  });

  test('imported sounds are named apart, play in the sidebar and in a game', async () => {
    assert.equal(await page.locator('.sounds .empty').textContent(), 'No sounds yet.');
    const picker = anchor(page, 'sound-file');
    await picker.setInputFiles({ name: 'hit.wav', mimeType: 'audio/wav', buffer: wav() });
    await anchor(page, 'sound-hit').waitFor();
    await picker.setInputFiles({ name: 'hit.wav', mimeType: 'audio/wav', buffer: wav() });
    await anchor(page, 'sound-hit 2').waitFor();
    await picker.setInputFiles({ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('hello') });
    assert.equal(await toast(page).textContent(), 'Marzipod can use .wav, .ogg or .mp3 sounds.');
    assert.deepEqual(await anchor(page, 'sound-list').locator('.name').allTextContents(), ['hit', 'hit 2']);

    await anchor(page, 'sound-hit 2').locator('[data-anchor="sound-delete"]').click();
    assert.deepEqual(await anchor(page, 'sound-list').locator('.name').allTextContents(), ['hit']);
    assert.match(await anchor(page, 'undo').getAttribute('title'), /^Undo Delete sound/);

    await anchor(page, 'sound-hit').locator('[data-anchor="sound-play"]').click();
    assert.deepEqual(await page.evaluate(() => window.soundsStarted), ['data:audio/wav;']);

    // A game whose first level plays the sound as it starts.
    const { game } = await savedGame(page, folder);
    const [soundId] = Object.keys(game.assets.sounds);
    assert.equal(game.assets.sounds[soundId].name, 'hit');
    assert.match(game.assets.sounds[soundId].data, /^data:audio\/wav;base64,UklGR/);
    game.frames[0].events.push({ id: 'ev-sound', kind: 'event',
      conditions: [{ id: 'c-sound', def: 'system.startOfFrame', object: null, negated: false, params: {} }],
      actions: [{ id: 'a-sound', def: 'sound.play', object: null,
        params: { sound: { t: 'soundRef', soundId } } }] });
    const file = path.join(folder, 'Sounding.marzipod');
    fs.writeFileSync(file, JSON.stringify(game));
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
    await chooser.setFiles(file);
    await page.waitForFunction(() => document.title === 'Sounding — Marzipod');
    await page.evaluate(() => { window.soundsStarted = []; });
    await anchor(page, 'run-game').click();
    await page.waitForFunction(() => window.soundsStarted.includes('data:audio/wav;'));
    await page.keyboard.press('Escape');
    await anchor(page, 'play-overlay').waitFor({ state: 'detached' });
  });
});
