// The library browser: search, tabs, category chips and the card grid. The
// editor core decides which cards show, in which order and with which texts;
// this view only draws them and carries out the steps that need the host
// (My library's storage, opening another game, playing a sound).
import { useEffect, useMemo, useState } from 'preact/hooks';

import type { LibraryCard } from './library_types.js';
import { ownEscape } from '../shell/keyboard.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';

// Card pictures never change for a key during a run, so each is asked for once.
const pictures = new Map<string, string | null>();
function pictureOf(session: Session, key: string): string | null {
  if (!pictures.has(key)) pictures.set(key, session.ask('cardPicture', { key }));
  return pictures.get(key) ?? null;
}

async function loadMineOnce(session: Session): Promise<void> {
  if (session.ask('mineLoaded', {})) return;
  let texts: string[] = [];
  try { texts = await session.host.listMine(); } catch { /* a library that can't be listed is an empty one */ }
  session.run('loadMine', { texts });
}

export async function saveToMine(session: Session, typeId: string): Promise<string> {
  const item = session.ask('mineItemToSave', { typeId, savedAt: Date.now() });
  try {
    await session.host.saveMine(item.id, item.text);
  } catch (error) {
    return session.ask('mineSaveFailed', { error: (error as Error).message });
  }
  return session.run('keepMine', { text: item.text });
}

export interface LibraryBrowserProps {
  kinds?: string[];
  at?: { x: number; y: number } | null;
  // Receives the message of a use.
  onUse: (message: string) => void;
  toastOnUse: boolean;
}

