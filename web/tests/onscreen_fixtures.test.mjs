// The on-screen fixture games (clicks and typing, clocks and spawners,
// numbers and lines, the high-score table) played by the native tool and by
// the WebAssembly player module: the same text, and the same stored data
// afterwards, so a high-score table kept in a storage file between runs
// comes back the same from both.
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

// Plays natively (with --storage FILE when a file is given) and in the
// module (with the stored data read from that file first); both must agree.
function playBoth({ game, ticks, input, trace, storageFile }) {
  const gameFile = path.join(fixtures, game);
  const args = ['play', gameFile, '--ticks', String(ticks)];
  const options = { ticks, seed: 1 };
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
  const summary = JSON.parse(native.stdout.trimEnd().split('\n').at(-1));
  assert.deepEqual(summary.errors, []);
  return summary;
}

const value = (summary, letter) => summary.values[letter.charCodeAt(0) - 65];
const shown = (summary, name) => summary.instances.filter((i) => i.name === name).map((i) => `${i.value} '${i.text}'`).join(' ');

describe('on-screen fixture games', () => {
  test('a question answered by clicks, a name typed and confirmed with Enter, a tick box', () => {
    const summary = playBoth({ game: 'onscreen_clicks_and_typing.marzipod', ticks: 80, input: 'onscreen_clicks_and_typing.input', trace: true });
    assert.equal(shown(summary, 'Name box'), "0 'Robot'");
    assert.equal(shown(summary, 'Hello'), "0 'Hi Robot'");
    assert.deepEqual(['A', 'B', 'C', 'D', 'E', 'F'].map((l) => value(summary, l)), [1, 1, 1, 2, 30, 1]);
    assert.equal(shown(summary, 'Question'), "2 ''");
  });

  test('a countdown ends the level; spawners started and stopped by events', () => {
    const summary = playBoth({ game: 'onscreen_clocks_and_spawner.marzipod', ticks: 400, trace: true });
    assert.equal(summary.level, 1);
    assert.deepEqual(['B', 'C', 'E', 'G', 'H', 'I', 'J'].map((l) => value(summary, l)), [0, 3, 2, 2, 6, 8, 22]);
    assert.equal(summary.instances.filter((i) => i.name === 'Drop').length, 22);
  });

  test('a counter at its limits, bars filling and emptying, lines of a text', () => {
    const summary = playBoth({ game: 'onscreen_numbers_and_lines.marzipod', ticks: 100 });
    assert.equal(shown(summary, 'Counter'), "7 ''");
    assert.equal(shown(summary, 'Power'), "100 ''");
    assert.equal(shown(summary, 'Health'), "50 ''");
    assert.equal(shown(summary, 'Sign'), "1 'Bye'");
    assert.deepEqual(['A', 'B', 'C', 'E', 'F'].map((l) => value(summary, l)), [10, 0, 7, 30, 94]);
  });

  test('the high-score table fills over runs that share a storage file, then is wiped', () => {
    const storageFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-onscreen-')), 'storage.json');
    fs.writeFileSync(storageFile, '{}');
    const names = [];
    for (let run = 1; run <= 4; run += 1) {
      const summary = playBoth({ game: 'onscreen_hiscores.marzipod', ticks: 10, storageFile });
      names.push(summary.hiscores.length);
      assert.ok(summary.hiscores.every((entry) => entry.name === 'Captain-Marvello' && entry.score === 300));
    }
    assert.deepEqual(names, [1, 2, 3, 3]);
    const stored = JSON.parse(fs.readFileSync(storageFile, 'utf8'));
    assert.equal(JSON.parse(stored['marzipod-game:High scores:hiscores']).length, 3);

    const wiped = playBoth({ game: 'onscreen_hiscores.marzipod', ticks: 12, input: 'onscreen_hiscores.input', storageFile });
    assert.deepEqual(wiped.hiscores, []);
    assert.equal(JSON.parse(fs.readFileSync(storageFile, 'utf8'))['marzipod-game:High scores:hiscores'], '[]');
  });
});
