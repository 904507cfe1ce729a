// The Game tab: the toolbar and one card per level in playing order, with its
// picture, its buttons and drag and drop (Option/Alt copies). Every rule and
// text is the editor module's; this shows them and forwards the gestures.
import { useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';

import type { LevelCard, StoryboardView } from '../bridge/editor_client.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';
import { levelCardPictures } from './level_pictures.js';

async function deleteLevel(session: Session, card: LevelCard): Promise<void> {
  const question = session.ask('deleteCardQuestion', { frameId: card.frameId });
  if (!(await session.host.confirm(question))) return;
  session.run('deleteCard', { frameId: card.frameId });
}

// The card's picture: the canvas kept for its level, drawn when its key changes.
function CardPicture({ frameId, pictureKey }: { frameId: string; pictureKey: string }) {
  const session = useSession();
  const holder = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const canvas = levelCardPictures(session.client).canvas(frameId, pictureKey);
    if (canvas.parentElement !== holder.current) holder.current!.replaceChildren(canvas);
  }, [session, frameId, pictureKey]);
  return <div class="card-picture" ref={holder} />;
}

function Card({ card, view, index, drag, setDrag }: {
  card: LevelCard; view: StoryboardView; index: number;
  drag: { from: number; over: number | null } | null;
  setDrag: (drag: { from: number; over: number | null } | null) => void;
}) {
  const session = useSession();
  const { texts } = view;
  const classes = ['level-card', card.selected ? 'selected' : '', drag?.from === index ? 'dragging' : '',
    drag && drag.over === index && drag.from !== index ? 'drop-target' : ''].filter(Boolean).join(' ');
  // The buttons act on their own; a click on them is not a click on the card.
  const alone = (action: () => void) => (event: MouseEvent) => {
    event.stopPropagation();
    action();
  };
  return (
    <li class={classes} data-anchor={`level-card-${card.number}`} title={texts.cardTooltip} draggable
      aria-current={card.selected}
      onClick={() => session.run('selectFrame', { frameId: card.frameId, view: 'storyboard' })}
      onDblClick={() => session.run('selectFrame', { frameId: card.frameId, view: 'frame' })}
      onDragStart={(event) => {
        event.dataTransfer?.setData('text/plain', card.name);
        if (event.dataTransfer) event.dataTransfer.effectAllowed = 'copyMove';
        setDrag({ from: index, over: null });
      }}
      onDragOver={(event) => {
        if (!drag) return;
        event.preventDefault();
        if (event.dataTransfer) event.dataTransfer.dropEffect = event.altKey ? 'copy' : 'move';
        if (drag.over !== index) setDrag({ ...drag, over: index });
      }}
      onDrop={(event) => {
        event.preventDefault();
        if (drag) session.run('dropCard', { from: drag.from, to: index, copy: event.altKey });
        setDrag(null);
      }}
      onDragEnd={() => setDrag(null)}>
      <span class="card-number">{card.number}</span>
      <CardPicture frameId={card.frameId} pictureKey={card.pictureKey} />
      <div class="card-text">
        <b class="card-name">{card.name}{card.is3d ? ' 🧊' : ''}</b>
        <span class="card-line">{card.line}</span>
        <div class="card-buttons">
          <button type="button" data-anchor="card-edit"
            onClick={alone(() => session.run('selectFrame', { frameId: card.frameId, view: 'frame' }))}>{texts.edit}</button>
          <button type="button" data-anchor="card-up" aria-label={texts.moveUp} title={texts.moveUp}
            disabled={!card.canMoveUp}
            onClick={alone(() => session.run('moveCard', { frameId: card.frameId, step: -1 }))}>↑</button>
          <button type="button" data-anchor="card-down" aria-label={texts.moveDown} title={texts.moveDown}
            disabled={!card.canMoveDown}
            onClick={alone(() => session.run('moveCard', { frameId: card.frameId, step: 1 }))}>↓</button>
          <button type="button" data-anchor="card-duplicate"
            onClick={alone(() => session.run('duplicateCard', { frameId: card.frameId }))}>{texts.duplicate}</button>
          <button type="button" class="danger" data-anchor="card-delete" disabled={!card.canDelete}
            onClick={alone(() => void deleteLevel(session, card))}>{texts.delete}</button>
        </div>
      </div>
    </li>
  );
}

export function StoryboardTab() {
  const session = useSession();
  const { project, view: viewState } = session.state;
  const view = useMemo(() => session.ask('storyboard', {}), [session, project, viewState]);
  const [drag, setDrag] = useState<{ from: number; over: number | null } | null>(null);
  return (
    <div class="storyboard">
      <div class="storyboard-toolbar">
        <button type="button" class="tool primary" data-anchor="storyboard-add-level"
          onClick={() => session.run('storyboardAddLevel', {})}>{view.texts.addLevel}</button>
        {view.add3dLevel && (
          <button type="button" class="tool" data-anchor="storyboard-add-3d-level"
            onClick={() => session.run('storyboardAddLevel', { firstPerson: true })}>{view.add3dLevel}</button>
        )}
        <span class="hint">{view.texts.note}</span>
      </div>
      <ol class="level-cards" data-anchor="level-cards">
        {view.cards.map((card, index) => (
          <Card key={card.frameId} card={card} view={view} index={index} drag={drag} setDrag={setDrag} />
        ))}
      </ol>
    </div>
  );
}
