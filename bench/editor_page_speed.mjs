// The editor page's figures in headless Chromium: its size, the time from
// navigation to a usable window (the welcome dialog shown) with where that
// time goes, and the time to open each sample game from its file until the
// window has drawn it.
// Usage: node bench/editor_page_speed.mjs   (after `make build`; MARZIPOD_BUILD names another build folder)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { toolPath } from '../tools/testing/build_outputs.mjs';
import { editorPagePath, openEditor } from '../editor/views/tests/editor_browser.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-editor-speed-'));
const bytes = fs.statSync(editorPagePath).size;
console.log(`editor page: ${bytes} bytes (${(bytes / 1024 / 1024).toFixed(2)} MB)`);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const runs = 5;

// Start-up, fresh browser each run: the page's own marks say where the time goes.
const startups = [];
for (let run = 0; run < runs; run++) {
  const editor = await openEditor({ ready: false });
  await editor.page.waitForSelector('.dialog');
  startups.push(await editor.page.evaluate(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
    return {
      parsed: navigation.domInteractive,
      moduleReady: mark('marzipod:module-ready'),
      shown: mark('marzipod:window-shown'),
    };
  }));
  await editor.close();
}
const figure = (key) => median(startups.map((s) => s[key])).toFixed(0);
console.log(`start-up, goal 1000 ms to the welcome dialog: ${figure('shown')} ms ` +
  `(page read ${figure('parsed')} ms, editor module ready ${figure('moduleReady')} ms; median of ${runs})`);

// Opening each sample's file through the Open button, until the window shows it.
const editor = await openEditor({ ready: false });
const { page } = editor;
await page.addInitScript(() => { delete window.showOpenFilePicker; });
await page.reload();
await page.waitForSelector('.dialog');
await page.keyboard.press('Escape');
const samples = spawnSync(toolPath, ['sample', '--list'], { encoding: 'utf8' }).stdout.split('\n').filter(Boolean)
  .map((line) => line.split(/\s+/)[0]);
for (const id of samples) {
  const text = spawnSync(toolPath, ['sample', id], { encoding: 'utf8', maxBuffer: 64 << 20 }).stdout;
  const times = [];
  for (let run = 0; run < runs; run++) {
    // A new name each time, so the window's title says when this file is open.
    const name = `${id}-${run}`;
    const file = path.join(folder, `${name}.marzipod`);
    fs.writeFileSync(file, text);
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator('[data-anchor="open"]').click()]);
    const started = await page.evaluate(() => performance.now());
    await chooser.setFiles(file);
    await page.waitForFunction((title) => document.title === title, `${name} — Marzipod`, { polling: 'raf' });
    times.push((await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(performance.now()))))) - started);
  }
  const size = Buffer.byteLength(text);
  console.log(`open ${id} (${(size / 1024).toFixed(0)} KB), goal 300 ms: ${median(times).toFixed(0)} ms (median of ${runs})`);
}
await editor.close();
fs.rmSync(folder, { recursive: true, force: true });
