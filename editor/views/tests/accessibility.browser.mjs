// Every screen of the editor, in the light and the dark scheme, audited by
// axe-core as a screen-reader or keyboard user meets it: no serious or
// critical finding. Each screen is reached by hand, through the controls a
// user sees; the audit runs on the whole page as it then stands.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';

import { anchor, openEditorWithoutPickers, savedGame, screenshot } from './editor_browser.mjs';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-audit-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

// The event grid's element is left out: its roles and keys are the subject
// of the Events tab's own browser test (events.browser.mjs), and this audit
// speaks about the rest of the tab, its list, picker and parameter dialog.
// No rule is turned off anywhere.
const eventGrid = '[data-anchor="event-grid"]';

// Findings of the rules that a person meets, with the ones axe-core keeps
// as experimental that matter here: a control's name holding its visible
// words, so that speech input can name it.
async function audit(page, screen, exclude = []) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
  const results = await page.evaluate(async (excluded) => window.axe.run(
    { include: [document], exclude: excluded.map((selector) => [selector]) },
    { rules: { 'label-content-name-mismatch': { enabled: true } }, resultTypes: ['violations'] }), exclude);
  return results.violations
    .filter((finding) => finding.impact === 'serious' || finding.impact === 'critical')
    .flatMap((finding) => finding.nodes.map((node) =>
      `${screen}: ${finding.id} (${finding.impact}) at ${node.target.join(' ')}: ${node.failureSummary.split('\n').slice(1, 2).join('').trim()}`));
}

const dialogTitle = (page) => page.locator('.dialog-header h1');

async function closeDialog(page) {
  await page.keyboard.press('Escape');
  await dialogTitle(page).waitFor({ state: 'detached' });
}

// The sample game with nothing to say when its ball touches a brick, the
// ball just below the bricks: a game that Teach me asks about at once.
function untaught(game) {
  const level = game.frames[0];
  level.events = level.events.filter((row) => !(row.conditions?.[0]?.def === 'active.collidesWith' &&
    row.conditions[0].object === 'obj-ball' && row.conditions[0].params.other.typeId === 'obj-brick'));
  const bricks = level.instances.filter((instance) => instance.typeId === 'obj-brick');
  const ball = level.instances.find((instance) => instance.typeId === 'obj-ball');
  ball.x = bricks[0].x + 20;
  ball.y = Math.max(...bricks.map((brick) => brick.y)) + 24;
  game.title = 'Untaught';
  return JSON.stringify(game);
}

