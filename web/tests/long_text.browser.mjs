// A long text object is drawn in pieces, only those on the screen; the page
// must still show the pixels of the whole line drawn in one call. Each
// alignment is drawn on a game page and beside it, on a canvas of the same
// page, with one fillText of the whole text; the two are compared pixel for
// pixel. (Far along a line of hundreds of thousands of pixels the browser's
// own sums of glyph widths stray by fractions of a pixel, which pieces do not
// copy: centred and right-aligned texts are compared at a length where the
// browser still places every glyph exactly.)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { launchChromium } from '../../tools/testing/build_outputs.mjs';
import { exportPage, game } from './page_games.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-long-text-'));
let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// Words with kerned pairs and ligatures.
const words = ['To', 'Wave', 'AVA', 'office', 'fjord', 'efficient', 'yes,', 'Täglich', 'naïve', 'LT', 'x', 'ff'];
const story = (count) => Array.from({ length: count }, (_, i) => words[(i * 5) % words.length]).join(' ');

test('a long text shows the pixels of the whole line, in every alignment', async () => {
  const texts = [['left', 40, 5000], ['center', 200, 400], ['right', 360, 400]].map(([align, y, count]) => ({
    align, x: 30, y, width: 900, font: '22px serif', color: '#ffec27', text: story(count),
  }));
  const objectTypes = {}, instances = [];
  for (const [k, t] of texts.entries()) {
    objectTypes[`obj-t${k}`] = { id: `obj-t${k}`, name: `Text ${k}`, visibleAtStart: true, kind: 'string', text: t.text, width: t.width,
      display: { font: 'serif', size: 22, color: t.color, align: t.align } };
    instances.push({ id: `inst-t${k}`, typeId: `obj-t${k}`, x: t.x, y: t.y });
  }
  const pagePath = exportPage(folder, 'story', game({ name: 'Story', width: 960, height: 600, objectTypes, instances }));
  const page = await (await browser.newContext({ viewport: { width: 960, height: 600 } })).newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => globalThis.MarzipodRuntime?.current?.firstFrameAt !== undefined, null, { timeout: 60000 });
  const { differ, drawnCharacters } = await page.evaluate((texts) => {
    // The canvas shows the first picture; the buffer still holds it.
    const player = globalThis.MarzipodRuntime.current.player;
    const game = document.getElementById('game');
    const shown = game.getContext('2d');
    const drawnCharacters = player.strings().reduce((sum, text) => sum + text.length, 0);
    const whole = document.createElement('canvas');
    whole.width = game.width;
    whole.height = game.height;
    const g = whole.getContext('2d');
    g.fillStyle = '#1d2b53';
    g.fillRect(0, 0, whole.width, whole.height);
    for (const t of texts) {
      g.font = t.font;
      g.fillStyle = t.color;
      g.textBaseline = 'top';
      g.textAlign = t.align;
      g.fillText(t.text, t.align === 'left' ? t.x : t.align === 'center' ? t.x + t.width / 2 : t.x + t.width, t.y);
    }
    const a = shown.getImageData(0, 0, game.width, game.height).data, b = g.getImageData(0, 0, game.width, game.height).data;
    let differ = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2] || a[i + 3] !== b[i + 3]) differ++;
    }
    return { differ, drawnCharacters };
  }, texts);
  assert.equal(differ, 0, `${differ} pixels differ`);
  const characters = texts.reduce((sum, t) => sum + t.text.length, 0);
  assert.ok(drawnCharacters < characters / 10, `${drawnCharacters} characters drawn of ${characters}`);
});
