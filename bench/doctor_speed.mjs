// "Check my game" over the seven samples in WebAssembly under Node: the
// static rules of every sample, and every level of every sample played
// headless twice for a minute of game time, as the editor's Check waits for.
// Usage: node bench/doctor_speed.mjs   (after building the wasm preset's marzipod_bench_module)
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const build = process.env.MARZIPOD_BUILD ?? path.join(root, 'build');
const require = createRequire(import.meta.url);
const bench = await require(path.join(build, 'wasm', 'bench', 'marzipod_bench.js'))();

console.log(`machine load (1, 5, 15 minutes): ${os.loadavg().map((l) => l.toFixed(2)).join(', ')} on ${os.cpus().length} cores`);
// Best of three: the machine may be busy with other work.
for (const [what, played] of [['static rules, all samples', false], ['runs of every level, all samples', true]]) {
  const runs = [bench.timeDoctorSamples(played), bench.timeDoctorSamples(played), bench.timeDoctorSamples(played)];
  console.log(`${what}: ${Math.min(...runs).toFixed(1)} ms`);
}
