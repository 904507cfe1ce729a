// Opening a big game in the editor page, in headless Chromium: a game of
// about 20 MB with 270 pictures (90 objects of three pictures each) and four
// levels, the first showing 30 of the objects, opened through the Open
// button's file chooser as a user opens it. Timed inside the page from the
// chooser's change event to the end of the display frame in which the level
// canvas has drawn every picture the first level shows: the first open of a
// freshly loaded page, and later opens of the same game in one page.
// Each generated picture has a size of its own, so a drawn bitmap's size
// says which picture it is.
// Usage: node bench/editor_open_speed.mjs   (after `make build`)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { toolPath } from '../tools/testing/build_outputs.mjs';
import { anchor, openEditor } from '../editor/views/tests/editor_browser.mjs';
import { picturePng } from '../web/tests/page_games.mjs';

const objectCount = 90, picturesPerObject = 3, levelCount = 4, objectsOnFirstLevel = 30, copiesEach = 10;
const goal = 300;

// --- PNG pictures of noise (incompressible, so the file is as big as a game of photos)

let seed = 12345;
const random = () => {
  seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
  return seed >>> 16;
};
const noisePng = (width, height) => picturePng(width, height, () => [random() & 0xff, random() & 0xff, random() & 0xff, 255]);
// Picture i's size: no two alike.
const pictureSize = (i) => ({ width: 102 + (i % 27) * 2, height: 104 + Math.floor(i / 27) * 4 });

// --- The game: a sample with the big objects and levels added

function bigGame() {
  const game = JSON.parse(spawnSync(toolPath, ['sample', 'zozerovove'], { encoding: 'utf8' }).stdout);
  const template = game.objectTypes['obj-brick'];
  for (let o = 0; o < objectCount; o++) {
    const frames = [];
    for (let p = 0; p < picturesPerObject; p++) {
      const index = o * picturesPerObject + p;
      const { width, height } = pictureSize(index);
      const id = `img-big-${index}`;
      game.assets.images[id] = { id, name: `Big ${index}`, width, height,
        png: noisePng(width, height) };
      frames.push({ imageId: id, hotspot: { x: 0, y: 0 }, actionPoint: { x: width, y: 0 } });
    }
    const id = `obj-big-${o}`;
    game.objectTypes[id] = { ...structuredClone(template), id, name: `Big ${o}`,
      animations: { stopped: { fps: 12, loop: true, backTo: 0, directions: { 0: { frames } } } } };
  }
  const first = game.frames[0];
  const placed = (objects, level) => objects.flatMap((o) => Array.from({ length: copiesEach }, (_, c) => ({
    id: `inst-big-${level}-${o}-${c}`, typeId: `obj-big-${o}`, x: (o * 37 + c * 53) % 560, y: (o * 23 + c * 41) % 400 })));
  first.instances.push(...placed([...Array(objectsOnFirstLevel).keys()], 0));
  for (let level = 1; level < levelCount; level++) {
    const objects = [...Array(objectsOnFirstLevel).keys()].map((o) => (o + level * objectsOnFirstLevel) % objectCount);
    game.frames.push({ ...structuredClone(first), id: `frame-big-${level}`, name: `Level ${level + 1}`,
      instances: placed(objects, level), events: [] });
  }
  // The pictures the first level draws: each of its objects' first picture.
  const drawn = [...Array(objectsOnFirstLevel).keys()].map((o) => pictureSize(o * picturesPerObject));
  return { text: JSON.stringify(game, null, 2), drawn };
}

// --- Measuring

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-open-speed-'));
const { text, drawn } = bigGame();
console.log(`game: ${(Buffer.byteLength(text) / 1e6).toFixed(1)} MB, ${objectCount * picturesPerObject} pictures, ` +
  `${levelCount} levels; the first level draws ${drawn.length} of the pictures ` +
  `(${objectsOnFirstLevel * copiesEach} copies)`);

// In the page: the time of the chooser's change event, and of the end of the
// first display frame after it whose drawing had drawn every expected picture
// on the level canvas (or the off-screen surfaces it is drawn from).
function watchOpening(expected) {
  const wanted = new Set(expected.map(({ width, height }) => `${width}x${height}`));
  window.opening = null;
  document.addEventListener('change', () => {
    window.opening = { started: performance.now(), seen: new Set(), drawn: null };
  }, true);
  const drawImage = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (source, ...rest) {
    const opening = window.opening;
    if (opening && opening.drawn === null && (this.canvas.dataset.anchor === 'frame-canvas' || !this.canvas.isConnected)) {
      const key = `${source.width}x${source.height}`;
      if (wanted.has(key)) opening.seen.add(key);
    }
    return drawImage.call(this, source, ...rest);
  };
  const original = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => original((time) => {
    callback(time);
    const opening = window.opening;
    if (opening && opening.drawn === null && opening.seen.size === wanted.size) opening.drawn = performance.now();
  });
}

async function freshPage() {
  const editor = await openEditor({ ready: false });
  await editor.page.addInitScript(watchOpening, drawn);
  await editor.page.addInitScript(() => { delete window.showOpenFilePicker; });
  await editor.page.reload();
  await editor.page.locator('.dialog-header h1').waitFor();
  await editor.page.keyboard.press('Escape');
  // A moment, as a person takes to reach Open: the welcome dialog's sample
  // pictures, drawn while the page is idle, are done by then.
  await editor.page.waitForTimeout(1500);
  return editor;
}

let opened = 0;
async function open(page) {
  const name = `Big ${opened++}`;
  const file = path.join(folder, `${name}.marzipod`);
  fs.writeFileSync(file, text);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
  await chooser.setFiles(file);
  await page.waitForFunction(() => window.opening?.drawn != null, null, { polling: 100, timeout: 60000 });
  if (await page.title() !== `${name} — Marzipod`) throw new Error(`the window shows "${await page.title()}"`);
  const { started, drawn: ended } = await page.evaluate(() => window.opening);
  fs.rmSync(file);
  return ended - started;
}

const runs = 5;
const firsts = [];
for (let run = 0; run < runs; run++) {
  const editor = await freshPage();
  firsts.push(await open(editor.page));
  await editor.close();
}
const editor = await freshPage();
await open(editor.page);
const agains = [];
for (let run = 0; run < runs; run++) agains.push(await open(editor.page));
await editor.close();
fs.rmSync(folder, { recursive: true, force: true });

console.log(`open the 20 MB game until its level is drawn, goal ${goal} ms: first open in a new page ` +
  `${ms(median(firsts))} (${firsts.map(ms).join(', ')}); opened again ${ms(median(agains))} ` +
  `(${agains.map(ms).join(', ')}); medians of ${runs}`);
