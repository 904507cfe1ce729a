// The properties panel in a browser: a number field that keeps what was a
// number, a background scene chosen and dropped again, the player's own
// picture (readable and damaged), and a sprite's Speed slider dragged as one
// undo step; the game saved after passes the command-line tool's check.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import zlib from 'node:zlib';

import { toolPath } from '../../../tools/testing/build_outputs.mjs';
import { anchor, eventually, levelToPage, openEditor, savedGame, screenshot } from './editor_browser.mjs';

const dialogTitle = (page) => page.locator('.dialog-header h1');
const undoTitle = (page) => anchor(page, 'undo').getAttribute('title');
const property = (page, id) => page.locator(`[data-property="${id}"]`);
// A PNG file of RGBA rows, as small as the format allows.
function png(width, height, rgba) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([length, body, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = [];
  for (let y = 0; y < height; y++) rows.push(Buffer.from([0]), Buffer.from(rgba.slice(y * width * 4, (y + 1) * width * 4)));
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0))]);
}
// Two pixels: red and blue.
const smallPng = png(2, 1, [255, 0, 0, 255, 0, 0, 255, 255]);

const breakout = JSON.parse(spawnSync(toolPath, ['sample', 'zozerovove'], { encoding: 'utf8' }).stdout);
const ball = breakout.frames[0].instances.find((instance) => instance.typeId === 'obj-ball');

// Without the browser's save picker, which a test cannot answer, a save is a download.
async function savedWithoutPicker(page, folder) {
  await page.evaluate(() => {
    window.showSaveFilePicker = undefined;
    document.activeElement?.blur();
  });
  return savedGame(page, folder);
}

describe('the properties panel', () => {
  let editor, page, folder;
  before(async () => {
    folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-properties-'));
    editor = await openEditor();
    page = editor.page;
    await dialogTitle(page).waitFor();
    await page.keyboard.press('Escape');
    await anchor(page, 'samples').click();
    await anchor(page, 'sample-zozerovove').click();
    await page.waitForFunction(() => document.title === 'Zozerovove — Marzipod');
  });
  after(async () => {
    await editor?.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  test('a number field keeps the number typed and shows it on leaving', async () => {
    const lives = property(page, 'game.lives');
    await lives.click();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('12a');
    await page.keyboard.press('Tab');
    assert.equal(await lives.inputValue(), '12');
    assert.equal(await undoTitle(page), 'Undo Starting lives (⌘Z)');
    await anchor(page, 'undo').click();
    await eventually(() => lives.inputValue(), '3');
  });

  test('a background scene chosen and then dropped leaves no picture behind', async () => {
    const before = (await savedWithoutPicker(page, folder)).game;
    const scene = page.locator('[data-anchor^="background-"][aria-label]').nth(1);
    await scene.click();
    assert.equal(await scene.getAttribute('aria-pressed'), 'true');
    assert.equal(await undoTitle(page), 'Undo Background picture (⌘Z)');
    await anchor(page, 'background-none').click();
    assert.equal(await undoTitle(page), 'Undo No background picture (⌘Z)');
    const after = (await savedWithoutPicker(page, folder)).game;
    assert.deepEqual(Object.keys(after.assets.images), Object.keys(before.assets.images));
    assert.equal(after.frames[0].background, undefined);
  });

  test('my own picture becomes the background; a damaged file is refused', async () => {
    const file = anchor(page, 'background-file');
    await file.setInputFiles({ name: 'Two Dots.png', mimeType: 'image/png', buffer: smallPng });
    await eventually(() => undoTitle(page), 'Undo Background picture (⌘Z)');
    const { game, file: saved } = await savedWithoutPicker(page, folder);
    const picture = game.assets.images[game.frames[0].background.imageId];
    assert.deepEqual([picture.name, picture.width, picture.height], ['Two Dots', 2, 1]);
    const check = spawnSync(toolPath, ['check', saved], { encoding: 'utf8' });
    assert.equal(check.status, 0, check.stdout + check.stderr);

    await file.setInputFiles({ name: 'broken.png', mimeType: 'image/png', buffer: Buffer.from('not a picture') });
    await eventually(() => anchor(page, 'toast').textContent(), 'That picture could not be read.');
    assert.equal(await undoTitle(page), 'Undo Background picture (⌘Z)');
  });

  test('dragging a sprite\'s Speed slider is one undo step, and undo shows the value again', async () => {
    const toPage = await levelToPage(page);
    const at = toPage(ball.x, ball.y);
    await page.mouse.click(at.x, at.y);
    await anchor(page, 'prop-movement').waitFor();
    const slider = property(page, 'ball.speed');
    const speed = slider.locator('xpath=following-sibling::output');
    const before = await speed.textContent();
    await slider.scrollIntoViewIfNeeded();
    const box = await slider.boundingBox();
    await page.mouse.move(box.x + box.width * 0.2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * 0.9, box.y + box.height / 2, { steps: 6 });
    await page.mouse.up();
    assert.notEqual(await speed.textContent(), before);
    assert.equal(await undoTitle(page), 'Undo Change movement of Ball (⌘Z)');
    await anchor(page, 'undo').click();
    await eventually(() => speed.textContent(), before);
    assert.equal(await undoTitle(page), 'Undo Background picture (⌘Z)');

    for (const [scheme, width] of [['light', 1280], ['dark', 1100]]) {
      await page.emulateMedia({ colorScheme: scheme });
      await page.setViewportSize({ width, height: 800 });
      await screenshot(page, `properties-sprite-${scheme}-${width}`);
    }
    const outside = toPage(-8, -8);
    await page.mouse.click(outside.x, outside.y);
    await anchor(page, 'game-settings').waitFor();
    await screenshot(page, 'properties-level-dark-1100');
  });
});
