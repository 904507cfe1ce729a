// The Level tab in a browser: dragging, undoing and marquee-selecting the
// objects of a sample, zooming by keys and buttons, a double click on an
// empty spot, the layers panel, Make a grid, and screenshots at three zooms
// in both colour schemes.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';

import { toolPath } from '../../../tools/testing/build_outputs.mjs';
import { anchor, eventually, levelToPage, openEditor, screenshot } from './editor_browser.mjs';

const dialogTitle = (page) => page.locator('.dialog-header h1');
const undoTitle = (page) => anchor(page, 'undo').getAttribute('title');
const zoomLabel = (page) => anchor(page, 'zoom-label').textContent();
const highlighted = async (page, name) => (await anchor(page, name).getAttribute('class')).split(' ').includes('current');

// The sample as the editor opens it, for where its objects lie.
const breakout = JSON.parse(spawnSync(toolPath, ['sample', 'zozerovove'], { encoding: 'utf8' }).stdout);
const paddle = breakout.frames[0].instances.find((instance) => instance.typeId === 'obj-paddle');

// Wide enough that beside the sidebar and the properties panel the canvas is
// 1059 pixels wide, which the zoom numbers below are worked out for.
async function openBreakout(options) {
  const editor = await openEditor({ width: 1501, ...options });
  const { page } = editor;
  await dialogTitle(page).waitFor();
  await page.keyboard.press('Escape');
  await anchor(page, 'samples').click();
  await anchor(page, 'sample-zozerovove').click();
  await page.waitForFunction(() => document.title === 'Zozerovove — Marzipod');
  return editor;
}

async function dragOnCanvas(page, from, to, steps = 8) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps });
  await page.mouse.up();
}

async function clickAt(page, at) {
  await page.mouse.click(at.x, at.y);
}

