// The exported game page in Chromium: pages written by `marzipod export`
// open from file:// addresses without a network, show their start screen,
// play by keyboard and touch, sound, keep high scores, warn about event
// errors, survive hostile texts and fit the window. Screenshots go to
// build/screenshots/ for a person to look at.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { buildFolder, launchChromium } from '../../tools/testing/build_outputs.mjs';
import { exportPage, game, walkerGame } from './page_games.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-pages-'));
const shots = path.join(buildFolder, 'screenshots');
fs.mkdirSync(shots, { recursive: true });

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

// A fresh context (its own local storage) with the page open and its console kept.
async function eventuallyTrue(read, timeoutMs = 2000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await read())) {
    assert.ok(Date.now() < deadline, 'still false');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

async function open(pagePath, contextOptions = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, ...contextOptions });
  const page = await context.newPage();
  const warnings = [];
  const requests = [];
  // The browser's own advice (about reading pixels back, say) is not the game's.
  page.on('console', (message) => {
    if (message.type() === 'warning' && message.text().startsWith('[Marzipod]')) warnings.push(message.text());
  });
  page.on('pageerror', (error) => warnings.push(`page error: ${error.message}`));
  page.on('request', (request) => requests.push(request.url()));
  await context.setOffline(true);
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => globalThis.MarzipodRuntime?.current != null);
  return { context, page, warnings, requests };
}

// A key held across a few ticks: one pressed and released between two ticks is never seen.
async function tap(page, code) {
  await page.keyboard.down(code);
  await page.waitForTimeout(80);
  await page.keyboard.up(code);
}

const overlayText = (page) => page.locator('#overlay').innerText();

// Where the red sprite is drawn: the centre of the canvas's pure red pixels.
async function redCentre(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('game');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let sx = 0, sy = 0, count = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      if (pixels[i] === 255 && pixels[i + 1] === 0 && pixels[i + 2] === 0) {
        const p = i / 4;
        sx += p % canvas.width;
        sy += Math.floor(p / canvas.width);
        count++;
      }
    }
    return count ? { x: sx / count, y: sy / count, count } : null;
  });
}

async function start(page) {
  await page.waitForFunction(() => document.getElementById('overlay').innerText.includes('Tap to play'));
  await page.click('#overlay');
  await page.waitForFunction(() => globalThis.MarzipodRuntime.current.player.tickCount() > 5);
}

const walkerPage = () => exportPage(folder, 'walker', walkerGame());

