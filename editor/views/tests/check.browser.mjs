// "Check my game" as a user meets it: the toolbar's Check button with its
// badge, the panel's rows in words, "Fix it" as one undo step, "Show me"
// taking the user to the object; and screenshots of both colour schemes.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';

import { anchor, eventually, openEditorWithoutPickers, screenshot } from './editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-check-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

const dot = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9aw==';
const sprite = (id, name, movement) => ({
  id, name, visibleAtStart: true, kind: 'active',
  animations: { stopped: { fps: 8, loop: true, backTo: 0, directions: { 0: { frames: [
    { imageId: `img-${id}`, hotspot: { x: 0, y: 0 }, actionPoint: { x: 0, y: 0 } }] } } } },
  movement, fineCollision: false, destroyIfTooFar: true, altValueNames: [],
});
// A ball that bounces off the paddle, and nothing keeps it on the screen.
const game = {
  version: 1, name: 'Bouncer',
  settings: { width: 640, height: 480, initialLives: 3, controls: {
    up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', fire1: 'Space', fire2: 'ShiftLeft' } },
  objectTypes: {
    ball: sprite('ball', 'Ball', { kind: 'bouncingBall', speed: 50, deceleration: 0, randomizer: 0, angles: 32,
      initialDirections: 64, moveAtStart: true }),
    paddle: sprite('paddle', 'Paddle', { kind: 'eightDirections', speed: 60, acceleration: 100, deceleration: 100,
      directions: 65537 }),
  },
  frames: [{
    id: 'level-1', name: 'Level 1', width: 640, height: 480, backgroundColor: '#000000',
    instances: [{ id: 'i-ball', typeId: 'ball', x: 320, y: 240 }, { id: 'i-paddle', typeId: 'paddle', x: 320, y: 440 }],
    events: [{ id: 'e-1', kind: 'event',
      conditions: [{ id: 'c-1', def: 'active.collidesWith', object: 'ball', negated: false,
        params: { other: { t: 'objectRef', typeId: 'paddle' } } }],
      actions: [{ id: 'a-1', def: 'active.bounce', object: 'ball', params: {} }] }],
  }],
  assets: { images: {
    'img-ball': { id: 'img-ball', name: 'Ball', width: 1, height: 1, png: dot },
    'img-paddle': { id: 'img-paddle', name: 'Paddle', width: 1, height: 1, png: dot },
  }, sounds: {} },
};

const dialogTitle = (page) => page.locator('.dialog-header h1');
const rows = (page) => page.locator('.check-row .check-text');

// Clicks what a user would click, after making sure nothing covers it.
async function click(page, locator) {
  await locator.scrollIntoViewIfNeeded();
  const box = await locator.boundingBox();
  const onTop = await locator.evaluate((node, [x, y]) => node.contains(document.elementFromPoint(x, y)),
    [box.x + box.width / 2, box.y + box.height / 2]);
  assert.ok(onTop, 'something covers what is clicked');
  await locator.click();
}

async function openBouncer(editor) {
  const { page } = editor;
  await dialogTitle(page).waitFor();
  await page.keyboard.press('Escape');
  await dialogTitle(page).waitFor({ state: 'detached' });
  const file = path.join(folder, 'Bouncer.marzipod');
  fs.writeFileSync(file, JSON.stringify(game));
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
  await chooser.setFiles(file);
  await eventually(() => page.title(), 'Bouncer — Marzipod');
}

async function checkFinds(page, texts) {
  await click(page, anchor(page, 'check-game'));
  assert.equal(await dialogTitle(page).textContent(), 'Check my game');
  await page.locator('.check-running').waitFor({ state: 'detached', timeout: 20000 });
  assert.deepEqual(await rows(page).allTextContents(), texts);
}

describe('Check my game', () => {
  test('the badge counts the problem; the panel says it, fixes it in one undo step and shows it', async () => {
    const editor = await openEditorWithoutPickers({ width: 960, height: 600 });
    try {
      const { page } = editor;
      await openBouncer(editor);
      await eventually(() => anchor(page, 'check-badge').textContent(), '1');
      assert.equal(await anchor(page, 'check-game').getAttribute('title'), 'Check my game for problems');

      await checkFinds(page, ['Ball can fly off the screen and never come back.']);
      assert.equal(await page.locator('.check-row b').first().textContent(), 'Ball');
      await click(page, page.locator('.check-row button', { hasText: 'Fix it' }));
      await page.locator('.check-nothing', { hasText: 'No problems found. Press ▶▶ Play game and try it!' }).waitFor();
      assert.equal(await rows(page).count(), 0);
      await page.keyboard.press('Escape');
      await dialogTitle(page).waitFor({ state: 'detached' });
      assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Undo Fix: Ball bounces at the edges (⌘Z)');
      await eventually(() => anchor(page, 'check-badge').count(), 0);

      await page.keyboard.press('Control+KeyZ');
      await checkFinds(page, ['Ball can fly off the screen and never come back.']);
      await click(page, page.locator('.check-row button', { hasText: 'Show me' }));
      await dialogTitle(page).waitFor({ state: 'detached' });
      assert.equal(await anchor(page, 'tab-frame').getAttribute('aria-selected'), 'true');
      assert.deepEqual(editor.errors, []);
    } finally {
      await editor.close();
    }
  });

  for (const [colorScheme, width, height] of [['light', 1280, 820], ['dark', 960, 600]]) {
    test(`looks right in ${colorScheme} at ${width} × ${height}`, async () => {
      const editor = await openEditorWithoutPickers({ colorScheme, width, height });
      try {
        await openBouncer(editor);
        await checkFinds(editor.page, ['Ball can fly off the screen and never come back.']);
        await editor.page.mouse.move(0, 0);
        await screenshot(editor.page, `check-${colorScheme}`);
      } finally {
        await editor.close();
      }
    });
  }
});
