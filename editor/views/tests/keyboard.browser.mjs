// Making and changing a level with the keyboard alone: from the welcome
// dialog to a new game, a sprite from the library, a second copy chosen and
// moved on the level's canvas, its properties, and undo. No mouse is used;
// each step checks where the focus is, as a keyboard user would see it.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { anchor, eventually, openEditor, screenshot } from './editor_browser.mjs';

// What has the focus: its anchor, and whether it sits in a dialog.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return {
    anchor: element?.closest('[data-anchor]')?.dataset.anchor ?? null,
    inDialog: element?.closest('[role="dialog"]') !== null,
    card: element?.classList.contains('card-use') ?? false,
  };
});

// Presses `key` until `reached` holds for the focus, at most `most` times;
// `along` checks every stop on the way.
async function pressUntil(page, key, reached, { most = 40, along = () => {} } = {}) {
  for (let i = 0; i < most; i += 1) {
    await page.keyboard.press(key);
    const now = await focused(page);
    along(now);
    if (reached(now)) return now;
  }
  assert.fail(`${key} pressed ${most} times without reaching the control`);
}

const spoken = (page) => page.locator('.level-canvas [role="status"]').textContent();

describe('the keyboard alone', () => {
  let editor, page;
  before(async () => {
    editor = await openEditor({ width: 1280, height: 820 });
    page = editor.page;
  });
  after(() => editor?.close());

  test('makes a game, adds and places a sprite, chooses and moves a second copy, shows its properties and undoes', async () => {
    // The welcome dialog holds the focus: Tab goes round its controls only.
    await page.locator('.dialog-header h1').waitFor();
    const stops = await page.locator('[role="dialog"] :is(button, input, [tabindex="0"])').count();
    for (let i = 0; i < stops + 2; i += 1) {
      await page.keyboard.press('Tab');
      const now = await focused(page);
      assert.equal(now.inDialog, true, `${now.anchor} is behind the dialog`);
    }
    await pressUntil(page, 'Tab', (now) => now.anchor === 'welcome-new');
    await page.keyboard.press('Enter');
    await page.locator('.dialog-header h1').waitFor({ state: 'detached' });

    // The first stop is the link to the level; from the canvas, back to "+ Add object".
    await page.keyboard.press('Tab');
    assert.equal((await focused(page)).anchor, 'skip-to-level');
    await page.keyboard.press('Enter');
    await eventually(async () => (await focused(page)).anchor, 'frame-canvas');
    await pressUntil(page, 'Shift+Tab', (now) => now.anchor === 'insert-object');
    await page.keyboard.press('Enter');

    // The library's search takes the typing; arrows move between the cards.
    await eventually(async () => (await focused(page)).anchor, 'library-search');
    await page.keyboard.type('paddle');
    const firstCard = await pressUntil(page, 'Tab', (now) => now.card, { most: 15 });
    assert.equal(firstCard.anchor, 'library-paddle');
    await page.keyboard.press('End');
    assert.notEqual((await focused(page)).anchor, 'library-paddle');
    await page.keyboard.press('Home');
    assert.equal((await focused(page)).anchor, 'library-paddle');
    await page.keyboard.press('Enter');
    await page.locator('.dialog-header h1').waitFor({ state: 'detached' });
    // The focus is back where the dialog was opened from.
    assert.equal((await focused(page)).anchor, 'insert-object');

    // A second copy, chosen as it is made and in front; on the canvas, Tab
    // chooses the next one back, the first copy.
    await page.keyboard.press('Control+KeyD');
    await pressUntil(page, 'Tab', (now) => now.anchor === 'frame-canvas');
    assert.match(await spoken(page), /^Paddle, 1 of 2 on Layer 1, at /);
    await page.keyboard.press('Tab');
    const placed = (await spoken(page)).match(/^Paddle, 2 of 2 on Layer 1, at (\d+), (\d+)$/);
    assert.ok(placed, await spoken(page));
    const [x, y] = [Number(placed[1]), Number(placed[2])];
    assert.equal((await focused(page)).anchor, 'frame-canvas');
    await screenshot(page, 'keyboard-second-copy');

    // Arrows move it by a pixel, with Shift by a grid square.
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Shift+ArrowDown');
    await eventually(() => spoken(page), `Paddle, 2 of 2 on Layer 1, at ${x + 1}, ${y + 16}`);

    // Enter goes to its properties; Shift+Tab comes back to the canvas.
    await page.keyboard.press('Enter');
    const inPanel = await page.evaluate(() => document.activeElement?.closest('[data-anchor="properties-panel"]') !== null);
    assert.equal(inPanel, true);
    await page.keyboard.press('Shift+Tab');
    assert.equal((await focused(page)).anchor, 'frame-canvas');

    // Both moves were one step, and undo takes it back.
    await page.keyboard.press('Control+KeyZ');
    await eventually(() => spoken(page), `Paddle, 2 of 2 on Layer 1, at ${x}, ${y}`);

    // Past the layer's last object, Tab leaves the canvas.
    await page.keyboard.press('Tab');
    assert.notEqual((await focused(page)).anchor, 'frame-canvas');

    // The layers panel lists the layer's objects as buttons that choose them.
    await pressUntil(page, 'Shift+Tab', (now) => now.anchor === 'layer-expander', { most: 60 });
    await page.keyboard.press('Enter');
    await pressUntil(page, 'Tab', (now) => now.anchor === 'layer-object');
    await page.keyboard.press('Enter');
    assert.match(await spoken(page), /^Paddle, 1 of 2 on Layer 1, at /);
  });
});
