// Runs of sprites drawn through one composed layer must leave exactly the
// pixels the separate drawImage calls leave: every buffer here is replayed
// twice in Chromium, once composing every run and once call by call, and the
// two canvases are compared pixel for pixel. The layer is composed both ways
// it can be: by the replay's own script (as the editor does) and in a game
// page's WebAssembly (as exported pages do). The buffers are hand-made cases
// at the layer's limits, and real frames of every sample game and of a crowd.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { buildSync } from 'esbuild';

import { launchChromium, playerScriptPath, repositoryRoot, toolPath } from '../../tools/testing/build_outputs.mjs';
import { event, exportPage, game, solidPng, sprite } from './page_games.mjs';

const replayScript = buildSync({
  stdin: { contents: "export { CanvasReplay } from './canvas_replay';", resolveDir: path.join(repositoryRoot, 'web', 'page'), loader: 'ts' },
  bundle: true,
  format: 'iife',
  globalName: 'replayUnderTest',
  target: 'es2020',
  write: false,
  logLevel: 'error',
}).outputFiles[0].text;

// The call codes, by name, in the replay's own order.
const opNames = fs.readFileSync(path.join(repositoryRoot, 'web', 'page', 'canvas_replay.ts'), 'utf8')
  .match(/const enum Op \{([^}]*)\}/)[1].split(',').map((name) => name.trim()).filter(Boolean);
const op = Object.fromEntries(opNames.map((name, code) => [name, code]));

// Replays `buffers` ({ n, s } each) twice onto canvases of the given size,
// with the pictures given as data URLs by id; says how many pixels differ
// and how many drawImage calls each way made. In a game page the layer is
// composed in its WebAssembly.
function compareInPage(page, { width, height, pictures, buffers }) {
  return page.evaluate(async ({ width, height, pictures, buffers }) => {
    const composer = globalThis.MarzipodRuntime?.current?.makeComposer();
    const decoded = new Map();
    for (const [id, url] of Object.entries(pictures)) {
      const image = new Image();
      image.src = url;
      await image.decode();
      decoded.set(id, await createImageBitmap(image));
    }
    const source = { bitmap: (id) => decoded.get(id) };
    let calls = 0;
    const drawImage = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function (...args) {
      calls++;
      return drawImage.apply(this, args);
    };
    const draw = (composeFrom) => {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const replay = new globalThis.replayUnderTest.CanvasReplay(canvas, source, { composeFrom });
      if (composer) replay.useComposer(composer);
      calls = 0;
      for (const { n, s } of buffers) replay.play(Float64Array.from(n), s);
      return { pixels: canvas.getContext('2d').getImageData(0, 0, width, height).data, calls };
    };
    const composed = draw(1), separate = draw(Infinity);
    CanvasRenderingContext2D.prototype.drawImage = drawImage;
    let differ = 0;
    for (let i = 0; i < composed.pixels.length; i += 4) {
      if (composed.pixels[i] !== separate.pixels[i] || composed.pixels[i + 1] !== separate.pixels[i + 1] ||
          composed.pixels[i + 2] !== separate.pixels[i + 2] || composed.pixels[i + 3] !== separate.pixels[i + 3]) differ++;
    }
    return { differ, composedCalls: composed.calls, separateCalls: separate.calls };
  }, { width, height, pictures, buffers });
}

// A PNG data URL of a small picture drawn pixel by pixel by `colour(x, y)` → [r, g, b, a].
function picture(page, width, height, colour) {
  const pixels = [];
  for (let y = 0; y < height; y++) for (let x = 0; x < width; x++) pixels.push(...colour(x, y));
  return page.evaluate(({ width, height, pixels }) => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').putImageData(new ImageData(Uint8ClampedArray.from(pixels), width, height), 0, 0);
    return canvas.toDataURL('image/png');
  }, { width, height, pixels });
}

