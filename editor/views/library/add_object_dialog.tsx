// Add an object: the library's sprites and tiles, or an empty object of any kind.
import { useMemo, useState } from 'preact/hooks';

import { rovingKeys } from '../shell/roving_focus.js';
import { useSession } from '../shell/use_session.js';
import { LibraryBrowser } from './library_browser.js';

export function AddObjectDialog({ at, close }: { at: { x: number; y: number } | null; close: () => void }) {
  const session = useSession();
  const [tab, setTab] = useState<'library' | 'new'>('library');
  const { tabs, cards } = useMemo(() => session.ask('newObjectCards', {}), [session, session.state.view.mode]);
  const kinds = useMemo(() => ['sprite', 'tile'], []);
  return (
    <div class="add-object">
      <div class="library-tabs" role="tablist" onKeyDown={(event) => rovingKeys(event, true)}>
        <button type="button" role="tab" aria-selected={tab === 'library'} data-anchor="insert-tab-library"
          tabIndex={tab === 'library' ? 0 : -1}
          class={tab === 'library' ? 'selected' : ''} onClick={() => setTab('library')}>{tabs.library}</button>
        <button type="button" role="tab" aria-selected={tab === 'new'} data-anchor="insert-tab-new"
          tabIndex={tab === 'new' ? 0 : -1}
          class={tab === 'new' ? 'selected' : ''} onClick={() => setTab('new')}>{tabs.new}</button>
      </div>
      {tab === 'library'
        ? <LibraryBrowser kinds={kinds} at={at} toastOnUse={false} onUse={close} />
        : (
          <div class="library-grid">
            {cards.map((card) => (
              <button key={card.kind} type="button" class="library-card" data-anchor={`new-${card.kind}`}
                title={card.description}
                onClick={() => { session.run('placeNewObject', { kind: card.kind, name: card.name, ...(at ?? {}) }); close(); }}>
                <b>{card.name}</b><small>{card.description}</small>
              </button>
            ))}
          </div>
        )}
    </div>
  );
}
