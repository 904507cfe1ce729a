// The editor module travels inside the editor page: its loader script
// defines the factory, and its WebAssembly comes compressed (raw deflate,
// Base64) in a global, both written by web/build_editor_page.mjs. The browser inflates
// it with DecompressionStream.
import type { EditorModule } from '../bridge/editor_client.js';

declare global {
  // Defined by the module's loader script, which comes before the page's script.
  function createMarzipodEditor(settings: { wasmBinary: Uint8Array }): Promise<EditorModule>;
  // The module's WebAssembly, compressed.
  const marzipodEditorWasm: string;
}

// The browser's own Base64 reading of a data address, streamed through the
// inflater: much quicker than decoding the text in script.
async function inflate(packed: string): Promise<Uint8Array> {
  const compressed = await fetch(`data:application/octet-stream;base64,${packed}`);
  const stream = compressed.body!.pipeThrough(new DecompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The module holds the page's one editor, so every caller gets the same one.
let loading: Promise<EditorModule> | null = null;

export function loadEditorModule(): Promise<EditorModule> {
  loading ??= inflate(marzipodEditorWasm).then((wasmBinary) => createMarzipodEditor({ wasmBinary }));
  return loading;
}
