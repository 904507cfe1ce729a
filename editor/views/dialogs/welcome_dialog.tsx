// The greeting at start-up: the tutorial, a new game, a saved game, unsaved
// work to bring back, and the sample games.
import { useMemo } from 'preact/hooks';

import { newGame, openGame, peekAutosave, recoverAutosave, startTutorial } from '../shell/document_actions.js';
import { ModeSwitch } from '../shell/mode_switch.js';
import { useSession } from '../shell/use_session.js';
import { SampleList } from './sample_list.js';

export function WelcomeDialog() {
  const session = useSession();
  const texts = useMemo(() => session.ask('welcomeTexts', {}), [session]);
  const kept = useMemo(() => peekAutosave(session), [session]);
  const run = { learn: () => void startTutorial(session), new: () => void newGame(session),
    open: () => void openGame(session), recover: () => recoverAutosave(session) };
  return (
    <div class="welcome">
      <p>{texts.intro}</p>
      <div class="mode-question"><span>{texts.modeQuestion}</span><ModeSwitch /></div>
      <div class="choices">
        {texts.choices.filter((choice) => choice.action !== 'recover' || kept).map((choice) => (
          <button key={choice.action} type="button" class={`choice${choice.primary ? ' primary' : ''}`}
            data-anchor={choice.action === 'learn' ? 'start-tutorial' : `welcome-${choice.action}`} onClick={run[choice.action]}>
            <b>{choice.title}</b>
            <span>{choice.action === 'recover' && kept
              ? choice.line.replace('{name}', kept.name).replace('{when}', new Date(kept.at).toLocaleString())
              : choice.line}</span>
          </button>
        ))}
      </div>
      <h2>{texts.samplesHeading}</h2>
      <SampleList />
    </div>
  );
}

export function SamplesDialog() {
  const session = useSession();
  const texts = useMemo(() => session.ask('welcomeTexts', {}), [session]);
  return (
    <div>
      <p>{texts.samplesIntro}</p>
      <SampleList />
    </div>
  );
}
