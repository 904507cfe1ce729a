// The catalogue's fixture games played by the native tool and by the
// WebAssembly player module: the same game, seed, input and stored data give
// the same text, and the same stored data afterwards. What the games do is
// checked by the native tests of the catalogue; here only the two players
// are held to each other.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { before, describe, test } from 'node:test';

import { loadWasmModule, repositoryRoot, toolPath } from '../../tools/testing/build_outputs.mjs';

const fixtures = path.join(repositoryRoot, 'events', 'catalogue', 'tests', 'fixtures');

let player;
before(async () => {
  player = await loadWasmModule('marzipod_player');
});

// Plays natively (with --storage FILE when a file is given) and in the
// module (with the stored data read from that file first); both must give
// the same text, and leave the same stored data.
function playBoth({ game, ticks, seed = 1, input, trace, storageFile }) {
  const gameFile = path.join(fixtures, game);
  const args = ['play', gameFile, '--ticks', String(ticks), '--seed', String(seed)];
  const options = { ticks, seed };
  if (input) {
    args.push('--input', path.join(fixtures, input));
    options.input = fs.readFileSync(path.join(fixtures, input), 'utf8');
  }
  if (trace) {
    args.push('--trace');
    options.trace = true;
  }
  if (storageFile) {
    options.storage = JSON.parse(fs.readFileSync(storageFile, 'utf8'));
    args.push('--storage', storageFile);
  }
  const wasm = player.play(fs.readFileSync(gameFile, 'utf8'), JSON.stringify(options));
  const native = spawnSync(toolPath, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (native.error) throw native.error;
  assert.equal(native.stderr, '');
  assert.equal(native.status, 0);
  assert.equal(wasm.ok, true, wasm.error);
  assert.equal(wasm.text, native.stdout);
  if (storageFile) assert.deepEqual(JSON.parse(wasm.storage), JSON.parse(fs.readFileSync(storageFile, 'utf8')));
  return JSON.parse(native.stdout.trimEnd().split('\n').at(-1));
}

function storageFileWith(stored) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-fixtures-')), 'storage.json');
  fs.writeFileSync(file, JSON.stringify(stored));
  return file;
}

const runs = [
  { game: 'timers.marzipod', ticks: 185, seed: 3 },
  { game: 'keys-and-mouse.marzipod', ticks: 50, input: 'keys-and-mouse.input', trace: true },
  { game: 'players.marzipod', ticks: 10, input: 'players.input' },
  { game: 'groups.marzipod', ticks: 60 },
  { game: 'save-and-carry-on.marzipod', ticks: 20, stored: {} },
  { game: 'save-and-carry-on.marzipod', ticks: 3, stored: { 'marzipod-game:Save and carry on:save': '{"level":1,"score":12,"values":[1]}' } },
  { game: 'level-changes.marzipod', ticks: 300 },
  { game: 'end-and-restart.marzipod', ticks: 300, stored: { 'marzipod-game:End and restart:hiscores': '[{"name":"Ann","score":40}]' } },
  { game: 'create-and-pause.marzipod', ticks: 60, input: 'create-and-pause.input' },
  { game: 'gravity-sound-screen.marzipod', ticks: 240 },
  { game: 'sprite_breakout.marzipod', ticks: 1500, input: 'sprite_breakout.input' },
  { game: 'sprite_shooter.marzipod', ticks: 600, input: 'sprite_shooter.input', trace: true },
  { game: 'sprite_platformer.marzipod', ticks: 300, input: 'sprite_platformer.input' },
  { game: 'onscreen_clicks_and_typing.marzipod', ticks: 80, input: 'onscreen_clicks_and_typing.input', trace: true },
  { game: 'onscreen_clocks_and_spawner.marzipod', ticks: 400, trace: true },
  { game: 'onscreen_numbers_and_lines.marzipod', ticks: 100 },
];

describe('fixture games, native and in WebAssembly', () => {
  for (const { stored, ...run } of runs) {
    const name = `${run.game} for ${run.ticks} ticks${run.input ? ' with input' : ''}${stored ? ' with stored data' : ''}`;
    test(name, () => {
      playBoth({ ...run, storageFile: stored ? storageFileWith(stored) : undefined });
    });
  }

  test('a high-score table kept in one storage file over several runs, then wiped', () => {
    const storageFile = storageFileWith({});
    const lengths = [];
    for (let run = 1; run <= 4; run += 1) lengths.push(playBoth({ game: 'onscreen_hiscores.marzipod', ticks: 10, storageFile }).hiscores.length);
    assert.deepEqual(lengths, [1, 2, 3, 3]);
    const wiped = playBoth({ game: 'onscreen_hiscores.marzipod', ticks: 12, input: 'onscreen_hiscores.input', storageFile });
    assert.deepEqual(wiped.hiscores, []);
  });
});
