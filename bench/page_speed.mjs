// The game page's figures in Chromium: the player script's size, the time
// from navigation to the first drawn frame (with the WebAssembly the browser
// compiled before it, and beside the first frame of a page that does nothing
// else), and how many moving, colliding sprites still run at 60 ticks and 60
// frames a second.
// Usage: node bench/page_speed.mjs   (after `make build`; MARZIPOD_BUILD names another build folder)
//        node bench/page_speed.mjs start   (the script's size and the first frames only, without the crowds)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { playerScriptPath, toolPath } from '../tools/testing/build_outputs.mjs';
import { event, exportPage, game, solidPng, sprite, walkerGame } from '../web/tests/page_games.mjs';
import { frameSplit, playingPage } from './page_frames.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-page-speed-'));
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
});

const bytes = fs.statSync(playerScriptPath).size;
console.log(`player script: ${bytes} bytes (${(bytes / 1024).toFixed(0)} KB; goal 400 KB)`);

// Navigation to the first picture on the canvas, best of five fresh pages,
// for a small test game and for every sample game; for the best run, when
// each step of the start ended (the marks the page's player script sets,
// and the end of the page's parsing).
const steps = [
  ['marzipod-script-runs', 'script runs'], ['parsed', 'page parsed'], ['marzipod-module-ready', 'module ready'],
  ['marzipod-game-read', 'game read'], ['marzipod-first-pictures', 'first pictures decoded'],
];
function startMarks() {
  if (globalThis.MarzipodRuntime?.current?.firstFrameAt === undefined) return null;
  const marks = Object.fromEntries(performance.getEntriesByType('mark').map((mark) => [mark.name, mark.startTime]));
  marks.parsed = performance.getEntriesByType('navigation')[0].domInteractive;
  return { time: globalThis.MarzipodRuntime.current.firstFrameAt, marks };
}
async function fiveStarts(pagePath) {
  const runs = [];
  for (let run = 0; run < 5; run++) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    // Asked through the DevTools protocol: Playwright's own waiting first
    // puts its helper script into the page, some 12 ms of the page's thread
    // that would fall in the middle of the start being timed.
    const devTools = await context.newCDPSession(page);
    await page.goto(pathToFileURL(pagePath).href);
    const ask = () => devTools.send('Runtime.evaluate', { expression: `(${startMarks})()`, returnByValue: true });
    let marks;
    while (!(marks = (await ask()).result.value)) await new Promise((resolve) => setTimeout(resolve, 10));
    runs.push(marks);
    await context.close();
  }
  return runs;
}
async function firstFrame(pagePath) {
  const runs = await fiveStarts(pagePath);
  const best = runs.reduce((a, b) => (b.time < a.time ? b : a));
  const when = steps.filter(([mark]) => best.marks[mark] !== undefined).map(([mark, name]) => `${name} ${best.marks[mark].toFixed(0)}`);
  return `${best.time.toFixed(0)} ms after navigation (runs ${runs.map((r) => r.time.toFixed(0)).join(', ')}; best: ${when.join(', ')}; load ${os.loadavg()[0].toFixed(1)}; ${await compiledFirst(pagePath)})`;
}

