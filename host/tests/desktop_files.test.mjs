// What the desktop and Debian read about Marzipod, checked with their own
// tools: the desktop entry (desktop-file-validate), the software centre's
// description (appstreamcli), the manual pages beside the programs' help,
// and --help and --version, which answer without a display.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import { buildFolder, repositoryRoot, toolPath } from '../../tools/testing/build_outputs.mjs';

const desktopFolder = path.join(repositoryRoot, 'host', 'desktop');
const editorProgram = path.join(buildFolder, 'bin', 'marzipod-editor');

function run(program, args, options = {}) {
  const ran = spawnSync(program, args, { encoding: 'utf8', timeout: 30_000, ...options });
  if (ran.error) throw ran.error;
  return ran;
}

// The environment less every way to a display.
function withoutDisplay() {
  const { DISPLAY, WAYLAND_DISPLAY, ...environment } = process.env;
  return environment;
}

describe('the desktop files', () => {
  test('the desktop entry is valid, with one main category', () => {
    const entry = path.join(desktopFolder, 'org.marzipod.Marzipod.desktop');
    const checked = run('desktop-file-validate', [entry]);
    assert.equal(checked.status, 0, checked.stdout + checked.stderr);
    assert.equal(checked.stdout + checked.stderr, '');
    assert.match(fs.readFileSync(entry, 'utf8'), /^Categories=Education;ComputerScience;$/m);
  });

  test('the AppStream description is valid', () => {
    const checked = run('appstreamcli', ['validate', '--no-net', path.join(desktopFolder, 'org.marzipod.Marzipod.metainfo.xml')]);
    assert.equal(checked.status, 0, checked.stdout + checked.stderr);
  });
});

describe('the programs without a display', () => {
  test('marzipod-editor --help names the FILE arguments', () => {
    const help = run(editorProgram, ['--help'], { env: withoutDisplay() });
    assert.equal(help.status, 0, help.stderr);
    assert.match(help.stdout, /^Usage: marzipod-editor \[OPTION\.\.\.\] \[FILE\.\.\.\]$/m);
    assert.match(help.stdout, /^Each FILE is a game \(\.marzipod\) to open/m);
    assert.match(help.stdout, /^ {2}-h, --help /m);
    assert.match(help.stdout, /^ {6}--version /m);
  });

  test('marzipod-editor --version', () => {
    const version = run(editorProgram, ['--version'], { env: withoutDisplay() });
    assert.equal(version.status, 0, version.stderr);
    assert.equal(version.stdout, 'marzipod-editor 0.5.0\n');
  });

  test('the manual pages speak of what the help does', () => {
    const editorManual = fs.readFileSync(path.join(desktopFolder, 'marzipod-editor.1'), 'utf8');
    for (const option of ['\\-\\-help', '\\-\\-version', 'FILE']) assert.ok(editorManual.includes(option), option);
    const toolManual = fs.readFileSync(path.join(repositoryRoot, 'packaging', 'marzipod.1'), 'utf8');
    const overview = run(toolPath, ['--help']);
    assert.equal(overview.status, 0, overview.stderr);
    const commands = [...overview.stdout.matchAll(/^ {2}([a-z]+) {2,}/gm)].map(([, name]) => name);
    assert.ok(commands.length >= 7, overview.stdout);
    for (const command of commands) assert.match(toolManual, new RegExp(`^\\.B[IR]? ${command}\\b`, 'm'), command);
  });
});
