// Writes the editor page: one HTML file that holds everything it needs, so it
// runs from a file address with no server and can be carried into the
// desktop window whole. In order: the style sheet, the editor module's
// WebAssembly (raw deflate, Base64) with the few lines that start compiling
// it at once (editor/views/boot/start_compile.ts), its loader, the page's own script
// bundled from editor_page.ts (the editor's views with the game page's
// bindings), and last the game player's script as inert text (handed to the
// page builder when a game is shared). The player comes last so that the
// editor's script starts, and its WebAssembly compiles, while the browser
// is still reading the player's text.
// Usage: node build_editor_page.mjs MODULE_JS MODULE_WASM PLAYER_SCRIPT OUTPUT_HTML [DEPFILE]
// DEPFILE, when given, lists every file the page was made from, for the build
// to know when to make it again.
import { build, transform } from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const [moduleScript, moduleWasm, playerScript, output, depfile] = process.argv.slice(2);
if (!moduleScript || !moduleWasm || !playerScript || !output) {
  console.error('Usage: node build_editor_page.mjs MODULE_JS MODULE_WASM PLAYER_SCRIPT OUTPUT_HTML [DEPFILE]');
  process.exit(64);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const styleSheet = path.join(root, 'assets', 'editor.css');
const mark = path.join(root, 'assets', 'marzipod_mark.svg');

function fail(message) {
  console.error(`build_editor_page: ${message}`);
  process.exit(1);
}

const bundleOf = (entry) => build({
  entryPoints: [entry],
  bundle: true,
  format: 'iife',
  target: 'es2020',
  minify: true,
  jsx: 'automatic',
  jsxImportSource: 'preact',
  write: false,
  metafile: true,
  legalComments: 'none',
  logLevel: 'error',
});
const bundle = await bundleOf(path.join(here, 'editor_page.ts'));
const startCompile = await bundleOf(path.join(root, 'editor', 'views', 'boot', 'start_compile.ts'));
// The loader defines the global factory `createMarzipodEditor` that the page's
// script calls; as a plain script its top-level names keep their spelling.
const loader = await transform(fs.readFileSync(moduleScript, 'utf8'), { minify: true, target: 'es2020', legalComments: 'none' });
const packed = zlib.deflateRawSync(fs.readFileSync(moduleWasm), { level: 9 }).toString('base64');
const wasmScript = `var marzipodEditorWasm="${packed}";\n${startCompile.outputFiles[0].text}`;
const script = `${loader.code}\n${bundle.outputFiles[0].text}`;
const style = fs.readFileSync(styleSheet, 'utf8');
const player = fs.readFileSync(playerScript, 'utf8');

// Raw text inside an element ends at the first "</script" or "</style"
// whatever follows, and "<!--" inside a script can swallow its end tag, so
// none may appear. The player script must also come back from the page
// exactly as written: HTML turns carriage returns into line feeds and NULs
// into replacement characters.
function rawText(text, what, element) {
  const end = text.match(new RegExp(`</${element}`, 'i'));
  if (end) fail(`${what} contains "${end[0]}", which would end its <${element}> element early; the page was not written.`);
  if (element === 'script' && text.includes('<!--')) {
    fail(`${what} contains "<!--", which can keep its <script> element from ending; the page was not written.`);
  }
}
rawText(style, path.relative(root, styleSheet), 'style');
rawText(wasmScript, 'the editor module script', 'script');
rawText(script, 'the editor script', 'script');
rawText(player, playerScript, 'script');
if (/[\r\0]/.test(player)) fail(`${playerScript} contains a carriage return or NUL, which the page would not keep as written.`);

const icon = `data:image/svg+xml,${encodeURIComponent(fs.readFileSync(mark, 'utf8').trim())}`;
const page = `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Marzipod</title>
<link rel="icon" href="${icon}">
<style>${style}</style>
</head>
<body>
<div id="app"><div class="starting" role="status"><img src="${icon}" alt="Marzipod" width="96" height="96"></div></div>
<script>${wasmScript}</script>
<script>${script}</script>
<script type="text/plain" id="marzipod-player-script">${player}</script>
</body>
</html>
`;
fs.mkdirSync(path.dirname(output), { recursive: true });
fs.writeFileSync(output, page);
console.log(`Editor page: ${output}, ${Buffer.byteLength(page).toLocaleString('en')} bytes`);

if (depfile) {
  const inputs = [...new Set([...Object.keys(bundle.metafile.inputs), ...Object.keys(startCompile.metafile.inputs)])]
    .map((input) => path.resolve(input));
  inputs.push(styleSheet, mark, path.join(root, 'tsconfig.json'), fileURLToPath(import.meta.url));
  const escape = (file) => file.replace(/([ #])/g, '\\$1').replace(/\$/g, '$$$$');
  fs.writeFileSync(depfile, `${escape(path.resolve(output))}: ${inputs.map(escape).join(' \\\n  ')}\n`);
}