describe('the Level tab', () => {
  let editor, page;
  before(async () => {
    editor = await openBreakout();
    page = editor.page;
  });
  after(() => editor?.close());

  test('shows the level fitted, with its caption', async () => {
    assert.equal(await anchor(page, 'level-caption').textContent(), 'Level 1 · 640×480');
    await eventually(() => zoomLabel(page), '125%');
    assert.equal(await anchor(page, 'zoom-in').getAttribute('title'), 'Zoom in (⌘+)');
    assert.equal(await anchor(page, 'zoom-fit').getAttribute('title'), 'Show the whole level (⌘0)');
  });

  test('dragging the paddle is one undo step, and undo puts it back', async () => {
    const at = await levelToPage(page);
    const start = at(paddle.x, paddle.y);
    await dragOnCanvas(page, start, { x: start.x + 60, y: start.y });
    await eventually(() => undoTitle(page), 'Undo Move object (⌘Z)');
    await eventually(() => highlighted(page, 'object-Paddle'), true);
    await clickAt(page, start);  // the paddle has left: a click there selects nothing
    await eventually(() => highlighted(page, 'object-Paddle'), false);
    await page.keyboard.press('Control+KeyZ');
    await eventually(() => undoTitle(page), 'Nothing to undo');
    await clickAt(page, start);
    await eventually(() => highlighted(page, 'object-Paddle'), true);
  });

  test('a marquee around the wall selects every brick', async () => {
    const at = await levelToPage(page);
    await dragOnCanvas(page, at(40, 45), at(600, 150));
    await eventually(() => highlighted(page, 'object-Brick'), true);
    await eventually(() => highlighted(page, 'object-Paddle'), false);
    await eventually(() => undoTitle(page), 'Nothing to undo');
  });

  test('keys and buttons zoom', async () => {
    await page.keyboard.press('Control+Equal');
    await eventually(() => zoomLabel(page), '150%');
    await anchor(page, 'zoom-out').click();
    await anchor(page, 'zoom-out').click();
    await eventually(() => zoomLabel(page), '100%');
    await page.keyboard.press('Control+Digit0');
    await eventually(() => zoomLabel(page), '125%');
  });

  test('a double click on an empty spot offers to add an object there', async () => {
    const at = await levelToPage(page);
    const spot = at(600, 400);
    await page.mouse.dblclick(spot.x, spot.y);
    assert.equal(await dialogTitle(page).textContent(), 'Add an object');
    await page.keyboard.press('Escape');
    await dialogTitle(page).waitFor({ state: 'detached' });
  });

  test('layers: add, rename, hide, lock and reorder', async () => {
    await anchor(page, 'add-layer').click();
    const added = anchor(page, 'layer-Layer 2');
    assert.equal(await added.getAttribute('aria-current'), 'true');
    await eventually(() => undoTitle(page), 'Undo Add layer (⌘Z)');

    await added.locator('[data-anchor="layer-name"]').dblclick();
    await anchor(page, 'layer-name-field').fill('  Front ');
    await page.keyboard.press('Enter');
    const front = anchor(page, 'layer-Front');
    await front.waitFor();
    await eventually(() => undoTitle(page), 'Undo Rename layer (⌘Z)');

    const eye = front.locator('[data-anchor="layer-eye"]');
    await eye.click();
    assert.equal(await eye.getAttribute('aria-label'), 'Show Front');
    await eventually(() => undoTitle(page), 'Undo Hide layer (⌘Z)');
    await eye.click();

    // On a locked layer the paddle can't be clicked.
    const back = anchor(page, 'layer-Layer 1');
    await back.locator('[data-anchor="layer-lock"]').click();
    assert.equal(await back.locator('[data-anchor="layer-lock"]').getAttribute('aria-label'), 'Unlock Layer 1');
    const at = await levelToPage(page);
    await clickAt(page, at(paddle.x, paddle.y));
    await eventually(() => highlighted(page, 'object-Paddle'), false);
    await back.locator('[data-anchor="layer-lock"]').click();

    const order = () => page.locator('.layer-list > li').evaluateAll((rows) => rows.map((row) => row.dataset.anchor));
    assert.deepEqual(await order(), ['layer-Front', 'layer-Layer 1']);
    await back.dragTo(front);
    assert.deepEqual(await order(), ['layer-Layer 1', 'layer-Front']);
    await eventually(() => undoTitle(page), 'Undo Reorder layers (⌘Z)');
  });

  test('Make grid 10 × 4 turns one brick into forty in one undo step', async () => {
    await anchor(page, 'object-Brick').click();  // the first brick, with its settings
    const selectAll = page.locator('[data-property="object.selectAll"]');
    assert.equal(await selectAll.textContent(), 'Select all 40');
    await selectAll.click();  // every brick
    const at = await levelToPage(page);
    const first = breakout.frames[0].instances[0];
    await page.keyboard.down('Shift');
    await clickAt(page, at(first.x, first.y));  // all but the first
    await page.keyboard.up('Shift');
    await page.keyboard.press('Delete');
    await eventually(() => undoTitle(page), 'Undo Delete 39 objects (⌘Z)');
    assert.equal(await anchor(page, 'object-Brick').textContent(), 'Brick');

    await clickAt(page, at(first.x, first.y));
    await anchor(page, 'make-grid').click();
    assert.equal(await dialogTitle(page).textContent(), 'Make a grid');
    assert.equal(await anchor(page, 'grid-summary').textContent(), '40 objects, 516 pixels wide.');
    await anchor(page, 'grid-gap').fill('0');
    assert.equal(await anchor(page, 'grid-summary').textContent(), '40 objects, 480 pixels wide.');
    await anchor(page, 'grid-gap').fill('4');
    await anchor(page, 'grid-ok').click();
    await dialogTitle(page).waitFor({ state: 'detached' });
    assert.equal(await anchor(page, 'object-Brick').textContent(), 'Brick×40');
    await eventually(() => highlighted(page, 'object-Brick'), true);
    await eventually(() => undoTitle(page), 'Undo Make grid (⌘Z)');
    await page.keyboard.press('Control+KeyZ');
    assert.equal(await anchor(page, 'object-Brick').textContent(), 'Brick');
  });

  test("a sprite's path is drawn by dragging after its button", async () => {
    const at = await levelToPage(page);
    await clickAt(page, at(paddle.x, paddle.y));
    await eventually(() => highlighted(page, 'object-Paddle'), true);
    // Following a path is a movement of Advanced mode, chosen in the properties panel.
    await anchor(page, 'mode-advanced').click();
    await page.locator('[data-property="move.kind"]').selectOption('path');
    await anchor(page, 'draw-path').click();
    await eventually(() => anchor(page, 'toast').textContent(), 'Now drag in the level to draw the path, starting anywhere.');
    assert.equal(await anchor(page, 'draw-path').textContent(), 'Drag in the level…');
    await dragOnCanvas(page, at(100, 300), at(400, 300), 20);
    await eventually(async () => /^Path drawn with \d+ points\. Press Play to watch it\.$/.test(await anchor(page, 'toast').textContent()), true);
    await eventually(() => undoTitle(page), 'Undo Draw a path (⌘Z)');
    await page.keyboard.press('Control+KeyZ');
    await page.keyboard.press('Control+KeyZ');
    await anchor(page, 'mode-simple').click();
  });

  test('no page errors', () => {
    assert.deepEqual(editor.errors, []);
  });
});

describe('the Level tab on screen', () => {
  for (const colorScheme of ['light', 'dark']) {
    test(`at 100 %, 400 % and fitted, ${colorScheme}`, async () => {
      const { page, errors, close } = await openBreakout({ colorScheme });
      try {
        const at = await levelToPage(page);
        await clickAt(page, at(paddle.x, paddle.y));
        await anchor(page, 'zoom-out').click();
        await eventually(() => zoomLabel(page), '100%');
        await page.waitForTimeout(100);
        await screenshot(page, `level-100-${colorScheme}`);
        for (const zoom of ['125%', '150%', '200%', '250%', '300%', '400%']) {
          await anchor(page, 'zoom-in').click();
          assert.equal(await zoomLabel(page), zoom);
        }
        await page.waitForTimeout(100);
        await screenshot(page, `level-400-${colorScheme}`);
        await anchor(page, 'zoom-fit').click();
        await anchor(page, 'layer-Layer 1').locator('[data-anchor="layer-expander"]').click();
        await page.waitForTimeout(100);
        await screenshot(page, `level-fit-${colorScheme}`);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});
