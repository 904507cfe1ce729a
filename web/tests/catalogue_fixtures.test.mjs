// The catalogue's fixture games played by the native tool and by the
// WebAssembly player module: the same game, seed, input and stored data give
// the same text and the same stored data afterwards.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { before, describe, test } from 'node:test';

import { loadWasmModule, repositoryRoot, toolPath } from './build_outputs.mjs';

const fixtures = path.join(repositoryRoot, 'events', 'catalogue', 'tests', 'fixtures');

let player;
before(async () => {
  player = await loadWasmModule('marzipod_player');
});

const runs = [
  { game: 'timers.marzipod', ticks: 185, seed: 3, expect: { values: { A: 3, B: 185, H: 7, M: 6 } } },
  { game: 'keys-and-mouse.marzipod', ticks: 50, input: 'keys-and-mouse.input', trace: true, expect: { values: { A: 2, B: 11, J: 6 } } },
  { game: 'players.marzipod', ticks: 10, input: 'players.input', expect: { score: 1, lives: 11, score2: 115, lives2: -1 } },
  { game: 'groups.marzipod', ticks: 60, expect: { score: 30, score2: 30, values: { A: 30, B: 18 } } },
  { game: 'save-and-carry-on.marzipod', ticks: 20, storage: {}, expect: { level: 2, score: 40, lives: 2, values: { A: 7, B: 1 } } },
  {
    game: 'save-and-carry-on.marzipod', ticks: 3,
    storage: { 'marzipod-game:Save and carry on:save': '{"level":1,"score":12,"values":[1]}' },
    expect: { level: 1, score: 12, values: { A: 1, Y: 1000 } },
  },
  { game: 'level-changes.marzipod', ticks: 300, expect: { level: 2, ended: true, ticks: 77, values: { A: 1, B: 3, C: 2 } } },
  {
    game: 'end-and-restart.marzipod', ticks: 300,
    storage: { 'marzipod-game:End and restart:hiscores': '[{"name":"Ann","score":40}]' },
    expect: { ended: true, score: 20, score2: 0, values: { A: 2, C: 1 } },
  },
  { game: 'create-and-pause.marzipod', ticks: 60, input: 'create-and-pause.input', expect: { tick: 36, values: { A: 15, C: 25 } } },
  { game: 'gravity-sound-screen.marzipod', ticks: 240, expect: { scrollX: 1180, music: 'snd-tune', values: { D: 5 } } },
];

function letters(values) {
  return Object.fromEntries(values.map((v, i) => [String.fromCharCode(65 + i), v]).filter(([, v]) => v !== 0));
}

describe('catalogue fixture games', () => {
  for (const run of runs) {
    const name = `${run.game} for ${run.ticks} ticks${run.input ? ' with input' : ''}${run.storage ? ' with storage' : ''}`;
    test(name, () => {
      const seed = run.seed ?? 1;
      const args = ['play', path.join(fixtures, run.game), '--ticks', String(run.ticks), '--seed', String(seed)];
      const options = { ticks: run.ticks, seed };
      if (run.input) {
        args.push('--input', path.join(fixtures, run.input));
        options.input = fs.readFileSync(path.join(fixtures, run.input), 'utf8');
      }
      if (run.trace) {
        args.push('--trace');
        options.trace = true;
      }
      let storageFile;
      if (run.storage) {
        storageFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-catalogue-')), 'storage.json');
        fs.writeFileSync(storageFile, JSON.stringify(run.storage));
        args.push('--storage', storageFile);
        options.storage = run.storage;
      }
      const native = spawnSync(toolPath, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
      if (native.error) throw native.error;
      assert.equal(native.stderr, '');
      assert.equal(native.status, 0);
      const wasm = player.play(fs.readFileSync(path.join(fixtures, run.game), 'utf8'), JSON.stringify(options));
      assert.equal(wasm.ok, true, wasm.error);
      assert.equal(wasm.text, native.stdout);
      if (storageFile) assert.deepEqual(JSON.parse(wasm.storage), JSON.parse(fs.readFileSync(storageFile, 'utf8')));

      const summary = JSON.parse(native.stdout.trimEnd().split('\n').at(-1));
      assert.deepEqual(summary.errors.filter((e) => !e.includes('is a group')), []);
      const { values, ...rest } = run.expect;
      for (const [key, value] of Object.entries(rest)) assert.deepEqual(summary[key], value, key);
      const shown = letters(summary.values);
      for (const [letter, value] of Object.entries(values ?? {})) assert.equal(shown[letter], value, `value ${letter}`);
    });
  }
});
