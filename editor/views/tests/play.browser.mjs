// Playing the game in the editor: ▶ Play level runs the open game over the
// editor with its keys, Escape stops it, Teach me turns a touch no event
// handles into one undoable event, the events' problems are listed, and the
// page saved through the share dialog plays offline.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { launchChromium, toolPath } from '../../../tools/testing/build_outputs.mjs';
import { anchor, openEditorWithoutPickers, screenshot } from './editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-play-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

// Zozerovove with no event for the ball meeting a brick, the ball just under
// the wall, and one event whose action the catalogue does not have.
function untaughtZozerovove() {
  const made = spawnSync(toolPath, ['sample', 'zozerovove'], { encoding: 'utf8' });
  assert.equal(made.status, 0, made.stderr);
  const game = JSON.parse(made.stdout);
  const level = game.frames[0];
  level.events = level.events.filter((row) => !(row.conditions?.[0]?.def === 'active.collidesWith' &&
    row.conditions[0].object === 'obj-ball' && row.conditions[0].params.other.typeId === 'obj-brick'));
  level.events.push({ id: 'ev-odd', kind: 'event',
    conditions: [{ id: 'c-odd', def: 'system.always', object: null, negated: false, params: {} }],
    actions: [{ id: 'a-odd', def: 'nothing.here', object: null, params: {} }] });
  const bricks = level.instances.filter((inst) => inst.typeId === 'obj-brick');
  const ball = level.instances.find((inst) => inst.typeId === 'obj-ball');
  ball.x = bricks[0].x + 20;
  ball.y = Math.max(...bricks.map((brick) => brick.y)) + 24;
  return JSON.stringify(game);
}

const report = (page) => page.evaluate(() => JSON.parse(window.__marzipodPlay.play.report()));
const playCount = (page) => page.evaluate(() => Number(document.documentElement.dataset.playCount));

