// The game file corpus (model/tests/corpus) through the native tool and the
// WebAssembly model module: both must give the same text or the same
// message, byte for byte, and the messages the corpus expects.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { before, describe, test } from 'node:test';

import { loadWasmModule, repositoryRoot, toolPath } from '../../tools/testing/build_outputs.mjs';

const corpusFolder = path.join(repositoryRoot, 'model', 'tests', 'corpus');
const expectedProblems = JSON.parse(fs.readFileSync(path.join(corpusFolder, 'expected-problems.json'), 'utf8'));
const corpusFiles = fs.readdirSync(corpusFolder).filter((name) => name.endsWith('.marzipod')).sort();

function runTool(...args) {
  const run = spawnSync(toolPath, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  return run;
}

let model;
before(async () => {
  model = await loadWasmModule('marzipod_model');
});

describe('corpus', () => {
  test('lists a problem for every invalid file and only for those', () => {
    for (const name of corpusFiles) {
      assert.equal(name in expectedProblems, name.startsWith('invalid-'), name);
    }
    for (const name of Object.keys(expectedProblems)) assert.ok(corpusFiles.includes(name), name);
  });

  for (const name of corpusFiles) {
    test(name, () => {
      const file = path.join(corpusFolder, name);
      const text = fs.readFileSync(file, 'utf8');
      const native = runTool('format', file);
      const nativeCompact = runTool('format', '--compact', file);
      const wasm = model.readGame(text);
      const wasmCompact = model.writeGame(text, true);

      if (name in expectedProblems) {
        const expected = expectedProblems[name];
        assert.deepEqual(wasm, { ok: false, error: expected });
        assert.deepEqual(wasmCompact, { ok: false, error: expected });
        assert.equal(native.stderr, `${file}: ${expected}\n`);
        assert.equal(native.stdout, '');
        assert.equal(native.status, 1);
        assert.equal(nativeCompact.stderr, native.stderr);
        return;
      }
      assert.equal(native.stderr, '');
      assert.equal(native.status, 0);
      assert.deepEqual(wasm, { ok: true, text: native.stdout });
      assert.equal(nativeCompact.status, 0);
      assert.deepEqual(wasmCompact, { ok: true, text: nativeCompact.stdout });

      // The written text is what JavaScript itself would write for the same
      // value, in both layouts (numbers, escapes, indentation). The corpus
      // keeps direction keys ascending, since JavaScript objects put
      // integer-like keys first.
      const value = JSON.parse(native.stdout);
      assert.equal(native.stdout, JSON.stringify(value, null, 2));
      assert.equal(nativeCompact.stdout, JSON.stringify(value));
      // Writing is stable: the written text reads back to itself.
      assert.deepEqual(model.readGame(native.stdout), { ok: true, text: native.stdout });
      assert.deepEqual(model.readGame(nativeCompact.stdout), { ok: true, text: native.stdout });
    });
  }
});

describe('model module', () => {
  test('a new game is the same text as the tool makes', () => {
    // Each new game has a new random level id.
    const withoutIds = (text) => text.replace(/"frame-[0-9a-z]{10}"/g, '"frame-id"');
    for (const name of ['My Game', 'Zoé’s «jeu» 🎮', '']) {
      const text = model.newGame(name);
      assert.equal(withoutIds(text), withoutIds(execFileSync(toolPath, ['new', name], { encoding: 'utf8' })));
      assert.equal(JSON.parse(text).name, name);
      assert.deepEqual(model.readGame(text), { ok: true, text });
    }
  });

  test('unknown members are dropped and values kept', () => {
    const text = fs.readFileSync(path.join(corpusFolder, 'valid-unknown-members.marzipod'), 'utf8');
    const written = model.readGame(text).text;
    for (const member of ['"notes"', '"theme"', '"colour"', '"extra"', '"shift"', '"tag"', '"source"']) {
      assert.ok(!written.includes(member), member);
    }
    const withoutExtras = model.readGame(fs.readFileSync(path.join(corpusFolder, 'valid-every-kind.marzipod'), 'utf8'));
    assert.equal(written, withoutExtras.text);
  });

  test('numbers are written as JavaScript writes them', () => {
    const text = fs.readFileSync(path.join(corpusFolder, 'valid-numbers.marzipod'), 'utf8');
    const instance = JSON.parse(model.readGame(text).text).frames[0].instances[0];
    assert.deepEqual([instance.x, instance.y], [0.1, 1e21]);
    const written = model.writeGame(text, true).text;
    assert.ok(
      written.includes(
        '"x":0.1,"y":1e+21,"altValues":[1e-7,5e-324,1.23e-18,0,9007199254740992,0.30000000000000004,0.000001,' +
          '123456789012345680000,1.7976931348623157e+308,-2.5e-8,100,1.5e+300,0,0,17.63424,120.000001,' +
          '33.300000000000004]',
      ),
      written,
    );
  });

  test('a lone surrogate in the text reads as U+FFFD and the character after it is kept', () => {
    const text = model.newGame('x');
    for (const [name, read] of [['a\uD800b', 'a\uFFFDb'], ['\uDC00\uD800', '\uFFFD\uFFFD'], ['Zoé 🎮', 'Zoé 🎮']]) {
      const result = model.readGame(text.replace('"name": "x"', `"name": "${name}"`));
      assert.equal(JSON.parse(result.text).name, read);
      assert.equal(JSON.parse(model.newGame(name)).name, read);
    }
  });

  test('white space and strings read as JSON.parse reads them, at every length and place', () => {
    const text = model.newGame('NAME');
    const compact = model.writeGame(text, true).text;
    const notJson = { ok: false, error: 'This file is not a Marzipod game (it is not valid JSON).' };
    for (let length = 0; length <= 40; ++length) {
      const gap = Array.from({ length }, (_, i) => ' \t\r\n  '[(i + length) % 6]).join('');
      // Around every bracket, comma and colon of the one-line text (its strings hold none).
      const spaced = gap + compact.replace(/[{}[\],:]/g, (token) => gap + token + gap) + gap;
      assert.deepEqual(model.writeGame(spaced, true), { ok: true, text: compact }, JSON.stringify(gap));
    }
    const escapes = ['\\"', '\\\\', '\\n', '\\/', '\\u00e9', '\\ud83c\\udfae', 'é', '🎮'];
    for (let before = 0; before <= 34; ++before) {
      for (const after of [0, 1, 15, 16, 17, 40]) {
        const [head, tail] = ['a'.repeat(before), 'b'.repeat(after)];
        for (const escape of escapes) {
          const written = head + escape + tail + escape + tail;
          const read = JSON.parse(`"${written}"`);
          assert.equal(JSON.parse(model.readGame(text.replace('NAME', written)).text).name, read, written);
        }
        for (const control of ['\u0001', '\t', '\n', '\u0019', '\u001a', '\u001f', '\u0000']) {
          assert.deepEqual(model.readGame(text.replace('NAME', head + control + tail)), notJson, `${before} ${after}`);
        }
      }
    }
  });

  test('bad input of every sort is answered, never thrown', () => {
    for (const input of ['', '\u0000', '{', '{}', '[1,2]', '"\ud800"', 'x'.repeat(100000), '['.repeat(100000)]) {
      const result = model.readGame(input);
      assert.equal(result.ok, false);
      assert.equal(typeof result.error, 'string');
    }
  });
});
