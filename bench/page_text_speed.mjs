// A text object holding 1 MB of text in the exported page: the time each
// frame spends on it (the player's refresh, which draws it into the command
// buffer, taking the buffer across, and the replay onto the canvas),
// median over some seconds of play, beside the same game with a short text.
// Usage: node bench/page_text_speed.mjs   (after `make build`)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { chromium } from 'playwright-core';

import { exportPage, game } from '../web/tests/page_games.mjs';
import { playingPage } from './page_frames.mjs';

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
});
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-page-text-speed-'));
console.log(`machine load (1, 5, 15 minutes): ${os.loadavg().map((l) => l.toFixed(2)).join(', ')} on ${os.cpus().length} cores`);

// Words of every length, as a story's are, to the given number of bytes.
function story(bytes) {
  const words = ['the', 'castle', 'stood', 'on', 'a', 'hill', 'above', 'quiet', 'river', 'where', 'children', 'played'];
  let text = '';
  for (let i = 0; text.length < bytes; i++) text += `${words[(i * 7) % words.length]} `;
  return text.slice(0, bytes);
}

function textGame(name, text, align) {
  return game({
    name, width: 960, height: 600,
    objectTypes: {
      'obj-story': { id: 'obj-story', name: 'Story', visibleAtStart: true, kind: 'string', text, width: 900, display: { font: 'serif', size: 20, color: '#ffffff', align } },
    },
    instances: [{ id: 'inst-story', typeId: 'obj-story', x: 30, y: 280 }],
  });
}

// Each frame's time on the game's work, over `seconds` of play: the median, and frames a second.
async function frameTimes(pagePath, seconds) {
  const { context, page } = await playingPage(browser, pagePath, { width: 960, height: 600 });
  const measured = await page.evaluate((seconds) => new Promise((resolve) => {
    const times = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((timestamp) => {
      const t = performance.now();
      callback(timestamp);
      times.push(performance.now() - t);
    });
    let frames = 0;
    const t0 = performance.now();
    const count = () => {
      frames++;
      if (performance.now() - t0 < seconds * 1000) request(count);
      else {
        times.sort((a, b) => a - b);
        resolve({ median: times[Math.floor(times.length / 2)], frames: frames / ((performance.now() - t0) / 1000) });
      }
    };
    request(count);
  }), seconds);
  await context.close();
  return measured;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const short = exportPage(folder, 'short', textGame('Short text', 'Once upon a time', 'left'));
for (const align of ['left', 'center']) {
  const long = exportPage(folder, `long-${align}`, textGame('Long text', story(1 << 20), align));
  const longRuns = [], shortRuns = [];
  for (let run = 0; run < 3; run++) {
    longRuns.push(await frameTimes(long, 3));
    shortRuns.push(await frameTimes(short, 3));
  }
  console.log(`  runs (${align}): 1 MB text ${longRuns.map((r) => `${r.median.toFixed(2)} ms, ${r.frames.toFixed(0)} frames/s`).join('; ')}; ` +
              `short text ${shortRuns.map((r) => `${r.median.toFixed(2)} ms`).join(', ')} (load ${os.loadavg()[0].toFixed(1)})`);
  console.log(`a text object of 1 MB, ${align}-aligned, in the exported page: ${median(longRuns.map((r) => r.median)).toFixed(2)} ms of the frame, ` +
              `median (goal 2 ms; a short text ${median(shortRuns.map((r) => r.median)).toFixed(2)} ms), ${median(longRuns.map((r) => r.frames)).toFixed(1)} frames a second`);
}
fs.rmSync(folder, { recursive: true, force: true });
await browser.close();
