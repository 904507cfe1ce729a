// The page replays the command buffer with its own copy of the canvas call
// codes and of the text alignments: both must list exactly what the C++
// canvas writes, in the same order, or every picture would come out wrong.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { repositoryRoot } from '../../tools/testing/build_outputs.mjs';

const read = (file) => fs.readFileSync(path.join(repositoryRoot, file), 'utf8');
const names = (list) => list.split(',').map((name) => name.trim()).filter(Boolean);
const camel = (name) => name[0].toLowerCase() + name.slice(1);

test('the replay reads every canvas call code the C++ canvas writes, in the same order', () => {
  const cpp = read('engine/canvas_op.hpp').match(/enum class CanvasOp : std::uint8_t \{([^}]*)\}/)[1];
  const page = read('web/page/canvas_replay.ts').match(/const enum Op \{([^}]*)\}/)[1];
  assert.deepEqual(names(page), names(cpp));
  // The names tests and messages print for the codes follow the same list.
  const printed = read('engine/canvas_op.hpp').match(/canvasOpNames\{([^}]*)\}/)[1];
  assert.deepEqual([...printed.matchAll(/"([^"]*)"/g)].map((m) => m[1]), names(cpp).map(camel));
});

test('the replay names text alignments and baselines in the order of the C++ enumerations', () => {
  const replay = read('web/page/canvas_replay.ts');
  for (const [cppName, pageName, header] of [['TextAlign', 'aligns', 'model/word_lists.hpp'], ['TextBaseline', 'baselines', 'engine/canvas.hpp']]) {
    const cpp = names(read(header).match(new RegExp(`enum class ${cppName} \\{([^}]*)\\}`))[1]).map(camel);
    const page = [...replay.match(new RegExp(`const ${pageName}: \\w+\\[\\] = \\[([^\\]]*)\\]`))[1].matchAll(/'([^']*)'/g)].map((m) => m[1]);
    assert.deepEqual(page, cpp, cppName);
  }
});