// Each screen: how a user gets there from the one before, and what of it the
// audit leaves out.
const screens = [
  ['welcome', async (page) => { await dialogTitle(page).waitFor(); }],
  ['samples', async (page) => {
    await closeDialog(page);
    await anchor(page, 'samples').click();
    await dialogTitle(page).waitFor();
  }],
  ['help', async (page) => {
    await anchor(page, 'sample-zozerovove').click();
    await page.waitForFunction(() => document.title.startsWith('Zozerovove'));
    await anchor(page, 'help').click();
    await dialogTitle(page).waitFor();
  }],
  ['level', async (page) => { await closeDialog(page); }],
  ['sprite properties', async (page) => { await anchor(page, 'object-Paddle').click(); }],
  ['add an object', async (page) => {
    await anchor(page, 'insert-object').click();
    await dialogTitle(page).waitFor();
  }],
  ['new object kinds', async (page) => { await anchor(page, 'insert-tab-new').click(); }],
  // Every kind of object, in the mode that offers them all.
  ['properties of each kind', async (page, check) => {
    await closeDialog(page);
    await anchor(page, 'mode-expert').click();
    await anchor(page, 'insert-object').click();
    await anchor(page, 'insert-tab-new').click();
    const kinds = await page.locator('.add-object [data-anchor^="new-"]').evaluateAll(
      (cards) => cards.map((card) => card.dataset.anchor));
    assert.ok(kinds.length >= 4, kinds.join());
    for (const kind of kinds) {
      if (!(await anchor(page, kind).count())) {
        await anchor(page, 'insert-object').click();
        await anchor(page, 'insert-tab-new').click();
      }
      await anchor(page, kind).click();
      await dialogTitle(page).waitFor({ state: 'detached' });
      await anchor(page, 'properties-panel').waitFor();
      await check(`${kind} properties`);
    }
    await anchor(page, 'mode-simple').click();
    return false;
  }],
  ['library', async (page) => {
    await anchor(page, 'library').click();
    await dialogTitle(page).waitFor();
  }],
  ['game and sounds', async (page) => {
    await closeDialog(page);
    await anchor(page, 'tab-storyboard').click();
    await anchor(page, 'editor-storyboard').waitFor();
  }],
  ['event grid', async (page) => {
    await anchor(page, 'tab-events').click();
    await anchor(page, 'event-grid').waitFor();
  }, [eventGrid]],
  ['condition picker', async (page) => {
    await anchor(page, 'new-condition').click();
    await anchor(page, 'condition-picker').waitFor();
  }, [eventGrid]],
  ['parameter dialog', async (page) => {
    await anchor(page, 'pick-obj:obj-ball').click();
    await anchor(page, 'cond-active.collidesWith').click();
    await anchor(page, 'param-dialog').waitFor();
  }, [eventGrid]],
  ['event list', async (page) => {
    await page.keyboard.press('Escape');
    await anchor(page, 'param-dialog').waitFor({ state: 'detached' });
    if (await anchor(page, 'condition-picker').count()) await page.keyboard.press('Escape');
    await anchor(page, 'events-list').click();
    await anchor(page, 'event-list').waitFor();
  }],
  ['picture editor', async (page) => {
    await anchor(page, 'events-grid').click();
    await anchor(page, 'object-Ball').dblclick();
    await anchor(page, 'picture-canvas').waitFor();
  }],
  ['share', async (page) => {
    await anchor(page, 'share').click();
    await dialogTitle(page).waitFor();
  }],
  ['playing', async (page) => {
    await closeDialog(page);
    await anchor(page, 'tab-frame').click();
    await anchor(page, 'run-frame').click();
    await anchor(page, 'play-canvas').waitFor();
  }],
  ['teach me', async (page) => {
    await anchor(page, 'stop').click();
    await anchor(page, 'play-overlay').waitFor({ state: 'detached' });
    const { game } = await savedGame(page, folder);
    const file = path.join(folder, 'Untaught.marzipod');
    fs.writeFileSync(file, untaught(game));
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'open').click()]);
    await chooser.setFiles(file);
    await page.waitForFunction(() => document.title.startsWith('Untaught'));
    await anchor(page, 'run-frame').click();
    await anchor(page, 'teach-me').click();
    await anchor(page, 'teach-panel').waitFor({ timeout: 10000 });
  }],
  ['3D map', async (page) => {
    await anchor(page, 'stop').click();
    await anchor(page, 'play-overlay').waitFor({ state: 'detached' });
    await anchor(page, 'mode-advanced').click();
    await anchor(page, 'add-3d-frame').click();
    await anchor(page, 'map-canvas').waitFor();
  }],
  ['tutorial', async (page) => {
    await anchor(page, 'mode-simple').click();
    // The game has changes: the tutorial asks before it starts a new one.
    page.once('dialog', (question) => question.accept());
    await anchor(page, 'learn').click();
    await anchor(page, 'tutorial-panel').waitFor();
  }],
];

describe('the accessibility audit', () => {
  for (const colorScheme of ['light', 'dark']) {
    test(`every screen in the ${colorScheme} scheme has no serious finding`, async () => {
      const editor = await openEditorWithoutPickers({ colorScheme, width: 1280, height: 820 });
      const { page } = editor;
      const findings = [];
      try {
        const check = async (screen, exclude = []) => {
          await page.waitForTimeout(50);
          findings.push(...await audit(page, screen, exclude));
          if (process.env.MARZIPOD_AUDIT_SCREENSHOTS) await screenshot(page, `audit-${colorScheme}-${screen.replaceAll(' ', '-')}`);
        };
        for (const [screen, reach, exclude] of screens) {
          if ((await reach(page, check)) !== false) await check(screen, exclude);
        }
      } catch (error) {
        console.log(findings.join('\n'));
        throw error;
      } finally {
        await editor.close();
      }
      assert.deepEqual(findings, []);
    });
  }
});
