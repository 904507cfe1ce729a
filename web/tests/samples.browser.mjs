// Every sample game, exported as a web page with `marzipod export`, opened
// offline from a file:// address in Chromium: it shows its start screen and
// plays by the keyboard (the game's own keys from settings.controls) and by
// real touches on the on-screen pad and buttons, without a warning. The
// corner's full-screen button asks for full screen, and a double click on
// the canvas reaches the game. Screenshots of each sample's first level go
// to build/screenshots/samples/ for a person to look at.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { buildFolder, launchChromium, playerScriptPath, toolPath } from '../../tools/testing/build_outputs.mjs';
import { event, exportPage, game, num } from './page_games.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-samples-'));
const shots = path.join(buildFolder, 'screenshots', 'samples');
fs.mkdirSync(shots, { recursive: true });

// One row per sample. `sprite` is the player's own sprite; holding the
// `control` (a key of settings.controls) for `hold` ms must move it along
// `axis` in the direction of `sign`, which it does not do by itself. On a
// touch screen the page offers the `pad` arrows and `buttons`, and holding
// `touch` (a pad arrow or a button's label) makes the same move.
const samples = [
  { id: 'zozerovove', sprite: 'Paddle', control: 'right', hold: 400, axis: 'x', sign: +1,
    pad: ['left', 'right'], buttons: [], touch: 'right' },
  { id: 'platformer', sprite: 'Hero', control: 'right', hold: 400, axis: 'x', sign: +1,
    pad: ['up', 'down', 'left', 'right'], buttons: [], touch: 'right' },
  { id: 'climber', sprite: 'Hero', control: 'right', hold: 400, axis: 'x', sign: +1,
    pad: ['up', 'down', 'left', 'right'], buttons: ['P'], touch: 'right' },
  // The bird falls by itself: a flap is the only way up.
  { id: 'flyer', sprite: 'Bird', control: 'fire1', hold: 100, axis: 'y', sign: -1,
    pad: [], buttons: ['Space'], touch: 'Space' },
  { id: 'shooter', sprite: 'Spaceship', control: 'left', hold: 400, axis: 'x', sign: -1,
    pad: ['left', 'right'], buttons: ['Space'], touch: 'left' },
  { id: 'maze3d', sprite: 'Player', control: 'up', hold: 400, axis: 'x', sign: +1,
    pad: ['up', 'down', 'left', 'right'], buttons: ['Space'], touch: 'up' },
  { id: 'maze', sprite: 'Hero', control: 'right', hold: 400, axis: 'x', sign: +1,
    pad: ['up', 'down', 'left', 'right'], buttons: [], touch: 'right' },
];

function tool(...args) {
  const run = spawnSync(toolPath, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (run.status !== 0) throw new Error(`marzipod ${args.join(' ')} failed: ${run.stderr}`);
  return run.stdout;
}

// Writes the sample with `marzipod sample`, exports its page; gives the page and the game.
function exportSample(id) {
  const gamePath = path.join(folder, `${id}.marzipod`);
  fs.writeFileSync(gamePath, tool('sample', id));
  const pagePath = path.join(folder, `${id}.html`);
  tool('export', gamePath, '-o', pagePath, '--player', playerScriptPath);
  return { pagePath, game: JSON.parse(fs.readFileSync(gamePath, 'utf8')) };
}

let browser;
const pages = new Map();
before(async () => {
  for (const row of samples) pages.set(row.id, exportSample(row.id));
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// A fresh context, offline, with the page open and its warnings and errors kept.
async function open(pagePath, contextOptions = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, ...contextOptions });
  const page = await context.newPage();
  const warnings = [];
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('console', (message) => {
    if (message.type() === 'warning' && message.text().startsWith('[Marzipod]')) warnings.push(message.text());
  });
  page.on('pageerror', (error) => warnings.push(`page error: ${error.message}`));
  await context.setOffline(true);
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => globalThis.MarzipodRuntime?.current != null);
  await page.waitForFunction(() => document.getElementById('overlay').innerText.includes('Tap to play'));
  return { context, page, warnings, requests };
}

const started = (page) => page.waitForFunction(() => globalThis.MarzipodRuntime.current.player.tickCount() > 5);

// Where the named sprite is now, read from the running game's state.
async function spriteOf(page, name) {
  const report = JSON.parse(await page.evaluate(() => globalThis.MarzipodRuntime.current.player.report()));
  const sprite = report.instances.find((instance) => instance.name === name);
  assert.ok(sprite, `${name} is in the level`);
  return sprite;
}

