// One tick of the crowd of bouncing, colliding balls (the game of
// bench/page_speed.mjs and of marzipod_bench_collision's BM_Crowd_OneTick)
// played in WebAssembly, without drawing: movement, the events with their
// collision tests and the end of the tick. The same module runs under Node
// and in a page of headless Chromium, whose engine compiles WebAssembly
// differently from Node's.
// Usage: node bench/crowd_speed.mjs   (after building the wasm preset's marzipod_bench_module)
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const build = process.env.MARZIPOD_BUILD ?? path.join(root, 'build');
const modulePath = path.join(build, 'wasm', 'bench', 'marzipod_bench.js');
const require = createRequire(import.meta.url);
const bench = await require(modulePath)();

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
});
const page = await browser.newPage();
await page.goto('about:blank');
await page.addScriptTag({ path: modulePath });
await page.evaluate(async () => { globalThis.bench = await createMarzipodBench(); });

console.log(`machine load (1, 5, 15 minutes): ${os.loadavg().map((l) => l.toFixed(2)).join(', ')} on ${os.cpus().length} cores`);
// Best of three runs of 120 ticks: the machine may be busy with other work.
const engines = [
  ['Node', (count) => bench.timeCrowdTick(count, 120)],
  ['Chromium', (count) => page.evaluate((n) => globalThis.bench.timeCrowdTick(n, 120), count)],
];
for (const count of [1000, 4000, 10000]) {
  for (const [engine, time] of engines) {
    const runs = [];
    for (let run = 0; run < 3; ++run) runs.push(await time(count));
    const goal = count === 10000 ? ' (goal 4 ms)' : '';
    console.log(`crowd of ${count} in WebAssembly (${engine}): ${Math.min(...runs).toFixed(2)} ms a tick${goal} ` +
                `(runs ${runs.map((r) => r.toFixed(2)).join(', ')})`);
  }
}
await browser.close();
