// Game, Level, Events, and the picture editor's tab while it is open.
import { useSession } from './use_session.js';

export function MainTabs() {
  const session = useSession();
  return (
    <nav class="main-tabs" aria-label="Main">
      <div class="main-tab-list" role="tablist">
        {session.shell.tabs.map((tab) => (
          <button key={tab.id} type="button" role="tab" aria-selected={tab.active} class={tab.active ? 'active' : ''}
            data-anchor={`tab-${tab.id}`} title={tab.tooltip || undefined}
            onClick={() => session.run('setView', { tab: tab.id })}>
            {tab.label}
          </button>
        ))}
      </div>
    </nav>
  );
}
