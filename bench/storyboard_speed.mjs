// The Game tab in headless Chromium on a game of 50 levels (Zozerovove's
// level, 50 times): the time from choosing the tab until its cards show with
// the pictures of those on screen, and how many card pictures an edit in one
// level draws again (each card's canvas is cleared once per drawing, which an
// init script counts).
// Usage: node bench/storyboard_speed.mjs   (after `make build`)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { toolPath } from '../tools/testing/build_outputs.mjs';
import { anchor, openEditor } from '../editor/views/tests/editor_browser.mjs';

const levels = 50, runs = 5;

function bigGame() {
  const game = JSON.parse(spawnSync(toolPath, ['sample', 'zozerovove'], { encoding: 'utf8' }).stdout);
  const [first] = game.frames;
  game.frames = Array.from({ length: levels }, (_, n) => ({
    ...structuredClone(first), id: `level-${n}`, name: `Level ${n + 1}`,
    instances: first.instances.map((instance) => ({ ...instance, id: `${instance.id}-${n}` })),
  }));
  return JSON.stringify(game);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-storyboard-speed-'));
const file = path.join(folder, 'Fifty.marzipod');
fs.writeFileSync(file, bigGame());

const editor = await openEditor({ ready: false, width: 1280, height: 800 });
const { page } = editor;
await page.addInitScript(() => {
  delete window.showOpenFilePicker;
  window.cardDrawings = 0;
  const clear = CanvasRenderingContext2D.prototype.clearRect;
  CanvasRenderingContext2D.prototype.clearRect = function clearRect(...args) {
    if (this.canvas.dataset.frameId) window.cardDrawings += 1;
    return clear.apply(this, args);
  };
});
await page.reload();
await page.locator('.dialog-header h1').waitFor();
await page.keyboard.press('Escape');
const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
await chooser.setFiles(file);
await page.waitForFunction(() => document.title === 'Fifty — Marzipod');
await page.waitForTimeout(300);

// Choosing the Game tab until its cards show and the pictures on screen are drawn.
async function showTab() {
  return page.evaluate(() => new Promise((done) => {
    const start = performance.now();
    const before = window.cardDrawings;
    document.querySelector('[data-anchor="tab-storyboard"]').click();
    const check = () => {
      const cards = document.querySelectorAll('.level-card').length;
      const onScreen = [...document.querySelectorAll('.level-card canvas')].filter((canvas) => {
        const box = canvas.getBoundingClientRect();
        return box.bottom > 0 && box.top < window.innerHeight;
      }).length;
      // The first time, every card on screen draws; later, the canvases are kept.
      if (cards > 0 && (window.cardDrawings - before >= onScreen || window.cardDrawingsSeen)) {
        window.cardDrawingsSeen = true;
        done({ ms: performance.now() - start, cards, onScreen });
      } else requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
  }));
}

const times = [];
let shown;
for (let run = 0; run < runs; run++) {
  await anchor(page, 'tab-frame').click();
  await page.waitForTimeout(200);
  shown = await showTab();
  times.push(shown.ms);
  await page.waitForTimeout(200);
}
console.log(`Game tab of ${shown.cards} levels (${shown.onScreen} cards on screen), goal 300 ms: first ${times[0].toFixed(0)} ms, ` +
  `again ${median(times.slice(1)).toFixed(0)} ms (median of ${runs - 1})`);

// An edit in level 1: its objects nudged in the Level tab, then the Game tab again.
await anchor(page, 'level-card-1').dblclick();
await anchor(page, 'editor-frame').waitFor();
await page.keyboard.press('Control+KeyA');
await page.keyboard.press('ArrowRight');
const before = await page.evaluate(() => window.cardDrawings);
await anchor(page, 'tab-storyboard').click();
await page.waitForTimeout(500);
const redrawn = (await page.evaluate(() => window.cardDrawings)) - before;
console.log(`card pictures drawn again after an edit in one level, goal 1: ${redrawn}`);

await editor.close();
fs.rmSync(folder, { recursive: true, force: true });