// How far the named sprite has gone the given way along the axis since the
// watch began, measured from the furthest point it had reached the other
// way (a falling bird that flaps has gone up, though it is still low),
// sampled at every display refresh so that no short move is missed.
function watch(page, row) {
  return page.evaluate(([name, axis, sign]) => {
    const state = { furthestBack: null, gone: 0 };
    globalThis.spriteWatch = state;
    const sample = () => {
      if (globalThis.spriteWatch !== state) return;
      const report = JSON.parse(globalThis.MarzipodRuntime.current.player.report());
      const sprite = report.instances.find((instance) => instance.name === name);
      if (sprite) {
        const along = sign * sprite[axis];
        state.furthestBack = Math.min(state.furthestBack ?? along, along);
        state.gone = Math.max(state.gone, along - state.furthestBack);
      }
      requestAnimationFrame(sample);
    };
    sample();
  }, [row.sprite, row.axis, row.sign]);
}

// Once `start` has started the game, the sprite does not go the row's way
// by itself in its first ten ticks; after `act` it goes at least 8 pixels
// that way. (Acting early matters: the bird of one sample falls to the
// ground in under a second.)
async function showsResponse(page, row, start, act) {
  assert.ok(await spriteOf(page, row.sprite));
  await watch(page, row);
  await start();
  await page.waitForFunction(() => globalThis.MarzipodRuntime.current.player.tickCount() >= 10);
  const idle = await page.evaluate(() => globalThis.spriteWatch.gone);
  assert.ok(idle < 2, `${row.sprite} went ${idle} pixels by itself`);
  await watch(page, row);
  await act();
  await page.waitForFunction(() => globalThis.spriteWatch.gone >= 8, null, { timeout: 3000 }).catch(async () => {
    const [gone, tick] = await page.evaluate(() => [globalThis.spriteWatch.gone, globalThis.MarzipodRuntime.current.player.tickCount()]);
    assert.fail(`${row.sprite} went only ${gone} pixels; at tick ${tick} it is ${JSON.stringify(await spriteOf(page, row.sprite))}`);
  });
}

// Holds one touch at (x, y) for `ms`, through the browser's touch input.
async function touchHold(cdp, page, { x, y }, ms, whileHeld = async () => {}) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await page.waitForTimeout(ms);
  await whileHeld();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const centre = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });

// Where a touch holds a pad arrow: most of the way from the pad's centre towards it.
const arrowOffsets = { up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0] };
async function touchPoint(page, name) {
  if (name in arrowOffsets) {
    const box = await page.locator('.marzipod-pad').boundingBox();
    const [dx, dy] = arrowOffsets[name];
    const { x, y } = centre(box);
    return { x: x + dx * box.width * 0.35, y: y + dy * box.height * 0.35 };
  }
  return centre(await page.locator('.marzipod-btn', { hasText: name }).boundingBox());
}

// Every element the selectors find lies wholly in the window, and none
// covers another (a corner button over the pad, say).
async function inSightApart(page, selectors) {
  const { width, height } = page.viewportSize();
  const boxes = [];
  for (const selector of selectors) {
    for (const element of await page.locator(selector).all()) boxes.push({ selector, ...(await element.boundingBox()) });
  }
  for (const box of boxes) {
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height,
      `${box.selector} is cut off: ${JSON.stringify(box)}`);
  }
  boxes.forEach((a, i) => boxes.slice(i + 1).forEach((b) => {
    const apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    assert.ok(apart, `${a.selector} and ${b.selector} overlap: ${JSON.stringify([a, b])}`);
  }));
}

