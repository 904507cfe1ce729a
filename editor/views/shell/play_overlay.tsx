// The game playing in the editor, over the whole window: the bar of
// controls, the stage with the game, the pause veil, the end panel, the
// Teach-me question and the problems the game's events reported. The
// editor module decides everything; this shows it and forwards the clicks.
import { useEffect, useRef, useState } from 'preact/hooks';

import type { CommandName, Commands } from '../bridge/editor_client.js';
import type { PlaySessionView, TeachMeQuestion } from '../play/play_types.js';
import { startPlayStage } from '../play/play_stage.js';
import { useFocusTrap } from './focus_trap.js';
import { useSession } from './use_session.js';

export function PlayOverlay() {
  const session = useSession();
  // How many runs have started, for the page's tests and speed scripts.
  useEffect(() => { document.documentElement.dataset.playCount = String(session.state.view.playCount); });
  if (!session.shell.playing) return null;
  return <PlayingGame key={session.state.view.playCount} />;
}

type PlayCommand = 'pausePlay' | 'restartPlay' | 'mutePlay' | 'teachPlay';

function PlayingGame() {
  const session = useSession();
  const canvas = useRef<HTMLCanvasElement>(null);
  const overlay = useRef<HTMLDivElement>(null);
  useFocusTrap(overlay);
  const touchHost = useRef<HTMLDivElement>(null);
  const [view, setView] = useState<PlaySessionView>(() => session.ask('playSession', {}));

  useEffect(() => {
    const stage = startPlayStage(canvas.current!, touchHost.current!, () => setView(session.ask('playSession', {})));
    return () => stage.stop();
  }, []);

  // Every button gives the keyboard back to the game.
  const control = <K extends PlayCommand>(name: K, args: Commands[K]['args']) => () => {
    setView(session.ask(name as CommandName, args) as PlaySessionView);
    canvas.current?.focus();
  };
  const answer = (keys: string[]) => {
    session.run('answerTeachMe', { answers: keys });
    setView(session.ask('playSession', {}));
    canvas.current?.focus();
  };

  const t = view.texts;
  const coarse = window.matchMedia?.('(pointer: coarse)').matches === true;
  return (
    <div ref={overlay} class="play-overlay" role="dialog" aria-modal="true" aria-label={t.overlay} data-anchor="play-overlay">
      <div class="play-bar">
        <span class="play-title" data-anchor="play-title">{t.playing}{view.level ?? ''}</span>
        <span class="play-hint">{coarse ? t.touchHint : t.hint}</span>
        <span class="play-gap" />
        <button type="button" class="play-sound" title={view.soundLabel} aria-label={view.soundLabel}
          data-anchor="sound-game" onClick={control('mutePlay', {})}>{view.soundSymbol}</button>
        <button type="button" title={t.teachTip} aria-pressed={view.teaching === true} data-anchor="teach-me"
          onClick={control('teachPlay', { on: view.teaching !== true })}>{t.teach}</button>
        <button type="button" aria-pressed={view.paused === true} data-anchor="pause-game"
          onClick={control('pausePlay', {})}>{view.paused ? t.carryOn : t.pause}</button>
        <button type="button" data-anchor="restart-game" onClick={control('restartPlay', {})}>{t.restart}</button>
        <button type="button" class="primary" data-anchor="stop" onClick={() => session.run('action', { name: 'stop' })}>
          {t.stop}
        </button>
      </div>
      <div class="play-stage">
        <canvas ref={canvas} tabIndex={0} data-anchor="play-canvas" />
        {view.paused && <div class="play-veil">{t.paused}</div>}
        {view.ended && (
          <div class="play-panel" data-anchor="play-end">
            <div class="play-end">{t.end}</div>
            <button type="button" class="primary" data-anchor="play-again" onClick={control('restartPlay', {})}>
              {t.playAgain}
            </button>
          </div>
        )}
        {view.question && <TeachPanel key={`${view.question.a}/${view.question.b}`}
          question={view.question} view={view} answer={answer} />}
        <div ref={touchHost} class="play-touch" />
      </div>
      {(view.errors?.length ?? 0) > 0 && (
        <ul class="play-errors" data-anchor="play-errors">
          {view.errors!.map((error, i) => <li key={i}>{error}</li>)}
        </ul>
      )}
    </div>
  );
}

function TeachPanel({ question, view, answer }: { question: TeachMeQuestion; view: PlaySessionView; answer: (keys: string[]) => void }) {
  const [ticked, setTicked] = useState<string[]>([]);
  const t = view.texts;
  const toggle = (key: string) => setTicked((keys) => keys.includes(key) ? keys.filter((k) => k !== key) : [...keys, key]);
  return (
    <div class="play-panel teach-panel" role="dialog" aria-label={t.teachPanel} data-anchor="teach-panel">
      <h2>{question.heading}</h2>
      <p>{t.teachPrompt}</p>
      {question.answers.map((offer) => (
        <label key={offer.key} class="teach-answer">
          <input type="checkbox" data-anchor={`teach-${offer.key}`} checked={ticked.includes(offer.key)}
            onChange={() => toggle(offer.key)} />
          {offer.label}
        </label>
      ))}
      <div class="teach-buttons">
        <button type="button" class="primary" disabled={ticked.length === 0} data-anchor="teach-make-it"
          onClick={() => answer(ticked)}>{t.teachMakeIt}</button>
        <button type="button" data-anchor="teach-nothing" onClick={() => answer([])}>{t.teachNothing}</button>
      </div>
      <p class="teach-hint">{t.teachHint}</p>
    </div>
  );
}