// The browser compiles each WebAssembly function the first time it runs, on
// the page's thread: how many functions, of how many bytes, one more (traced)
// start compiles before its first frame. Unlike the times, this does not
// depend on how busy the machine is.
async function compiledFirst(pagePath) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const devTools = await context.newCDPSession(page);
  await browser.startTracing(page, { categories: ['v8.wasm', 'disabled-by-default-v8.wasm.detailed', 'blink.user_timing'] });
  await page.goto(pathToFileURL(pagePath).href);
  const ask = () => devTools.send('Runtime.evaluate', { expression: 'globalThis.MarzipodRuntime?.current?.firstFrameAt', returnByValue: true });
  while ((await ask()).result.value === undefined) await new Promise((resolve) => setTimeout(resolve, 10));
  const events = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
  await context.close();
  const frame = events.find((e) => e.name === 'marzipod-first-frame');
  const compiled = events.filter((e) => e.name === 'wasm.CompileBaseline' && e.ph === 'X' && frame && e.ts < frame.ts);
  const bytes = compiled.reduce((sum, e) => sum + (e.args?.bodySize ?? 0), 0);
  return `compiled before it: ${compiled.length} functions, ${(bytes / 1024).toFixed(0)} KB`;
}
// The browser's own part of any start, measured beside the games at the
// same moment: a page with only the canvas, the "Loading…" overlay and a
// script that fills the canvas once, timed as a game page is.
function floorPage() {
  const pagePath = path.join(folder, 'floor.html');
  fs.writeFileSync(pagePath, `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Floor</title>
<style>html, body { margin: 0; height: 100%; background: #111; } body { display: grid; place-items: center; font: 20px/1.4 sans-serif; }
#overlay { position: fixed; inset: 0; display: grid; place-items: center; color: #fff; font-size: 28px; font-weight: 700; }</style>
</head><body><canvas id="game" width="640" height="480"></canvas><div id="overlay">Loading&#8230;</div>
<script>
  performance.mark('marzipod-script-runs');
  const g = document.getElementById('game').getContext('2d');
  g.fillStyle = '#29adff';
  g.fillRect(0, 0, 640, 480);
  performance.mark('marzipod-first-frame');
  globalThis.MarzipodRuntime = { current: { firstFrameAt: performance.now() } };
</script></body></html>
`);
  return pagePath;
}
async function floor() {
  const runs = (await fiveStarts(floorPage())).map((marks) => marks.time);
  const best = Math.min(...runs);
  console.log(`first frame of a page with nothing but a filled canvas (the floor): ${best.toFixed(0)} ms (runs ${runs.map((t) => t.toFixed(0)).join(', ')}; load ${os.loadavg()[0].toFixed(1)})`);
  return best;
}
const floorBefore = await floor();
console.log(`first frame, goal 150 ms: walker ${await firstFrame(exportPage(folder, 'walker', walkerGame()))}`);
const samples = spawnSync(toolPath, ['sample', '--list'], { encoding: 'utf8' }).stdout.split('\n').filter(Boolean).map((line) => line.split(/\s+/)[0]);
for (const id of samples) {
  const sample = JSON.parse(spawnSync(toolPath, ['sample', id], { encoding: 'utf8', maxBuffer: 64 << 20 }).stdout);
  console.log(`first frame, goal 150 ms: ${id} ${await firstFrame(exportPage(folder, id, sample))}`);
}
const floorAfter = await floor();
console.log(`the floor, best of the two: ${Math.min(floorBefore, floorAfter).toFixed(0)} ms`);
if (process.argv[2] === 'start') {
  await browser.close();
  process.exit(0);
}

// N bouncing balls in a big level that bounce off each other when they
// collide, so the events see every pair. Balls fly on until an event bounces
// them, so the edges of the level bounce them back too: without that half of
// them are gone (destroyed far outside) within seconds. The same game is
// timed tick by tick natively (marzipod_bench_collision) and in WebAssembly
// (bench/crowd_speed.mjs).
const allEdges = { t: 'playArea', edges: { top: true, bottom: true, left: true, right: true } };
function crowd(count) {
  const instances = [];
  for (let i = 0; i < count; i++) instances.push({ id: `b${i}`, typeId: 'obj-ball', x: 8 + (i * 37) % 1264, y: 8 + Math.floor((i * 37) / 1264) * 9 % 944 });
  return game({
    name: 'Crowd', width: 1280, height: 960,
    objectTypes: { 'obj-ball': sprite('obj-ball', 'Ball', 'img-ball', { kind: 'bouncingBall', speed: 40, deceleration: 0, randomizer: 0, angles: 32, initialDirections: 4294967295, moveAtStart: true }, 8) },
    images: { 'img-ball': { id: 'img-ball', name: 'Ball', width: 8, height: 8, png: solidPng(8, 8, [255, 220, 0, 255]) } },
    instances,
    events: [
      event([['active.collidesWith', { other: { t: 'objectRef', typeId: 'obj-ball' } }, 'obj-ball']], [['active.bounce', {}, 'obj-ball']]),
      event([['active.leavesPlayArea', { edges: allEdges }, 'obj-ball']], [['active.bounce', {}, 'obj-ball']]),
    ],
  });
}