export function LibraryBrowser({ kinds, at, onUse, toastOnUse }: LibraryBrowserProps) {
  const session = useSession();
  // "+ Built-in sound" opens the library on its sounds.
  const opened = session.state.view.dialog?.tab;
  const [tab, setTab] = useState(typeof opened === 'string' ? opened : 'all');
  const [search, setSearch] = useState('');
  const [category, setCategory] = useState<string | null>(null);
  const [renaming, setRenaming] = useState<string | null>(null);
  const [serial, setSerial] = useState(0);  // rises when My library or the borrowed game changes
  const refresh = () => setSerial((n) => n + 1);
  useEffect(() => { void loadMineOnce(session).then(refresh); }, [session]);
  const view = useMemo(() => session.ask('libraryBrowser', { tab, search, category, kinds }),
    [session, tab, search, category, kinds, serial, session.state.view.mode]);

  const chooseTab = (id: string) => { setTab(id); setCategory(null); };
  const use = (card: LibraryCard) => {
    const answer = session.run('useLibraryCard', { key: card.key, ...(at ? { x: at.x, y: at.y } : {}), toast: toastOnUse });
    onUse(answer.message);
  };
  const play = (card: LibraryCard) => { void new Audio(session.ask('cardSound', { key: card.key })).play().catch(() => {}); };
  const borrow = async () => {
    try {
      const file = await session.host.openFile((bytes) => session.ask('gameFileProblem', { size: bytes }));
      if (!file) return;
      session.run('borrowGame', { text: file.text, fileName: file.name });
      chooseTab('game');
    } catch (error) {
      // A file that could not be read, or is not a game: the toast says why.
      session.run('showToast', { message: (error as Error).message });
    }
    refresh();
  };
  const saveAll = async () => {
    let count = 0;
    for (const typeId of session.ask('savableObjects', {})) {
      const item = session.ask('mineItemToSave', { typeId, savedAt: Date.now() });
      try {
        await session.host.saveMine(item.id, item.text);
        session.run('keepMine', { text: item.text });
        count += 1;
      } catch (error) {
        session.run('showToast', { message: session.ask('mineSaveFailed', { error: (error as Error).message }) });
        break;
      }
    }
    session.run('showToast', { message: session.ask('savedAllMessage', { count }) });
    refresh();
  };
  const rename = async (id: string, name: string) => {
    setRenaming(null);
    const text = session.ask('renamedMine', { id, name });
    if (text === null) return;
    try {
      await session.host.saveMine(id, text);
      session.run('keepMine', { text });
    } catch (error) {
      session.run('showToast', { message: session.ask('mineSaveFailed', { error: (error as Error).message }) });
    }
    refresh();
  };
  const remove = async (id: string) => {
    if (!(await session.host.confirm(session.ask('removeMineQuestion', { id })))) return;
    try {
      await session.host.deleteMine(id);
      session.run('showToast', { message: session.run('forgetMine', { id }) });
    } catch (error) {
      session.run('showToast', { message: (error as Error).message });
    }
    refresh();
  };

  return (
    <div class="library-browser">
      <input type="search" class="library-search" data-anchor="library-search" value={search}
        placeholder={view.texts.searchPlaceholder} aria-label={view.texts.searchLabel}
        onInput={(event) => setSearch((event.target as HTMLInputElement).value)} />
      <div class="library-tabs" role="tablist">
        {view.tabs.map((t) => (
          <button key={t.id} type="button" role="tab" aria-selected={t.id === tab} data-anchor={`library-tab-${t.id}`}
            class={t.id === tab ? 'selected' : ''} onClick={() => chooseTab(t.id)}>{t.label}</button>
        ))}
        <button type="button" class="link" data-anchor="library-from-game" title={view.texts.fromGameTip}
          onClick={() => void borrow()}>{view.texts.fromGame}</button>
      </div>
      {tab === 'mine' && (
        <button type="button" data-anchor="library-save-all" title={view.texts.saveAllTip}
          onClick={() => void saveAll()}>{view.texts.saveAll}</button>
      )}
      {view.chips.length > 0 && (
        <div class="library-chips">
          {[null, ...view.chips].map((chip) => (
            <button key={chip ?? ''} type="button" class={chip === view.category ? 'chip selected' : 'chip'}
              onClick={() => setCategory(chip === view.category ? null : chip)}>{chip ?? view.texts.everything}</button>
          ))}
        </div>
      )}
      {view.empty !== null && <p class="library-empty">{view.empty}</p>}
      <div class="library-grid">
        {view.cards.map((card) => {
          const picture = card.kind === 'sound' ? null : pictureOf(session, card.key);
          return (
            <div key={card.key} class={`library-card ${card.kind === 'background' ? 'wide' : ''}`}
              data-anchor={card.anchor} title={card.description} role="button" tabIndex={0}
              onClick={() => use(card)} onKeyDown={(event) => { if (event.key === 'Enter') use(card); }}>
              {card.kind === 'sound' ? <span class="glyph">♪</span>
                : picture ? <img src={picture} alt="" /> : <span class="glyph">?</span>}
              <b>{card.name}</b>
              {card.badge && <span class="badge">{card.badge}</span>}
              {(card.kind === 'sound' || card.kind === 'background') && <small>{card.description}</small>}
              {card.kind === 'sound' && (
                <button type="button" aria-label={view.texts.listen.replace('{name}', card.name)}
                  data-anchor={`listen-${card.key}`}
                  onClick={(event) => { event.stopPropagation(); play(card); }}>▶</button>
              )}
              {card.source === 'mine' && (renaming === card.key ? (
                <input autoFocus aria-label={view.texts.newName} defaultValue={card.name} {...ownEscape}
                  onClick={(event) => event.stopPropagation()}
                  onKeyDown={(event) => {
                    event.stopPropagation();
                    const field = event.target as HTMLInputElement;
                    if (event.key === 'Enter') void rename(card.key.slice(5), field.value);
                    if (event.key === 'Escape') setRenaming(null);
                  }} />
              ) : (
                <span class="mine-buttons">
                  <button type="button" onClick={(event) => { event.stopPropagation(); setRenaming(card.key); }}>
                    {view.texts.rename}</button>
                  <button type="button" class="danger"
                    onClick={(event) => { event.stopPropagation(); void remove(card.key.slice(5)); }}>
                    {view.texts.remove}</button>
                </span>
              ))}
            </div>
          );
        })}
      </div>
    </div>
  );
}
