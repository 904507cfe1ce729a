// The desktop adapter against a stand-in for the window's two message
// channels: which command or dialog each operation asks for, in what order,
// and what it gives back, including the host's errors and the close request.
import assert from 'node:assert/strict';
import path from 'node:path';
import { beforeEach, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { build } from 'esbuild';

const here = path.dirname(fileURLToPath(import.meta.url));
const bundle = await build({
  entryPoints: [path.join(here, '..', 'host', 'desktop_host.ts')], bundle: true, format: 'esm', write: false, logLevel: 'error',
});
const { desktopHost, runsInDesktopHost } = await import(`data:text/javascript,${encodeURIComponent(bundle.outputFiles[0].text)}`);

// The window's side: records every message and answers from `replies`
// (a value, or an Error for a refusal), by command or dialog name.
let sent, replies;
function channel(kind) {
  return {
    postMessage(message) {
      const name = kind === 'marzipodHost' ? message.command : message.dialog;
      sent.push(kind === 'marzipodHost' ? { command: name, ...message.args } : message);
      const reply = replies[name];
      // WebKit rejects with the host's message as it is.
      return reply instanceof Error ? Promise.reject(reply.message) : Promise.resolve(reply ?? null);
    },
  };
}

beforeEach(() => {
  sent = [];
  replies = {};
  globalThis.window = {
    __marzipodDesktop: { version: '0.5.0' },
    webkit: { messageHandlers: { marzipodHost: channel('marzipodHost'), marzipodDialog: channel('marzipodDialog') } },
  };
});

describe('the desktop adapter', () => {
  test('is chosen only inside the window', () => {
    assert.equal(runsInDesktopHost(), true);
    delete window.__marzipodDesktop;
    assert.equal(runsInDesktopHost(), false);
  });

  test('opens the chosen file; a cancelled dialog opens nothing', async () => {
    replies = { open: '/home/ann/Games/Pong.marzipod', read_text_file: '{"version": 1}' };
    assert.deepEqual(await desktopHost().openFile(),
      { bytes: new TextEncoder().encode('{"version": 1}'), name: 'Pong.marzipod', handle: '/home/ann/Games/Pong.marzipod' });
    assert.deepEqual(sent, [{ dialog: 'open' }, { command: 'read_text_file', path: '/home/ann/Games/Pong.marzipod' }]);
    sent = [];
    replies = { open: null };
    assert.equal(await desktopHost().openFile(), null);
    assert.deepEqual(sent, [{ dialog: 'open' }]);
  });

  test('saves to its path without asking, and asks for Save As or a new game', async () => {
    const host = desktopHost();
    replies = { save: '/home/ann/Copy.marzipod' };
    const cases = [
      { handle: '/home/ann/Pong.marzipod', saveAs: false, asked: false, path: '/home/ann/Pong.marzipod' },
      { handle: '/home/ann/Pong.marzipod', saveAs: true, asked: true, path: '/home/ann/Copy.marzipod' },
      { handle: null, saveAs: false, asked: true, path: '/home/ann/Copy.marzipod' },
    ];
    for (const { handle, saveAs, asked, path: written } of cases) {
      sent = [];
      const saved = await host.saveFile('{}', 'Pong.marzipod', handle, saveAs);
      assert.deepEqual(saved, { name: path.basename(written), handle: written });
      assert.deepEqual(sent, [
        ...(asked ? [{ dialog: 'save', suggestedName: 'Pong.marzipod', fileType: 'game' }] : []),
        { command: 'write_text_file', path: written, contents: '{}' },
      ]);
    }
    replies = { save: null };
    assert.equal(await host.saveFile('{}', 'Pong.marzipod', null, true), null);
  });

  test('a failed command fails with the host\'s own message', async () => {
    replies = { write_text_file: new Error('Permission denied'), library_save: new Error('bad library item id') };
    await assert.rejects(desktopHost().saveFile('{}', 'Pong.marzipod', '/etc/Pong.marzipod', false), { message: 'Permission denied' });
    await assert.rejects(desktopHost().saveMine('../x', '{}'), { message: 'bad library item id' });
  });

  test('shares a page, then shows it in its folder whether or not that works', async () => {
    replies = { save: '/home/ann/Pong.html', show_in_finder: new Error('No file manager') };
    assert.equal(await desktopHost().exportHtml('<!doctype html>', 'Pong.html'), 'Pong.html');
    assert.deepEqual(sent, [
      { dialog: 'save', suggestedName: 'Pong.html', fileType: 'page' },
      { command: 'write_text_file', path: '/home/ann/Pong.html', contents: '<!doctype html>' },
      { command: 'show_in_finder', path: '/home/ann/Pong.html' },
    ]);
  });

  test('a question is yes only when the answer is yes', async () => {
    for (const [answer, yes] of [[true, true], [false, false], [null, false], ['yes', false]]) {
      replies = { confirm: answer };
      assert.equal(await desktopHost().confirm('Quit anyway?'), yes);
    }
    assert.deepEqual(sent[0], { dialog: 'confirm', question: 'Quit anyway?' });
  });

  test('the host\'s events reach the listeners; closing waits for the guard', async () => {
    const host = desktopHost();
    assert.equal(await window.__marzipodHostEvent('close'), true);
    const menus = [];
    let opened = 0;
    host.onMenu((id) => menus.push(id));
    host.onOpenFile(() => { opened += 1; });
    host.onCloseRequest(async () => false);
    window.__marzipodHostEvent('menu', 'frame');
    window.__marzipodHostEvent('open-file');
    window.__marzipodHostEvent('unknown', 'x');
    assert.deepEqual(menus, ['frame']);
    assert.equal(opened, 1);
    assert.equal(await window.__marzipodHostEvent('close'), false);
  });

  test('documents, files and the library go to their commands', async () => {
    replies = { take_opened_files: ['/a.marzipod', 3], library_list: ['{"id":"mine-1"}'], read_text_file: 'text' };
    const host = desktopHost();
    assert.deepEqual(await host.takeOpenedFiles(), ['/a.marzipod']);
    assert.deepEqual(await host.listMine(), ['{"id":"mine-1"}']);
    assert.equal(await host.readTextFile('/a.marzipod'), 'text');
    await host.deleteMine('mine-1');
    await host.openHtml('<p>');
    await host.quitApp();
    assert.deepEqual(sent.map((message) => message.command),
      ['take_opened_files', 'library_list', 'read_text_file', 'library_delete', 'open_in_browser', 'quit_app']);
  });
});