async function rates(count) {
  const pagePath = exportPage(folder, `crowd-${count}`, crowd(count));
  const { context, page } = await playingPage(browser, pagePath, { width: 1280, height: 960 });
  const measured = await frameSplit(page, 3);
  await context.close();
  return measured;
}

// The drawing floor: the same canvas, and each frame only N drawImage calls
// of one 8 x 8 picture at moving places after clearing it, as the crowd's
// replay draws its balls. What a frame of the crowd costs beyond this is the
// player's own.
async function drawingFloor(count) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 960 } });
  const page = await context.newPage();
  await page.setContent('<canvas id="floor" width="1280" height="960"></canvas>');
  const measured = await page.evaluate(async ({ count, png }) => {
    const picture = new Image();
    picture.src = png;
    await picture.decode();
    const g = document.getElementById('floor').getContext('2d');
    const xs = new Float64Array(count), ys = new Float64Array(count);
    for (let i = 0; i < count; i++) { xs[i] = 8 + (i * 37) % 1264; ys[i] = 8 + Math.floor((i * 37) / 1264) * 9 % 944; }
    return new Promise((resolve) => {
      let frames = 0, busy = 0, step = 0;
      const t0 = performance.now();
      const frame = () => {
        const t = performance.now();
        g.fillStyle = '#1d2b53';
        g.fillRect(0, 0, 1280, 960);
        step = (step + 1) % 64;
        for (let i = 0; i < count; i++) g.drawImage(picture, (xs[i] + step) % 1280, (ys[i] + step) % 960);
        busy += performance.now() - t;
        frames++;
        if (performance.now() - t0 < 3000) requestAnimationFrame(frame);
        else resolve({ frames: frames / ((performance.now() - t0) / 1000), drawMs: busy / frames });
      };
      requestAnimationFrame(frame);
    });
  }, { count, png: solidPng(8, 8, [255, 220, 0, 255]) });
  await context.close();
  return measured;
}

let best = 0;
for (const count of [1000, 2500, 4000, 5000, 7500, 10000, 15000, 20000]) {
  const r = await rates(count);
  const floor = await drawingFloor(count);
  const holds = r.ticks >= 59 && r.frames >= 59;
  console.log(`${count} sprites: ${r.ticks.toFixed(1)} ticks/s, ${r.frames.toFixed(1)} frames/s, ${r.objects} objects${holds ? '' : ' (below 60)'} (load ${os.loadavg()[0].toFixed(1)})`);
  console.log(`  ms per refresh: ticks and drawing ${r.refreshMs.toFixed(2)}, taking the buffer ${r.crossingMs.toFixed(2)}, replay ${r.replayMs.toFixed(2)}, rest of the frame ${r.browserMs.toFixed(2)}`);
  const busy = r.refreshMs + r.crossingMs + r.replayMs;
  console.log(`  drawing floor (${count} drawImage calls alone): ${floor.frames.toFixed(1)} frames/s, ${floor.drawMs.toFixed(2)} ms of drawing a frame; ` +
    `the crowd's frame takes ${((1000 / r.frames) / (1000 / floor.frames)).toFixed(2)} times the floor's, its refresh ${(busy / floor.drawMs).toFixed(2)} times the floor's drawing, its replay ${(r.replayMs / floor.drawMs).toFixed(2)} times`);
  if (holds) best = Math.max(best, count);
  // One busy moment of the machine must not end the search; a crowd at half speed does.
  if (r.ticks < 30 || r.frames < 30) break;
}
console.log(`largest crowd at 60 ticks and 60 frames a second: ${best} sprites (goal 4,000)`);
await browser.close();