let browser, page, gamePage;
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-sprite-layer-'));
before(async () => {
  browser = await launchChromium();
  page = await (await browser.newContext({ viewport: { width: 800, height: 600 } })).newPage();
  await page.setContent('<!doctype html><title>replay</title>');
  await page.addScriptTag({ content: replayScript });
  // A game page whose module composes the layers of the replays made in it.
  gamePage = await (await browser.newContext({ viewport: { width: 800, height: 600 } })).newPage();
  await gamePage.goto(pathToFileURL(exportPage(folder, 'still', game({ name: 'Still' }))).href);
  await gamePage.waitForFunction(() => globalThis.MarzipodRuntime?.current?.makeComposer !== undefined, null, { timeout: 60000 });
  await gamePage.addScriptTag({ content: replayScript });
});
const composers = () => [['by the script', page], ['in WebAssembly', gamePage]];
after(async () => {
  await browser?.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

describe('a run of sprites drawn through one layer', () => {
  test('leaves the same pixels as drawing each sprite, at the limits of what may be composed', async () => {
    const pictures = {
      solid: await picture(page, 8, 8, (x, y) => [255, 220 - x * 8, y * 30, 255]),
      holed: await picture(page, 7, 5, (x, y) => ((x + y) % 3 ? [40, 200, 90, 255] : [0, 0, 0, 0])),
      soft: await picture(page, 6, 6, (x) => [200, 40, 160, 60 + x * 30]),
      big: await picture(page, 140, 130, (x, y) => [x, y, 99, 255]),
    };
    // A buffer written call by call; strings (colours, picture ids) numbered as the C++ canvas numbers them.
    const buffer = () => {
      const n = [], s = [];
      const text = (t) => (s.includes(t) ? s.indexOf(t) : s.push(t) - 1);
      const b = {
        n, s,
        call: (name, ...args) => { n.push(op[name], ...args); return b; },
        fill: (colour) => b.call('SetFill', text(colour)).call('FillRect', 0, 0, 96, 64),
        // Overlapping each other and running off every edge of the 96 x 64 canvas.
        sprites: (ids, count, dx = 0, dy = 0) => {
          for (let k = 0; k < count; k++) b.call('DrawImage', text(ids[k % ids.length]), -6 + ((k * 5) % 107) + dx, -4 + ((k * 3) % 71) + dy);
          return b;
        },
      };
      return b;
    };
    const crowd = ['solid', 'holed'];
    const cases = [
      ['opaque and holed pictures overlapping and off the edges', buffer().fill('#1d2b53').sprites(crowd, 120), true],
      ['soft-edged pictures among them keep their place in the order', buffer().fill('#1d2b53').sprites(['solid', 'soft', 'holed', 'holed', 'solid'], 90), true],
      ['a picture too big to compose', buffer().fill('#1d2b53').sprites([...Array(9).fill('holed'), 'big', ...Array(10).fill('solid')], 40), true],
      ['moved by whole pixels', buffer().call('Translate', 5, -3).sprites(crowd, 80), true],
      ['moved by half a pixel', buffer().call('Translate', 0.5, 0.25).sprites(crowd, 80), false],
      ['half opaque', buffer().call('SetAlpha', 0.5).sprites(crowd, 80), false],
      ['at places between pixels', buffer().sprites(crowd, 60, 0.5, 0.5), false],
      ['clipped, then no longer', buffer().fill('#1d2b53').call('Save').call('BeginPath').call('Rect', 10.5, 5.5, 40, 30).call('Clip')
        .sprites(crowd, 50).call('Restore').sprites(crowd, 50, 1, 2), true],
      ['onto an off-screen surface drawn onto the canvas', buffer().call('Resize', 1, 40, 30).call('Target', 1).sprites(crowd, 50)
        .call('Target', 0).fill('#1d2b53').call('DrawSurface', 1, 3, 4, 40, 30).sprites(crowd, 40), true],
    ];
    for (const [composedBy, target] of composers()) {
      for (const [name, { n, s }, composes] of cases) {
        const { differ, composedCalls, separateCalls } = await compareInPage(target, { width: 96, height: 64, pictures, buffers: [{ n, s }] });
        assert.equal(differ, 0, `${name}, composed ${composedBy}: ${differ} pixels differ`);
        assert.equal(composedCalls < separateCalls, composes, `${name}, composed ${composedBy}: ${composedCalls} calls composed, ${separateCalls} separate`);
      }
    }
  });
});

// Frames of a running game page: its buffers as the player wrote them, and
// its canvas's size, after `ticks` ticks of play.
async function framesOf(pagePath, moments) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const game = await context.newPage();
  await game.goto(pathToFileURL(pagePath).href);
  await game.waitForFunction(() => document.getElementById('overlay')?.innerText.includes('Tap to play'), null, { timeout: 60000 });
  await game.click('#overlay');
  const buffers = [];
  for (const ticks of moments) {
    await game.waitForFunction((ticks) => globalThis.MarzipodRuntime.current.player.tickCount() >= ticks, ticks, { timeout: 60000 });
    buffers.push(await game.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
      const player = globalThis.MarzipodRuntime.current.player;
      resolve({ n: Array.from(player.commands()), s: [...player.strings()] });
    }))));
  }
  const { width, height } = await game.evaluate(() => ({ width: document.getElementById('game').width, height: document.getElementById('game').height }));
  await context.close();
  return { width, height, buffers };
}

