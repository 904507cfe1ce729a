// The editor page's first script, right after the editor module's
// WebAssembly: starts compiling it at once, so the browser compiles while it
// reads and runs the editor's own script (see load_module.ts).
import { compileEditorModule } from './load_module.js';

const compiled = compileEditorModule();
compiled.catch(() => undefined);  // a failure is the editor's to report, when it asks
window.marzipodEditorCompiled = compiled;
