// The Level tab in headless Chromium on a level of 2,000 objects (a sample
// with 40 columns of 50 bricks, whose bricks flicker between two pictures):
// the time of one redraw of the whole level (the editor drawing into its
// command buffer and the page replaying it), here the pictures Animate shows
// 12 times a second; of a redraw where only the view moved (the level's
// surface is shown again); and how many frames a second the page keeps while
// 200 of the bricks are dragged. Each display frame's work is timed by
// wrapping the page's requestAnimationFrame; the frames themselves by a loop
// of the bench's own.
// Usage: node bench/level_view_speed.mjs   (after `make build`)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { toolPath } from '../tools/testing/build_outputs.mjs';
import { anchor, openEditor } from '../editor/views/tests/editor_browser.mjs';

const columns = 40, rows = 50, step = { x: 48, y: 19 };

function crowdedGame() {
  const game = JSON.parse(spawnSync(toolPath, ['sample', 'zozerovove'], { encoding: 'utf8' }).stdout);
  const level = game.frames[0];
  level.width = columns * step.x;
  level.height = rows * step.y + 10;
  const others = level.instances.filter((instance) => instance.typeId !== 'obj-brick');
  level.instances = [];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < columns; c++) {
      level.instances.push({ id: `brick-${r}-${c}`, typeId: 'obj-brick', x: c * step.x + 24, y: r * step.y + 8 });
    }
  }
  level.instances.push(...others.filter((instance) => instance.typeId !== 'obj-youwin'));
  const brick = game.objectTypes['obj-brick'].animations.stopped.directions['0'].frames;
  brick.push({ ...brick[0] });
  return JSON.stringify(game);
}

const sorted = (values) => [...values].sort((a, b) => a - b);
const percentile = (values, p) => sorted(values)[Math.min(values.length - 1, Math.floor(values.length * p))];
const ms = (value) => `${value.toFixed(2)} ms`;

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-level-speed-'));
const file = path.join(folder, 'Crowd.marzipod');
fs.writeFileSync(file, crowdedGame());

const editor = await openEditor({ ready: false, width: 1600, height: 1000 });
const { page } = editor;
await page.addInitScript(() => {
  delete window.showOpenFilePicker;
  const original = window.requestAnimationFrame.bind(window);
  window.frameWork = [];
  window.frameTimes = [];
  window.requestAnimationFrame = (callback) => original((time) => {
    const start = performance.now();
    callback(time);
    window.frameWork.push(performance.now() - start);
  });
  const tick = (time) => {
    window.frameTimes.push(time);
    original(tick);
  };
  original(tick);
});
await page.reload();
await page.locator('.dialog-header h1').waitFor();
await page.keyboard.press('Escape');
const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
await chooser.setFiles(file);
await page.waitForFunction(() => document.title === 'Crowd — Marzipod');
await page.waitForTimeout(500);  // the pictures decode

// The work of the frames that drew something, from now on.
const startTiming = () => page.evaluate(() => { window.frameWork = []; window.frameTimes = []; });
const frameWork = () => page.evaluate(() => window.frameWork.filter((spent) => spent > 0.1));
const frameTimes = () => page.evaluate(() => window.frameTimes);

const canvas = await anchor(page, 'frame-canvas').boundingBox();
const zoom = Number.parseInt(await anchor(page, 'zoom-label').textContent(), 10) / 100;
const centre = { x: canvas.x + canvas.width / 2, y: canvas.y + canvas.height / 2 };
await page.mouse.move(centre.x, centre.y);
const [x0, y0] = (await anchor(page, 'pointer-readout').textContent()).split(', ').map(Number);
const at = (x, y) => ({ x: centre.x + (x - x0 - 0.5) * zoom, y: centre.y + (y - y0 - 0.5) * zoom });
console.log(`level ${columns * step.x} x ${rows * step.y + 10} with ${columns * rows} bricks, canvas ${canvas.width} x ${canvas.height} at ${zoom * 100}%`);

// Redraws of the whole level: Animate shows the next pictures 12 times a second.
await anchor(page, 'animate').check();
await startTiming();
await page.waitForTimeout(4000);
const redraws = await frameWork();
await anchor(page, 'animate').uncheck();
console.log(`one redraw of 2,000 objects (buffer and replay), goal 8 ms: median ${ms(percentile(redraws, 0.5))}, ` +
  `95th percentile ${ms(percentile(redraws, 0.95))} (${redraws.length} redraws)`);

// Redraws where only the view moved: the wheel pans the level by a pixel, back and forth.
await page.mouse.move(centre.x, centre.y);
await page.waitForTimeout(200);
await startTiming();
for (let i = 0; i < 60; i++) {
  await page.mouse.wheel(0, i % 2 === 0 ? 1 : -1);
  await page.waitForTimeout(20);
}
const moved = await frameWork();
console.log(`a redraw that pans the level: median ${ms(percentile(moved, 0.5))}, ` +
  `95th percentile ${ms(percentile(moved, 0.95))} (${moved.length} redraws)`);

// 200 bricks: a marquee over the top five rows, then a drag.
const from = at(-10, -10), to = at(columns * step.x - 2, 5 * step.y - 2);
await page.mouse.move(from.x, from.y);
await page.mouse.down();
await page.mouse.move(to.x, to.y, { steps: 4 });
await page.mouse.up();
const brick = at(24, 8);
await page.mouse.move(brick.x, brick.y);
await page.mouse.down();
await startTiming();
const moves = 180;
const started = Date.now();
for (let i = 1; i <= moves; i++) await page.mouse.move(brick.x + i * 2, brick.y + (i % 40));
await page.mouse.up();
const seconds = (Date.now() - started) / 1000;
const drawn = await frameWork();
const times = await frameTimes();
const gaps = times.slice(1).map((time, i) => time - times[i]);
console.log(`dragging 200 of them (${moves} pointer moves in ${seconds.toFixed(2)} s): ` +
  `${(1000 * (times.length - 1) / (times.at(-1) - times[0])).toFixed(1)} frames a second, ` +
  `frame gap median ${ms(percentile(gaps, 0.5))}, 95th percentile ${ms(percentile(gaps, 0.95))}; ` +
  `work per drawn frame median ${ms(percentile(drawn, 0.5))}, 95th percentile ${ms(percentile(drawn, 0.95))}`);
const undo = await anchor(page, 'undo').getAttribute('title');
console.log(`after the drag: ${undo}`);

await editor.close();
fs.rmSync(folder, { recursive: true, force: true });
