// The Level tab's toolbar: add an object, the level's caption, Snap to grid,
// Animate and the zoom controls.
import type { LevelViewAnswer } from '../bridge/editor_client.js';
import { useSession } from '../shell/use_session.js';
import { ZoomControls, type ZoomKind } from './zoom_controls.js';

export function LevelToolbar({ toolbar, zoom }: {
  toolbar: LevelViewAnswer['toolbar']; zoom: (kind: ZoomKind) => void;
}) {
  const session = useSession();
  const { snapToGrid, animateInEditor } = session.state.view;
  return (
    <div class="level-toolbar">
      <button type="button" class="tool primary" data-anchor="insert-object"
        onClick={() => session.run('openDialog', { kind: 'insert' })}>{toolbar.addObject}</button>
      <span class="caption" data-anchor="level-caption">{toolbar.caption}</span>
      <label class="switch">
        <input type="checkbox" data-anchor="snap-to-grid" checked={snapToGrid}
          onChange={(event) => session.run('setView', { snapToGrid: event.currentTarget.checked })} />
        {toolbar.snap}
      </label>
      <label class="switch" title={toolbar.animate.tooltip}>
        <input type="checkbox" data-anchor="animate" checked={animateInEditor}
          onChange={(event) => session.run('setView', { animateInEditor: event.currentTarget.checked })} />
        {toolbar.animate.label}
      </label>
      <span class="gap" />
      <ZoomControls toolbar={toolbar} zoom={zoom} />
    </div>
  );
}
