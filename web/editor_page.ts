// The editor page's script: the game page's browser bindings handed to the
// editor's views, then the editor itself.
import { providePageBindings } from '../editor/views/bridge/page_bindings.js';
import { startEditor } from '../editor/views/main.js';
import { bindGame } from './editor_play.js';
import { CanvasReplay } from './page/canvas_replay.js';

providePageBindings({
  canvasPlayer: (canvas, pictures) => new CanvasReplay(canvas, pictures),
  bindGame,
});
void startEditor();
