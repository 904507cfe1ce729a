// The editor module travels inside the editor page: its loader script
// defines the factory, and its WebAssembly comes compressed (raw deflate,
// Base64) in a global, both written by web/build_editor_page.mjs. The
// page's first script starts compiling the WebAssembly (start_compile.ts)
// while the browser still reads the rest of the page; the editor's script
// then makes the module from what was compiled.
import type { EditorModule } from '../bridge/editor_client.js';

type Receive = (instance: WebAssembly.Instance, module: WebAssembly.Module) => void;

declare global {
  // Defined by the module's loader script, which comes before the page's script.
  function createMarzipodEditor(settings: {
    instantiateWasm: (imports: WebAssembly.Imports, receive: Receive) => object;
  }): Promise<EditorModule>;
  // The module's WebAssembly, compressed.
  const marzipodEditorWasm: string;
  // Its compilation, started by the page's first script.
  interface Window { marzipodEditorCompiled?: Promise<WebAssembly.Module> }
}

// The browser's own Base64 reading of a data address, streamed through the
// inflater: much quicker than decoding the text in script.
async function inflate(packed: string): Promise<ArrayBuffer> {
  const compressed = await fetch(`data:application/octet-stream;base64,${packed}`);
  const stream = compressed.body!.pipeThrough(new DecompressionStream('deflate-raw'));
  return new Response(stream).arrayBuffer();
}

export async function compileEditorModule(): Promise<WebAssembly.Module> {
  return WebAssembly.compile(await inflate(marzipodEditorWasm));
}

// The module holds the page's one editor, so every caller gets the same one.
let loading: Promise<EditorModule> | null = null;

export function loadEditorModule(): Promise<EditorModule> {
  loading ??= new Promise<EditorModule>((resolve, reject) => {
    const compiled = window.marzipodEditorCompiled ?? compileEditorModule();
    createMarzipodEditor({
      instantiateWasm(imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch(reject);
        return {};
      },
    }).then(resolve, reject);
  });
  return loading;
}
