// Loads the editor module and the TypeScript client (compiled on the fly with
// esbuild) for the editor tests and the bridge benchmark.
import { buildSync } from 'esbuild';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { loadWasmModule, repositoryRoot } from '../../tools/testing/build_outputs.mjs';

let clientModule;

// The compiled editor/views/bridge/editor_client.ts.
export async function loadClientCode() {
  if (!clientModule) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-editor-client-'));
    const outfile = path.join(folder, 'editor_client.mjs');
    buildSync({
      entryPoints: [path.join(repositoryRoot, 'editor', 'views', 'bridge', 'editor_client.ts')],
      bundle: true,
      format: 'esm',
      platform: 'neutral',
      outfile,
      logLevel: 'error',
    });
    clientModule = await import(pathToFileURL(outfile).href);
  }
  return clientModule;
}

// A fresh editor module (its own editor) with a client on it.
export async function newEditor() {
  const { EditorClient } = await loadClientCode();
  const module = await loadWasmModule('marzipod_editor');
  return new EditorClient(module);
}

// A result, or a test failure naming the command's error.
export function ok(answer) {
  if (!answer.ok) throw new Error(`command failed: ${answer.error}`);
  return answer.result;
}
