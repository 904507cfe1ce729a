// The Level tab of a 3D level: the map tools over the palette and the map,
// with the level's or the selected object's properties on the right. The map is the editor
// module's picture; this view only measures it, forwards its events and
// replays what the module draws.
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';

import type { MapViewAnswer } from '../bridge/editor_client.js';
import { PropertiesPanel } from '../properties/properties_panel.js';
import { useSession } from '../shell/use_session.js';
import { MapCanvas } from './map_canvas.js';
import { MapPalette } from './map_palette.js';
import { MapToolbar } from './map_toolbar.js';

export function MapTab() {
  const session = useSession();
  const holder = useRef<HTMLDivElement>(null);
  const canvas = useRef<HTMLCanvasElement>(null);
  const map = useRef<MapCanvas | null>(null);
  const [answer, setAnswer] = useState<MapViewAnswer>(() => session.ask('mapView', {}));
  // Only a different answer redraws the tab (the pointer's moves mostly change nothing here).
  const shown = useRef('');
  const show = (next: MapViewAnswer) => {
    const text = JSON.stringify({ ...next, redraw: false, changed: false, handled: false });
    if (text === shown.current) return;
    shown.current = text;
    setAnswer(next);
  };

  useLayoutEffect(() => {
    const box = holder.current!;
    const view = new MapCanvas(session, canvas.current!, show);
    map.current = view;
    view.send('mapViewOpen', { width: box.clientWidth, height: box.clientHeight });
    const observer = new ResizeObserver(() => view.send('mapViewResize', { width: box.clientWidth, height: box.clientHeight }));
    observer.observe(box);
    return () => {
      observer.disconnect();
      view.dispose();
      map.current = null;
    };
  }, [session]);

  // A change made elsewhere (undo, the sidebar, a zoom key or menu) shows here too.
  useEffect(() => {
    map.current?.caughtUp(session.state, session.ask('mapView', {}));
  }, [session.state]);

  // What the controls show is read again whenever the editor's state changes,
  // so a ticked box never shows its old state for a moment.
  const current = useMemo(() => session.ask('mapView', {}), [session.state, answer]);

  return (
    <div class="level-tab map-tab">
      <MapToolbar toolbar={current.toolbar} zoom={(kind) => map.current?.send('mapZoom', { kind })}
        setFilled={(filled) => map.current?.send('mapFilled', { filled })} />
      <div class="level-body">
        <MapPalette palette={current.palette} />
        <div class="level-canvas map-canvas" ref={holder}>
          <canvas ref={canvas} data-anchor="map-canvas" />
        </div>
        <PropertiesPanel />
      </div>
    </div>
  );
}
