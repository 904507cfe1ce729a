// The Zozerovove tutorial as a child follows it, started from the welcome
// dialog. Once entirely by hand, as the step texts say, in a small window and
// a larger one: every control a step names is found by its anchor or its
// visible words and must be on top at its centre when it is clicked (not
// under the tutorial's panel, a menu or a list's edge). Once with the first
// steps by hand and the rest with "Do it for me", checking each step's ring,
// photographing each step, and sharing the saved game.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, describe, test } from 'node:test';

import { anchor, clickOnTop as click, levelToPage, onTop as reach, openEditorWithoutPickers, screenshot } from './editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-tutorial-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

const stepText = (page) => anchor(page, 'tutorial-text').textContent();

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

const dialog = (page) => page.locator('[role="dialog"]');
const popover = (page) => page.locator('.popover');
const button = (scope, name) => scope.getByRole('button', { name, exact: true });

async function waitForStep(page, n) {
  await page.waitForFunction((wanted) => document.querySelector('[data-anchor="tutorial-step"]')?.textContent === wanted,
    `Make Zozerovove · Step ${n} of 30`, { timeout: 8000 });
}

async function drag(page, from, to, what) {
  const toPage = await levelToPage(page);
  const a = toPage(...from);
  const b = toPage(...to);
  for (const [point, where] of [[a, 'from'], [b, 'to']]) {
    const hit = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.dataset.anchor ?? null, point);
    assert.equal(hit, 'frame-canvas', `${what}: the level is not on top where the drag goes ${where}`);
  }
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 8 });
  await page.mouse.up();
}

async function addFromLibrary(page, category, item) {
  await click(page, anchor(page, 'insert-object'), '+ Add object');
  await click(page, button(dialog(page), category), category);
  await click(page, anchor(page, `library-${item}`), item);
}

async function addNew(page, kind) {
  await click(page, anchor(page, 'insert-object'), '+ Add object');
  await click(page, anchor(page, 'insert-tab-new'), 'New');
  await click(page, anchor(page, `new-${kind}`), kind);
}

async function playAndStop(page, name) {
  await click(page, anchor(page, name), name);
  await anchor(page, 'tutorial-panel').waitFor({ state: 'detached' });
  await page.keyboard.press('Escape');
  await anchor(page, 'tutorial-panel').waitFor();
}

// The Events tab's grid: a column by its header's words, a row's cell in it.
async function columnKey(page, label) {
  const head = page.locator('.column-head', { has: page.locator('span', { hasText: new RegExp(`^${label}$`) }) });
  return (await head.first().getAttribute('data-anchor')).slice('column-'.length);
}
const selectedRow = (page) => page.locator('.event-row.selected');
const firstRow = (page) => page.locator('.event-row').first();

// An action from a row's cell: the cell under the column, then the action's words in the menu.
async function act(page, row, column, action, what) {
  const key = await columnKey(page, column);
  await click(page, row.locator(`[data-anchor="cell-${key}"]`), `${what}: the ${column} cell`);
  const item = await reach(page, popover(page).getByRole('menuitem', { name: action, exact: true }), `${what}: ${action}`);
  // The menu keeps 8 px inside the window on every side.
  const margins = await popover(page).evaluate((menu) => {
    const box = menu.getBoundingClientRect();
    return Math.min(box.left, box.top, window.innerWidth - box.right, window.innerHeight - box.bottom);
  });
  assert.ok(margins >= 8, `${what}: the ${column} menu is ${margins} px from the window's edge`);
  await screenshot(page, `tutorial-by-hand-${page.viewportSize().width}-${what.replaceAll(' ', '-')}-${column.replaceAll(' ', '-')}`);
  await item.click();
}

