// Small games for the game page's browser tests and benchmarks, written as
// game documents: a sprite to walk with the keyboard, a high-score table,
// a sound, an event that goes wrong and a key that ends the game.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { playerScriptPath, toolPath } from '../../tools/testing/build_outputs.mjs';

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// A PNG data URL of one colour.
export function solidPng(width, height, colour) {
  return picturePng(width, height, () => colour);
}

// A PNG data URL of a picture drawn pixel by pixel by `colourAt(x, y)` → [r, g, b, a].
export function picturePng(width, height, colourAt) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) rows.set(colourAt(x, y), y * (width * 4 + 1) + 1 + x * 4);
  }
  const png = Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
  return `data:image/png;base64,${png.toString('base64')}`;
}

// A WAV data URL of a quiet square wave.
export function toneWav(seconds = 1) {
  const rate = 8000, count = rate * seconds;
  const wav = Buffer.alloc(44 + count);
  wav.write('RIFF', 0); wav.writeUInt32LE(36 + count, 4); wav.write('WAVEfmt ', 8);
  wav.writeUInt32LE(16, 16); wav.writeUInt16LE(1, 20); wav.writeUInt16LE(1, 22);
  wav.writeUInt32LE(rate, 24); wav.writeUInt32LE(rate, 28); wav.writeUInt16LE(1, 32); wav.writeUInt16LE(8, 34);
  wav.write('data', 36); wav.writeUInt32LE(count, 40);
  for (let i = 0; i < count; i++) wav[44 + i] = (i >> 4) & 1 ? 140 : 116;
  return `data:audio/wav;base64,${wav.toString('base64')}`;
}

const display = { font: 'monospace', size: 20, color: '#ffffff', align: 'left' };
let nextId = 1;
const id = (prefix) => `${prefix}-${nextId++}`;

export function sprite(typeId, name, imageId, movement, size = 24) {
  return {
    id: typeId, name, visibleAtStart: true, kind: 'active',
    animations: { stopped: { fps: 8, loop: true, backTo: 0, directions: { 0: { frames: [
      { imageId, hotspot: { x: size / 2, y: size / 2 }, actionPoint: { x: size, y: size / 2 } }] } } } },
    movement, fineCollision: true, destroyIfTooFar: true, altValueNames: [],
  };
}

export const walk = { kind: 'eightDirections', speed: 100, acceleration: 100, deceleration: 100, directions: 286331153 };

export function event(conditions, actions) {
  return {
    id: id('e'), kind: 'event',
    conditions: conditions.map(([def, params = {}, object = null]) => ({ id: id('c'), def, object, negated: false, params })),
    actions: actions.map(([def, params = {}, object = null]) => ({ id: id('a'), def, object, params })),
  };
}
export const key = (code) => ({ key: { t: 'key', code } });
export const num = (v) => ({ t: 'expr', expr: { t: 'num', v } });
export const str = (v) => ({ t: 'expr', expr: { t: 'str', v } });

export function game({ name = 'Walker', width = 640, height = 480, about, objectTypes = {}, instances = [], events = [],
  images = {}, sounds = {}, touchControls, background = '#1d2b53' } = {}) {
  const settings = {
    width, height,
    controls: { up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', fire1: 'Space', fire2: 'ShiftLeft' },
    initialLives: 3,
  };
  if (about) settings.about = about;
  if (touchControls) settings.touchControls = touchControls;
  return {
    version: 1, name, settings, objectTypes,
    frames: [{ id: 'frame-1', name: 'Level 1', width, height, backgroundColor: background, instances, events }],
    assets: { images, sounds },
  };
}

// The walker: a red square moved by the arrows; H puts 50 points in the
// high-score table, M starts the music, E ends the game; one event names
// an action that does not exist.
export function walkerGame(extra = {}) {
  return game({
    name: 'Walker',
    about: { author: 'Ann', howToPlay: 'Walk with the arrows.\nPress H for points.' },
    objectTypes: {
      'obj-hero': sprite('obj-hero', 'Hero', 'img-red', walk),
      'obj-best': { id: 'obj-best', name: 'Best', visibleAtStart: true, kind: 'hiscores', count: 3, display },
    },
    instances: [{ id: 'inst-1', typeId: 'obj-hero', x: 100, y: 240 }, { id: 'inst-2', typeId: 'obj-best', x: 400, y: 20 }],
    images: { 'img-red': { id: 'img-red', name: 'Red', width: 24, height: 24, png: solidPng(24, 24, [255, 0, 0, 255]) } },
    sounds: { 'snd-tune': { id: 'snd-tune', name: 'Tune', mime: 'audio/wav', data: toneWav(2) } },
    events: [
      event([['system.always']], [['nothing.here']]),
      event([['keyboard.uponPressing', key('KeyH')]], [['player.setScore', { value: num(50) }], ['hiscores.add', { name: str('Ann') }, 'obj-best']]),
      event([['keyboard.uponPressing', key('KeyM')]], [['sound.playMusic', { sound: { t: 'soundRef', soundId: 'snd-tune' } }]]),
      event([['keyboard.uponPressing', key('KeyE')]], [['system.endApplication']]),
    ],
    ...extra,
  });
}

// Writes the game and its page with `marzipod export`; gives the page's path.
export function exportPage(folder, fileName, document, ...options) {
  fs.mkdirSync(folder, { recursive: true });
  const gamePath = path.join(folder, `${fileName}.marzipod`);
  fs.writeFileSync(gamePath, JSON.stringify(document, null, 2));
  const pagePath = path.join(folder, `${fileName}.html`);
  const run = spawnSync(toolPath, ['export', gamePath, '-o', pagePath, '--player', playerScriptPath, ...options], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`marzipod export failed: ${run.stderr}`);
  return pagePath;
}

