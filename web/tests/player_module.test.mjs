// Headless play through the native tool and the WebAssembly player module:
// the same game, seed, input and stored data must give the same text.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { before, describe, test } from 'node:test';

import { loadWasmModule, repositoryRoot, toolPath } from '../../tools/testing/build_outputs.mjs';

const fixtures = path.join(repositoryRoot, 'engine', 'tests', 'fixtures');

function runTool(...args) {
  const run = spawnSync(toolPath, ['play', ...args], { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  return run;
}

let player;
before(async () => {
  player = await loadWasmModule('marzipod_player');
});

const runs = [
  { name: 'rain and clocks with input', game: 'rain-and-clocks.marzipod', ticks: 90, seed: 7, input: 'rain-and-clocks.input', trace: true },
  { name: 'rain and clocks, another seed', game: 'rain-and-clocks.marzipod', ticks: 40, seed: 123456789 },
  { name: 'two levels from the second', game: 'two-levels.marzipod', ticks: 130, seed: 1, level: 1 },
  { name: 'two levels, scrolling', game: 'two-levels.marzipod', ticks: 5, seed: 1, trace: true },
  { name: 'ladders and ledges', game: 'ladders-and-ledges.marzipod', ticks: 240, seed: 1, input: 'ladders-and-ledges.input', trace: true },
  { name: 'top-down traffic', game: 'top-down-traffic.marzipod', ticks: 120, seed: 3, input: 'top-down-traffic.input', trace: true },
];

describe('player module', () => {
  for (const run of runs) {
    test(run.name, () => {
      const args = [path.join(fixtures, run.game), '--ticks', String(run.ticks), '--seed', String(run.seed)];
      const options = { ticks: run.ticks, seed: run.seed };
      if (run.level !== undefined) {
        args.push('--level', String(run.level));
        options.level = run.level;
      }
      if (run.input) {
        args.push('--input', path.join(fixtures, run.input));
        options.input = fs.readFileSync(path.join(fixtures, run.input), 'utf8');
      }
      if (run.trace) {
        args.push('--trace');
        options.trace = true;
      }
      const native = runTool(...args);
      assert.equal(native.stderr, '');
      assert.equal(native.status, 0);
      const wasm = player.play(fs.readFileSync(path.join(fixtures, run.game), 'utf8'), JSON.stringify(options));
      assert.equal(wasm.ok, true, wasm.error);
      assert.equal(wasm.text, native.stdout);
      const lines = native.stdout.trimEnd().split('\n').map((line) => JSON.parse(line));
      assert.equal(lines.length, run.trace ? run.ticks + 1 : 1);
      assert.equal(lines.at(-1).ticks, run.ticks);
    });
  }

  test('stored data goes in and comes back out the same way', () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-play-'));
    const storageFile = path.join(folder, 'storage.json');
    const stored = { 'marzipod-game:Two levels:hiscores': '[{"name":"Ann","score":40},{"name":"Bo","score":"x"}]' };
    fs.writeFileSync(storageFile, JSON.stringify(stored));
    const game = path.join(fixtures, 'two-levels.marzipod');
    const native = runTool(game, '--ticks', '2', '--storage', storageFile);
    assert.equal(native.status, 0, native.stderr);
    const wasm = player.play(fs.readFileSync(game, 'utf8'), JSON.stringify({ ticks: 2, storage: stored }));
    assert.equal(wasm.text, native.stdout);
    assert.deepEqual(JSON.parse(native.stdout).hiscores, [{ name: 'Ann', score: 40 }]);
    assert.deepEqual(JSON.parse(fs.readFileSync(storageFile, 'utf8')), JSON.parse(wasm.storage));
  });

  test('problems are answered, not thrown', () => {
    assert.deepEqual(player.play('{', '{"ticks": 1}'), {
      ok: false,
      error: 'This file is not a Marzipod game (it is not valid JSON).',
    });
    const game = fs.readFileSync(path.join(fixtures, 'two-levels.marzipod'), 'utf8');
    assert.equal(player.play(game, '{"ticks": 1, "input": "{\\"tick\\": 0}"}').error,
      'Input script line 1: "tick" must be a whole number from 1.');
    assert.equal(player.play(game, '{}').ok, false);
    assert.equal(player.play(game, '{"ticks": 1, "level": 5}').error,
      'There is no level 5: the game has 2 (counted from 0).');
  });
});
