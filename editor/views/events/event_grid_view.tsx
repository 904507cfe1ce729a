// The grid: a sticky header and first column, one row per event, group or
// comment, and only the rows near the visible part drawn, so that a sheet of
// hundreds of events scrolls smoothly. Rows are dragged by their handles.
import { memo } from 'preact/compat';
import { useCallback, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';

import type { DropTarget, EventColumn, EventGrid, EventGridRow } from './event_types.js';
import type { Id } from '../bridge/project_types.js';
import { ObjectIcon } from '../shell/object_icon.js';
import { useSession } from '../shell/use_session.js';

export const firstColumnWidth = 400;
export const cellWidth = 52;
const overscan = 400;  // pixels drawn beyond each edge of the view

// Row heights follow from what a row holds, so the grid knows where every
// row is without measuring the ones it does not draw.
export function rowHeight(row: EventGridRow): number {
  if (row.kind === 'event') return 12 + 28 * (row.conditions.length + 1);
  if (row.kind === 'group') return 46;
  return 52;
}

export interface GridHandlers {
  conditionMenu: (event: MouseEvent, row: Id, condition: Id) => void;
  rowMenu: (event: MouseEvent, row: Id) => void;
  cellMenu: (event: MouseEvent, row: Id, column: string) => void;
  addCondition: (row: Id) => void;
  newEventIn: (group: Id) => void;
  newEvent: () => void;
  filterBy: (typeId: Id) => void;
}

interface Drag { rowId: Id; startY: number; moved: boolean; target: DropTarget | null }

const alone = (act: (event: MouseEvent) => void) => (event: MouseEvent) => {
  event.preventDefault();
  event.stopPropagation();
  act(event);
};

type EventRowProps = {
  row: Extract<EventGridRow, { kind: 'event' }>; columns: EventColumn[]; selected: boolean;
  target: DropTarget['where'] | null; on: GridHandlers; press: (event: PointerEvent, rowId: Id) => void;
};
// Every answer of the module is a new object, so a row compares by content:
// after a change only the rows that changed are drawn again.
const sameRow = (a: EventRowProps, b: EventRowProps) => a.selected === b.selected && a.target === b.target &&
  a.columns === b.columns && a.on === b.on && a.press === b.press &&
  (a.row === b.row || JSON.stringify(a.row) === JSON.stringify(b.row));

const EventRowView = memo(function EventRowView({ row, columns, selected, target, on, press }: {
  row: Extract<EventGridRow, { kind: 'event' }>; columns: EventColumn[]; selected: boolean;
  target: DropTarget['where'] | null; on: GridHandlers; press: (event: PointerEvent, rowId: Id) => void;
}) {
  const shown = new Map(columns.map((c) => [c.key, c]));
  const system = columns[0];
  return (
    <div class={`grid-row event-row${selected ? ' selected' : ''}${row.disabled ? ' disabled' : ''}${target ? ` drop-${target}` : ''}`}
      data-row-id={row.id} style={{ height: `${rowHeight(row)}px` }}>
      <div class="first-cell" style={{ paddingLeft: `${8 + 16 * row.depth}px` }}>
        <button type="button" class="handle" title="Click to select, drag to move, right-click for more"
          data-anchor={`event-${row.number}`} onPointerDown={(event) => press(event, row.id)}
          onContextMenu={alone((event) => on.rowMenu(event, row.id))}>{row.number}</button>
        <div class="conditions">
          {row.conditions.map((condition) => (
            <button key={condition.id} type="button"
              class={`condition${condition.triggered ? ' triggered' : ''}${condition.negated ? ' negated' : ''}`}
              onClick={alone((event) => on.conditionMenu(event, row.id, condition.id))}
              onContextMenu={alone((event) => on.conditionMenu(event, row.id, condition.id))}>
              <ObjectIcon icon={(shown.get(condition.column) ?? system).icon} size={18} />
              <span>{condition.text}</span>
            </button>
          ))}
          <button type="button" class="and" data-anchor="add-condition" onClick={() => on.addCondition(row.id)}>+ and…</button>
        </div>
      </div>
      {columns.map((column) => {
        const cell = row.cells[column.key];
        return (
          <button key={column.key} type="button" class="cell" data-anchor={column.anchor}
            title={cell ? cell.tooltip : column.emptyTooltip} aria-label={cell ? cell.name : column.emptyName}
            onClick={alone((event) => on.cellMenu(event, row.id, column.key))}
            onContextMenu={alone((event) => on.cellMenu(event, row.id, column.key))}>{cell?.mark ?? ''}</button>
        );
      })}
    </div>
  );
}, sameRow);

const GroupRowView = memo(function GroupRowView({ row, selected, target, mode, on, press }: {
  row: Extract<EventGridRow, { kind: 'group' }>; selected: boolean; target: DropTarget['where'] | null;
  mode: EventGrid['mode']; on: GridHandlers; press: (event: PointerEvent, rowId: Id) => void;
}) {
  const session = useSession();
  const flip = (which: 'open' | 'activeAtStart' | 'everyLevel', on: boolean) =>
    session.run('setGroupSwitch', { groupId: row.id, switch: which, on });
  return (
    <div class={`grid-row group-row${selected ? ' selected' : ''}${target ? ` drop-${target}` : ''}`} data-row-id={row.id}
      style={{ height: `${rowHeight(row)}px` }}>
      <div class="group-content" style={{ paddingLeft: `${8 + 16 * row.depth}px` }}>
        <button type="button" class="handle" title="Drag to move" onPointerDown={(event) => press(event, row.id)}
          onContextMenu={alone((event) => on.rowMenu(event, row.id))}>≡</button>
        <button type="button" class="toggle" aria-expanded={row.open} aria-label={row.open ? 'Close group' : 'Open group'}
          onClick={() => flip('open', !row.open)}>{row.open ? '▾' : '▸'}</button>
        <input type="text" class="group-name" aria-label="Group name" value={row.name}
          onChange={(event) => session.run('renameEventGroup', { groupId: row.id, name: event.currentTarget.value })} />
        {mode === 'expert' && (
          <label class="check"><input type="checkbox" checked={row.activeAtStart}
            onChange={(event) => flip('activeAtStart', event.currentTarget.checked)} /> On when the level starts</label>
        )}
        {mode !== 'simple' && row.depth === 0 && (
          <label class="check" title="These events work in every level of the game, so you only write them once.">
            <input type="checkbox" data-anchor="group-every-level" checked={row.everyLevel}
              onChange={(event) => flip('everyLevel', event.currentTarget.checked)} /> Works in every level
          </label>
        )}
        <button type="button" class="link" data-anchor="new-event-in-group" onClick={() => on.newEventIn(row.id)}>+ Event in group</button>
      </div>
    </div>
  );
});

const CommentRowView = memo(function CommentRowView({ row, selected, target, on, press }: {
  row: Extract<EventGridRow, { kind: 'comment' }>; selected: boolean; target: DropTarget['where'] | null;
  on: GridHandlers; press: (event: PointerEvent, rowId: Id) => void;
}) {
  const session = useSession();
  return (
    <div class={`grid-row comment-row${selected ? ' selected' : ''}${target ? ` drop-${target}` : ''}`} data-row-id={row.id}
      style={{ height: `${rowHeight(row)}px` }}>
      <div class="comment-content" style={{ paddingLeft: `${8 + 16 * row.depth}px` }}>
        <button type="button" class="handle" title="Drag to move" onPointerDown={(event) => press(event, row.id)}
          onContextMenu={alone((event) => on.rowMenu(event, row.id))}>✎</button>
        <textarea rows={1} aria-label="Comment" value={row.text} style={{ background: row.color }}
          onInput={(event) => session.run('editComment', { rowId: row.id, text: event.currentTarget.value })}
          onBlur={() => session.run('sealEdit', {})} />
      </div>
    </div>
  );
});

// The header row, drawn again only when the columns or the filter change (not while scrolling).
const GridHeader = memo(function GridHeader({ corner, columns, objectFilter, filterBy }: {
  corner: string; columns: EventColumn[]; objectFilter: string; filterBy: (typeId: Id) => void;
}) {
  return (
    <div class="grid-header" role="row">
      <div class="corner" role="columnheader">{corner}</div>
      {columns.map((column) => (
        <div key={column.key} role="columnheader" class={`column-head${objectFilter && column.typeId === objectFilter ? ' filtering' : ''}`}
          title={column.tooltip} data-anchor={`column-${column.key}`}
          onClick={column.typeId ? () => filterBy(column.typeId!) : undefined}>
          <ObjectIcon icon={column.icon} size={26} />
          <span>{column.label}</span>
        </div>
      ))}
    </div>
  );
});

export function EventGridView({ grid, on }: { grid: EventGrid; on: GridHandlers }) {
  const session = useSession();
  const scroller = useRef<HTMLDivElement>(null);
  const [view, setView] = useState({ top: 0, height: 800 });
  const [drag, setDrag] = useState<Drag | null>(null);
  const dragRef = useRef<Drag | null>(null);
  dragRef.current = drag;
  const canDrag = useRef(grid.canDrag);
  canDrag.current = grid.canDrag;

  useLayoutEffect(() => {
    const box = scroller.current!;
    let frame = 0;
    const measure = () => {
      frame = 0;
      setView((old) => (old.top === box.scrollTop && old.height === box.clientHeight ? old : { top: box.scrollTop, height: box.clientHeight }));
    };
    const onScroll = () => { if (!frame) frame = requestAnimationFrame(measure); };
    box.addEventListener('scroll', onScroll, { passive: true });
    const observer = new ResizeObserver(measure);
    observer.observe(box);
    measure();
    return () => {
      box.removeEventListener('scroll', onScroll);
      observer.disconnect();
      if (frame) cancelAnimationFrame(frame);
    };
  }, []);

  // Pressing a handle selects the row on release, or drags it once the
  // pointer has moved 4 px; with a filter on, a press only selects.
  const press = useCallback((event: PointerEvent, rowId: Id) => {
    if (event.button !== 0) return;
    event.preventDefault();
    const start: Drag = { rowId, startY: event.clientY, moved: false, target: null };
    setDrag(start);
    const move = (e: PointerEvent) => {
      const current = dragRef.current;
      if (!current || !canDrag.current) return;
      if (!current.moved && Math.abs(e.clientY - current.startY) < 4) return;
      const over = document.elementFromPoint(e.clientX, e.clientY)?.closest<HTMLElement>('[data-row-id]');
      let target: DropTarget | null = null;
      if (over) {
        const box = over.getBoundingClientRect();
        target = session.ask('eventDropTarget', { rowId, targetId: over.dataset.rowId!, fraction: (e.clientY - box.top) / box.height });
      }
      setDrag({ ...current, moved: true, target });
    };
    const up = () => {
      window.removeEventListener('pointermove', move);
      window.removeEventListener('pointerup', up);
      const current = dragRef.current;
      setDrag(null);
      if (current?.moved) {
        if (current.target) {
          const over = document.querySelector<HTMLElement>(`[data-row-id="${current.target.targetId}"]`);
          const fraction = current.target.where === 'inside' ? 0.5 : current.target.where === 'before' ? 0 : 1;
          if (over) session.run('dropEventRow', { rowId, targetId: current.target.targetId, fraction });
        }
        return;
      }
      session.run('setView', { selectedRowId: rowId });
    };
    window.addEventListener('pointermove', move);
    window.addEventListener('pointerup', up);
  }, [session]);

  // The same columns keep the same array, so rows and the header can skip drawing.
  const lastColumns = useRef<{ text: string; columns: EventColumn[] }>({ text: '', columns: [] });
  const columns = useMemo(() => {
    const text = JSON.stringify(grid.columns);
    if (text !== lastColumns.current.text) lastColumns.current = { text, columns: grid.columns };
    return lastColumns.current.columns;
  }, [grid.columns]);
  const width = firstColumnWidth + cellWidth * columns.length;
  const tops: number[] = [];
  let total = 0;
  for (const row of grid.rows) {
    tops.push(total);
    total += rowHeight(row);
  }
  const from = view.top - overscan, to = view.top + view.height + overscan;
  let first = 0;
  while (first < grid.rows.length && tops[first] + rowHeight(grid.rows[first]) < from) first += 1;
  let last = first;
  while (last < grid.rows.length && tops[last] < to) last += 1;
  const targetOf = (id: Id) => (drag?.target?.targetId === id ? drag.target.where : null);

  return (
    <div ref={scroller} class="event-grid-scroll" data-anchor="event-grid">
      <div class="event-grid" role="table" aria-label={grid.corner} style={{ width: `${width}px` }}>
        <GridHeader corner={grid.corner} columns={columns} objectFilter={grid.objectFilter} filterBy={on.filterBy} />
        <div style={{ height: `${tops[first] ?? total}px` }} />
        {grid.rows.slice(first, last).map((row) => {
          const selected = row.id === grid.selectedRowId;
          if (row.kind === 'event') {
            return <EventRowView key={row.id} row={row} columns={columns} selected={selected} target={targetOf(row.id)} on={on} press={press} />;
          }
          if (row.kind === 'group') {
            return <GroupRowView key={row.id} row={row} selected={selected} target={targetOf(row.id)} mode={grid.mode} on={on} press={press} />;
          }
          return <CommentRowView key={row.id} row={row} selected={selected} target={targetOf(row.id)} on={on} press={press} />;
        })}
        <div style={{ height: `${total - (last < grid.rows.length ? tops[last] : total)}px` }} />
        <div class="grid-row new-row">
          <button type="button" class="new-condition-row" onClick={on.newEvent}>
            + New condition: click here to add a rule (“When this happens…”)
          </button>
        </div>
      </div>
    </div>
  );
}
