// The toolbar: file, history and play buttons, the mode switch, the
// library, samples, help and tutorial buttons, and the document's name;
// before them all, for the keyboard, a link that skips to the level.
import type { ToolbarButton } from '../bridge/editor_client.js';
import { useCheckBadge } from '../check/check_badge.js';
import { ModeSwitch } from './mode_switch.js';
import { useSession } from './use_session.js';

// The application's mark, which the page also shows as its icon.
const markIcon = (document.querySelector('link[rel~="icon"]') as HTMLLinkElement | null)?.href ?? '';

function Button({ button, badge = 0 }: { button: ToolbarButton; badge?: number }) {
  const session = useSession();
  const play = button.id === 'runFrame' || button.id === 'runGame';
  return (
    <button type="button" class={`tool group-${button.group}${button.wordsHideWhenNarrow ? ' wordy' : ''}${play ? ' play' : ''}`}
      data-anchor={button.anchor} title={button.tooltip}
      aria-label={button.label === '?' ? button.tooltip : undefined}
      disabled={!button.enabled} onClick={() => session.act(session.run('action', { name: button.id }))}>
      {button.icon && <span class="icon" aria-hidden="true">{button.icon}</span>}
      {button.label !== '?' || !button.icon ? <span class="words">{button.label}</span> : null}
      {badge > 0 && <span class="badge" data-anchor="check-badge">{badge}</span>}
    </button>
  );
}

// The level's canvas (or the 3D map's) on the Level tab, which shows first.
function skipToLevel(session: ReturnType<typeof useSession>) {
  session.run('setView', { tab: 'frame' });
  window.requestAnimationFrame(() => {
    document.querySelector<HTMLElement>('[data-anchor="frame-canvas"], [data-anchor="map-canvas"]')?.focus();
  });
}

export function Toolbar() {
  const session = useSession();
  const { toolbar } = session.shell;
  const badge = useCheckBadge();
  const group = (n: number) => toolbar.buttons.filter((b) => b.group === n)
    .map((b) => <Button key={b.id} button={b} badge={b.id === 'checkGame' ? badge : 0} />);
  return (
    <header class="toolbar">
      <a class="skip-link" href="#editor-main" data-anchor="skip-to-level"
        onClick={(event) => { event.preventDefault(); skipToLevel(session); }}>{toolbar.skipToLevel}</a>
      <h1 class="brand" title={toolbar.brandTooltip}>
        <img src={markIcon} width={24} height={24} alt="" />
        <span class="brand-name">Marzipod</span>
      </h1>
      <div class="group">{group(1)}</div>
      <div class="group">{group(2)}</div>
      <div class="group">{group(3)}</div>
      <div class="gap" />
      <ModeSwitch />
      <div class="group">{group(4)}</div>
      <div class="document-name" data-anchor="document-name" title={toolbar.documentName}>{toolbar.documentName}</div>
    </header>
  );
}
