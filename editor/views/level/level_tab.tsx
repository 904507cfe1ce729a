// The Level tab: the toolbar over the level's canvas, with the pointer's
// level position in the corner and, on the right, the selected object's
// properties. The canvas is the editor module's picture; this view only
// measures it, forwards its events and replays what the module draws. The
// canvas takes the keyboard too: Tab and Shift+Tab choose the objects of the
// highlighted layer, Enter goes to the chosen one's properties (arrows and
// Delete are the window's shortcuts), and a status line says what is chosen.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import type { LevelViewAnswer } from '../bridge/editor_client.js';
import { useSession } from '../shell/use_session.js';
import { LevelCanvas } from './level_canvas.js';
import { LevelToolbar } from './level_toolbar.js';
import { PropertiesPanel } from '../properties/properties_panel.js';
import { tabStops } from '../shell/focus_trap.js';

// The properties panel's first control, where Enter on the canvas leads.
function focusProperties(): boolean {
  const panel = document.querySelector('[data-anchor="properties-panel"]');
  const first = panel ? tabStops(panel)[0] : undefined;
  first?.focus();
  return first !== undefined;
}

export function LevelTab() {
  const session = useSession();
  const holder = useRef<HTMLDivElement>(null);
  const canvas = useRef<HTMLCanvasElement>(null);
  const level = useRef<LevelCanvas | null>(null);
  const [answer, setAnswer] = useState<LevelViewAnswer>(() => session.ask('levelView', {}));
  // Only a different answer redraws the tab (the pointer's moves mostly change nothing here).
  const texts = session.ask('levelCanvasTexts', {});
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

  const onKey = (event: KeyboardEvent) => {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (event.key === 'Tab') {
      // Past the layer's last object the keyboard moves on from the canvas.
      if (session.run('stepLevelSelection', { backwards: event.shiftKey }).instanceId !== null) event.preventDefault();
    } else if (event.key === 'Enter' && session.state.view.selectedInstanceIds.length > 0) {
      if (focusProperties()) event.preventDefault();
    }
  };

  return (
    <div class="level-tab">
      <LevelToolbar toolbar={answer.toolbar} zoom={(kind) => level.current?.send('levelZoom', { kind })} />
      <div class="level-body">
        <div class="level-canvas" ref={holder}>
          <canvas ref={canvas} id="level-canvas" data-anchor="frame-canvas" tabIndex={0} role="application"
            aria-label={texts.name} aria-describedby="level-canvas-hint" onKeyDown={onKey} />
          <p id="level-canvas-hint" class="visually-hidden">{texts.hint}</p>
          <p class="visually-hidden" role="status">{texts.spoken}</p>
          {answer.readout !== null && <span class="readout" data-anchor="pointer-readout">{answer.readout}</span>}
        </div>
        <PropertiesPanel />
      </div>
    </div>
  );
}
