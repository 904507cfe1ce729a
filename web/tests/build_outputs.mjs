// Where the builds put what the Node tests use: the native tool and the
// WebAssembly modules. MARZIPOD_BUILD overrides the build folder.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repositoryRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const buildFolder = process.env.MARZIPOD_BUILD ?? path.join(repositoryRoot, 'build');
export const toolPath = path.join(buildFolder, 'bin', 'marzipod');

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
