// One tick of the crowd of bouncing, colliding balls (the game of
// bench/page_speed.mjs and of marzipod_bench_collision's BM_Crowd_OneTick)
// played in WebAssembly, without drawing: movement, the events with their
// collision tests and the end of the tick. The same module runs under Node
// and in a page of headless Chromium, whose engine compiles WebAssembly
// differently from Node's.
// Then the whole frame of an exported page: 10,000 colliding 12-pixel balls
// on a 1280 x 960 screen, in frames a second beside the display's 60, with
// where each frame's time goes.
// Usage: node bench/crowd_speed.mjs   (after building the wasm preset's marzipod_bench_module and `make build`)
//        node bench/crowd_speed.mjs page   (the exported page only)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import { buildSync } from 'esbuild';
import { chromium } from 'playwright-core';

import { event, exportPage, game, picturePng, sprite } from '../web/tests/page_games.mjs';
import { frameSplit, playingPage } from './page_frames.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const build = process.env.MARZIPOD_BUILD ?? path.join(root, 'build');
const modulePath = path.join(build, 'wasm', 'bench', 'marzipod_bench.js');
const require = createRequire(import.meta.url);

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
});
console.log(`machine load (1, 5, 15 minutes): ${os.loadavg().map((l) => l.toFixed(2)).join(', ')} on ${os.cpus().length} cores`);

if (process.argv[2] !== 'page') {
  const bench = await require(modulePath)();
  const page = await browser.newPage();
  await page.goto('about:blank');
  await page.addScriptTag({ path: modulePath });
  await page.evaluate(async () => { globalThis.bench = await createMarzipodBench(); });
  // Best of three runs of 120 ticks: the machine may be busy with other work.
  const engines = [
    ['Node', (count) => bench.timeCrowdTick(count, 120)],
    ['Chromium', (count) => page.evaluate((n) => globalThis.bench.timeCrowdTick(n, 120), count)],
  ];
  for (const count of [1000, 4000, 10000]) {
    for (const [engine, time] of engines) {
      const runs = [];
      for (let run = 0; run < 3; ++run) runs.push(await time(count));
      const goal = count === 10000 ? ' (goal 4 ms)' : '';
      console.log(`crowd of ${count} in WebAssembly (${engine}): ${Math.min(...runs).toFixed(2)} ms a tick${goal} ` +
                  `(runs ${runs.map((r) => r.toFixed(2)).join(', ')})`);
    }
  }
  await page.close();
}

// The exported page: round 12-pixel balls (clear corners, so every sprite
// takes the path of pictures with holes) bouncing off each other and the
// edges of a 1280 x 960 level.
const ball = 12;
function crowdPage(folder, count) {
  const round = (x, y) => ((x - 5.5) ** 2 + (y - 5.5) ** 2 <= 36 ? [255, 160 + x * 6, 40 + y * 12, 255] : [0, 0, 0, 0]);
  const allEdges = { t: 'playArea', edges: { top: true, bottom: true, left: true, right: true } };
  const instances = [];
  for (let i = 0; i < count; i++) instances.push({ id: `b${i}`, typeId: 'obj-ball', x: 8 + (i * 37) % 1264, y: 8 + Math.floor((i * 37) / 1264) * 9 % 944 });
  return exportPage(folder, `crowd-${count}`, game({
    name: 'Crowd', width: 1280, height: 960,
    objectTypes: { 'obj-ball': sprite('obj-ball', 'Ball', 'img-ball', { kind: 'bouncingBall', speed: 40, deceleration: 0, randomizer: 0, angles: 32, initialDirections: 4294967295, moveAtStart: true }, ball) },
    images: { 'img-ball': { id: 'img-ball', name: 'Ball', width: ball, height: ball, png: picturePng(ball, ball, round) } },
    instances,
    events: [
      event([['active.collidesWith', { other: { t: 'objectRef', typeId: 'obj-ball' } }, 'obj-ball']], [['active.bounce', {}, 'obj-ball']]),
      event([['active.leavesPlayArea', { edges: allEdges }, 'obj-ball']], [['active.bounce', {}, 'obj-ball']]),
    ],
  }));
}

