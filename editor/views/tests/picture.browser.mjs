// The picture editor in a browser: a pencil stroke stored in the game and
// undone by one ⌘Z, a sprite sheet imported as four pictures, "8 directions"
// filling the compass, the preview animating, and screenshots in both colour
// schemes at two widths.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { anchor, eventually, openEditor, screenshot } from './editor_browser.mjs';

const thumbnails = (page) => anchor(page, 'picture-strip').locator('button');
const shownPicture = (page) => anchor(page, 'picture-strip').locator('button.current img').getAttribute('src');

async function openPaddle(options) {
  const editor = await openEditor(options);
  const { page } = editor;
  await page.locator('.dialog-header h1').waitFor();
  await page.keyboard.press('Escape');
  await anchor(page, 'samples').click();
  await anchor(page, 'sample-zozerovove').click();
  await page.waitForFunction(() => document.title === 'Zozerovove — Marzipod');
  await anchor(page, 'object-Paddle').dblclick();
  await anchor(page, 'picture-canvas').waitFor();
  return editor;
}

describe('picture editor', () => {
  let editor;
  before(async () => { editor = await openPaddle(); });
  after(async () => { await editor?.close(); });

  test('a pencil stroke changes the stored picture and one ⌘Z restores it', async () => {
    const { page } = editor;
    assert.equal(await anchor(page, 'tab-picture').getAttribute('aria-selected'), 'true');
    assert.equal(await anchor(page, 'tab-picture').textContent(), 'Sprite editor: Paddle');
    const before = await shownPicture(page);
    // The level as it is, with the paddle selected by the double-click.
    await anchor(page, 'tab-frame').click();
    await page.waitForTimeout(300);
    const level = await anchor(page, 'frame-canvas').screenshot();
    await anchor(page, 'tab-picture').click();
    const box = await anchor(page, 'picture-canvas').boundingBox();
    const middle = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await page.mouse.move(middle.x - 20, middle.y);
    await page.mouse.down();
    await page.mouse.move(middle.x + 20, middle.y, { steps: 6 });
    await page.mouse.up();
    await eventually(async () => (await shownPicture(page)) !== before, true);
    assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Undo Pencil (⌘Z)');
    await screenshot(page, 'picture-light-1280');
    await anchor(page, 'tab-frame').click();
    await eventually(async () => (await anchor(page, 'frame-canvas').screenshot()).equals(level), false);
    await anchor(page, 'tab-picture').click();
    await page.keyboard.press('Control+z');
    await eventually(() => shownPicture(page), before);
    await anchor(page, 'tab-frame').click();
    await eventually(async () => (await anchor(page, 'frame-canvas').screenshot()).equals(level), true);
    await anchor(page, 'tab-picture').click();
  });

  test('a 128 × 32 sheet four across becomes four pictures', async () => {
    const { page } = editor;
    const count = await thumbnails(page).count();
    const png = await page.evaluate(() => {
      const canvas = document.createElement('canvas');
      canvas.width = 128;
      canvas.height = 32;
      const g = canvas.getContext('2d');
      g.fillStyle = '#000000';
      g.fillRect(0, 0, 128, 32);
      for (let i = 0; i < 4; i++) {
        g.fillStyle = ['#ff004d', '#00e436', '#29adff', '#ffec27'][i];
        g.fillRect(i * 32 + 8, 8 + i * 2, 16, 16);
      }
      return canvas.toDataURL('image/png').split(',')[1];
    });
    const chooser = page.waitForEvent('filechooser');
    await anchor(page, 'picture-import-sheet').click();
    await (await chooser).setFiles({ name: 'walk.png', mimeType: 'image/png', buffer: Buffer.from(png, 'base64') });
    await eventually(() => anchor(page, 'toast').textContent(), 'Added 4 pictures');
    assert.equal(await thumbnails(page).count(), count + 4);
    assert.equal(await anchor(page, 'picture-size').textContent(), '32×32');
  });

  test('8 directions gives the compass its pictures and the preview animates', async () => {
    const { page } = editor;
    await anchor(page, 'mode-advanced').click();
    await anchor(page, 'picture-make8').click();
    await eventually(() => anchor(page, 'toast').textContent(), 'Made pictures for 7 more directions.');
    assert.equal(await anchor(page, 'picture-compass').locator('button.has').count(), 8);
    await anchor(page, 'picture-facing-8').click();
    assert.ok(await thumbnails(page).count() >= 5);
    const steps = new Set();
    const deadline = Date.now() + 2000;
    while (steps.size < 2 && Date.now() < deadline) {
      steps.add(await anchor(page, 'picture-preview').getAttribute('data-step'));
      await new Promise((resolve) => setTimeout(resolve, 40));
    }
    assert.ok(steps.size >= 2, 'the preview shows more than one picture');
    await anchor(page, 'picture-zoom-in').click();
    await screenshot(page, 'picture-directions-light-1280');
    assert.deepEqual(editor.errors, []);
  });
});

describe('picture editor in the dark at 1100 wide', () => {
  test('looks right', async () => {
    const editor = await openPaddle({ colorScheme: 'dark', width: 1100, height: 760 });
    try {
      const { page } = editor;
      await anchor(page, 'picture-tool-rectFill').click();
      await screenshot(page, 'picture-dark-1100');
      await anchor(page, 'mode-expert').click();
      await anchor(page, 'picture-facing-16').click();
      await anchor(page, 'picture-mirror').waitFor();
      assert.equal(await anchor(page, 'picture-mirror').textContent(), 'Mirror the right pictures');
      await screenshot(page, 'picture-empty-direction-dark-1100');
      await anchor(page, 'picture-mirror').click();
      await eventually(() => anchor(page, 'picture-strip').locator('button').count(), 1);
      await screenshot(page, 'picture-expert-dark-1100');
      assert.deepEqual(editor.errors, []);
    } finally {
      await editor.close();
    }
  });
});
