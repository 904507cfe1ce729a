// The help dialog "How Marzipod works": the toolbar's "?" opens it on its
// first topic, a topic on the left shows on the right, Escape closes it; and
// screenshots of both colour schemes.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { anchor, openEditor, screenshot } from './editor_browser.mjs';

const dialogTitle = (page) => page.locator('.dialog-header h1');
const topicHeading = (page) => page.locator('.help-topic h2');

async function openHelp(page) {
  await dialogTitle(page).waitFor();
  await page.keyboard.press('Escape');  // the welcome dialog
  await dialogTitle(page).waitFor({ state: 'detached' });
  await anchor(page, 'help').click();
  await topicHeading(page).waitFor();
}

describe('the help dialog', () => {
  test('"?" opens How Marzipod works on Levels; a topic shows when clicked; Escape closes it', async () => {
    const editor = await openEditor();
    try {
      const { page } = editor;
      await openHelp(page);
      assert.equal(await dialogTitle(page).textContent(), 'How Marzipod works');
      assert.equal(await topicHeading(page).textContent(), '🗺️ Levels');
      assert.equal(await anchor(page, 'help-levels').getAttribute('aria-current'), 'true');
      assert.equal(await page.locator('.help-topic b').first().textContent(), 'levels');

      await anchor(page, 'help-red').click();
      assert.equal(await topicHeading(page).textContent(), '🔴 Red events happen once');
      assert.equal(await anchor(page, 'help-levels').getAttribute('aria-current'), null);
      const red = page.locator('.help-topic span', { hasText: /^red$/ });
      assert.equal(await red.evaluate((node) => getComputedStyle(node).color), 'rgb(212, 42, 42)');

      await anchor(page, 'help-movement').click();
      const once = page.locator('.help-rule.first-red');
      assert.equal(await once.locator('.help-rule-tag').first().textContent(), 'When');
      assert.equal(await once.locator('.help-rule-sentence').first().evaluate((node) => getComputedStyle(node).color),
        'rgb(212, 42, 42)');
      assert.equal(await page.locator('.help-topic > ul > li').first().textContent(), 'Arrow keys: the player steers it.');

      // Every topic, short or long, leaves the dialog the size it was: the list does not move under the pointer.
      const heights = new Set();
      for (const topic of await page.locator('.help-topics button').all()) {
        await topic.click();
        heights.add((await page.locator('.help').boundingBox()).height);
      }
      assert.equal(heights.size, 1, `the dialog's heights: ${[...heights].join(', ')}`);

      await page.keyboard.press('Escape');
      await dialogTitle(page).waitFor({ state: 'detached' });
      assert.deepEqual(editor.errors, []);
    } finally {
      await editor.close();
    }
  });

  for (const colorScheme of ['light', 'dark']) {
    test(`looks right in ${colorScheme}`, async () => {
      const editor = await openEditor({ colorScheme, width: 1280, height: 760 });
      try {
        await openHelp(editor.page);
        await anchor(editor.page, 'help-events').click();
        await editor.page.mouse.move(0, 0);
        await screenshot(editor.page, `help-${colorScheme}`);
      } finally {
        await editor.close();
      }
    });
  }
});
