// The Zozerovove tutorial as a child follows it: started from the welcome
// dialog, the first steps done by hand through the controls the spotlight
// rings and the words the panel shows, the rest with "Do it for me", the run
// steps by playing and pressing Esc, and the game saved at the end. Every
// step is checked for its "Step n of 30" and its ring, and photographed.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, describe, test } from 'node:test';

import { anchor, levelToPage, openEditorWithoutPickers, screenshot } from './editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-tutorial-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

const heading = (page) => anchor(page, 'tutorial-step');
const stepText = (page) => anchor(page, 'tutorial-text').textContent();

async function waitForStep(page, n) {
  await page.waitForFunction((wanted) => document.querySelector('[data-anchor="tutorial-step"]')?.textContent === wanted,
    `Make Zozerovove · Step ${n} of 30`, { timeout: 8000 });
}

// The ring sits 6 pixels outside the step's control when the control is on the page.
async function ringIsOnItsControl(page, n) {
  const placed = await page.waitForFunction(() => {
    const ring = document.querySelector('[data-anchor="tutorial-spotlight"]');
    const name = ring?.dataset.target;
    if (!name) return 'no control';
    const control = document.querySelector(`[data-anchor="${CSS.escape(name)}"]`);
    const box = control?.getBoundingClientRect();
    if (!box || box.width === 0) return ring.hidden ? 'missing' : null;
    if (ring.hidden) return null;
    const r = ring.getBoundingClientRect();
    const near = (a, b) => Math.abs(a - b) <= 1;
    return near(r.left, box.left - 6) && near(r.top, box.top - 6) && near(r.width, box.width + 12) ? name : null;
  }, undefined, { timeout: 3000 }).catch(() => null);
  assert.ok(placed, `step ${n}: the ring is not on its control`);
}

async function drag(page, from, to) {
  const toPage = await levelToPage(page);
  const a = toPage(...from);
  const b = toPage(...to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 8 });
  await page.mouse.up();
}

async function addFromLibrary(page, category, item) {
  await anchor(page, 'insert-object').click();
  await page.getByRole('button', { name: category, exact: true }).click();
  await anchor(page, `library-${item}`).click();
}

async function playAndStop(page, button) {
  await anchor(page, button).click();
  await anchor(page, 'tutorial-panel').waitFor({ state: 'detached' });
  await page.keyboard.press('Escape');
  await anchor(page, 'tutorial-panel').waitFor();
}

// What a child does by hand on the first steps.
const byHand = {
  1: (page) => anchor(page, 'tutorial-next').click(),
  2: (page) => anchor(page, 'tutorial-next').click(),
  3: (page) => addFromLibrary(page, 'Balls & Paddles', 'paddle'),
  4: (page) => drag(page, [320, 240], [320, 440]),
  5: (page) => anchor(page, 'tutorial-next').click(),
  6: (page) => playAndStop(page, 'run-frame'),
  7: (page) => addFromLibrary(page, 'Balls & Paddles', 'ball'),
  8: (page) => drag(page, [320, 240], [320, 400]),
  9: async (page) => {
    const slider = page.locator('[data-property="ball.speed"]');
    await slider.scrollIntoViewIfNeeded();
    const box = await slider.boundingBox();
    await page.mouse.move(box.x + box.width * 0.3, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * 0.9, box.y + box.height / 2, { steps: 6 });
    await page.mouse.up();
  },
  10: async (page) => {
    await addFromLibrary(page, 'Bricks & Blocks', 'brick-red');
    await drag(page, [320, 240], [86, 68]);
  },
  11: async (page) => {
    await anchor(page, 'make-grid').click();
    await anchor(page, 'grid-columns').fill('10');
    await anchor(page, 'grid-rows').fill('4');
    await anchor(page, 'grid-ok').click();
  },
};

// The rest: the button a step's words name, or "Do it for me".
async function forMe(page, n) {
  if ([12, 17].includes(n)) return playAndStop(page, 'run-frame');
  if (n === 28) return playAndStop(page, 'run-game');
  if (n === 13) return anchor(page, 'tab-events').click();
  if (n === 29) {
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+KeyS')]);
    await download.saveAs(path.join(folder, download.suggestedFilename()));
    return undefined;
  }
  if (await anchor(page, 'tutorial-do-it').count()) return anchor(page, 'tutorial-do-it').click();
  return anchor(page, 'tutorial-next').click();
}

describe('the Zozerovove tutorial', () => {
  test('from the welcome dialog to a saved game, step by step', async () => {
    const editor = await openEditorWithoutPickers({ width: 1280, height: 800 });
    const { page } = editor;
    try {
      await anchor(page, 'start-tutorial').click();
      for (let n = 1; n <= 30; n += 1) {
        await waitForStep(page, n);
        await ringIsOnItsControl(page, n);
        await page.mouse.move(0, 0);
        await screenshot(page, `tutorial-step-${String(n).padStart(2, '0')}`);
        if (n === 30) break;
        await (byHand[n] ?? ((p) => forMe(p, n)))(page);
      }
      assert.match(await stepText(page), /^Want to show a friend\? Press Share…/);
      assert.equal(await anchor(page, 'tutorial-next').textContent(), 'Finish');
      const saved = JSON.parse(fs.readFileSync(path.join(folder, 'Zozerovove.marzipod'), 'utf8'));
      assert.equal(saved.frames[0].events.length, 7);

      // Share, as the last step says: the page it writes plays the game, and a brick breaks.
      await anchor(page, 'share').click();
      const [shared] = await Promise.all([page.waitForEvent('download'), anchor(page, 'export-save').click()]);
      const sharedPage = path.join(folder, shared.suggestedFilename());
      await shared.saveAs(sharedPage);
      const game = await editor.context.newPage();
      await game.goto(pathToFileURL(sharedPage).href);
      await game.waitForFunction(() => document.getElementById('overlay')?.innerText.includes('Tap to play'));
      const before = await game.evaluate(() => globalThis.MarzipodRuntime.current.player.objectCount());
      await game.click('#overlay');
      await game.waitForFunction((count) => globalThis.MarzipodRuntime.current.player.objectCount() < count, before,
        { timeout: 20_000 });
      await game.close();

      await page.emulateMedia({ colorScheme: 'dark' });
      await page.setViewportSize({ width: 1100, height: 760 });
      await screenshot(page, 'tutorial-done-dark');
      // × asks first; "no" keeps the tutorial where it is.
      const asked = new Promise((resolve) => page.once('dialog', async (dialog) => {
        await dialog.dismiss();
        resolve(dialog.message());
      }));
      await anchor(page, 'tutorial-close').click();
      assert.equal(await asked, 'Stop the tutorial? Your game stays as it is.');
      await waitForStep(page, 30);
      await anchor(page, 'tutorial-next').click();
      await anchor(page, 'tutorial-panel').waitFor({ state: 'detached' });
      assert.deepEqual(editor.errors, []);
    } finally {
      await editor.close();
    }
  });
});
