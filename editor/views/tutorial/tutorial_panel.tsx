// The tutorial's floating panel: the step, its words, a hint on request,
// Back, "Do it for me" and Next or Finish; with the spotlight on the step's
// control and a chime when a step is done. The editor module decides the
// steps and when they are done; the page only turns its "advance after N ms"
// answers into timers.
import { useEffect, useRef, useState } from 'preact/hooks';

import type { TutorialView } from './tutorial_types.js';
import { useSession } from '../shell/use_session.js';
import { playChime } from './chime.js';
import { Spotlight } from './spotlight.js';

export function TutorialPanel() {
  const session = useSession();
  const view: TutorialView = session.ask('tutorialView', {});
  const [hintFor, setHintFor] = useState<number | null>(null);
  const chimes = useRef<number | null>(null);

  const serial = view.pending?.serial ?? null;
  useEffect(() => {
    if (serial === null || !view.pending) return;
    const timer = window.setTimeout(() => session.run('tutorialAdvance', { serial }), view.pending.delayMs);
    return () => window.clearTimeout(timer);
  }, [serial]);

  useEffect(() => {
    const heard = view.running ? view.chimes! : null;
    if (heard !== null && chimes.current !== null && heard > chimes.current) playChime();
    chimes.current = heard;
  });

  if (!view.running) return null;
  const index = view.index!;
  const texts = view.texts;
  const close = async () => {
    if (await session.host.confirm(texts.closeQuestion)) session.run('stopTutorial', {});
  };
  const go = (command: 'tutorialNext' | 'tutorialBack') => {
    setHintFor(null);
    session.run(command, {});
  };
  return (
    <>
      {!session.shell.playing && (
        <section class={`tutorial-panel${view.done ? ' done' : ''}`} role="region" aria-label={texts.panel} aria-live="polite"
          data-anchor="tutorial-panel">
          <header>
            <span class="muted" data-anchor="tutorial-step">{view.heading}</span>
            <button type="button" class="close" aria-label={texts.close} title={texts.close} data-anchor="tutorial-close"
              onClick={() => void close()}>×</button>
          </header>
          <div class="tutorial-progress"><div style={{ width: `${Math.round(view.progress! * 100)}%` }} /></div>
          <h2 data-anchor="tutorial-title">{view.title}</h2>
          <p data-anchor="tutorial-text">
            {view.text!.map((run, n) => (run.bold ? <b key={n}>{run.text}</b> : <span key={n}>{run.text}</span>))}
          </p>
          {view.hint && (hintFor === index
            ? <p class="tutorial-hint" data-anchor="tutorial-hint">{view.hint}</p>
            : <button type="button" class="link" data-anchor="tutorial-hint-link" onClick={() => setHintFor(index)}>{texts.hintLink}</button>)}
          {view.nice && <p class="tutorial-nice">{texts.nice}</p>}
          <footer>
            <button type="button" disabled={!view.canBack} data-anchor="tutorial-back" onClick={() => go('tutorialBack')}>{texts.back}</button>
            {view.doIt && (
              <button type="button" title={texts.doItTooltip} data-anchor="tutorial-do-it"
                onClick={() => session.run('tutorialDoIt', {})}>{texts.doIt}</button>
            )}
            <button type="button" class="primary" disabled={!view.nextEnabled} data-anchor="tutorial-next"
              onClick={() => go('tutorialNext')}>{view.next}</button>
          </footer>
        </section>
      )}
      <Spotlight session={session} anchor={view.anchor ?? null} />
    </>
  );
}
