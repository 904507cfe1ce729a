// The Level tab: the toolbar over the level's canvas, with the pointer's
// level position in the corner and, on the right, the selected object's
// properties. The canvas is the editor module's picture; this view only
// measures it, forwards its events and replays what the module draws.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import type { LevelViewAnswer } from '../bridge/editor_client.js';
import { useSession } from '../shell/use_session.js';
import { LevelCanvas } from './level_canvas.js';
import { LevelToolbar } from './level_toolbar.js';
import { PropertiesPanel } from '../properties/properties_panel.js';

export function LevelTab() {
  const session = useSession();
  const holder = useRef<HTMLDivElement>(null);
  const canvas = useRef<HTMLCanvasElement>(null);
  const level = useRef<LevelCanvas | null>(null);
  const [answer, setAnswer] = useState<LevelViewAnswer>(() => session.ask('levelView', {}));
  // Only a different answer redraws the tab (the pointer's moves mostly change nothing here).
  const shown = useRef('');
  const show = (next: LevelViewAnswer) => {
    const text = JSON.stringify({ ...next, redraw: false, changed: false });
    if (text === shown.current) return;
    shown.current = text;
    setAnswer(next);
  };

  useLayoutEffect(() => {
    const box = holder.current!;
    const view = new LevelCanvas(session, canvas.current!, show);
    level.current = view;
    view.send('levelViewOpen', { width: box.clientWidth, height: box.clientHeight });
    const observer = new ResizeObserver(() => view.send('levelViewResize', { width: box.clientWidth, height: box.clientHeight }));
    observer.observe(box);
    return () => {
      observer.disconnect();
      view.dispose();
      level.current = null;
    };
  }, [session]);

  // A change made elsewhere (undo, the sidebar, a zoom key or menu) shows here too.
  useEffect(() => {
    level.current?.caughtUp(session.state, session.ask('levelView', {}));
  }, [session.state]);

  return (
    <div class="level-tab">
      <LevelToolbar toolbar={answer.toolbar} zoom={(kind) => level.current?.send('levelZoom', { kind })} />
      <div class="level-body">
        <div class="level-canvas" ref={holder}>
          <canvas ref={canvas} data-anchor="frame-canvas" />
          {answer.readout !== null && <span class="readout" data-anchor="pointer-readout">{answer.readout}</span>}
        </div>
        <PropertiesPanel />
      </div>
    </div>
  );
}
