// "How much to show": Simple, Advanced or Expert.
import { useSession } from './use_session.js';

export function ModeSwitch() {
  const session = useSession();
  const { modes } = session.shell;
  return (
    <div class="mode-switch" role="radiogroup" aria-label={modes.label} data-anchor="mode-switch">
      {modes.choices.map((choice) => (
        <button key={choice.id} type="button" role="radio" aria-checked={choice.chosen} class={choice.chosen ? 'chosen' : ''}
          title={choice.hint} data-anchor={`mode-${choice.id}`}
          onClick={() => session.run('setView', { mode: choice.id })}>
          {choice.label}
        </button>
      ))}
    </div>
  );
}
