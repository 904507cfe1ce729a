// The Events tab in a browser: a rule built through the anchors alone and read
// back by `marzipod describe`, the key picker keeping Escape, a formula error
// holding OK, a row dragged into a group, the object filter, the list view,
// and screenshots of a sample's sheet in both views and colour schemes.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { toolPath } from '../../../tools/testing/build_outputs.mjs';
import { anchor, eventually, openEditorWithoutPickers, screenshot } from './editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-events-'));
const dialogTitle = (page) => page.locator('.dialog-header h1');
// The page redraws on its next frame: a reading is taken again until it shows the text.
async function shows(locator, text) {
  const deadline = Date.now() + 3000;
  let seen = await locator.textContent();
  while (seen !== text && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    seen = await locator.textContent();
  }
  assert.equal(seen, text);
}
const eventRow = (page, number) => page.locator('.event-row', { has: anchor(page, `event-${number}`) });

describe('the Events tab', () => {
  let editor, page;
  before(async () => {
    editor = await openEditorWithoutPickers({ width: 1280, height: 800 });
    page = editor.page;
    await dialogTitle(page).waitFor();
    await page.keyboard.press('Escape');
    await anchor(page, 'samples').click();
    await anchor(page, 'sample-zozerovove').click();
    await page.waitForFunction(() => document.title === 'Zozerovove — Marzipod');
    await anchor(page, 'tab-events').click();
    await anchor(page, 'event-grid').waitFor();
  });
  after(async () => {
    await editor?.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  test('a rule made through the anchors reads back from the saved game', async () => {
    await anchor(page, 'new-condition').click();
    assert.equal(await dialogTitle(page).textContent(), 'New event: when what happens?');
    // What cannot be chosen says why.
    const reasons = [];
    for (const column of ['sound', 'create', 'gravity']) {
      const control = anchor(page, `pick-${column}`);
      await control.hover();
      reasons.push([await control.getAttribute('aria-disabled'), await control.getAttribute('title')]);
    }
    assert.deepEqual(reasons, [
      ['true', 'Add a sound first: Sounds, on the left'],
      ['true', 'Create objects only does things. Click its column in the grid to give it an action'],
      ['true', 'Gravity has tests in Advanced mode: switch at the top'],
    ]);
    assert.equal(await page.locator('.picker-group').count(), 0);
    await anchor(page, 'pick-obj:obj-ball').click();
    await anchor(page, 'cond-active.collidesWith').hover();
    await screenshot(page, 'events-picker-light');
    await anchor(page, 'cond-active.collidesWith').click();
    assert.equal(await dialogTitle(page).textContent(), 'Ball: Collides with another object');
    await anchor(page, 'param-other-Brick').click();
    assert.equal(await anchor(page, 'param-sentence').textContent(), 'Ball collides with Brick');
    await screenshot(page, 'events-dialog-light');
    await anchor(page, 'param-ok').click();
    const row = eventRow(page, 8);
    assert.equal(await row.getAttribute('class'), 'grid-row event-row selected');
    await row.locator('[data-anchor="cell-obj:obj-brick"]').click();
    await anchor(page, 'act-active.destroy').click();
    await row.locator('[data-anchor="cell-obj:obj-ball"]').click();
    await anchor(page, 'act-active.bounce').click();
    await row.locator('[data-anchor="cell-player"]').click();
    await anchor(page, 'act-player.addScore').click();
    await anchor(page, 'param-ok').click();
    assert.equal(await row.locator('[data-anchor="cell-obj:obj-brick"]').textContent(), '✓');
    assert.equal(await row.locator('[data-anchor="cell-player"]').getAttribute('aria-label'), 'Player 1: Add 10 to score');

    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+S')]);
    const file = path.join(folder, download.suggestedFilename());
    await download.saveAs(file);
    const described = spawnSync(toolPath, ['describe', file], { encoding: 'utf8' });
    assert.equal(described.status, 0, described.stderr);
    assert.ok(described.stdout.includes(
      '8. When\n     Ball collides with Brick\n   Do\n     Destroy Brick\n     Bounce Ball\n     Add 10 to score\n'),
    described.stdout);
  });

  test('Escape while the key picker listens keeps the dialog; a formula error holds OK', async () => {
    await anchor(page, 'new-condition').click();
    await anchor(page, 'pick-keyboardMouse').click();
    await anchor(page, 'cond-keyboard.uponPressing').click();
    await anchor(page, 'key-picker').click();
    await shows(anchor(page, 'key-picker'), 'Press a key now…');
    await page.keyboard.press('Escape');
    assert.equal(await anchor(page, 'param-dialog').count(), 1);
    await shows(anchor(page, 'key-picker'), 'Space bar');
    await anchor(page, 'key-picker').click();
    await shows(anchor(page, 'key-picker'), 'Press a key now…');
    await page.keyboard.press('KeyQ');
    await shows(anchor(page, 'key-picker'), 'Q');
    await shows(anchor(page, 'param-sentence'), 'Upon pressing Q');
    await page.keyboard.press('Escape');
    assert.equal(await anchor(page, 'param-dialog').count(), 0);

    await eventRow(page, 8).locator('[data-anchor="cell-player"]').click();
    await anchor(page, 'act-player.subScore').click();
    await anchor(page, 'param-value').fill('1 +');
    assert.equal(await anchor(page, 'param-ok').isDisabled(), true);
    assert.equal(await anchor(page, 'param-ok').getAttribute('title'), 'Something is missing at the end');
    await screenshot(page, 'events-formula-error-light');
    await anchor(page, 'param-value').fill('Score * 2');
    assert.equal(await anchor(page, 'param-ok').isDisabled(), false);
    await page.keyboard.press('Escape');
    assert.equal(await anchor(page, 'param-dialog').count(), 0);

    // In Advanced mode the ƒx panel inserts a game value over a field holding only 0.
    await anchor(page, 'mode-advanced').click();
    await eventRow(page, 8).locator('[data-anchor="cell-player"]').click();
    await anchor(page, 'act-player.setScore').click();
    await anchor(page, 'fx-value').click();
    await page.locator('.formula-panel button', { hasText: /^Lives$/ }).click();
    assert.equal(await anchor(page, 'param-value').inputValue(), 'Lives');
    await shows(anchor(page, 'param-sentence'), 'Set score to Lives');
    await page.keyboard.press('Escape');
    await anchor(page, 'mode-simple').click();
  });

  test('a row dragged into a group, the object filter and the list view', async () => {
    await screenshot(page, 'events-grid-light');
    await anchor(page, 'add-group').click();
    const group = page.locator('.group-row');
    await group.waitFor();
    // A top-level group works in every level from Advanced on.
    assert.equal(await anchor(page, 'group-every-level').count(), 0);
    await anchor(page, 'mode-advanced').click();
    await anchor(page, 'group-every-level').check();
    assert.match(await anchor(page, 'undo').getAttribute('title'), /^Undo Group in every level/);
    await anchor(page, 'mode-simple').click();
    const handle = await anchor(page, 'event-8').boundingBox();
    const target = await group.boundingBox();
    await page.mouse.move(handle.x + handle.width / 2, handle.y + handle.height / 2);
    await page.mouse.down();
    await page.mouse.move(target.x + 200, target.y + target.height / 2, { steps: 6 });
    assert.match(await group.getAttribute('class'), / drop-inside$/);
    await page.mouse.up();
    assert.match(await anchor(page, 'undo').getAttribute('title'), /^Undo Move event/);
    const after = page.locator('.group-row + .event-row .condition').first();
    assert.equal(await after.textContent(), 'Ball collides with Brick');

    await anchor(page, 'events-object-filter').selectOption({ label: 'Only Paddle' });
    assert.equal(await anchor(page, 'events-showing').textContent(),
      'Showing 3 of 8 events that use Paddle. Clear the search to drag events around. Clear');
    await anchor(page, 'events-object-filter').selectOption({ label: 'All objects' });
    await anchor(page, 'events-search').fill('bounce');
    assert.match(await anchor(page, 'events-showing').textContent(), /^Showing 4 of 8 events matching “bounce”\./);
    await anchor(page, 'events-search').fill('');

    await anchor(page, 'events-list').click();
    const list = anchor(page, 'event-list');
    assert.match(await list.textContent(), /Group: New group/);
    await screenshot(page, 'events-list-light');
    await page.emulateMedia({ colorScheme: 'dark' });
    await screenshot(page, 'events-list-dark');
    await anchor(page, 'events-grid').click();
    await screenshot(page, 'events-grid-dark');
    await page.setViewportSize({ width: 1100, height: 760 });
    await screenshot(page, 'events-grid-dark-1100');
    assert.deepEqual(editor.errors, []);
  });

  test('the grid by keyboard: the arrows move, Enter opens a menu, Delete removes', async () => {
    await page.emulateMedia({ colorScheme: 'light' });
    await page.setViewportSize({ width: 1280, height: 800 });
    // Where the focus is: the row's number and the control's anchor or kind.
    const focused = () => page.evaluate(() => {
      const control = document.activeElement;
      const row = control.closest('[role="row"]')?.querySelector('.handle')?.textContent;
      const what = control.dataset.anchor ?? control.classList[0];
      return `${row} ${what} ${getComputedStyle(control).outlineWidth}`;
    });
    const undoTitle = () => anchor(page, 'undo').getAttribute('title');
    await anchor(page, 'event-2').click();
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), '2 cell-system 3px');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End');
    const heads = await page.locator('.column-head').evaluateAll((all) => all.map((head) => head.dataset.anchor.replace('column-', 'cell-')));
    assert.equal(await focused(), `3 ${heads.at(-1)} 3px`);
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), `3 ${heads.at(-2)} 3px`);
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), '3 condition 3px');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('.popover .menu-title').textContent(), 'Condition');
    await page.keyboard.press('Escape');
    assert.equal(await focused(), '3 condition 3px');
    // Deleting an event's only condition deletes the event; the focus stays in the grid.
    const before = await page.locator('.event-row').count();
    await page.keyboard.press('Delete');
    assert.match(await undoTitle(), /^Undo Delete condition/);
    await eventually(() => page.locator('.event-row').count(), before - 1);
    await eventually(() => page.evaluate(() => document.activeElement.closest('[role="grid"]') !== null), true);
    await page.keyboard.press('Control+KeyZ');
    // A cell with one action: Delete removes that action.
    await anchor(page, 'event-3').click();
    await page.keyboard.press('ArrowRight');
    for (let n = 0; n < 20 && !(await focused()).includes('cell-obj:obj-ball'); n += 1) await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), '✓');
    await page.keyboard.press('Delete');
    assert.match(await undoTitle(), /^Undo Delete action/);
    await page.keyboard.press('Control+KeyZ');
    assert.equal(await page.locator('[role="grid"] [role="columnheader"]').count(), (await page.locator('.column-head').count()) + 1);
  });

  // Every rule of every sample can be read in the grid: no condition's words
  // are cut (they wrap, and the whole sentence is the button's name), rows are
  // as tall as what they hold, and at 1280 px and wider the object columns
  // need no sideways scrolling when they can fit.
  test('every sample’s grid at three widths, light and dark', async () => {
    await page.emulateMedia({ colorScheme: 'light' });
    await page.setViewportSize({ width: 1280, height: 800 });
    await anchor(page, 'samples').click();
    const samples = await page.locator('button[data-anchor^="sample-"]').evaluateAll((cards) => cards.map((card) => card.dataset.anchor));
    await page.keyboard.press('Escape');
    const agree = (question) => question.accept();
    page.on('dialog', agree);  // "unsaved changes" before another sample replaces the game
    for (const sample of samples) {
      await anchor(page, 'samples').click();
      await anchor(page, sample).click();
      await dialogTitle(page).waitFor({ state: 'detached' });
      await anchor(page, 'tab-events').click();
      await anchor(page, 'event-grid').waitFor();
      for (const width of [960, 1280, 1600]) {
        await page.setViewportSize({ width, height: 800 });
        for (const colorScheme of ['light', 'dark']) {
          await page.emulateMedia({ colorScheme });
          await page.evaluate(() => new Promise(requestAnimationFrame));
          await screenshot(page, `events-${sample}-${width}-${colorScheme}`);
        }
        const cut = await page.evaluate(() => [...document.querySelectorAll('.event-row')].flatMap((row) => {
          const problems = [];
          for (const condition of row.querySelectorAll('.condition')) {
            const words = condition.querySelector('.words');
            if (words.scrollHeight > words.clientHeight + 1) problems.push(`cut: ${words.textContent}`);
            if (condition.title !== words.textContent) problems.push(`no tooltip: ${words.textContent}`);
          }
          const first = row.querySelector('.first-cell');
          if (first.scrollHeight > row.clientHeight + 1) problems.push(`row too short: ${first.textContent}`);
          return problems;
        }));
        assert.deepEqual(cut, [], `${sample} at ${width} px`);
        const sideways = await anchor(page, 'event-grid').evaluate((grid) => grid.scrollWidth - grid.clientWidth);
        const columns = await page.locator('.column-head').count();
        if (width >= 1280 && columns <= 14) assert.ok(sideways <= 0, `${sample} at ${width} px scrolls sideways by ${sideways} px`);
      }
    }
    page.off('dialog', agree);
    assert.deepEqual(editor.errors, []);
  });
});