// A new event: + New event, the thing, the test, then its settings and Add.
async function newEvent(page, thing, test, settings = async () => {}, what = thing) {
  await click(page, anchor(page, 'new-condition'), `${what}: + New event`);
  const column = dialog(page).locator('.picker-column', { has: page.locator('span', { hasText: new RegExp(`^${thing}$`) }) });
  await click(page, column, `${what}: ${thing}`);
  await reach(page, button(dialog(page), test), `${what}: ${test}`);
  await screenshot(page, `tutorial-by-hand-${page.viewportSize().width}-${what.replaceAll(' ', '-')}-picker`);
  await click(page, button(dialog(page), test), `${what}: ${test}`);
  await settings();
  await click(page, anchor(page, 'param-ok'), `${what}: Add`);
  await dialog(page).waitFor({ state: 'detached' });
}

async function edges(page, wanted, what) {
  for (const edge of ['Top', 'Bottom', 'Left', 'Right']) {
    const box = dialog(page).getByRole('checkbox', { name: edge, exact: true });
    if (await box.isChecked() !== wanted.includes(edge)) await click(page, box, `${what}: ${edge}`);
  }
}

// A setting's field, by its anchor (its words differ from one action to another).
async function field(page, key, text, what) {
  const input = anchor(page, `param-${key}`);
  await reach(page, input, `${what}: ${key}`);
  await input.fill(text);
}

