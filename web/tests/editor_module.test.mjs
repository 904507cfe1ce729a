// The editor module through its TypeScript client: loading a game, edits,
// undo and redo, failures that leave the history alone, merged gestures,
// the saved flag, copy and paste between games, and the change reports.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { loadClientCode, newEditor, ok } from './editor_client.mjs';

const picture = 'data:image/png;base64,iVBORw0KGgo=';

function ballGame(name) {
  return {
    version: 1,
    name,
    settings: {
      width: 640, height: 480, initialLives: 3,
      controls: { up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', fire1: 'Space', fire2: 'ShiftLeft' },
    },
    objectTypes: {
      ball: {
        id: 'ball', name: 'Ball', visibleAtStart: true, kind: 'active',
        animations: { stopped: { fps: 8, loop: true, backTo: 0, directions: { 0: { frames: [{ imageId: 'img-ball', hotspot: { x: 4, y: 4 }, actionPoint: { x: 8, y: 4 } }] } } } },
        movement: { kind: 'static' }, fineCollision: true, destroyIfTooFar: true, altValueNames: [],
      },
      brick: {
        id: 'brick', name: 'Brick', visibleAtStart: true, kind: 'quickBackdrop', width: 32, height: 16, obstacle: 'obstacle',
        fill: { type: 'solid', color: '#ff0000' },
      },
    },
    frames: [{
      id: 'frame-1', name: 'Level 1', width: 640, height: 480, backgroundColor: '#000000',
      instances: [{ id: 'i1', typeId: 'ball', x: 10, y: 20 }, { id: 'i2', typeId: 'brick', x: 100, y: 40 }],
      events: [{
        id: 'e1', kind: 'event',
        conditions: [{ id: 'c1', def: 'active.collidesWith', object: 'ball', negated: false, params: { other: { t: 'objectRef', typeId: 'brick' } } }],
        actions: [{ id: 'a1', def: 'system.playSound', object: null, params: { sound: { t: 'soundRef', soundId: 'snd-boing' } } }],
      }],
    }],
    assets: {
      images: { 'img-ball': { id: 'img-ball', name: 'Ball', width: 8, height: 8, png: picture } },
      sounds: { 'snd-boing': { id: 'snd-boing', name: 'Boing', mime: 'audio/wav', data: 'data:audio/wav;base64,UklGRg==' } },
    },
  };
}

// Opened as the page opens a file: its bytes handed over, then the command.
async function editorWithBallGame(fileName = 'Ball Game.marzipod') {
  const editor = await newEditor();
  editor.handOverFile(new TextEncoder().encode(JSON.stringify(ballGame('Ball'))));
  assert.equal(ok(editor.run('openHandedGame', { fileName, handle: 'file-1' })), true);
  return editor;
}

describe('editor module', () => {
  before(loadClientCode);

  test('starts with a new game and the welcome dialog', async () => {
    const editor = await newEditor();
    const state = editor.state();
    assert.equal(state.document.title, 'Untitled');
    assert.equal(state.document.pageTitle, 'Untitled — Marzipod');
    assert.equal(state.document.dirty, false);
    assert.deepEqual(state.view.dialog, { kind: 'welcome' });
    assert.equal(state.project.frames.length, 1);
    assert.equal(state.view.tab, 'frame');
  });

  test('loads a game without its picture and sound data, which come by id', async () => {
    const editor = await editorWithBallGame();
    const { project, document, view } = editor.state();
    assert.equal(document.title, 'Ball Game');
    assert.equal(document.handle, 'file-1');
    assert.equal(view.dialog, null);
    assert.equal(view.selectedFrameId, 'frame-1');
    assert.deepEqual(project.assets.images['img-ball'], { id: 'img-ball', name: 'Ball', width: 8, height: 8 });
    assert.deepEqual(project.frames[0].instances.map((i) => i.id), ['i1', 'i2']);
    assert.equal(project.frames[0].events[0].conditions[0].params.other.typeId, 'brick');
    assert.equal(editor.pictureData('img-ball'), picture);
    assert.equal(editor.soundData('snd-boing'), 'data:audio/wav;base64,UklGRg==');
    assert.equal(editor.pictureData('nothing'), '');
    // The picture's file itself, for the page to decode: no Base64 on the way.
    const file = editor.pictureFile('img-ball');
    assert.equal(file.type, 'image/png');
    assert.deepEqual(new Uint8Array(await file.arrayBuffer()), new Uint8Array(Buffer.from('iVBORw0KGgo=', 'base64')));
    assert.equal(editor.pictureFile('nothing'), null);
  });

  test('handed-over bytes open once; bytes that are not a game leave the open game as it was', async () => {
    const editor = await editorWithBallGame();
    const opened = editor.state();
    // Nothing handed over since: the text was let go of after the open.
    assert.equal(ok(editor.run('openHandedGame', { fileName: 'Again.marzipod' })), false);
    editor.handOverFile(new TextEncoder().encode('{"version": 2'));
    assert.equal(ok(editor.run('openHandedGame', { fileName: 'Broken.marzipod' })), false);
    const state = editor.state();
    assert.equal(state.document.title, 'Ball Game');
    assert.equal(state.project, opened.project);
    assert.equal(state.view.dialog.kind, 'openFailed');
  });

  test('edits, undo and redo, with labels and the saved flag', async () => {
    const editor = await editorWithBallGame();
    const opened = editor.state();
    const id = ok(editor.run('addInstance', { typeId: 'ball', x: 50.4, y: 60 }));
    let state = editor.state();
    assert.equal(state.document.dirty, true);
    assert.equal(state.document.undoLabel, 'Add object');
    assert.equal(state.document.pageTitle, '• Ball Game — Marzipod');
    assert.deepEqual(state.project.frames[0].instances.at(-1), { id, typeId: 'ball', x: 50, y: 60 });
    assert.ok(state.changeCount > opened.changeCount);

    ok(editor.run('undo', {}));
    state = editor.state();
    assert.equal(state.project.frames[0].instances.length, 2);
    assert.equal(state.document.redoLabel, 'Add object');
    assert.equal(state.document.dirty, false);
    ok(editor.run('redo', {}));
    assert.equal(editor.state().project.frames[0].instances.length, 3);

    ok(editor.run('saveSucceeded', { fileName: 'Faster.marzipod', handle: 'file-2' }));
    state = editor.state();
    assert.equal(state.document.dirty, false);
    assert.equal(state.document.title, 'Faster');
    assert.equal(state.view.toast, 'Saved!');
    ok(editor.run('undo', {}));
    assert.equal(editor.state().document.dirty, true);
    ok(editor.run('redo', {}));
    assert.equal(editor.state().document.dirty, false);
  });

  test('a failing operation leaves the game and its history alone', async () => {
    const editor = await editorWithBallGame();
    ok(editor.run('moveInstances', { moves: [{ id: 'i1', x: 30, y: 30 }] }));
    const before = editor.state();
    const failures = [
      [editor.run('deleteRow', { rowId: 'missing' }), 'No event missing'],
      [editor.run('addInstance', { frameId: 'nowhere', typeId: 'ball', x: 0, y: 0 }), 'No frame nowhere'],
      [editor.run('fillCells', { index: 0, value: 'wall' }), 'That level has no map.'],
      [editor.run('patchInstance', { instanceId: 'i1', fields: { x: 'far' } }), "Can't use that object: x: Invalid input: expected number, received string"],
      [editor.run('noSuchThing', {}), 'There is no command called "noSuchThing".'],
    ];
    for (const [answer, error] of failures) assert.deepEqual(answer, { ok: false, error });
    const after = editor.state();
    assert.equal(after.changeCount, before.changeCount);
    assert.equal(after.project, before.project);  // not even a new object
    assert.equal(after.document.undoLabel, 'Move object');
  });

  test('a gesture with one merge key is one undo step until sealed', async () => {
    const editor = await editorWithBallGame();
    for (let x = 11; x <= 20; x++) {
      ok(editor.run('moveInstances', { moves: [{ id: 'i1', x, y: 20 }], label: 'Move object', mergeKey: 'drag:1' }));
    }
    ok(editor.run('sealEdit', {}));
    ok(editor.run('moveInstances', { moves: [{ id: 'i1', x: 99, y: 20 }], mergeKey: 'drag:1' }));
    ok(editor.run('undo', {}));
    assert.equal(editor.state().project.frames[0].instances[0].x, 20);
    ok(editor.run('undo', {}));
    const state = editor.state();
    assert.equal(state.project.frames[0].instances[0].x, 10);
    assert.equal(state.document.undoLabel, null);

    ok(editor.run('setView', { selectedInstanceIds: ['i1', 'i2'] }));
    for (let i = 0; i < 5; i++) assert.equal(ok(editor.run('nudge', { dx: 1, dy: 0 })), true);
    const nudged = editor.state();
    assert.equal(nudged.document.undoLabel, 'Nudge');
    assert.equal(nudged.project.frames[0].instances[1].x, 105);
    ok(editor.run('undo', {}));
    assert.equal(editor.state().project.frames[0].instances[1].x, 100);
  });

  test('copy and paste between two games brings the types, pictures and sounds along', async () => {
    const editor = await editorWithBallGame();
    ok(editor.run('setView', { tab: 'events', selectedRowId: 'e1' }));
    assert.equal(ok(editor.run('copy', {})), true);
    assert.equal(editor.state().view.toast, 'Copied the event. Press ⌘V to paste.');

    ok(editor.run('newGame', {}));
    let state = editor.state();
    assert.equal(state.document.title, 'Untitled');
    assert.deepEqual(state.view.clipboard, { kind: 'events', count: 1 });
    assert.equal(ok(editor.run('paste', {})), true);
    state = editor.state();
    assert.equal(state.view.tab, 'events');
    assert.equal(state.document.undoLabel, 'Paste event');
    const pasted = state.project.frames[0].events[0];
    assert.equal(state.view.selectedRowId, pasted.id);
    assert.notEqual(pasted.id, 'e1');
    assert.deepEqual(Object.keys(state.project.objectTypes).sort(), ['ball', 'brick']);
    assert.deepEqual(Object.keys(state.project.assets.sounds), ['snd-boing']);
    assert.equal(editor.pictureData('img-ball'), picture);

    // Objects too, into the same new game.
    ok(editor.run('openGameFromText', { text: JSON.stringify(ballGame('Other')), fileName: 'other.json' }));
    ok(editor.run('setView', { tab: 'frame', selectedInstanceIds: ['i1'] }));
    ok(editor.run('copy', {}));
    assert.equal(editor.state().view.toast, 'Copied it. Press ⌘V to paste.');
    ok(editor.run('paste', {}));
    ok(editor.run('paste', {}));
    const instances = editor.state().project.frames[0].instances;
    assert.deepEqual(instances.slice(2).map((i) => [i.x, i.y]), [[26, 36], [26, 36]]);
  });

  test('unchanged parts of the game keep their identity across reports', async () => {
    const editor = await editorWithBallGame();
    ok(editor.run('addLevel', {}));
    const before = editor.state();
    ok(editor.run('moveInstances', { frameId: 'frame-1', moves: [{ id: 'i2', x: 1, y: 1 }] }));
    const after = editor.state();
    assert.notEqual(after.project.frames[0], before.project.frames[0]);
    assert.equal(after.project.frames[1], before.project.frames[1]);
    assert.equal(after.project.objectTypes.ball, before.project.objectTypes.ball);
    assert.equal(after.project.frames[0].instances[1].x, 1);
    // Undo brings back pieces the page had dropped.
    ok(editor.run('undo', {}));
    ok(editor.run('undo', {}));
    const undone = editor.state();
    assert.equal(undone.project.frames.length, 1);
    assert.equal(undone.project.frames[0].instances[1].x, 100);
  });

  test('every command of the module has a type in the client, and no more', async () => {
    const { commandNames } = await loadCommandNames();
    const editor = await newEditor();
    assert.deepEqual([...editor.moduleCommandNames()].sort(), [...commandNames].sort());
  });

  test('the automatic copy and recovering it', async () => {
    const editor = await editorWithBallGame();
    assert.equal(ok(editor.run('autosaveText', { at: 5 })), null);
    ok(editor.run('addComment', { text: 'Hello' }));
    const stored = ok(editor.run('autosaveText', { at: 1700000000000 }));
    assert.deepEqual(ok(editor.run('peekAutosave', { text: stored })), { name: 'Ball Game', at: 1700000000000 });
    assert.equal(ok(editor.run('peekAutosave', { text: '{oops' })), null);
    ok(editor.run('newGame', {}));
    assert.equal(ok(editor.run('recoverAutosave', { text: stored })), true);
    const state = editor.state();
    assert.equal(state.document.title, 'Ball Game');
    assert.equal(state.document.handle, null);
    assert.equal(state.document.dirty, true);
    assert.equal(state.document.undoLabel, 'Recover');
    assert.equal(state.project.frames[0].events.at(-1).text, 'Hello');
    const { text, suggestedName } = ok(editor.run('saveText', {}));
    assert.equal(suggestedName, 'Ball Game.marzipod');
    assert.equal(JSON.parse(text).assets.images['img-ball'].png, picture);
  });
});

async function loadCommandNames() {
  const { buildSync } = await import('esbuild');
  const path = await import('node:path');
  const { repositoryRoot } = await import('../../tools/testing/build_outputs.mjs');
  const built = buildSync({
    entryPoints: [path.join(repositoryRoot, 'editor', 'views', 'bridge', 'commands.ts')],
    bundle: true, format: 'esm', platform: 'neutral', write: false, logLevel: 'error',
  });
  const url = `data:text/javascript;base64,${Buffer.from(built.outputFiles[0].text).toString('base64')}`;
  return import(url);
}
