// Every command's answer, as the editor core gives it on one example, has
// the TypeScript type the page reads it as: the native test that runs every
// command writes the answers, and the TypeScript compiler checks each one as
// a literal of its command's result type (an unknown member, a missing one
// or a wrong kind of value is an error).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import ts from 'typescript';

import { buildFolder, repositoryRoot } from '../../../tools/testing/build_outputs.mjs';

const nativeTests = path.join(buildFolder, 'asan', 'editor', 'core', 'editor_core_tests');

test('every command answers what its TypeScript type says', { skip: !fs.existsSync(nativeTests) && `${nativeTests} is not built` }, () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-answers-'));
  const answersFile = path.join(folder, 'answers.json');
  const run = spawnSync(nativeTests, ['--gtest_filter=CommandTable.EveryCommandSucceedsWithValidArguments'], {
    encoding: 'utf8', env: { ...process.env, MARZIPOD_COMMAND_ANSWERS: answersFile },
  });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  const answers = JSON.parse(fs.readFileSync(answersFile, 'utf8'));

  const commands = path.join(repositoryRoot, 'editor', 'views', 'bridge', 'commands.js');
  const lines = [
    `import type { Commands } from ${JSON.stringify(commands)};`,
    'type Result<K extends keyof Commands> = Commands[K][\'result\'];',
  ];
  const names = Object.keys(answers);
  for (const [i, name] of names.entries()) {
    assert.ok(answers[name].ok, `${name} failed: ${answers[name].error}`);
    lines.push(`export const answer${i}: Result<${JSON.stringify(name)}> = ${JSON.stringify(answers[name].result)};`);
  }
  const file = path.join(folder, 'answers.ts');
  fs.writeFileSync(file, lines.join('\n'));

  const program = ts.createProgram([file], {
    strict: true, noEmit: true, skipLibCheck: true, target: ts.ScriptTarget.ES2022,
    module: ts.ModuleKind.ESNext, moduleResolution: ts.ModuleResolutionKind.Bundler,
    lib: ['lib.es2022.d.ts', 'lib.dom.d.ts'], jsx: ts.JsxEmit.ReactJSX, jsxImportSource: 'preact', types: [],
  });
  const problems = ts.getPreEmitDiagnostics(program).map((diagnostic) => {
    const message = ts.flattenDiagnosticMessageText(diagnostic.messageText, '\n');
    if (diagnostic.file?.fileName !== file || diagnostic.start === undefined) return message;
    const { line } = diagnostic.file.getLineAndCharacterOfPosition(diagnostic.start);
    return `${names[line - 2] ?? '?'}: ${message.slice(0, 600)}`;
  });
  fs.rmSync(folder, { recursive: true, force: true });
  assert.deepEqual(problems, []);
});
