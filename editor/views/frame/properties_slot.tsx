// Beside the canvas: where the selected object's properties go. Until that
// panel is here, one selected object offers "Make grid…".
import type { LevelViewAnswer } from '../../../web/editor/editor_client.js';
import { saveToMine } from '../library/library_browser.js';
import { useSession } from '../shell/use_session.js';

export function PropertiesSlot({ makeGrid }: { makeGrid: LevelViewAnswer['makeGrid'] }) {
  const session = useSession();
  if (!makeGrid) return null;
  const save = session.ask('saveToMineButton', { instanceId: makeGrid.instanceId });
  const path = session.ask('pathButton', { instanceId: makeGrid.instanceId });
  return (
    <aside class="properties-slot">
      <button type="button" class="choice" data-anchor="make-grid"
        onClick={() => session.run('openDialog', { kind: 'grid', fields: { instanceId: makeGrid.instanceId } })}>
        {makeGrid.label}
      </button>
      {path && (
        <button type="button" class="choice" data-anchor="draw-path" disabled={path.drawing}
          onClick={() => session.run('startPathDrawing', { instanceId: makeGrid.instanceId })}>
          {path.label}
        </button>
      )}
      {save && (
        <button type="button" class="choice" data-anchor="save-to-mine"
          onClick={() => void saveToMine(session, save.typeId).then((message) => session.run('showToast', { message }))}>
          {save.label}
        </button>
      )}
    </aside>
  );
}
