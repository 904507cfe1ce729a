// The map editor's toolbar: the map tools, "Filled" for the box tool, the
// level's caption and the zoom controls.
import type { MapViewAnswer } from '../../../web/editor/editor_client.js';
import { useSession } from '../shell/use_session.js';

export function MapToolbar({ toolbar, zoom, setFilled }: {
  toolbar: MapViewAnswer['toolbar']; zoom: (kind: 'in' | 'out' | 'fit') => void; setFilled: (filled: boolean) => void;
}) {
  const session = useSession();
  return (
    <div class="level-toolbar map-toolbar">
      <div class="map-tools group" role="radiogroup" aria-label={toolbar.toolsLabel} data-anchor="map-tools">
        {toolbar.tools.map((tool) => (
          <button type="button" role="radio" aria-checked={tool.selected} class={tool.selected ? 'tool selected' : 'tool'}
            key={tool.tool} title={tool.tooltip} aria-label={tool.label} data-anchor={`map-tool-${tool.tool}`}
            onClick={() => session.run('setView', { mapTool: tool.tool })}>{tool.icon}</button>
        ))}
      </div>
      {toolbar.filled && (
        <label class="switch">
          <input type="checkbox" data-anchor="map-filled" checked={toolbar.filled.checked}
            onChange={(event) => setFilled(event.currentTarget.checked)} />
          {toolbar.filled.label}
        </label>
      )}
      <span class="caption" data-anchor="map-caption">{toolbar.caption}</span>
      <span class="gap" />
      <div class="zoom group">
        <button type="button" class="tool" title={toolbar.zoomOut.tooltip} aria-label={toolbar.zoomOut.tooltip}
          data-anchor="zoom-out" onClick={() => zoom('out')}>{toolbar.zoomOut.label}</button>
        <span class="zoom-label" data-anchor="zoom-label">{toolbar.zoom}</span>
        <button type="button" class="tool" title={toolbar.zoomIn.tooltip} aria-label={toolbar.zoomIn.tooltip}
          data-anchor="zoom-in" onClick={() => zoom('in')}>{toolbar.zoomIn.label}</button>
        <button type="button" class="tool" title={toolbar.fit.tooltip} data-anchor="zoom-fit"
          onClick={() => zoom('fit')}>{toolbar.fit.label}</button>
      </div>
    </div>
  );
}
