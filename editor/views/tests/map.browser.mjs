// The map editor of a 3D level in a browser: a new 3D level in Advanced
// mode, a stroke of blocks that one ⌘Z takes back, a door, the player placed
// and turned, the level played and walked in, the 3D sample's map changed
// the same way, and screenshots in both colour schemes at two widths.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { anchor, eventually, openEditor, screenshot } from './editor_browser.mjs';

const undoTitle = (page) => anchor(page, 'undo').getAttribute('title');

async function openWith3dLevel(options) {
  const editor = await openEditor(options);
  const { page } = editor;
  await page.locator('.dialog [data-anchor="mode-advanced"]').click();
  await page.keyboard.press('Escape');
  await anchor(page, 'add-3d-frame').click();
  await anchor(page, 'map-canvas').waitFor();
  return editor;
}

// Where a square's centre is on the page: the map is fitted, so its zoom is
// the label's and it is centred, never nearer than 20 pixels to the corner.
async function squareToPage(page, cols = 16, rows = 16) {
  const box = await anchor(page, 'map-canvas').boundingBox();
  const zoom = Number.parseInt(await anchor(page, 'zoom-label').textContent(), 10) / 100;
  const panX = Math.max(20, Math.round((box.width - cols * 64 * zoom) / 2));
  const panY = Math.max(20, Math.round((box.height - rows * 64 * zoom) / 2));
  return (col, row) => ({ x: box.x + panX + (col * 64 + 32) * zoom, y: box.y + panY + (row * 64 + 32) * zoom });
}

// The colour of the map's canvas at a page position.
async function colourAt(page, at) {
  return page.evaluate(({ x, y }) => {
    const canvas = document.querySelector('[data-anchor="map-canvas"]');
    const box = canvas.getBoundingClientRect();
    const [r, g, b] = canvas.getContext('2d').getImageData(Math.round(x - box.left), Math.round(y - box.top), 1, 1).data;
    return `rgb(${r},${g},${b})`;
  }, at);
}

const floor = 'rgb(95,87,79)';  // #5f574f

describe('the map editor', () => {
  let editor, page;
  before(async () => {
    editor = await openWith3dLevel();
    page = editor.page;
  });
  after(() => editor?.close());

  test('a stroke paints every square it crosses and one ⌘Z takes it back', async () => {
    assert.equal(await anchor(page, 'map-caption').textContent(), '3D Level 1 · 16×16 blocks');
    assert.equal(await anchor(page, 'map-tool-pencil').getAttribute('title'), 'Paint blocks (B)');
    assert.equal(await anchor(page, 'zoom-fit').getAttribute('title'), 'Show the whole map (⌘0)');
    const square = await squareToPage(page);
    assert.equal(await colourAt(page, square(3, 4)), floor);
    // A quick stroke: two moves across eight squares.
    await page.mouse.move(square(3, 4).x, square(3, 4).y);
    await page.mouse.down();
    await page.mouse.move(square(7, 4).x, square(7, 4).y);
    await page.mouse.move(square(10, 4).x, square(10, 4).y);
    await page.mouse.up();
    await eventually(() => undoTitle(page), 'Undo Paint blocks (⌘Z)');
    for (let col = 3; col <= 10; col += 1) {
      await eventually(() => colourAt(page, square(col, 4)).then((colour) => colour !== floor), true);
    }
    await page.keyboard.press('ControlOrMeta+KeyZ');
    await eventually(() => undoTitle(page), 'Undo Add 3D level (⌘Z)');
    for (let col = 3; col <= 10; col += 1) await eventually(() => colourAt(page, square(col, 4)), floor);

    // Right-click rubs out, with no menu of the browser's own.
    await page.mouse.click(square(0, 8).x, square(0, 8).y, { button: 'right' });
    await eventually(() => undoTitle(page), 'Undo Rub out blocks (⌘Z)');
    await eventually(() => colourAt(page, square(0, 8)), floor);
  });

  test('the block becomes a locked door, and the player is placed and turned', async () => {
    await anchor(page, 'block-door').check();
    await eventually(() => anchor(page, 'block-hint').textContent(),
      'Every square of this block is now a door. Face one and press Space to open it.');
    await anchor(page, 'block-locked').check();
    await eventually(() => anchor(page, 'block-hint').textContent(), 'Only opens with an event: "Open the door in front".');
    await eventually(() => undoTitle(page), 'Undo Lock door (⌘Z)');
    await anchor(page, 'block-door').uncheck();
    await eventually(() => anchor(page, 'block-locked').count(), 0);

    // "+ Add a block…" opens the library on its 3D walls; the chosen wall becomes the brush.
    await anchor(page, 'add-wall').click();
    await eventually(() => anchor(page, 'library-tab-wall').getAttribute('aria-selected'), 'true');
    await anchor(page, 'lib-wall:brick').click();
    await eventually(() => page.getByRole('button', { name: 'Paint with Red Brick' }).getAttribute('aria-pressed'), 'true');
    await eventually(() => anchor(page, 'map-tool-pencil').getAttribute('aria-checked'), 'true');

    await page.keyboard.press('KeyV');
    await eventually(() => anchor(page, 'map-tool-objects').getAttribute('aria-checked'), 'true');
    await page.getByRole('button', { name: 'Place Player' }).click();
    const square = await squareToPage(page);
    await page.mouse.click(square(7, 7).x, square(7, 7).y);
    await eventually(() => undoTitle(page), 'Undo Place object (⌘Z)');
    await page.keyboard.press('KeyR');
    await eventually(() => undoTitle(page), 'Undo Turn (⌘Z)');
    await screenshot(page, 'map-light-1280');
  });

  test('the level plays and the player walks', async () => {
    await anchor(page, 'run-frame').click();
    await page.waitForFunction(() => (window.__marzipodPlay?.frames ?? 0) > 10);
    const report = () => page.evaluate(() => JSON.parse(window.__marzipodPlay.play.report()));
    const walker = async () => (await report()).instances.find((inst) => inst.name === 'Player');
    const start = await walker();
    await page.keyboard.down('ArrowUp');
    await page.waitForTimeout(400);
    await page.keyboard.up('ArrowUp');
    const walked = await walker();
    assert.ok(Math.hypot(walked.x - start.x, walked.y - start.y) > 10, 'the player walked');
    await screenshot(page, 'map-play');
    await page.keyboard.press('Escape');
    await anchor(page, 'play-overlay').waitFor({ state: 'detached' });
    assert.deepEqual(editor.errors, []);
  });
});

test('the 3D sample\'s map in the dark at a narrower window', async () => {
  const dark = await openEditor({ colorScheme: 'dark', width: 1100, height: 760 });
  const { page } = dark;
  try {
    await page.locator('.dialog [data-anchor="mode-advanced"]').click();
    await page.keyboard.press('Escape');
    await anchor(page, 'samples').click();
    await anchor(page, 'sample-maze3d').click();
    await anchor(page, 'sample-maze3d').waitFor({ state: 'detached' });
    await eventually(async () => /· 20×15 blocks$/.test(await anchor(page, 'map-caption').textContent()), true);
    await page.keyboard.press('KeyU');
    await anchor(page, 'map-filled').waitFor();
    const square = await squareToPage(page, 20, 15);
    await page.mouse.click(square(3, 0).x, square(3, 0).y, { button: 'right' });
    await eventually(() => undoTitle(page), 'Undo Rub out blocks (⌘Z)');
    await screenshot(page, 'map-sample-dark-1100');
    assert.deepEqual(dark.errors, []);
  } finally {
    await dark.close();
  }
});
