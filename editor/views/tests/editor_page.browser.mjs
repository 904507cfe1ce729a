// The built editor page, build/editor/index.html, as a user opens it: from
// its file address, with nothing else to load. It starts without errors and
// carries the game pages' player script exactly as the build wrote it, since
// every page the editor shares is made from that text.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { editorPageAddress, openEditor } from './editor_browser.mjs';
import { playerScriptPath } from '../../../tools/testing/build_outputs.mjs';

test('the editor page starts from its file alone and carries the player script as written', async () => {
  const { page, errors, requests, close } = await openEditor();
  try {
    assert.deepEqual(errors, []);
    // Pictures and sounds the page makes itself come from data and blob addresses.
    assert.deepEqual(requests.filter((address) => !/^(data|blob):/.test(address)), [editorPageAddress]);
    const head = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      charset: document.characterSet,
      viewport: document.querySelector('meta[name=viewport]')?.content,
      icon: document.querySelector('link[rel=icon]')?.href.slice(0, 19),
    }));
    assert.deepEqual(head, { lang: 'en', charset: 'UTF-8', viewport: 'width=device-width, initial-scale=1', icon: 'data:image/svg+xml,' });
    const player = await page.evaluate(() => document.getElementById('marzipod-player-script').textContent);
    assert.ok(player === fs.readFileSync(playerScriptPath, 'utf8'), 'the player script element holds build/wasm/web/marzipod_runtime.js');
  } finally {
    await close();
  }
});
