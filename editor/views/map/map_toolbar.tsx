// The map editor's toolbar: the map tools, "Filled" for the box tool, the
// level's caption and the zoom controls.
import type { MapViewAnswer } from '../bridge/editor_client.js';
import { useSession } from '../shell/use_session.js';
import { ZoomControls, type ZoomKind } from '../level/zoom_controls.js';

export function MapToolbar({ toolbar, zoom, setFilled }: {
  toolbar: MapViewAnswer['toolbar']; zoom: (kind: ZoomKind) => void; setFilled: (filled: boolean) => void;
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
      <ZoomControls toolbar={toolbar} zoom={zoom} />
    </div>
  );
}
