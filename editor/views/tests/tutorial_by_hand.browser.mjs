// The Zozerovove tutorial done entirely by hand, as its step texts say, in a
// small window and a larger one: every control a step names is found by its
// anchor or its visible words and must be the element on top at its centre
// when the child clicks it (not hidden under the tutorial's panel, a menu or
// the edge of a list), scrolling only the list that holds it, as a child
// would. "Do it for me" is never used.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';

import { anchor, levelToPage, openEditorWithoutPickers, screenshot } from './editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-tutorial-hand-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

// The control is on top at its centre, once its own list is scrolled to it
// (just enough, as a child scrolls) and the panel has made way.
async function reach(page, locator, what) {
  await locator.first().waitFor({ timeout: 5000 }).catch(() => assert.fail(`${what} is not there`));
  const control = await locator.first().elementHandle();
  const onTop = await page.waitForFunction((element) => {
    const hit = () => {
      const box = element.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) return false;
      const found = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return found !== null && (found === element || element.contains(found) || found.control === element);
    };
    if (hit()) return true;
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    return false;
  }, control, { timeout: 3000, polling: 'raf' }).then(() => true, () => false);
  if (!onTop) {
    const found = await control.evaluate((element) => {
      const box = element.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return hit ? `${hit.tagName.toLowerCase()}.${[...hit.classList].join('.')} “${hit.textContent.slice(0, 40)}”` : 'nothing';
    });
    assert.fail(`${what} is covered by ${found}`);
  }
  return locator.first();
}
async function click(page, locator, what) {
  await (await reach(page, locator, what)).click();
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
  await click(page, popover(page).getByRole('menuitem', { name: action, exact: true }), `${what}: ${action}`);
}

// A new event: + New event, the thing, the test, then its settings and Add.
async function newEvent(page, thing, test, settings = async () => {}, what = thing) {
  await click(page, anchor(page, 'new-condition'), `${what}: + New event`);
  const column = dialog(page).locator('.picker-column', { has: page.locator('span', { hasText: new RegExp(`^${thing}$`) }) });
  await click(page, column, `${what}: ${thing}`);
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

describe('the Zozerovove tutorial by hand', () => {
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
