// The Level tab in headless Chromium on levels of 1,000 and 5,000 bricks:
// the rubber band that selects them all (from the release to the end of the
// frame that shows the selection, and each of its moves), each pointer move
// of a drag of the whole selection, and Undo and Redo of that drag (Ctrl+Z
// and Ctrl+Shift+Z). Every figure is timed inside the page, from the input
// event to the end of the next display frame (a task posted from that
// frame's requestAnimationFrame runs after its drawing).
// Usage: node bench/level_drag_speed.mjs   (after `make build`)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { toolPath } from '../tools/testing/build_outputs.mjs';
import { anchor, levelToPage, openEditor } from '../editor/views/tests/editor_browser.mjs';

const step = { x: 48, y: 19 }, margin = 100;
const sizes = [{ columns: 40, rows: 25 }, { columns: 100, rows: 50 }];
const goals = { move: 16, marquee: 50, undo: 50 };

// The sample with the bricks, its level holding only a grid of bricks with
// empty space around them.
function brickGame(columns, rows) {
  const game = JSON.parse(spawnSync(toolPath, ['sample', 'zozerovove'], { encoding: 'utf8' }).stdout);
  const level = game.frames[0];
  level.width = columns * step.x + 2 * margin;
  level.height = rows * step.y + 2 * margin;
  level.instances = [];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < columns; c++) {
      level.instances.push({ id: `brick-${r}-${c}`, typeId: 'obj-brick', x: margin + c * step.x, y: margin + r * step.y });
    }
  }
  return JSON.stringify(game);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;
const figure = (values, goal) =>
  `median ${ms(median(values))} (goal ${goal} ms; ${values.length} times, ${ms(Math.min(...values))}–${ms(Math.max(...values))})`;

let page;
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-drag-speed-'));

// A fresh page for each level, the game opened through the Open button.
async function editorWith(file, name) {
  const editor = await openEditor({ ready: false, width: 1600, height: 1000 });
  const { page } = editor;
  await page.addInitScript(() => {
    delete window.showOpenFilePicker;
    // The events timed: each one's time from its dispatch to the end of the next frame.
    window.timed = new Set();
    window.timings = [];
    const time = (event) => {
      if (!window.timed.has(event.type) || ['Control', 'Shift', 'Alt', 'Meta'].includes(event.key)) return;
      const start = performance.now();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => window.timings.push({ type: event.type, spent: performance.now() - start });
        channel.port2.postMessage(0);
      });
    };
    for (const type of ['pointermove', 'pointerup', 'keydown']) window.addEventListener(type, time, true);
  });
  await page.reload();
  await page.locator('.dialog-header h1').waitFor();
  await page.keyboard.press('Escape');
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
  await chooser.setFiles(file);
  await page.waitForFunction((title) => document.title === `${title} — Marzipod`, name);
  await page.waitForTimeout(500);  // the pictures decode
  return editor;
}

// Which events of the page being measured are timed from now on.
const timing = (types) => page.evaluate((list) => { window.timed = new Set(list); window.timings = []; }, types);
// Waits until `count` timed events have their frame, and gives their times.
const timings = async (count) => {
  await page.waitForFunction((n) => window.timings.length >= n, count);
  const found = await page.evaluate(() => window.timings);
  await timing([]);
  return found;
};
const spentOn = (list, type) => list.filter((t) => t.type === type).map((t) => t.spent);

for (const { columns, rows } of sizes) {
  const count = columns * rows;
  const name = `Bricks ${count}`;
  const file = path.join(folder, `${name}.marzipod`);
  fs.writeFileSync(file, brickGame(columns, rows));
  const editor = await editorWith(file, name);
  page = editor.page;

  const canvas = await anchor(page, 'frame-canvas').boundingBox();
  const zoom = Number.parseInt(await anchor(page, 'zoom-label').textContent(), 10) / 100;
  const at = await levelToPage(page);
  console.log(`== ${count} bricks, level ${columns * step.x + 2 * margin} x ${rows * step.y + 2 * margin} ` +
    `at ${zoom * 100}% on a canvas of ${canvas.width} x ${canvas.height}`);

  // The rubber band over every brick, five times.
  const marquees = [], marqueeMoves = [];
  for (let run = 0; run < 5; run++) {
    const from = at(margin / 2, margin / 2), to = at(columns * step.x + margin * 1.5, rows * step.y + margin * 1.5);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await timing(['pointermove', 'pointerup']);
    const moves = 10;
    for (let i = 1; i <= moves; i++) {
      await page.mouse.move(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
      await page.waitForFunction((n) => window.timings.length >= n, i);
    }
    await page.mouse.up();
    const found = await timings(moves + 1);
    marqueeMoves.push(...spentOn(found, 'pointermove'));
    marquees.push(...spentOn(found, 'pointerup'));
  }
  console.log(`rubber band selecting ${count}: release ${figure(marquees, goals.marquee)}; ` +
    `its moves median ${ms(median(marqueeMoves))}`);

  // A drag of the whole selection from a brick in the middle.
  const brick = at(margin + Math.floor(columns / 2) * step.x + 10, margin + Math.floor(rows / 2) * step.y + 5);
  await page.mouse.move(brick.x, brick.y);
  await page.mouse.down();
  await timing(['pointermove', 'pointerup']);
  const moves = 40;
  for (let i = 1; i <= moves; i++) {
    await page.mouse.move(brick.x + i * 3, brick.y + (i % 10) * 2);
    await page.waitForFunction((n) => window.timings.length >= n, i);
  }
  await page.mouse.up();
  const dragged = await timings(moves + 1);
  const undoTitle = await anchor(page, 'undo').getAttribute('title');
  console.log(`one pointer move dragging ${count}: ${figure(spentOn(dragged, 'pointermove'), goals.move)}; ` +
    `the release ${ms(spentOn(dragged, 'pointerup')[0])}; then the Undo button says "${undoTitle}"`);

  // Undo and Redo of the drag, in turn.
  await anchor(page, 'frame-canvas').focus();
  const undos = [], redos = [];
  for (let run = 0; run < 5; run++) {
    await timing(['keydown']);
    await page.keyboard.press('Control+z');
    undos.push(...spentOn(await timings(1), 'keydown'));
    await timing(['keydown']);
    await page.keyboard.press('Control+Shift+z');
    redos.push(...spentOn(await timings(1), 'keydown'));
  }
  console.log(`undo of the drag of ${count}: ${figure(undos, goals.undo)}; redo median ${ms(median(redos))}`);
  await editor.close();
}

fs.rmSync(folder, { recursive: true, force: true });
