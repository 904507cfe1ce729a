// Playing in the editor, in headless Chromium: the time from ▶ Play level to
// the first drawn frame of the largest sample game, and the ticks and frames
// a second a playing game holds with the editor behind it.
// Usage: node bench/play_in_editor_speed.mjs   (after `make build`; MARZIPOD_BUILD names another build folder)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { toolPath } from '../tools/testing/build_outputs.mjs';
import { openEditor } from '../editor/views/tests/editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-play-speed-'));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const runs = 7;

const samples = spawnSync(toolPath, ['sample', '--list'], { encoding: 'utf8' }).stdout.split('\n').filter(Boolean)
  .map((line) => line.split(/\s+/)[0])
  .map((id) => ({ id, text: spawnSync(toolPath, ['sample', id], { encoding: 'utf8', maxBuffer: 64 << 20 }).stdout }));
const largest = samples.reduce((a, b) => (b.text.length > a.text.length ? b : a));

const editor = await openEditor({ ready: false });
const { page } = editor;
try {
  await page.addInitScript(() => { delete window.showOpenFilePicker; });
  await page.reload();
  await page.waitForSelector('.dialog');
  await page.keyboard.press('Escape');
  const file = path.join(folder, `${largest.id}.marzipod`);
  fs.writeFileSync(file, largest.text);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator('[data-anchor="open"]').click()]);
  await chooser.setFiles(file);
  await page.waitForFunction((name) => document.title.startsWith(name), largest.id);

  // ▶ Play level to the first frame the stage drew, stopped with Escape between runs.
  const firstFrames = [];
  for (let run = 0; run < runs; run++) {
    const clicked = await page.evaluate(() => {
      const at = performance.now();
      document.querySelector('[data-anchor="run-frame"]').click();
      return at;
    });
    await page.waitForFunction(() => window.__marzipodPlay?.firstFrameAt !== undefined);
    firstFrames.push(await page.evaluate(() => window.__marzipodPlay.firstFrameAt) - clicked);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !window.__marzipodPlay);
  }
  console.log(`play in editor, ${largest.id} (${(largest.text.length / 1024).toFixed(0)} KB), goal 150 ms from ▶ Play ` +
    `level to the first frame: ${median(firstFrames).toFixed(0)} ms (median of ${runs}; ` +
    `${Math.min(...firstFrames).toFixed(0)}–${Math.max(...firstFrames).toFixed(0)} ms)`);

  // Ticks and frames a second over five seconds of play.
  await page.locator('[data-anchor="run-frame"]').click();
  await page.waitForFunction(() => (window.__marzipodPlay?.frames ?? 0) > 30);
  const sample = () => page.evaluate(() => ({
    at: performance.now(), frames: window.__marzipodPlay.frames, ticks: window.__marzipodPlay.play.tickCount(),
  }));
  const start = await sample();
  await page.waitForTimeout(5000);
  const end = await sample();
  const seconds = (end.at - start.at) / 1000;
  console.log(`play in editor, ${largest.id}, goal 60 ticks and 60 frames a second: ` +
    `${((end.ticks - start.ticks) / seconds).toFixed(1)} ticks/s, ${((end.frames - start.frames) / seconds).toFixed(1)} frames/s`);
  await page.keyboard.press('Escape');
} finally {
  await editor.close();
  fs.rmSync(folder, { recursive: true, force: true });
}
