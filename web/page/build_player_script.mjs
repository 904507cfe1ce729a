// Writes the player script of game pages: the WebAssembly module, compressed
// (raw deflate) and in Base64, then the module's loader script and the
// page's browser bindings bundled from web/page/runtime.ts, all minified.
// The bindings inflate the module with the browser's DecompressionStream.
// Usage: node build_player_script.mjs MODULE_JS MODULE_WASM OUTPUT_JS
import { build, transform } from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const [moduleScript, moduleWasm, output] = process.argv.slice(2);
if (!moduleScript || !moduleWasm || !output) {
  console.error('Usage: node build_player_script.mjs MODULE_JS MODULE_WASM OUTPUT_JS');
  process.exit(64);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const bundle = await build({
  entryPoints: [path.join(here, 'runtime.ts')],
  bundle: true,
  format: 'iife',
  target: 'es2020',
  minify: true,
  write: false,
  legalComments: 'none',
});
// The loader defines the global factory `createMarzipodPagePlayer`, which the
// bindings call; as a plain script its top-level names keep their spelling.
const loader = await transform(fs.readFileSync(moduleScript, 'utf8'), {
  minify: true,
  target: 'es2020',
  legalComments: 'none',
});
const packed = zlib.deflateRawSync(fs.readFileSync(moduleWasm), { level: 9 }).toString('base64');
const text = `var marzipodPlayerWasm="${packed}";\n${loader.code}\n${bundle.outputFiles[0].text}`;
fs.writeFileSync(output, text);