describe('every sample game as a web page', () => {
  test('the table has one row for every sample, in the list\'s order', () => {
    const listed = tool('sample', '--list').split('\n').filter(Boolean).map((line) => line.split(/\s+/)[0]);
    assert.deepEqual(listed, samples.map((row) => row.id));
  });

  for (const row of samples) {
    describe(row.id, () => {
      test('boots offline, starts on a click and plays by the keyboard', async () => {
        const { pagePath, game: document } = pages.get(row.id);
        const { context, page, warnings, requests } = await open(pagePath);
        assert.equal(await page.title(), document.name);
        await page.screenshot({ path: path.join(shots, `${row.id}-start.png`) });
        const code = document.settings.controls[row.control];
        await showsResponse(page, row, () => page.click('#overlay'), async () => {
          await page.keyboard.down(code);
          await page.waitForTimeout(row.hold);
          await page.keyboard.up(code);
        });
        assert.equal(await page.locator('#overlay').isHidden(), true);
        assert.equal(await page.locator('.marzipod-touch').isHidden(), true, 'no touch controls without a touch screen');
        await page.screenshot({ path: path.join(shots, `${row.id}.png`) });
        assert.deepEqual(requests.filter((url) => !url.startsWith('data:') && !url.startsWith('file:')), []);
        assert.deepEqual(warnings, []);
        await context.close();
      });

      test('shows its touch controls and plays by touch', async () => {
        const { pagePath, game: document } = pages.get(row.id);
        // A phone on its side.
        const { context, page, warnings } = await open(pagePath,
          { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
        assert.equal(await page.locator('.marzipod-touch').isVisible(), true);
        assert.deepEqual(await page.locator('.marzipod-pad span').evaluateAll((spans) => spans.map((s) => s.className)),
          row.pad);
        assert.deepEqual(await page.locator('.marzipod-btn').allInnerTexts(), row.buttons);
        await inSightApart(page, ['#marzipod-corner', '.marzipod-pad', '.marzipod-btn']);
        await page.screenshot({ path: path.join(shots, `${row.id}-touch-start.png`) });

        const overlay = await page.locator('#overlay').boundingBox();
        const tapToPlay = () => page.touchscreen.tap(overlay.x + overlay.width / 2, overlay.y + overlay.height / 2);
        if (row.touch == null) {
          await tapToPlay();
          await started(page);
          await page.screenshot({ path: path.join(shots, `${row.id}-touch.png`) });
        } else {
          const cdp = await context.newCDPSession(page);
          const point = await touchPoint(page, row.touch);
          const code = document.settings.controls[row.touch in arrowOffsets ? row.touch : row.control];
          await showsResponse(page, row, tapToPlay, () => touchHold(cdp, page, point, row.hold, async () => {
            assert.deepEqual(await page.evaluate(() => globalThis.MarzipodRuntime.current.player.virtualCodes()), [code]);
            await page.screenshot({ path: path.join(shots, `${row.id}-touch.png`) });
          }));
          assert.deepEqual(await page.evaluate(() => globalThis.MarzipodRuntime.current.player.virtualCodes()), []);
        }
        assert.equal(await page.locator('#overlay').isHidden(), true);
        assert.equal(await page.locator('.marzipod-touch').isVisible(), true);
        assert.deepEqual(warnings, []);
        await context.close();
      });
    });
  }
});

describe('the corner and the canvas of a sample page', () => {
  test('the full-screen button asks for the whole page to go full screen, and back', async () => {
    const { context, page, warnings } = await open(pages.get('zozerovove').pagePath);
    await page.click('#overlay');
    await started(page);
    assert.equal(await page.evaluate(() => document.fullscreenEnabled), true);
    const button = page.locator('#marzipod-corner button[title="Full screen"]');
    assert.equal(await button.getAttribute('aria-label'), 'Full screen');
    assert.equal(await button.locator('svg').count(), 1, 'a drawn icon, not a font glyph');
    await button.click();
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    assert.equal(await page.locator('#overlay').isHidden(), true, 'the click did not reach the overlay');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'game');
    await button.click();
    await page.waitForFunction(() => document.fullscreenElement === null);
    assert.deepEqual(warnings, []);
    await context.close();
  });

  test('a double click on the canvas reaches the game; a single click is not one', async () => {
    const clicker = game({
      name: 'Clicker',
      events: [event([['mouse.clickedWith', { button: { t: 'choice', value: 'double' } }]],
        [['player.addScore', { value: num(5) }]])],
    });
    const { context, page, warnings } = await open(exportPage(folder, 'clicker', clicker));
    await page.click('#overlay');
    await started(page);
    const score = async () => JSON.parse(await page.evaluate(() => globalThis.MarzipodRuntime.current.player.report())).score;
    await page.click('#game');
    await page.waitForTimeout(100);
    assert.equal(await score(), 0);
    await page.dblclick('#game');
    await page.waitForFunction(() => JSON.parse(globalThis.MarzipodRuntime.current.player.report()).score === 5);
    await page.waitForTimeout(100);
    assert.equal(await score(), 5, 'one double click counts once');
    assert.deepEqual(warnings, []);
    await context.close();
  });
});
