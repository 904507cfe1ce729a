// Game file speed in JavaScript terms: V8's JSON.parse and JSON.stringify on
// the benchmark game's text, against readGame and writeGame in WebAssembly
// and (from Google Benchmark's JSON output) natively.
//
//   node bench/game_file_speed.mjs GAME_FILE [NATIVE_RESULTS.json]
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const [gameFile, nativeResults] = process.argv.slice(2);
if (!gameFile) {
  console.error('Usage: node bench/game_file_speed.mjs GAME_FILE [NATIVE_RESULTS.json]');
  process.exit(64);
}
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const build = process.env.MARZIPOD_BUILD ?? path.join(root, 'build');
const require = createRequire(import.meta.url);

// The fastest of enough runs of `fn` to fill about a second, in
// milliseconds: on a shared machine the other programs only ever add time,
// so the fastest run is the closest to the work's own cost.
function fastest(fn) {
  let best = Infinity;
  const until = performance.now() + 1000;
  for (let runs = 0; runs < 5 || (performance.now() < until && runs < 50); ++runs) best = Math.min(best, fn());
  return best;
}
function timeIt(fn) {
  return fastest(() => {
    const start = performance.now();
    fn();
    return performance.now() - start;
  });
}

const text = fs.readFileSync(gameFile, 'utf8');
const value = JSON.parse(text);
const compactText = JSON.stringify(value);
const megabytes = Buffer.byteLength(text) / 1e6;
const compactMegabytes = Buffer.byteLength(compactText) / 1e6;

const model = await require(path.join(build, 'wasm', 'web', 'marzipod_model.js'))();
const bench = await require(path.join(build, 'wasm', 'bench', 'marzipod_bench.js'))();
// Emscripten's Node glue rethrows uncaught errors with its whole one-line
// source; stop with a plain message instead.
function stop(message) {
  console.error(`game_file_speed: ${message}`);
  process.exit(1);
}
const check = model.readGame(text);
if (!check.ok) stop(`the benchmark game is not valid: ${check.error}`);
// The same game must give the same text everywhere; say so when it does not,
// but still measure.
if (check.text !== text) console.warn('WARNING: WebAssembly writes the benchmark game differently from the native tool');
if (JSON.stringify(value, null, 2) !== text) console.warn('WARNING: JSON.stringify writes the benchmark game differently');

const rows = [];
function row(name, milliseconds, size = megabytes) {
  rows.push({ name, milliseconds, megabytesPerSecond: size / (milliseconds / 1000) });
}

row('JSON.parse (indented text)', timeIt(() => JSON.parse(text)));
row('JSON.stringify(value, null, 2)', timeIt(() => JSON.stringify(value, null, 2)));
row('JSON.parse (compact text)', timeIt(() => JSON.parse(compactText)), compactMegabytes);
row('JSON.stringify(value)', timeIt(() => JSON.stringify(value)), compactMegabytes);
row('JSON.stringify(JSON.parse(text), null, 2)', timeIt(() => JSON.stringify(JSON.parse(text), null, 2)));
row('wasm readGame (indented)', fastest(() => bench.timeReadGame(text, 1)));
row('wasm writeGame (indented)', fastest(() => bench.timeWriteGame(text, false, 1)));
row('wasm readGame (compact)', fastest(() => bench.timeReadGame(compactText, 1)), compactMegabytes);
row('wasm writeGame (compact)', fastest(() => bench.timeWriteGame(text, true, 1)), compactMegabytes);
row('wasm module call readGame(text) (read, write, copy in and out)', timeIt(() => model.readGame(text)));
row('wasm module call writeGame(text, true)', timeIt(() => model.writeGame(text, true)));

if (nativeResults) {
  const names = {
    'readGameBenchmark/indented': ['native readGame (indented)', megabytes],
    'writeGameBenchmark/indented': ['native writeGame (indented)', megabytes],
    'readGameBenchmark/compact': ['native readGame (compact)', compactMegabytes],
    'writeGameBenchmark/compact': ['native writeGame (compact)', compactMegabytes],
  };
  for (const result of JSON.parse(fs.readFileSync(nativeResults, 'utf8')).benchmarks) {
    const known = names[result.name];
    if (!known) continue;
    const toMilliseconds = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[result.time_unit];
    row(known[0], result.real_time * toMilliseconds, known[1]);
  }
}

console.log(`Game text: ${megabytes.toFixed(2)} MB indented, ${compactMegabytes.toFixed(2)} MB compact\n`);
for (const { name, milliseconds, megabytesPerSecond } of rows) {
  console.log(`${name.padEnd(66)} ${milliseconds.toFixed(1).padStart(8)} ms ${megabytesPerSecond.toFixed(0).padStart(6)} MB/s`);
}

const speed = Object.fromEntries(rows.map((r) => [r.name, r.megabytesPerSecond]));
console.log('\nRatios (above 1: Marzipod is faster than V8):');
const ratios = [
  ['wasm readGame / JSON.parse', 'wasm readGame (indented)', 'JSON.parse (indented text)'],
  ['wasm writeGame / JSON.stringify', 'wasm writeGame (indented)', 'JSON.stringify(value, null, 2)'],
  ['native readGame / JSON.parse', 'native readGame (indented)', 'JSON.parse (indented text)'],
  ['native writeGame / JSON.stringify', 'native writeGame (indented)', 'JSON.stringify(value, null, 2)'],
  ['wasm module call readGame / JSON.parse', 'wasm module call readGame(text) (read, write, copy in and out)', 'JSON.parse (indented text)'],
  // The module call reads and writes the game, as JavaScript's round trip does.
  ['wasm module call readGame / JSON round trip', 'wasm module call readGame(text) (read, write, copy in and out)', 'JSON.stringify(JSON.parse(text), null, 2)'],
];
for (const [label, ours, theirs] of ratios) {
  if (speed[ours] && speed[theirs]) console.log(`  ${label.padEnd(46)} ${(speed[ours] / speed[theirs]).toFixed(2)}`);
}
