// The editor page's build script: the player script rides in the page as
// written, or the build stops and says why; the depfile names what the page
// was made from. Small stand-ins for the editor module keep it quick.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-page-build-'));
const moduleScript = path.join(folder, 'module.js');
const moduleWasm = path.join(folder, 'module.wasm');
fs.writeFileSync(moduleScript, 'var createMarzipodEditor = async () => ({});\n');
fs.writeFileSync(moduleWasm, Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]));

function buildPage(name, playerText) {
  const player = path.join(folder, `${name}.js`);
  fs.writeFileSync(player, playerText);
  const output = path.join(folder, name, 'index.html');
  const depfile = path.join(folder, `${name}.d`);
  const run = spawnSync('node', [path.join(web, 'build_editor_page.mjs'), moduleScript, moduleWasm, player, output, depfile],
    { encoding: 'utf8' });
  return { run, player, output, depfile };
}

// The text of the player script element as a browser reads it: everything up
// to the first end tag.
function playerElementText(page) {
  const start = page.indexOf('<script type="text/plain" id="marzipod-player-script">');
  assert.notEqual(start, -1);
  const text = page.slice(start).replace(/^[^>]*>/, '');
  return text.slice(0, text.search(/<\/script/i));
}

describe('editor page build', () => {
  test('the player script is carried as written, even with text that only looks like an end tag', () => {
    const player = 'var s="<\\/script>",t="</scrip",u="<script>";\nconsole.log("Ünïcødé 🎮");\n';
    const { run, output, depfile } = buildPage('good', player);
    assert.equal(run.status, 0, run.stderr);
    assert.match(run.stdout, /^Editor page: .*index\.html, [\d,]+ bytes$/m);
    const page = fs.readFileSync(output, 'utf8');
    assert.equal(playerElementText(page), player);
    assert.match(page, /^<!doctype html>\n<html lang="en">/);
    assert.match(page, /<title>Marzipod<\/title>/);
    assert.match(page, /var marzipodEditorWasm="[A-Za-z0-9+/=]+";/);

    const inputs = fs.readFileSync(depfile, 'utf8');
    assert.ok(inputs.startsWith(`${output}: `));
    for (const input of ['editor/views/main.tsx', 'editor/views/boot/load_module.ts', 'assets/editor.css', 'web/build_editor_page.mjs', 'web/editor_page.ts']) {
      assert.ok(inputs.includes(path.join(web, '..', input)), `${input} is named`);
    }
  });

  const refused = [
    { text: 'var a="</script>";', says: /contains "<\/script", which would end its <script> element early/ },
    { text: 'var a="</SCRIPT >";', says: /contains "<\/SCRIPT", which would end/ },
    { text: 'var a="<!--<script>";', says: /contains "<!--", which can keep its <script> element from ending/ },
    { text: 'var a=1;\r\nvar b=2;', says: /contains a carriage return or NUL/ },
    { text: 'var a="\0";', says: /contains a carriage return or NUL/ },
  ];
  for (const [index, { text, says }] of refused.entries()) {
    test(`a player script the page could not carry stops the build: ${JSON.stringify(text)}`, () => {
      const { run, player, output } = buildPage(`refused-${index}`, text);
      assert.equal(run.status, 1);
      assert.match(run.stderr, new RegExp(`build_editor_page: ${player.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')} ${says.source}`));
      assert.equal(fs.existsSync(output), false, 'no page is written');
    });
  }
});
