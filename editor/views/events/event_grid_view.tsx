// The grid: a sticky header and first column, one row per event, group or
// comment, and only the rows near the visible part drawn, so that a sheet of
// hundreds of events scrolls smoothly. Rows are dragged by their handles.
// The first column and the cells narrow to the window, a condition's words
// wrap over up to three lines, and the grid is a keyboard grid: the arrows
// move between its cells, Enter opens a cell's menu, Delete removes the
// focused condition or action.
import { memo } from 'preact/compat';
import { useCallback, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';

import type { DropTarget, EventColumn, EventGrid, EventGridRow } from './event_types.js';
import type { Id } from '../bridge/project_types.js';
import { ownKeys } from '../shell/keyboard.js';
import { ObjectIcon } from '../shell/object_icon.js';
import { useSession } from '../shell/use_session.js';
import { type GridLayout, gridLayout, rowHeight } from './grid_layout.js';

const overscan = 400;  // pixels drawn beyond each edge of the view

export interface GridHandlers {
  conditionMenu: (event: MouseEvent, row: Id, condition: Id) => void;
  rowMenu: (event: MouseEvent, row: Id) => void;
  cellMenu: (event: MouseEvent, row: Id, column: string) => void;
  addCondition: (row: Id) => void;
  newEventIn: (group: Id) => void;
  newEvent: () => void;
  filterBy: (typeId: Id) => void;
  deleteCondition: (row: Id, condition: Id) => void;
  deleteAction: (row: Id, action: Id) => void;
  deleteRow: (row: Id) => void;
}

interface Drag { rowId: Id; startY: number; moved: boolean; target: DropTarget | null }

const alone = (act: (event: MouseEvent) => void) => (event: MouseEvent) => {
  event.preventDefault();
  event.stopPropagation();
  act(event);
};

type EventRowProps = {
  row: Extract<EventGridRow, { kind: 'event' }>; index: number; columns: EventColumn[]; layout: GridLayout; selected: boolean;
  target: DropTarget['where'] | null; on: GridHandlers; press: (event: PointerEvent, rowId: Id) => void;
};
// Every answer of the module is a new object, so a row compares by content:
// after a change only the rows that changed are drawn again.
const sameRow = (a: EventRowProps, b: EventRowProps) => a.selected === b.selected && a.target === b.target &&
  a.index === b.index && a.columns === b.columns && a.layout === b.layout && a.on === b.on && a.press === b.press &&
  (a.row === b.row || JSON.stringify(a.row) === JSON.stringify(b.row));

// Only one control of the grid is in the page's Tab order (the one last
// focused, else the first row's handle): the arrows move on from there.
const roving = -1;

const EventRowView = memo(function EventRowView({ row, index, columns, layout, selected, target, on, press }: EventRowProps) {
  const shown = new Map(columns.map((c) => [c.key, c]));
  const system = columns[0];
  return (
    <div class={`grid-row event-row${selected ? ' selected' : ''}${row.disabled ? ' disabled' : ''}${target ? ` drop-${target}` : ''}`}
      role="row" aria-rowindex={index + 2} aria-selected={selected} data-row-id={row.id} style={{ height: `${rowHeight(row, layout)}px` }}>
      <div class="first-cell" role="rowheader" style={{ paddingLeft: `${8 + 16 * row.depth}px` }}>
        <button type="button" class="handle" title="Click to select, drag to move, right-click for more"
          aria-label={`Event ${row.number}`} tabIndex={roving}
          data-anchor={`event-${row.number}`} onPointerDown={(event) => press(event, row.id)}
          onKeyDown={(event) => { if (event.key === 'Enter' || event.key === ' ') alone((e) => on.rowMenu(e, row.id))(event as unknown as MouseEvent); }}
          onContextMenu={alone((event) => on.rowMenu(event, row.id))}>{row.number}</button>
        <div class="conditions">
          {row.conditions.map((condition) => (
            <button key={condition.id} type="button" tabIndex={roving} title={condition.text}
              class={`condition${condition.triggered ? ' triggered' : ''}${condition.negated ? ' negated' : ''}`}
              data-delete={condition.id}
              onClick={alone((event) => on.conditionMenu(event, row.id, condition.id))}
              onContextMenu={alone((event) => on.conditionMenu(event, row.id, condition.id))}>
              <ObjectIcon icon={(shown.get(condition.column) ?? system).icon} size={18} />
              <span class="words">{condition.text}</span>
            </button>
          ))}
          <button type="button" class="and" tabIndex={roving} data-anchor="add-condition" onClick={() => on.addCondition(row.id)}>+ and…</button>
        </div>
      </div>
      {columns.map((column) => {
        const cell = row.cells[column.key];
        return (
          // The cell is its own control (Enter and Space open its menu), which keeps a sheet's rows light.
          <div key={column.key} class="cell" role="gridcell" data-anchor={column.anchor} tabIndex={roving}
            title={cell ? cell.tooltip : column.emptyTooltip} aria-label={cell ? cell.name : column.emptyName}
            data-delete={cell?.actionIds.length === 1 ? cell.actionIds[0] : undefined}
            onClick={alone((event) => on.cellMenu(event, row.id, column.key))}
            onContextMenu={alone((event) => on.cellMenu(event, row.id, column.key))}>{cell?.mark ?? ''}</div>
        );
      })}
    </div>
  );
}, sameRow);

const GroupRowView = memo(function GroupRowView({ row, index, selected, target, mode, on, press }: {
  row: Extract<EventGridRow, { kind: 'group' }>; index: number; selected: boolean; target: DropTarget['where'] | null;
  mode: EventGrid['mode']; on: GridHandlers; press: (event: PointerEvent, rowId: Id) => void;
}) {
  const session = useSession();
  const flip = (which: 'open' | 'activeAtStart' | 'everyLevel', on: boolean) =>
    session.run('setGroupSwitch', { groupId: row.id, switch: which, on });
  return (
    <div class={`grid-row group-row${selected ? ' selected' : ''}${target ? ` drop-${target}` : ''}`} data-row-id={row.id}
      role="row" aria-rowindex={index + 2} aria-selected={selected} aria-expanded={row.open} style={{ height: `${rowHeight(row, noLayout)}px` }}>
      <div class="group-content" role="gridcell" style={{ paddingLeft: `${8 + 16 * row.depth}px` }}>
        <button type="button" class="handle" title="Drag to move" aria-label={`Group ${row.name}`} tabIndex={roving}
          onPointerDown={(event) => press(event, row.id)}
          onKeyDown={(event) => { if (event.key === 'Enter' || event.key === ' ') alone((e) => on.rowMenu(e, row.id))(event as unknown as MouseEvent); }}
          onContextMenu={alone((event) => on.rowMenu(event, row.id))}>≡</button>
        <button type="button" class="toggle" tabIndex={roving} aria-expanded={row.open} aria-label={row.open ? 'Close group' : 'Open group'}
          onClick={() => flip('open', !row.open)}>{row.open ? '▾' : '▸'}</button>
        <input type="text" class="group-name" tabIndex={roving} aria-label="Group name" value={row.name}
          onChange={(event) => session.run('renameEventGroup', { groupId: row.id, name: event.currentTarget.value })} />
        {mode === 'expert' && (
          <label class="check"><input type="checkbox" tabIndex={roving} checked={row.activeAtStart}
            onChange={(event) => flip('activeAtStart', event.currentTarget.checked)} /> On when the level starts</label>
        )}
        {mode !== 'simple' && row.depth === 0 && (
          <label class="check" title="These events work in every level of the game, so you only write them once.">
            <input type="checkbox" tabIndex={roving} data-anchor="group-every-level" checked={row.everyLevel}
              onChange={(event) => flip('everyLevel', event.currentTarget.checked)} /> Works in every level
          </label>
        )}
        <button type="button" class="link" tabIndex={roving} data-anchor="new-event-in-group" onClick={() => on.newEventIn(row.id)}>+ Event in group</button>
      </div>
    </div>
  );
});

const CommentRowView = memo(function CommentRowView({ row, index, selected, target, on, press }: {
  row: Extract<EventGridRow, { kind: 'comment' }>; index: number; selected: boolean; target: DropTarget['where'] | null;
  on: GridHandlers; press: (event: PointerEvent, rowId: Id) => void;
}) {
  const session = useSession();
  return (
    <div class={`grid-row comment-row${selected ? ' selected' : ''}${target ? ` drop-${target}` : ''}`} data-row-id={row.id}
      role="row" aria-rowindex={index + 2} aria-selected={selected} style={{ height: `${rowHeight(row, noLayout)}px` }}>
      <div class="comment-content" role="gridcell" style={{ paddingLeft: `${8 + 16 * row.depth}px` }}>
        <button type="button" class="handle" title="Drag to move" aria-label="Comment" tabIndex={roving}
          onPointerDown={(event) => press(event, row.id)}
          onKeyDown={(event) => { if (event.key === 'Enter' || event.key === ' ') alone((e) => on.rowMenu(e, row.id))(event as unknown as MouseEvent); }}
          onContextMenu={alone((event) => on.rowMenu(event, row.id))}>✎</button>
        <textarea rows={1} tabIndex={roving} aria-label="Comment" value={row.text} style={{ background: row.color }}
          onInput={(event) => session.run('editComment', { rowId: row.id, text: event.currentTarget.value })}
          onBlur={() => session.run('sealEdit', {})} />
      </div>
    </div>
  );
});
const noLayout: GridLayout = { first: 420, cell: 52 };

// The header row, drawn again only when the columns or the filter change (not while scrolling).
const GridHeader = memo(function GridHeader({ corner, columns, objectFilter, filterBy }: {
  corner: string; columns: EventColumn[]; objectFilter: string; filterBy: (typeId: Id) => void;
}) {
  return (
    <div class="grid-header" role="row" aria-rowindex={1}>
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

// Scrolls the grid just enough to show a control clear of the header, the
// fixed first column and the tutorial's panel. A control of the first column
// shows whatever the sideways scroll, so that scroll is kept.
export function revealInGrid(control: HTMLElement): void {
  const scroller = control.closest<HTMLElement>('.event-grid-scroll');
  if (!scroller) return;
  const left = scroller.scrollLeft;
  control.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  if (control.closest('.first-cell, .group-content, .comment-content')) scroller.scrollLeft = left;
}

// The grid's keys. A row's first cell holds several controls (the handle,
// the conditions, "+ and…"): Up and Down go through them before moving to
// the next row; Left and Right go from cell to cell along a row.
function controlsOf(cell: Element): HTMLElement[] {
  if (cell.hasAttribute('tabindex')) return [cell as HTMLElement];
  return [...cell.querySelectorAll<HTMLElement>('button, input, textarea')];
}
function cellsOf(row: Element): Element[] {
  return [...row.querySelectorAll(':scope > [role="rowheader"], :scope > [role="gridcell"]')];
}
function moveFocus(from: HTMLElement, key: string): HTMLElement | null {
  const cell = from.closest('[role="rowheader"], [role="gridcell"]');
  const row = cell?.closest('[role="row"]');
  if (!cell || !row) return null;
  const cells = cellsOf(row);
  const column = cells.indexOf(cell);
  const inCell = controlsOf(cell);
  const at = inCell.indexOf(from);
  const rowAfter = (step: 1 | -1): Element | null => {
    let next = step === 1 ? row.nextElementSibling : row.previousElementSibling;
    while (next && next.getAttribute('role') !== 'row') next = step === 1 ? next.nextElementSibling : next.previousElementSibling;
    return next;
  };
  const inRow = (other: Element, step: 1 | -1) => {
    const otherCells = cellsOf(other);
    const target = otherCells[Math.min(column, otherCells.length - 1)];
    const controls = target ? controlsOf(target) : [];
    return (column === 0 && step === -1 ? controls[controls.length - 1] : controls[0]) ?? null;
  };
  switch (key) {
    case 'ArrowRight': return cells[column + 1] ? controlsOf(cells[column + 1])[0] ?? null : null;
    case 'ArrowLeft': return column > 0 ? controlsOf(cells[column - 1])[0] ?? null : null;
    case 'Home': return controlsOf(cells[0])[0] ?? null;
    case 'End': return controlsOf(cells[cells.length - 1])[0] ?? null;
    case 'ArrowDown':
    case 'ArrowUp': {
      const step = key === 'ArrowDown' ? 1 : -1;
      if (column === 0 && inCell[at + step]) return inCell[at + step];
      const other = rowAfter(step);
      return other && other.classList.contains('grid-row') ? inRow(other, step) : null;
    }
  }
  return null;
}

export function EventGridView({ grid, on }: { grid: EventGrid; on: GridHandlers }) {
  const session = useSession();
  const scroller = useRef<HTMLDivElement>(null);
  // The grid's room is measured before its first frame shows; until then no
  // row is drawn, so the rows are laid out once, for the right width.
  const [view, setView] = useState({ top: 0, height: 800, width: 0 });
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
      setView((old) => (old.top === box.scrollTop && old.height === box.clientHeight && old.width === box.clientWidth ? old
        : { top: box.scrollTop, height: box.clientHeight, width: box.clientWidth }));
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
    (event.currentTarget as HTMLElement | null)?.focus({ preventScroll: true });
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
  const layout = useMemo(() => gridLayout(view.width, columns.length), [view.width, columns.length]);
  const width = layout.first + layout.cell * columns.length;
  const tops: number[] = [];
  let total = 0;
  for (const row of grid.rows) {
    tops.push(total);
    total += rowHeight(row, layout);
  }
  const from = view.top - overscan, to = view.top + view.height + overscan;
  let first = 0;
  while (first < grid.rows.length && tops[first] + rowHeight(grid.rows[first], layout) < from) first += 1;
  let last = first;
  while (view.width > 0 && last < grid.rows.length && tops[last] < to) last += 1;
  const targetOf = (id: Id) => (drag?.target?.targetId === id ? drag.target.where : null);

  // A newly selected row (a new event, a row picked, "Show me") is scrolled into view,
  // above the tutorial's panel when it covers the bottom of the grid.
  const selectedIndex = grid.rows.findIndex((row) => row.id === grid.selectedRowId);
  const shownSelection = useRef<Id | null>(null);
  useLayoutEffect(() => {
    const box = scroller.current!;
    if (selectedIndex < 0 || shownSelection.current === grid.selectedRowId) return;
    shownSelection.current = grid.selectedRowId;
    const header = box.querySelector<HTMLElement>('.grid-header')?.offsetHeight ?? 0;
    // The tutorial's panel, standing whole at the window's bottom, tells how much of it it covers.
    const cover = Number.parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--tutorial-cover')) || 0;
    const covered = Math.max(0, cover - (window.innerHeight - box.getBoundingClientRect().bottom));
    const top = header + tops[selectedIndex], bottom = top + rowHeight(grid.rows[selectedIndex], layout);
    const shownBottom = box.scrollTop + box.clientHeight - covered;
    if (bottom > shownBottom) box.scrollTop += bottom - shownBottom;
    if (top - header < box.scrollTop) box.scrollTop = top - header;
  });

  // Scrolling a cell into view leaves it clear of the header row too; the
  // header changes only with the columns and their widths.
  useLayoutEffect(() => {
    const box = scroller.current!;
    box.style.scrollPaddingTop = `${box.querySelector<HTMLElement>('.grid-header')?.offsetHeight ?? 0}px`;
  }, [columns, layout]);

  // The grid's one Tab stop: the control focused last, else the first handle.
  const gridBox = useRef<HTMLDivElement>(null);
  const tabStop = useRef<HTMLElement | null>(null);
  useLayoutEffect(() => {
    if (tabStop.current?.isConnected) return;
    tabStop.current = gridBox.current!.querySelector<HTMLElement>('.grid-row [tabindex]');
    tabStop.current?.setAttribute('tabindex', '0');
  });
  const onFocus = (event: FocusEvent) => {
    const focused = event.target as HTMLElement;
    if (!focused.hasAttribute('tabindex') || focused === tabStop.current) return;
    tabStop.current?.setAttribute('tabindex', '-1');
    focused.setAttribute('tabindex', '0');
    tabStop.current = focused;
  };
  const onKeyDown = (event: KeyboardEvent) => {
    const focused = event.target as HTMLElement;
    if (focused instanceof HTMLInputElement && focused.type === 'text' || focused instanceof HTMLTextAreaElement) return;
    if (event.key === 'Delete' || event.key === 'Backspace') {
      const id = focused.dataset.delete;
      const rowId = focused.closest<HTMLElement>('[data-row-id]')?.dataset.rowId;
      if (!rowId) return;
      event.preventDefault();
      const row = focused.closest('[role="row"]')!;
      const column = cellsOf(row).findIndex((cell) => cell.contains(focused));
      const place = [...gridBox.current!.querySelectorAll('.grid-row')].indexOf(row);
      if (id && focused.classList.contains('condition')) on.deleteCondition(rowId, id);
      else if (id) on.deleteAction(rowId, id);
      else if (focused.classList.contains('handle')) on.deleteRow(rowId);
      else if (focused.classList.contains('cell') && focused.textContent) focused.click();  // several actions: choose in the menu
      // The focus stays where it was: on the same cell of the row, or of the row that took its place.
      requestAnimationFrame(() => {
        if (document.activeElement && gridBox.current?.contains(document.activeElement)) return;
        const rows = [...(gridBox.current?.querySelectorAll('.grid-row') ?? [])];
        const same = rows.find((other) => (other as HTMLElement).dataset.rowId === rowId) ?? rows[Math.min(place, rows.length - 1)];
        const cell = same ? cellsOf(same)[column] ?? cellsOf(same)[0] : null;
        (cell ? controlsOf(cell)[0] : null)?.focus();
      });
      return;
    }
    if ((event.key === 'Enter' || event.key === ' ') && focused.classList.contains('cell')) {
      event.preventDefault();
      focused.click();
      return;
    }
    const next = moveFocus(focused, event.key);
    if (next) {
      event.preventDefault();
      next.focus({ preventScroll: true });
      revealInGrid(next);
    }
  };

  return (
    <div ref={scroller} class={`event-grid-scroll${layout.cell < 52 ? ' narrow' : ''}`} data-anchor="event-grid"
      style={{ '--first-column': `${layout.first}px`, '--cell': `${layout.cell}px` }}>
      <div ref={gridBox} class="event-grid" role="grid" aria-label={grid.corner} aria-rowcount={grid.rows.length + 1}
        style={{ width: `${width}px` }} onFocusIn={onFocus} onKeyDown={onKeyDown} {...ownKeys}>
        <GridHeader corner={grid.corner} columns={columns} objectFilter={grid.objectFilter} filterBy={on.filterBy} />
        <div aria-hidden="true" style={{ height: `${tops[first] ?? total}px` }} />
        {grid.rows.slice(first, last).map((row, n) => {
          const selected = row.id === grid.selectedRowId;
          const index = first + n;
          if (row.kind === 'event') {
            return <EventRowView key={row.id} row={row} index={index} columns={columns} layout={layout} selected={selected}
              target={targetOf(row.id)} on={on} press={press} />;
          }
          if (row.kind === 'group') {
            return <GroupRowView key={row.id} row={row} index={index} selected={selected} target={targetOf(row.id)} mode={grid.mode}
              on={on} press={press} />;
          }
          return <CommentRowView key={row.id} row={row} index={index} selected={selected} target={targetOf(row.id)} on={on} press={press} />;
        })}
        <div aria-hidden="true" style={{ height: `${total - (last < grid.rows.length ? tops[last] : total)}px` }} />
      </div>
      <div class="new-row">
        <button type="button" class="new-condition-row" onClick={on.newEvent}>
          + New condition: click here to add a rule (“When this happens…”)
        </button>
      </div>
    </div>
  );
}
