// Where the builds put what the tests and speed scripts use: the native
// tool, the WebAssembly modules and the game pages' player script; and the
// browser they drive. MARZIPOD_BUILD overrides the build folder.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

export const repositoryRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const buildFolder = process.env.MARZIPOD_BUILD ?? path.join(repositoryRoot, 'build');
export const toolPath = path.join(buildFolder, 'bin', 'marzipod');
export const playerScriptPath = path.join(buildFolder, 'wasm', 'web', 'marzipod_runtime.js');

const require = createRequire(import.meta.url);

// Loads build/wasm/web/{name}.js and waits for its WebAssembly to start.
// A module that a page packs itself has its WebAssembly in {name}.wasm
// beside the script, handed over as the page hands it over.
export async function loadWasmModule(name) {
  const script = path.join(buildFolder, 'wasm', 'web', `${name}.js`);
  const factory = require(script);
  const wasm = script.replace(/\.js$/, '.wasm');
  return factory(fs.existsSync(wasm) ? { wasmBinary: fs.readFileSync(wasm) } : {});
}

// Debian's Chromium, headless and quiet, as every page test runs it. Given a
// profile folder (`userDataDir`), it gives instead a persistent context with
// the other options, whose storage outlives the browser.
export function launchChromium({ userDataDir, ...contextOptions } = {}) {
  const options = {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', '--autoplay-policy=no-user-gesture-required'],
  };
  return userDataDir ? chromium.launchPersistentContext(userDataDir, { ...options, ...contextOptions }) : chromium.launch(options);
}
