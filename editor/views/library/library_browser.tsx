// The library browser: search, tabs, category chips and the card grid. The
// editor core decides which cards show, in which order and with which texts;
// this view only draws them and carries out the steps that need the host
// (My library's storage, opening another game, playing a sound).
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';

import type { LibraryCard } from './library_types.js';
import { fileText } from '../host/host_adapter.js';
import { ownEscape } from '../shell/keyboard.js';
import { rovingKeys, rovingTabIndex } from '../shell/roving_focus.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';

// Arrow keys move between the cards as they stand in the grid: left and
// right along a row, up and down by a whole row. Only one card is a Tab stop.
function cardAfterKey(grid: HTMLElement, from: number, key: string): number | null {
  const cards = [...grid.querySelectorAll<HTMLElement>(':scope > .library-card')];
  if (cards.length === 0) return null;
  const top = cards[0].offsetTop;
  const perRow = Math.max(1, cards.findIndex((card) => card.offsetTop !== top) === -1
    ? cards.length : cards.findIndex((card) => card.offsetTop !== top));
  const step: Record<string, number> = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: perRow, ArrowUp: -perRow };
  if (key === 'Home') return 0;
  if (key === 'End') return cards.length - 1;
  if (!(key in step)) return null;
  return Math.min(cards.length - 1, Math.max(0, from + step[key]));
}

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
  const grid = useRef<HTMLDivElement>(null);
  const [current, setCurrent] = useState(0);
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
      session.run('borrowGame', { text: fileText(file.bytes), fileName: file.name });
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
      <input type="search" class="library-search" data-anchor="library-search" value={search} data-autofocus
        placeholder={view.texts.searchPlaceholder} aria-label={view.texts.searchLabel}
        onInput={(event) => setSearch((event.target as HTMLInputElement).value)} />
      <div class="library-tabs">
        <div class="tab-list" role="tablist" onKeyDown={(event) => rovingKeys(event, true)}>
          {view.tabs.map((t, index) => (
            <button key={t.id} type="button" role="tab" aria-selected={t.id === tab} data-anchor={`library-tab-${t.id}`}
              tabIndex={rovingTabIndex(index, view.tabs.findIndex((other) => other.id === tab))}
              class={t.id === tab ? 'selected' : ''} onClick={() => chooseTab(t.id)}>{t.label}</button>
          ))}
        </div>
        <button type="button" class="link" data-anchor="library-from-game" title={view.texts.fromGameTip}
          onClick={() => void borrow()}>{view.texts.fromGame}</button>
      </div>
      {tab === 'mine' && (
        <button type="button" data-anchor="library-save-all" title={view.texts.saveAllTip}
          onClick={() => void saveAll()}>{view.texts.saveAll}</button>
      )}
      {view.chips.length > 0 && (
        <div class="library-chips" onKeyDown={(event) => rovingKeys(event)}>
          {[null, ...view.chips].map((chip, index) => (
            <button key={chip ?? ''} type="button" class={chip === view.category ? 'chip selected' : 'chip'}
              aria-pressed={chip === view.category}
              tabIndex={rovingTabIndex(index, [null, ...view.chips].indexOf(view.category))}
              onClick={() => setCategory(chip === view.category ? null : chip)}>{chip ?? view.texts.everything}</button>
          ))}
        </div>
      )}
      {view.empty !== null && <p class="library-empty">{view.empty}</p>}
      <div class="library-grid" ref={grid} onKeyDown={(event) => {
        const target = event.target as HTMLElement;
        const card = target.closest<HTMLElement>('.library-card');
        if (!card || !target.classList.contains('card-use') || !grid.current) return;
        const cards = [...grid.current.querySelectorAll<HTMLElement>(':scope > .library-card')];
        const next = cardAfterKey(grid.current, cards.indexOf(card), event.key);
        if (next === null) return;
        event.preventDefault();
        setCurrent(next);
        cards[next]?.querySelector<HTMLElement>('.card-use')?.focus();
      }}>
        {view.cards.map((card, index) => {
          const picture = card.kind === 'sound' ? null : pictureOf(session, card.key);
          return (
            // The card's own button uses it; a sound's ▶ and My library's
            // buttons sit beside that button, not inside it.
            <div key={card.key} class={`library-card ${card.kind === 'background' ? 'wide' : ''}`}
              data-anchor={card.anchor} title={card.description} onClick={() => use(card)}>
              <button type="button" class="card-use" tabIndex={index === Math.min(current, view.cards.length - 1) ? 0 : -1}
                onFocus={() => setCurrent(index)}>
                {card.kind === 'sound' ? <span class="glyph">♪</span>
                  : picture ? <img src={picture} alt="" /> : <span class="glyph">?</span>}
                <b>{card.name}</b>
                {card.badge && <span class="badge">{card.badge}</span>}
                {(card.kind === 'sound' || card.kind === 'background') && <small>{card.description}</small>}
              </button>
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
