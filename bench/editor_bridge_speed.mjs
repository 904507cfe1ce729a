// The editor bridge in JavaScript terms: a game of 5,000 placed objects and
// 2,000 events in the editor module; after moving one object, how long the
// page takes to catch up (the change report across the bridge, parsed and
// assembled into the page's game objects). Also the move itself and a full
// report, for scale.
//
//   node bench/editor_bridge_speed.mjs
import { buildSync } from 'esbuild';
import path from 'node:path';

import { loadWasmModule, repositoryRoot as root } from '../tools/testing/build_outputs.mjs';

const compiled = buildSync({
  entryPoints: [path.join(root, 'editor', 'views', 'bridge', 'editor_client.ts')],
  bundle: true, format: 'esm', platform: 'neutral', write: false, logLevel: 'error',
});
const { EditorClient } = await import(`data:text/javascript;base64,${Buffer.from(compiled.outputFiles[0].text).toString('base64')}`);
const module = await loadWasmModule('marzipod_editor');
const editor = new EditorClient(module);

function game(objects, events) {
  const types = {};
  for (let t = 0; t < 10; t++) {
    types[`obj-${t}`] = {
      id: `obj-${t}`, name: `Thing ${t}`, visibleAtStart: true, kind: 'quickBackdrop', width: 32, height: 16,
      obstacle: 'obstacle', fill: { type: 'solid', color: '#336699' },
    };
  }
  const instances = [];
  for (let i = 0; i < objects; i++) instances.push({ id: `inst-${i}`, typeId: `obj-${i % 10}`, x: (i * 37) % 2000, y: (i * 53) % 1500 });
  const rows = [];
  for (let e = 0; e < events; e++) {
    rows.push({
      id: `ev-${e}`, kind: 'event',
      conditions: [{ id: `cond-${e}`, def: 'active.collidesWith', object: `obj-${e % 10}`, negated: false, params: { other: { t: 'objectRef', typeId: `obj-${(e + 1) % 10}` } } }],
      actions: [{ id: `act-${e}`, def: 'system.addToScore', object: null, params: { amount: { t: 'expr', expr: { t: 'bin', op: '+', l: { t: 'num', v: e }, r: { t: 'global', name: 'Score' } } } } }],
    });
  }
  return {
    version: 1, name: 'Bridge bench',
    settings: { width: 640, height: 480, initialLives: 3, controls: { up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', fire1: 'Space', fire2: 'ShiftLeft' } },
    objectTypes: types,
    frames: [{ id: 'frame-1', name: 'Level 1', width: 2000, height: 1500, backgroundColor: '#000000', instances, events: rows }],
    assets: { images: {}, sounds: {} },
  };
}

function median(times) {
  times.sort((a, b) => a - b);
  return times[times.length >> 1];
}

const text = JSON.stringify(game(5000, 2000));
const opened = JSON.parse(module.run('openGameFromText', JSON.stringify({ text, fileName: 'bench.marzipod' })));
if (!opened.ok || !opened.result) throw new Error('the bench game did not open');

let start = performance.now();
editor.state();
const fullReport = performance.now() - start;

const moves = [];
const reports = [];
for (let i = 0; i < 60; i++) {
  start = performance.now();
  const answer = editor.run('moveInstances', { moves: [{ id: `inst-${(i * 97) % 5000}`, x: i, y: i }] });
  moves.push(performance.now() - start);
  if (!answer.ok) throw new Error(answer.error);
  start = performance.now();
  const state = editor.state();
  reports.push(performance.now() - start);
  if (state.project.frames[0].instances[(i * 97) % 5000].x !== i) throw new Error('the page did not see the move');
}

const row = (name, ms) => console.log(`${name.padEnd(58)} ${ms.toFixed(2).padStart(8)} ms`);
console.log('Editor bridge: 5,000 placed objects and 2,000 events in one level');
row('change report after a one-object move (median)', median(reports));
row('moveInstances of one object, through the bridge (median)', median(moves));
row('first, full report (includes compiling the WebAssembly)', fullReport);
const fresh = [];
for (let i = 0; i < 5; i++) {
  const page = new EditorClient(module);
  start = performance.now();
  page.state();
  fresh.push(performance.now() - start);
}
row('full report for a new page (median)', median(fresh));
