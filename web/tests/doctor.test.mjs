// "Check my game" natively and in WebAssembly: the native tool's
// `marzipod doctor --json` and the editor module's panel give the same
// findings for the same game file, rule by rule and run by run.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';

import { toolPath } from '../../tools/testing/build_outputs.mjs';
import { newEditor, ok } from './editor_client.mjs';

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-doctor-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

function tool(...args) {
  const made = spawnSync(toolPath, args, { encoding: 'utf8', maxBuffer: 1 << 26 });
  assert.equal(made.status, 0, made.stderr);
  return made.stdout;
}

// How long a step takes depends on the machine and what else it does, so
// the finding of slow steps is left out of the comparison.
const timed = (finding) => finding.check === 'slow';

// The panel's rows as the tool prints findings: level, severity, rule and plain words, in order.
function panelFindings(panel) {
  const found = [];
  for (const level of panel.levels) {
    for (const [severity, rows] of [['problem', level.problems], ['tip', level.tips]]) {
      for (const row of rows) {
        found.push({ level: level.level, severity, check: row.check, text: row.text.map((run) => run.text).join('') });
      }
    }
  }
  return found.filter((finding) => !timed(finding));
}

describe('the doctor', () => {
  for (const sample of ['zozerovove', 'platformer']) {
    test(`finds the same in ${sample} natively and in WebAssembly`, async () => {
      const text = tool('sample', sample);
      const file = path.join(folder, `${sample}.marzipod`);
      fs.writeFileSync(file, text);
      // Half of every level's events gone: the game now goes wrong in more ways.
      const game = JSON.parse(text);
      for (const frame of game.frames) frame.events = frame.events.slice(0, Math.ceil(frame.events.length / 2));
      const broken = path.join(folder, `${sample}-broken.marzipod`);
      fs.writeFileSync(broken, JSON.stringify(game));

      for (const gameFile of [file, broken]) {
        const native = JSON.parse(tool('doctor', '--json', gameFile))
          .map(({ level, severity, check, text: words }) => ({ level, severity, check, text: words }))
          .filter((finding) => !timed(finding));
        const editor = await newEditor();
        ok(editor.run('openGameFromText', { text: fs.readFileSync(gameFile, 'utf8'), fileName: 'game.marzipod' }));
        let panel = ok(editor.run('startCheck', {}));
        while (panel.running) panel = ok(editor.run('checkStep', { ticks: 5000 }));
        assert.deepEqual(panelFindings(panel), native);
      }
    });
  }
});
