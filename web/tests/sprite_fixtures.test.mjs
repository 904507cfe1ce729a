// The sprite fixture games (a breakout, a shooter, a platformer) played by the
// native tool and by the WebAssembly player module: the same game, seed and
// input give the same text, and the games end where they should.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { before, describe, test } from 'node:test';

import { loadWasmModule, repositoryRoot, toolPath } from './build_outputs.mjs';

const fixtures = path.join(repositoryRoot, 'events', 'catalogue', 'tests', 'fixtures');

let player;
before(async () => {
  player = await loadWasmModule('marzipod_player');
});

const runs = [
  { game: 'sprite_breakout.marzipod', input: 'sprite_breakout.input', ticks: 1500, expect: { level: 0, score: 110, lives: 3 }, count: { Brick: 13 } },
  { game: 'sprite_shooter.marzipod', input: 'sprite_shooter.input', ticks: 600, trace: true, expect: { score: 20, lives: 0 }, count: { Enemy: 4, Bullet: 0 } },
  { game: 'sprite_platformer.marzipod', input: 'sprite_platformer.input', ticks: 300, expect: { level: 1, tick: 169, score: 30, lives: 2 }, count: { Coin: 0, Hero: 1 } },
];

describe('sprite fixture games', () => {
  for (const run of runs) {
    test(`${run.game} for ${run.ticks} ticks`, () => {
      const args = ['play', path.join(fixtures, run.game), '--ticks', String(run.ticks), '--seed', '1',
        '--input', path.join(fixtures, run.input)];
      const options = { ticks: run.ticks, seed: 1, input: fs.readFileSync(path.join(fixtures, run.input), 'utf8') };
      if (run.trace) {
        args.push('--trace');
        options.trace = true;
      }
      const native = spawnSync(toolPath, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
      if (native.error) throw native.error;
      assert.equal(native.stderr, '');
      assert.equal(native.status, 0);
      const wasm = player.play(fs.readFileSync(path.join(fixtures, run.game), 'utf8'), JSON.stringify(options));
      assert.equal(wasm.ok, true, wasm.error);
      assert.equal(wasm.text, native.stdout);

      const summary = JSON.parse(native.stdout.trimEnd().split('\n').at(-1));
      assert.deepEqual(summary.errors, []);
      for (const [key, value] of Object.entries(run.expect)) assert.deepEqual(summary[key], value, key);
      for (const [name, count] of Object.entries(run.count)) {
        assert.equal(summary.instances.filter((i) => i.name === name).length, count, name);
      }
    });
  }
});
