// The Events tab in headless Chromium on a level of 500 events and 40 object
// columns: the first drawing of the grid after choosing the tab, one cell
// changed by an action added from its menu, and scrolling the sheet from top
// to bottom and sideways in a large and a small window (frames a second and
// the slowest frame).
// Usage: node bench/event_grid_speed.mjs   (after `make build`)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { toolPath } from '../tools/testing/build_outputs.mjs';
import { anchor, openEditor } from '../editor/views/tests/editor_browser.mjs';

const eventCount = 500, objectCount = 40, runs = 5;

// Zozerovove with 40 copies of its ball, each placed once, and 500 events
// like its brick rule, each about two of them.
function bigSheet() {
  const game = JSON.parse(spawnSync(toolPath, ['sample', 'zozerovove'], { encoding: 'utf8' }).stdout);
  const ball = game.objectTypes['obj-ball'];
  const level = game.frames[0];
  const template = level.events.find((row) => row.conditions?.[0]?.def === 'active.collidesWith' &&
    row.conditions[0].params.other?.typeId === 'obj-brick');
  const objects = Array.from({ length: objectCount }, (_, n) => `b${n}`);
  game.objectTypes = Object.fromEntries(objects.map((id, n) => [id, { ...structuredClone(ball), id, name: `Ball ${n + 1}` }]));
  level.instances = objects.map((id, n) => ({ ...structuredClone(level.instances[0]), id: `i-${id}`, typeId: id, x: 20 + n * 10 }));
  const rename = (text, a, b) => text.replaceAll('"obj-ball"', `"${a}"`).replaceAll('"obj-brick"', `"${b}"`);
  level.events = Array.from({ length: eventCount }, (_, n) => {
    const text = rename(JSON.stringify(template), objects[n % objectCount], objects[(n * 7 + 1) % objectCount]);
    return JSON.parse(text.replaceAll(/"(ev|cond|act)-[^"]*"/g, (id) => `${id.slice(0, -1)}-${n}"`).replace(/"id":"[^"]*"/, `"id":"row-${n}"`));
  });
  game.name = 'Sheet';
  return JSON.stringify(game);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-events-speed-'));
const file = path.join(folder, 'Sheet.marzipod');
fs.writeFileSync(file, bigSheet());

const editor = await openEditor({ ready: false, width: 1280, height: 800 });
const { page } = editor;
await page.addInitScript(() => { delete window.showOpenFilePicker; });
await page.reload();
await page.locator('.dialog-header h1').waitFor();
await page.keyboard.press('Escape');
const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
await chooser.setFiles(file);
await page.waitForFunction(() => document.title === 'Sheet — Marzipod');
await page.waitForTimeout(300);

// Choosing the tab until the first rows are on screen, after the frame that draws them.
async function showTab() {
  return page.evaluate(() => new Promise((done) => {
    const start = performance.now();
    document.querySelector('[data-anchor="tab-events"]').click();
    const check = () => {
      if (document.querySelector('.event-row')) requestAnimationFrame(() => done(performance.now() - start));
      else requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
  }));
}
const firsts = [];
for (let run = 0; run < runs; run++) {
  await anchor(page, 'tab-frame').click();
  await page.waitForTimeout(200);
  firsts.push(await showTab());
  await page.waitForTimeout(200);
}
const columns = await page.locator('.column-head').count();
const drawn = await page.locator('.grid-row.event-row').count();
console.log(`Events grid of ${eventCount} events and ${columns} columns (${drawn} rows drawn), goal 100 ms: ` +
  `median ${median(firsts).toFixed(1)} ms of ${runs}`);

// One cell: an action added from the first row's menu, until the cell shows it.
const changes = [];
for (let run = 0; run < runs; run++) {
  const cell = page.locator('.event-row').first().locator('[data-anchor="cell-obj:b1"]');
  await cell.click();
  await anchor(page, 'act-active.stop').waitFor();
  changes.push(await page.evaluate(() => new Promise((done) => {
    const target = document.querySelector('.event-row [data-anchor="cell-obj:b1"]');
    const before = target.textContent;
    const start = performance.now();
    document.querySelector('[data-anchor="act-active.stop"]').click();
    const check = () => {
      const now = document.querySelector('.event-row [data-anchor="cell-obj:b1"]');
      if (now.textContent !== before) done(performance.now() - start);
      else requestAnimationFrame(check);
    };
    check();
  })));
}
console.log(`one cell changed and drawn again, goal 16 ms: median ${median(changes).toFixed(1)} ms of ${runs}`);

// Scrolling the sheet from one end to the other, 60 px a frame: down, and
// sideways through the object columns (the first column stays in place).
async function scrollFrames(axis) {
  return page.evaluate((down) => new Promise((done) => {
    const box = document.querySelector('[data-anchor="event-grid"]');
    box.scrollTop = 0;
    box.scrollLeft = 0;
    const gaps = [];
    let last = performance.now();
    const start = last;
    const step = () => {
      const now = performance.now();
      gaps.push(now - last);
      last = now;
      const end = down ? box.scrollTop + box.clientHeight >= box.scrollHeight - 1
        : box.scrollLeft + box.clientWidth >= box.scrollWidth - 1;
      if (end || gaps.length > 2000) {
        done({ frames: gaps.length, ms: now - start, worst: Math.max(...gaps.slice(1)) });
        return;
      }
      if (down) box.scrollTop += 60;
      else box.scrollLeft += 60;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  }), axis === 'down');
}
for (const size of [{ width: 1280, height: 800 }, { width: 960, height: 600 }]) {
  await page.setViewportSize(size);
  await page.waitForTimeout(200);
  for (const axis of ['down', 'sideways']) {
    const scrolled = await scrollFrames(axis);
    console.log(`scrolling the sheet ${axis} at ${size.width} × ${size.height}, goal 60 frames a second: ` +
      `${(scrolled.frames * 1000 / scrolled.ms).toFixed(0)} frames a second over ${scrolled.frames} frames, ` +
      `slowest ${scrolled.worst.toFixed(1)} ms`);
  }
}

await editor.close();
fs.rmSync(folder, { recursive: true, force: true });