describe('playing in the editor', () => {
  let editor, page;
  before(async () => {
    editor = await openEditorWithoutPickers();
    page = editor.page;
    await page.locator('.dialog-header h1').waitFor();
    await page.keyboard.press('Escape');
  });
  after(() => editor?.close());

  test('▶ Play level plays the level, ← moves the paddle, and Escape stops it', async () => {
    await anchor(page, 'samples').click();
    await anchor(page, 'sample-zozerovove').click();
    await anchor(page, 'sample-zozerovove').waitFor({ state: 'detached' });
    const before = await playCount(page);
    await anchor(page, 'run-frame').click();
    assert.equal(await anchor(page, 'play-title').textContent(), 'Playing: Level 1');
    await page.waitForFunction(() => (window.__marzipodPlay?.frames ?? 0) > 10);
    assert.equal(await anchor(page, 'play-title').textContent(), 'Playing: Level 1');
    const paddleX = async () => (await report(page)).instances.find((inst) => inst.name === 'Paddle').x;
    const startX = await paddleX();
    await page.keyboard.down('ArrowLeft');
    await page.waitForTimeout(300);
    await page.keyboard.up('ArrowLeft');
    assert.ok(await paddleX() < startX - 10, 'the paddle went left');
    await screenshot(page, 'play-zozerovove');

    await anchor(page, 'pause-game').click();
    assert.equal(await anchor(page, 'pause-game').textContent(), '▶ Carry on');
    assert.equal(await page.locator('.play-veil').textContent(), 'Paused');
    const pausedAt = (await report(page)).tick;
    await page.waitForTimeout(200);
    assert.equal((await report(page)).tick, pausedAt, 'a paused game does not tick');
    await anchor(page, 'pause-game').click();
    await page.locator('.play-veil').waitFor({ state: 'detached' });

    await page.keyboard.press('Escape');
    await anchor(page, 'play-overlay').waitFor({ state: 'detached' });
    assert.equal(await playCount(page), before + 1);
    assert.equal(await page.evaluate(() => window.__marzipodPlay ?? null), null, 'no game is left running');
  });

  test('on a touch screen the arrows show over the stage; stopping at once leaves no game running', async () => {
    await page.evaluate(() => { window.__marzipodForceTouch = true; });
    await anchor(page, 'run-frame').click();
    await page.locator('.play-overlay .marzipod-touch').waitFor();
    await screenshot(page, 'play-touch');
    await page.keyboard.press('Escape');
    await page.evaluate(() => { window.__marzipodForceTouch = false; });
    assert.equal(await page.locator('.marzipod-touch').count(), 0);

    // Stopped while the pictures are still decoding.
    const before = await playCount(page);
    await page.evaluate(async () => {
      document.querySelector('[data-anchor="run-frame"]').click();
      await new Promise((resolve) => setTimeout(resolve, 0));  // the overlay is up, its pictures decoding
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', code: 'Escape', bubbles: true }));
    });
    await anchor(page, 'play-overlay').waitFor({ state: 'detached' });
    await page.waitForTimeout(300);
    assert.equal(await playCount(page), before + 1);
    assert.equal(await page.evaluate(() => window.__marzipodPlay ?? null), null, 'no game started after the stop');
  });

  test('Teach me adds one undoable event, and problems are listed under the stage', async () => {
    const file = path.join(folder, 'Untaught.marzipod');
    fs.writeFileSync(file, untaughtZozerovove());
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
    await chooser.setFiles(file);
    await page.waitForFunction(() => document.title.startsWith('Untaught'));

    await anchor(page, 'run-frame').click();
    await anchor(page, 'play-errors').waitFor();
    assert.deepEqual(await anchor(page, 'play-errors').locator('li').allTextContents(),
      ['Event 7: unknown action "nothing.here"']);
    await anchor(page, 'teach-me').click();
    assert.equal(await anchor(page, 'teach-me').getAttribute('aria-pressed'), 'true');
    await anchor(page, 'teach-panel').waitFor({ timeout: 10000 });
    // Neither is steered by the player, so they are named as the touch was found.
    assert.equal(await anchor(page, 'teach-panel').locator('h2').textContent(), '🎓 Brick touched Ball!');
    assert.deepEqual(await anchor(page, 'teach-panel').locator('label').allTextContents(), [
      'Ball disappears', 'Add 10 to the score', 'Take away a life', 'Brick stops', 'Brick bounces off',
      'Brick disappears', 'Go to the next level']);
    assert.equal(await anchor(page, 'teach-make-it').isDisabled(), true);
    await screenshot(page, 'play-teach-me');
    const bricks = (await report(page)).instances.filter((inst) => inst.name === 'Brick').length;
    await anchor(page, 'teach-destroyA').check();
    await anchor(page, 'teach-score').check();
    await anchor(page, 'teach-make-it').click();
    await anchor(page, 'teach-panel').waitFor({ state: 'detached' });
    await page.waitForFunction((count) =>
      JSON.parse(window.__marzipodPlay.play.report()).instances.filter((inst) => inst.name === 'Brick').length < count, bricks);
    assert.ok((await report(page)).score >= 10, 'the running game obeys the new event at once');
    await screenshot(page, 'play-taught');

    await anchor(page, 'stop').click();
    await anchor(page, 'play-overlay').waitFor({ state: 'detached' });
    assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Undo Teach me: new event (\u2318Z)');
    await anchor(page, 'undo').click();
    assert.equal(await anchor(page, 'undo').getAttribute('title'), 'Nothing to undo', 'the whole event was one step');
  });

  test('the page saved from the share dialog boots offline and plays', async () => {
    await anchor(page, 'share').click();
    const [download] = await Promise.all([page.waitForEvent('download'), anchor(page, 'export-save').click()]);
    const saved = path.join(folder, download.suggestedFilename());
    await download.saveAs(saved);
    assert.match(download.suggestedFilename(), /\.html$/);

    const browser = await launchChromium();
    try {
      const context = await browser.newContext();
      await context.setOffline(true);
      const requests = [];
      context.on('request', (request) => requests.push(request.url()));
      const game = await context.newPage();
      await game.goto(pathToFileURL(saved).href);
      await game.waitForFunction(() => document.getElementById('overlay').innerText.includes('Tap to play'));
      await game.click('#overlay');
      await game.waitForFunction(() => globalThis.MarzipodRuntime.current.player.tickCount() > 30);
      assert.deepEqual(requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:')), []);
    } finally {
      await browser.close();
    }
  });
});
