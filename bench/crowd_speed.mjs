// One tick of the crowd of bouncing, colliding balls (the game of
// bench/page_speed.mjs and of marzipod_bench_collision's BM_Crowd_OneTick)
// played in WebAssembly under Node: movement, the events with their
// collision tests and the end of the tick, without drawing.
// Usage: node bench/crowd_speed.mjs   (after building the wasm preset's marzipod_bench_module)
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const build = process.env.MARZIPOD_BUILD ?? path.join(root, 'build');
const require = createRequire(import.meta.url);
const bench = await require(path.join(build, 'wasm', 'bench', 'marzipod_bench.js'))();

console.log(`machine load (1, 5, 15 minutes): ${os.loadavg().map((l) => l.toFixed(2)).join(', ')} on ${os.cpus().length} cores`);
for (const count of [1000, 4000, 10000]) {
  // Best of three runs of 120 ticks: the machine may be busy with other work.
  const runs = [0, 1, 2].map(() => bench.timeCrowdTick(count, 120));
  const goal = count === 10000 ? ' (goal 4 ms)' : '';
  console.log(`crowd of ${count} in WebAssembly: ${Math.min(...runs).toFixed(2)} ms a tick${goal} (runs ${runs.map((r) => r.toFixed(2)).join(', ')})`);
}