describe('the exported page', () => {
  test('boots offline, shows the start screen, plays by keyboard and warns about event errors', async () => {
    const { context, page, warnings, requests } = await open(walkerPage());
    await page.waitForFunction(() => document.getElementById('overlay').innerText.includes('Tap to play'));
    assert.deepEqual((await overlayText(page)).split('\n').filter(Boolean),
      ['Walker', 'by Ann', 'Walk with the arrows.', 'Press H for points.', 'Tap to play']);
    await page.screenshot({ path: path.join(shots, 'page-start-screen.png') });
    assert.ok(requests.every((url) => url.startsWith('file:') || url.startsWith('data:')), requests.join('\n'));

    await start(page);
    assert.equal(await page.locator('#overlay').isHidden(), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'game');
    const before = await redCentre(page);
    assert.ok(before && Math.abs(before.x - 100) < 2 && Math.abs(before.y - 240) < 2, JSON.stringify(before));
    await page.keyboard.down('ArrowRight');
    await page.waitForTimeout(500);
    await page.keyboard.up('ArrowRight');
    await page.keyboard.down('ArrowUp');
    await page.waitForTimeout(300);
    await page.keyboard.up('ArrowUp');
    await page.waitForTimeout(100);
    const moved = await redCentre(page);
    assert.ok(moved.x > before.x + 40, `moved right: ${JSON.stringify(moved)}`);
    assert.ok(moved.y < before.y - 20, `moved up: ${JSON.stringify(moved)}`);
    await page.screenshot({ path: path.join(shots, 'page-playing.png') });

    assert.deepEqual(warnings, ['[Marzipod] Event 1: unknown action "nothing.here"']);

    await tap(page, 'KeyE');
    await page.waitForFunction(() => !document.getElementById('overlay').hidden);
    assert.equal(await overlayText(page), 'The End \u2014 tap to play again');
    await page.screenshot({ path: path.join(shots, 'page-the-end.png') });
    await page.click('#overlay');
    await page.waitForTimeout(200);
    const again = await redCentre(page);
    assert.ok(Math.abs(again.x - 100) < 2 && Math.abs(again.y - 240) < 2, 'restarted from the first level');
    await context.close();
  });

  test('a click while the page is still loading starts the game once it is ready', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    // Clicked the moment the game boots, while the module is still on its way
    // (a page can be ready before it has finished parsing).
    await context.addInitScript(() => {
      let runtime;
      Object.defineProperty(globalThis, 'MarzipodRuntime', {
        configurable: true,
        get: () => runtime,
        set: (value) => {
          runtime = value;
          const boot = value.boot;
          value.boot = (...args) => {
            const ready = boot(...args);
            const overlay = document.getElementById('overlay');
            globalThis.clickedOver = overlay.innerText;
            overlay.click();
            return ready;
          };
        },
      });
    });
    const page = await context.newPage();
    await page.goto(pathToFileURL(walkerPage()).href);
    await page.waitForFunction(() => globalThis.MarzipodRuntime?.current?.player.tickCount() > 5);
    assert.equal(await page.evaluate(() => globalThis.clickedOver), 'Loading\u2026');
    assert.equal(await page.locator('#overlay').isHidden(), true);
    const at = await redCentre(page);
    assert.ok(at && Math.abs(at.x - 100) < 2 && Math.abs(at.y - 240) < 2, JSON.stringify(at));
    await context.close();
  });

  test('a browser without the image decoder (a page that is not secure) decodes the pictures from Blobs', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.addInitScript(() => { delete globalThis.ImageDecoder; });
    const page = await context.newPage();
    await page.goto(pathToFileURL(walkerPage()).href);
    await start(page);
    assert.equal(await page.evaluate(() => typeof globalThis.ImageDecoder), 'undefined');
    const at = await redCentre(page);
    assert.ok(at && Math.abs(at.x - 100) < 2 && Math.abs(at.y - 240) < 2 && at.count === 24 * 24, JSON.stringify(at));
    await context.close();
  });

  test('high scores survive a reload; the sound button mutes the music at once', async () => {
    const { context, page } = await open(walkerPage());
    await start(page);
    await tap(page, 'KeyH');
    await tap(page, 'KeyM');
    await page.waitForFunction(() => globalThis.MarzipodRuntime.current.audio.musicVolume() === 1);
    const sound = page.locator('#marzipod-corner button').first();
    assert.equal(await sound.getAttribute('title'), 'Sound off');
    // Drawn icons, not glyphs: they show without any emoji font.
    const drawn = () => sound.evaluate((button) => {
      const box = button.querySelector('svg')?.getBoundingClientRect();
      return { text: button.textContent, icon: box ? [box.width, box.height] : null, paths: button.querySelectorAll('path').length };
    });
    assert.deepEqual(await drawn(), { text: '', icon: [24, 24], paths: 2 });
    await sound.click();
    assert.equal(await sound.getAttribute('title'), 'Sound on');
    assert.equal(await sound.getAttribute('aria-label'), 'Sound on');
    assert.deepEqual(await drawn(), { text: '', icon: [24, 24], paths: 2 });
    // In the margin beside the game when there is one; over the game otherwise, where they fade.
    const overGame = () => page.locator('#marzipod-corner').evaluate((corner) => corner.classList.contains('over-game'));
    await page.setViewportSize({ width: 1600, height: 480 });
    await eventuallyTrue(async () => !(await overGame()));
    await page.setViewportSize({ width: 480, height: 360 });
    await eventuallyTrue(overGame);
    assert.equal(await page.evaluate(() => globalThis.MarzipodRuntime.current.audio.musicVolume()), 0);
    assert.equal(await page.locator('#overlay').isHidden(), true, 'the click did not reach the overlay');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'game');
    await sound.click();
    assert.equal(await page.evaluate(() => globalThis.MarzipodRuntime.current.audio.musicVolume()), 1);

    await page.reload();
    await page.waitForFunction(() => globalThis.MarzipodRuntime?.current != null);
    const stored = await page.evaluate(() => localStorage.getItem('marzipod-game:Walker:hiscores'));
    assert.deepEqual(JSON.parse(stored), [{ name: 'Ann', score: 50 }]);
    await start(page);
    await page.screenshot({ path: path.join(shots, 'page-hiscores-after-reload.png') });
    await context.close();
  });

  test('touch devices get the pad and buttons, which hold their keys', async () => {
    const { context, page } = await open(walkerPage(), { hasTouch: true });
    await start(page);
    const touch = page.locator('.marzipod-touch');
    assert.equal(await touch.isVisible(), true);
    assert.equal(await touch.getAttribute('aria-hidden'), 'true');
    assert.deepEqual(await page.locator('.marzipod-pad span').evaluateAll((spans) => spans.map((s) => s.className)),
      ['up', 'down', 'left', 'right']);
    assert.deepEqual(await page.locator('.marzipod-btn').allInnerTexts(), ['H', 'M', 'E']);
    assert.equal(await page.locator('#marzipod-touch-css').count(), 1);
    await page.screenshot({ path: path.join(shots, 'page-touch.png') });

    const before = await redCentre(page);
    const pad = await page.locator('.marzipod-pad').boundingBox();
    await page.mouse.move(pad.x + pad.width - 10, pad.y + pad.height / 2);
    await page.mouse.down();
    await page.waitForTimeout(400);
    assert.deepEqual(await page.evaluate(() => globalThis.MarzipodRuntime.current.player.virtualCodes()), ['ArrowRight']);
    assert.equal(await page.locator('.marzipod-pad .right').getAttribute('class'), 'right on');
    await page.screenshot({ path: path.join(shots, 'page-touch-pad-held.png') });
    await page.mouse.up();
    assert.deepEqual(await page.evaluate(() => globalThis.MarzipodRuntime.current.player.virtualCodes()), []);
    assert.equal(await page.locator('.marzipod-pad .right').getAttribute('class'), 'right');
    const after = await redCentre(page);
    assert.ok(after.x > before.x + 20, `the pad moved the sprite: ${JSON.stringify([before, after])}`);

    const button = page.locator('.marzipod-btn').first();
    const box = await button.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    assert.deepEqual(await page.evaluate(() => globalThis.MarzipodRuntime.current.player.virtualCodes()), ['KeyH']);
    assert.match(await button.getAttribute('class'), /\bon\b/);
    await page.mouse.up();
    assert.doesNotMatch(await button.getAttribute('class'), /\bon\b/);

    // A key press hides the controls on a device that has a keyboard too.
    await tap(page, 'KeyA');
    assert.equal(await touch.isHidden(), true);
    await context.close();
  });

  test('a game whose texts hold a closing script tag and a comment opener keeps its data exactly', async () => {
    const tricky = game({
      name: 'Alert </SCRIPT><!-- twice </script>',
      about: { howToPlay: 'Type </SCRIPT> and <!-- to win' },
    });
    const pagePath = exportPage(folder, 'tricky', tricky);
    const { context, page, warnings } = await open(pagePath);
    const data = await page.evaluate(() => JSON.parse(document.getElementById('marzipod-game').textContent));
    assert.equal(data.name, tricky.name);
    assert.equal(data.settings.about.howToPlay, tricky.settings.about.howToPlay);
    assert.equal(await page.title(), tricky.name);
    await page.waitForFunction(() => document.getElementById('overlay').innerText.includes('Tap to play'));
    assert.deepEqual((await overlayText(page)).split('\n').filter(Boolean),
      [tricky.name, 'Type </SCRIPT> and <!-- to win', 'Tap to play']);
    await page.screenshot({ path: path.join(shots, 'page-tricky-texts.png') });
    await page.click('#overlay');
    await page.waitForFunction(() => globalThis.MarzipodRuntime.current.player.tickCount() > 2);
    assert.deepEqual(warnings, []);
    await context.close();
  });

  test('a game without author or how-to-play shows only "Tap to play"; 640 x 480 fills 1280 x 720 at 960 x 720', async () => {
    const pagePath = exportPage(folder, 'plain', game({ name: 'Plain' }), '--title', 'Plain & <Simple>');
    const { context, page } = await open(pagePath);
    await page.waitForFunction(() => document.getElementById('overlay').innerText.includes('Tap to play'));
    assert.equal(await overlayText(page), 'Tap to play');
    assert.equal(await page.title(), 'Plain & <Simple>');
    const box = await page.locator('#game').boundingBox();
    assert.deepEqual([box.width, box.height], [960, 720]);
    assert.deepEqual(await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]), [640, 480]);
    await page.setViewportSize({ width: 800, height: 800 });
    await page.waitForTimeout(100);
    const resized = await page.locator('#game').boundingBox();
    assert.deepEqual([resized.width, resized.height], [800, 600]);
    await context.close();
  });
});