const picturesOf = (document) => Object.fromEntries(Object.entries(document.assets?.images ?? {}).map(([id, image]) => [id, image.png]));

describe('frames of real games drawn through layers', () => {
  const samples = spawnSync(toolPath, ['sample', '--list'], { encoding: 'utf8' }).stdout.split('\n').filter(Boolean).map((line) => line.split(/\s+/)[0]);
  for (const id of samples) {
    test(`the ${id} sample`, async () => {
      const text = spawnSync(toolPath, ['sample', id], { encoding: 'utf8', maxBuffer: 64 << 20 }).stdout;
      const document = JSON.parse(text);
      const { width, height, buffers } = await framesOf(exportPage(folder, id, document), [5, 90]);
      for (const [k, buffer] of buffers.entries()) {
        assert.ok(buffer.n.length > 0, `frame ${k} was drawn`);
        for (const [composedBy, target] of composers()) {
          const { differ } = await compareInPage(target, { width, height, pictures: picturesOf(document), buffers: [buffer] });
          assert.equal(differ, 0, `frame ${k}, composed ${composedBy}: ${differ} pixels differ`);
        }
      }
    });
  }

  test('a crowd of balls, drawn in a few calls', async () => {
    const document = game({
      name: 'Crowd', width: 640, height: 480,
      objectTypes: { 'obj-ball': sprite('obj-ball', 'Ball', 'img-ball', { kind: 'bouncingBall', speed: 40, deceleration: 0, randomizer: 0, angles: 32, initialDirections: 4294967295, moveAtStart: true }, 8) },
      images: { 'img-ball': { id: 'img-ball', name: 'Ball', width: 8, height: 8, png: solidPng(8, 8, [255, 220, 0, 255]) } },
      instances: Array.from({ length: 600 }, (_, i) => ({ id: `b${i}`, typeId: 'obj-ball', x: 8 + (i * 37) % 624, y: 8 + Math.floor((i * 37) / 624) * 9 % 464 })),
      events: [event([['active.collidesWith', { other: { t: 'objectRef', typeId: 'obj-ball' } }, 'obj-ball']], [['active.bounce', {}, 'obj-ball']])],
    });
    const { width, height, buffers } = await framesOf(exportPage(folder, 'crowd', document), [30]);
    for (const [composedBy, target] of composers()) {
      const { differ, composedCalls, separateCalls } = await compareInPage(target, { width, height, pictures: picturesOf(document), buffers });
      assert.equal(differ, 0, `composed ${composedBy}: ${differ} pixels differ`);
      assert.ok(separateCalls >= 600 && composedCalls < 5, `composed ${composedBy}: ${composedCalls} calls composed, ${separateCalls} separate`);
    }
  });
});