// Frames a second over `seconds` of play, and each frame's time split into
// the player's refresh (ticks, drawing into the command buffer), taking the
// buffer across, the replay onto the canvas, and the browser's own rest.
async function pageRates(pagePath, seconds) {
  const { context, page } = await playingPage(browser, pagePath, { width: 1280, height: 960 });
  const measured = await frameSplit(page, seconds);
  await context.close();
  return measured;
}

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-crowd-speed-'));
const count = 10000;
const pagePath = crowdPage(folder, count);
const runs = [];
for (let run = 0; run < 3; run++) {
  const r = await pageRates(pagePath, 4);
  runs.push(r);
  console.log(`  run ${run + 1}: ${r.frames.toFixed(1)} frames/s, ${r.ticks.toFixed(1)} ticks/s, ${r.objects} objects; ms a frame: ` +
              `ticks and drawing ${r.refreshMs.toFixed(2)}, taking the buffer ${r.crossingMs.toFixed(2)}, replay ${r.replayMs.toFixed(2)}, ` +
              `the browser's rest ${r.browserMs.toFixed(2)} (load ${os.loadavg()[0].toFixed(1)})`);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The replay of one frame of the crowd alone, best of many: less at the
// mercy of a busy machine than the frames a second. Its sprites composed by
// the replay's own script (as the editor composes) and in the page's
// WebAssembly (as the page does).
const replayScript = buildSync({
  stdin: { contents: "export { CanvasReplay } from './canvas_replay';", resolveDir: path.join(root, 'web', 'page'), loader: 'ts' },
  bundle: true, format: 'iife', globalName: 'replayUnderTest', target: 'es2020', write: false, logLevel: 'error',
}).outputFiles[0].text;
async function replayTimes() {
  const { context, page } = await playingPage(browser, pagePath, { width: 1280, height: 960 });
  await page.addScriptTag({ content: replayScript });
  const times = await page.evaluate(async () => {
    const running = globalThis.MarzipodRuntime.current;
    const n = Float64Array.from(running.player.commands()), s = [...running.player.strings()];
    // The ball, as the game's picture draws it.
    const ball = new ImageData(12, 12);
    for (let y = 0; y < 12; y++) {
      for (let x = 0; x < 12; x++) if ((x - 5.5) ** 2 + (y - 5.5) ** 2 <= 36) ball.data.set([255, 160 + x * 6, 40 + y * 12, 255], (y * 12 + x) * 4);
    }
    const pictures = new Map([['img-ball', await createImageBitmap(ball)]]);
    const source = { bitmap: (id) => pictures.get(id) };
    // The two take turns, so a busy moment of the machine falls on both alike.
    const replays = [
      (canvas) => new globalThis.replayUnderTest.CanvasReplay(canvas, source),
      (canvas) => new globalThis.replayUnderTest.CanvasReplay(canvas, source).useComposer(running.makeComposer()),
    ].map((make) => {
      const canvas = document.createElement('canvas');
      canvas.width = 1280;
      canvas.height = 960;
      return { canvas, replay: make(canvas), best: Infinity };
    });
    for (let k = 0; k < 40; k++) {
      for (const r of replays) {
        const t = performance.now();
        r.replay.play(n, s);
        r.canvas.getContext('2d').getImageData(0, 0, 1, 1);  // the drawing done, not only queued
        r.best = Math.min(r.best, performance.now() - t);
      }
    }
    return { script: replays[0].best, wasm: replays[1].best };
  });
  await context.close();
  return times;
}
const replay = await replayTimes();
console.log(`one frame's replay of ${count} sprites, best of 40: composed by script ${replay.script.toFixed(2)} ms, in WebAssembly ${replay.wasm.toFixed(2)} ms`);
console.log(`${count} colliding ${ball}-pixel sprites at 1280 x 960 in the exported page: ${median(runs.map((r) => r.frames)).toFixed(1)} frames a second, median of ${runs.length} (goal 60)`);
fs.rmSync(folder, { recursive: true, force: true });
await browser.close();