// What a child does at each step, as the step's words say.
const steps = {
  1: (page) => click(page, anchor(page, 'tutorial-next'), 'Next'),
  2: (page) => click(page, anchor(page, 'tutorial-next'), 'Next'),
  3: (page) => addFromLibrary(page, 'Balls & Paddles', 'paddle'),
  4: (page) => drag(page, [320, 240], [320, 440], 'the paddle'),
  5: (page) => click(page, anchor(page, 'tutorial-next'), 'Next'),
  6: (page) => playAndStop(page, 'run-frame'),
  7: (page) => addFromLibrary(page, 'Balls & Paddles', 'ball'),
  8: (page) => drag(page, [320, 240], [320, 400], 'the ball'),
  9: async (page) => {
    const slider = await reach(page, page.locator('[data-property="ball.speed"]'), 'Speed');
    const box = await slider.boundingBox();
    await page.mouse.move(box.x + box.width * 0.3, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * 0.9, box.y + box.height / 2, { steps: 6 });
    await page.mouse.up();
  },
  10: async (page) => {
    await addFromLibrary(page, 'Bricks & Blocks', 'brick-red');
    await drag(page, [320, 240], [86, 68], 'the brick');
  },
  11: async (page) => {
    await click(page, anchor(page, 'make-grid'), 'Make grid…');
    await anchor(page, 'grid-columns').fill('10');
    await anchor(page, 'grid-rows').fill('4');
    await click(page, anchor(page, 'grid-ok'), 'OK');
  },
  12: (page) => playAndStop(page, 'run-frame'),
  13: (page) => click(page, anchor(page, 'tab-events'), 'Events'),
  14: (page) => newEvent(page, 'Ball', 'Collides with another object',
    () => click(page, anchor(page, 'param-other-Brick'), 'Brick')),
  15: (page) => act(page, firstRow(page), 'Brick', 'Destroy', 'smash'),
  16: (page) => act(page, firstRow(page), 'Ball', 'Bounce', 'bounce'),
  17: (page) => playAndStop(page, 'run-frame'),
  18: async (page) => {
    await newEvent(page, 'Ball', 'Collides with another object', () => click(page, anchor(page, 'param-other-Paddle'), 'Paddle'));
    await act(page, selectedRow(page), 'Ball', 'Bounce', 'paddle bounce');
  },
  19: async (page) => {
    await newEvent(page, 'Ball', 'Leaves the play area', () => edges(page, ['Top', 'Left', 'Right'], 'walls'));
    await act(page, selectedRow(page), 'Ball', 'Bounce', 'walls');
  },
  20: async (page) => {
    await newEvent(page, 'Paddle', 'Leaves the play area', () => edges(page, ['Left', 'Right'], 'paddle edges'));
    await act(page, selectedRow(page), 'Paddle', 'Stop', 'paddle edges');
  },
  21: async (page) => {
    await addNew(page, 'score');
    await drag(page, [320, 240], [16, 12], 'the score');
  },
  22: async (page) => {
    await act(page, firstRow(page), 'Player 1', 'Add to score', 'score');
    await field(page, 'value', '10', 'score');
    await click(page, anchor(page, 'param-ok'), 'score: Add');
  },
  23: async (page) => {
    await addNew(page, 'lives');
    await drag(page, [320, 240], [600, 12], 'the lives');
  },
  24: async (page) => {
    await newEvent(page, 'Ball', 'Leaves the play area', () => edges(page, ['Bottom'], 'losing'));
    await act(page, selectedRow(page), 'Player 1', 'Subtract lives', 'losing');
    await field(page, 'value', '1', 'losing');
    await click(page, anchor(page, 'param-ok'), 'losing: Add');
    await act(page, selectedRow(page), 'Ball', 'Set position', 'losing');
    await field(page, 'pos.x', '0', 'losing');
    await field(page, 'pos.y', '-24', 'losing');
    await (await reach(page, anchor(page, 'param-pos-from'), 'losing: Measured from')).selectOption({ label: 'Paddle' });
    await click(page, anchor(page, 'param-ok'), 'losing: Add');
  },
  25: async (page) => {
    await newEvent(page, 'Player 1', 'Compare the number of lives', async () => {
      await click(page, anchor(page, 'param-op-= equal to'), '= equal to');
      await field(page, 'n', '0', 'game over');
    }, 'game over');
    await act(page, selectedRow(page), 'Game', 'Restart the game', 'game over');
  },
  26: async (page) => {
    await addNew(page, 'string');
    const words = await reach(page, page.locator('[data-property="text.words"]'), 'Words');
    await words.fill('You Win!');
    await words.press('Tab');
    await click(page, page.locator('[data-property="object.visible"]'), 'Visible when the level starts');
  },
  27: async (page) => {
    await newEvent(page, 'Brick', 'Compare the number of these objects', async () => {
      await click(page, anchor(page, 'param-op-= equal to'), '= equal to');
      await field(page, 'n', '0', 'winning');
    }, 'winning');
    await act(page, selectedRow(page), 'Text', 'Show', 'winning');
    await act(page, selectedRow(page), 'Ball', 'Stop', 'winning');
  },
  28: (page) => playAndStop(page, 'run-game'),
  29: async (page) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+KeyS')]);
    await download.saveAs(path.join(folder, download.suggestedFilename()));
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
  test('from the welcome dialog to a saved game, the first steps by hand, the rest done for me', async () => {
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
        await (n <= 11 ? steps[n] : (p) => forMe(p, n))(page);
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
      // Lists no longer keep room at their bottom for the panel.
      assert.equal(await page.evaluate(() => document.documentElement.style.getPropertyValue('--tutorial-cover')), '');
      assert.deepEqual(editor.errors, []);
    } finally {
      await editor.close();
    }
  });

  for (const size of [{ width: 1280, height: 820 }, { width: 960, height: 600 }]) {
    test(`all 30 steps at ${size.width} × ${size.height}`, async () => {
      const editor = await openEditorWithoutPickers(size);
      const { page } = editor;
      try {
        await click(page, anchor(page, 'start-tutorial'), 'Learn');
        for (let n = 1; n < 30; n += 1) {
          await waitForStep(page, n);
          await steps[n](page);
          await waitForStep(page, n + 1).catch(async (error) => {
            await screenshot(page, `tutorial-by-hand-${size.width}-stuck-${n}`);
            throw new Error(`step ${n} did not finish: ${error.message}`);
          });
        }
        await screenshot(page, `tutorial-by-hand-${size.width}-done`);
        assert.equal(await anchor(page, 'tutorial-next').textContent(), 'Finish');
        const saved = JSON.parse(fs.readFileSync(path.join(folder, 'Zozerovove.marzipod'), 'utf8'));
        assert.equal(saved.frames[0].events.length, 7);
        assert.deepEqual(editor.errors, []);
      } finally {
        await editor.close();
      }
    });
  }
});
