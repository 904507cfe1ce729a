// Writes the player script of game pages: the WebAssembly module's script
// (which defines createMarzipodPagePlayer) followed by the page's browser
// bindings, bundled from web/page/runtime.ts.
// Usage: node build_player_script.mjs MODULE_JS OUTPUT_JS
import { build } from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [moduleScript, output] = process.argv.slice(2);
if (!moduleScript || !output) {
  console.error('Usage: node build_player_script.mjs MODULE_JS OUTPUT_JS');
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
const text = `${fs.readFileSync(moduleScript, 'utf8')}\n${bundle.outputFiles[0].text}`;
fs.writeFileSync(output, text);
