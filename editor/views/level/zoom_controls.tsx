// The zoom controls at the right of the Level tab's toolbar, over the 2D
// level and over the map of a 3D level alike: − , the zoom, + and Fit.
import type { LevelViewAnswer } from '../bridge/editor_client.js';

export type ZoomKind = 'in' | 'out' | 'fit';

export function ZoomControls({ toolbar, zoom }: {
  toolbar: Pick<LevelViewAnswer['toolbar'], 'zoomOut' | 'zoom' | 'zoomIn' | 'fit'>; zoom: (kind: ZoomKind) => void;
}) {
  return (
    <div class="zoom group">
      <button type="button" class="tool" title={toolbar.zoomOut.tooltip} aria-label={toolbar.zoomOut.tooltip}
        data-anchor="zoom-out" onClick={() => zoom('out')}>{toolbar.zoomOut.label}</button>
      <span class="zoom-label" data-anchor="zoom-label">{toolbar.zoom}</span>
      <button type="button" class="tool" title={toolbar.zoomIn.tooltip} aria-label={toolbar.zoomIn.tooltip}
        data-anchor="zoom-in" onClick={() => zoom('in')}>{toolbar.zoomIn.label}</button>
      <button type="button" class="tool" title={toolbar.fit.tooltip} data-anchor="zoom-fit"
        onClick={() => zoom('fit')}>{toolbar.fit.label}</button>
    </div>
  );
}
