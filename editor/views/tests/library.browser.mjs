// The library in a browser: Add an object from the Level tab (at the level's
// centre and where a double click asked), My library kept across a reload
// and across games, renaming and removing, and a sound card that plays.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { anchor, levelToPage, openEditorWithoutPickers, savedGame } from './editor_browser.mjs';

const dialogTitle = (page) => page.locator('.dialog-header h1');
const toast = (page) => anchor(page, 'toast');

async function startNewGame(page) {
  await dialogTitle(page).waitFor();
  await page.keyboard.press('Escape');
  await dialogTitle(page).waitFor({ state: 'detached' });
}

function instancesNamed(game, name) {
  const ids = Object.values(game.objectTypes).filter((type) => type.name === name).map((type) => type.id);
  return game.frames[0].instances.filter((instance) => ids.includes(instance.typeId));
}

// The page point whose level position is just past (x, y), found by moving the
// pointer in small steps until the readout turns to it, so rounding cannot
// tip the position to a neighbouring pixel.
async function exactSpot(page, x, y) {
  const zoom = Number.parseInt(await anchor(page, 'zoom-label').textContent(), 10) / 100;
  const estimate = (await levelToPage(page))(x - 1, y - 1);
  const readout = async (px, py) => {
    await page.mouse.move(px, py);
    return (await anchor(page, 'pointer-readout').textContent()).split(', ').map(Number);
  };
  const step = zoom / 8;
  let px = estimate.x, py = estimate.y;
  while ((await readout(px, py))[0] < x) px += step;
  while ((await readout(px, py))[1] < y) py += step;
  return { x: px, y: py };
}

describe('the library', () => {
  let editor, page, folder, profile;
  before(async () => {
    folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-library-'));
    profile = path.join(folder, 'profile');
    // Wide enough that beside the properties panel the level fits at the zoom the spots below were found at.
    editor = await openEditorWithoutPickers({ userDataDir: profile, width: 1501 });
    page = editor.page;
    await startNewGame(page);
  });
  after(async () => {
    await editor?.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  test('Add an object puts the paddle at the level\'s centre and says it moves by itself', async () => {
    await anchor(page, 'insert-object').click();
    assert.equal(await dialogTitle(page).textContent(), 'Add an object');
    await page.getByRole('button', { name: 'Balls & Paddles', exact: true }).click();
    await anchor(page, 'library-paddle').click();
    await dialogTitle(page).waitFor({ state: 'detached' });
    assert.match(await toast(page).textContent(), /^Paddle moves by itself: /);
    const game = (await savedGame(page, folder)).game;
    const [paddle] = instancesNamed(game, 'Paddle');
    assert.deepEqual([paddle.x, paddle.y], [game.frames[0].width / 2, game.frames[0].height / 2]);
  });

  test('a double click on an empty spot and a sprite place it there', async () => {
    const spot = await exactSpot(page, 100, 50);
    await page.mouse.dblclick(spot.x, spot.y);
    assert.equal(await dialogTitle(page).textContent(), 'Add an object');
    await page.locator('.library-search').fill('coin');
    await anchor(page, 'library-coin').click();
    await dialogTitle(page).waitFor({ state: 'detached' });
    const [coin] = instancesNamed((await savedGame(page, folder)).game, 'Coin');
    assert.deepEqual([coin.x, coin.y], [100, 50]);
  });

  test('a sound card plays its sound', async () => {
    await page.evaluate(() => {
      window.played = [];
      HTMLMediaElement.prototype.play = function play() { window.played.push(this.src.slice(0, 15)); return Promise.resolve(); };
    });
    await anchor(page, 'library').click();
    await anchor(page, 'library-tab-sound').click();
    await page.getByRole('button', { name: 'Listen to Coin', exact: true }).click();
    assert.deepEqual(await page.evaluate(() => window.played), ['data:audio/wav;']);
    assert.equal(await dialogTitle(page).textContent(), 'Library');
  });

  test('My library keeps saved objects across a reload and another game; rename and remove ask and act', async () => {
    await anchor(page, 'library-tab-mine').click();
    assert.match(await page.locator('.library-empty').textContent(), /^Nothing saved yet/);
    await anchor(page, 'library-save-all').click();
    await page.locator('.library-card', { hasText: 'Paddle' }).waitFor();
    assert.equal(await toast(page).textContent(), 'Saved 2 objects to My library.');

    await page.keyboard.press('Escape');
    // The selected coin's own button saves it again, as the newest item.
    await anchor(page, 'save-to-mine').click();
    await page.locator('[data-anchor="toast"]', { hasText: 'Saved “Coin” to My library. Find it in 📚 Library → ⭐ My library.' })
      .waitFor();

    await page.reload();
    await startNewGame(page);
    await anchor(page, 'library').click();
    await anchor(page, 'library-tab-mine').click();
    const paddleCard = page.locator('.library-card', { hasText: 'Paddle' });
    await paddleCard.waitFor();

    // Escape abandons a rename and leaves the library open.
    await paddleCard.getByRole('button', { name: 'Rename' }).click();
    await page.getByLabel('New name').fill('Bot');
    await page.getByLabel('New name').press('Escape');
    await page.getByLabel('New name').waitFor({ state: 'detached' });
    assert.ok(await anchor(page, 'library-tab-mine').isVisible(), 'the library is still open');
    await paddleCard.waitFor();

    await paddleCard.getByRole('button', { name: 'Rename' }).click();
    await page.getByLabel('New name').fill('Bat');
    await page.getByLabel('New name').press('Enter');
    const batCard = page.locator('.library-card', { hasText: 'Bat' });
    await batCard.waitFor();

    let asked;
    page.once('dialog', (dialog) => { asked = dialog.message(); void dialog.accept(); });
    await batCard.getByRole('button', { name: 'Remove' }).click();
    await batCard.waitFor({ state: 'detached' });
    assert.equal(asked, 'Remove “Bat” from My library? Games that use it keep their copy.');
    assert.equal(await toast(page).textContent(), 'Removed from My library');

    // The coin is still saved, and goes into this other game with its own ids.
    await page.locator('.library-card', { hasText: 'Coin' }).first().click();
    await dialogTitle(page).waitFor({ state: 'detached' });
    assert.equal(await toast(page).textContent(), 'Added Coin');
    assert.equal(instancesNamed((await savedGame(page, folder)).game, 'Coin').length, 1);
  });
});
