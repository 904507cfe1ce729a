// The Events tab: the toolbar, the filter bar, the grid or the list, and the
// tab's menus, condition picker and parameter dialog. What each shows comes
// from the editor module; this view keeps only what is open and typed.
import { useCallback, useMemo, useRef, useState } from 'preact/hooks';

import type { EventMenu as Menu, EventMenuCommand, OfferedAction, PickerItem } from './event_types.js';
import type { Action, Condition, EventRow, Id } from '../bridge/project_types.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';
import { ConditionPicker } from './condition_picker.js';
import { EventGridView, type GridHandlers, revealInGrid } from './event_grid_view.js';
import { EventListView } from './event_list_view.js';
import { EventMenu } from './event_menu.js';
import { ParameterDialog, type DialogRequest } from './parameter_dialog.js';

interface OpenMenu { menu: Menu; x: number; y: number; rowId: Id; conditionId?: Id }
interface PickerRequest { forNewEvent: boolean; eventId?: Id; groupId?: Id }

function findItem<T extends 'conditions' | 'actions'>(rows: EventRow[], eventId: Id, list: T, itemId: Id):
  (T extends 'conditions' ? Condition : Action) | null {
  for (const row of rows) {
    if (row.kind === 'event' && row.id === eventId) {
      return ((row[list] as (Condition | Action)[]).find((item) => item.id === itemId) ?? null) as never;
    }
    if (row.kind === 'group') {
      const found = findItem(row.rows, eventId, list, itemId);
      if (found) return found;
    }
  }
  return null;
}

function levelRows(session: Session): EventRow[] {
  const { project, view } = session.state;
  return (project.frames.find((frame) => frame.id === view.selectedFrameId) ?? project.frames[0])?.events ?? [];
}

export function EventsTab() {
  const session = useSession();
  const [search, setSearch] = useState('');
  const [objectFilter, setObjectFilter] = useState('');
  const [menu, setMenu] = useState<OpenMenu | null>(null);
  const [picker, setPicker] = useState<PickerRequest | null>(null);
  const [dialog, setDialog] = useState<DialogRequest | null>(null);
  const view = session.state.view;
  // The grid depends on the game, the level, the selected row and the mode; a
  // toast or a selection in another tab leaves it as it is.
  const { project } = session.state;
  const grid = useMemo(() => session.ask('eventGrid', { search, objectFilter: objectFilter || null }),
    [project, view.selectedFrameId, view.selectedRowId, view.mode, search, objectFilter]);

  const closeMenu = useCallback(() => setMenu(null), []);
  const closePicker = useCallback(() => setPicker(null), []);
  const closeDialog = useCallback(() => setDialog(null), []);

  // A definition without settings is used at once; else the dialog opens.
  const start = (request: DialogRequest, hasParams: boolean) => {
    if (hasParams) setDialog(request);
    else session.run('confirmParameterDialog', { ...request.args, ...request.ids });
  };
  const chooseCondition = (item: PickerItem) => {
    const request = picker!;
    setPicker(null);
    start({
      args: { def: item.id, isCondition: true, object: item.object, target: request.forNewEvent ? 'newEvent' : 'addCondition' },
      ids: request.forNewEvent ? (request.groupId ? { groupId: request.groupId } : {}) : { eventId: request.eventId },
    }, item.hasParams);
  };

  const latest = useRef({ menu, grid });
  latest.current = { menu, grid };
  // A menu opens at the pointer, or under the control when a key opened it.
  // A cell partly hidden (under the fixed first column, past an edge) is
  // first scrolled into view, and the pointer with it.
  const at = (event: MouseEvent) => {
    const control = (event.target as Element).closest<HTMLElement>('button, .cell');
    const before = control?.getBoundingClientRect();
    if (control) revealInGrid(control);
    const box = control?.getBoundingClientRect();
    if (!box || !before) return { x: event.clientX, y: event.clientY };
    if (!(event instanceof MouseEvent) || event.detail === 0) return { x: box.left, y: box.bottom };
    return { x: event.clientX + box.left - before.left, y: event.clientY + box.top - before.top };
  };
  const on: GridHandlers = useMemo(() => ({
    rowMenu: (event, rowId) => setMenu({ menu: session.ask('eventRowMenu', { rowId }), ...at(event), rowId }),
    conditionMenu: (event, rowId, conditionId) =>
      setMenu({ menu: session.ask('eventConditionMenu', { eventId: rowId, conditionId }), ...at(event), rowId, conditionId }),
    cellMenu: (event, rowId, columnKey) =>
      setMenu({ menu: session.ask('eventCellMenu', { eventId: rowId, columnKey }), ...at(event), rowId }),
    addCondition: (eventId) => setPicker({ forNewEvent: false, eventId }),
    newEventIn: (groupId) => setPicker({ forNewEvent: true, groupId }),
    newEvent: () => setPicker({ forNewEvent: true }),
    filterBy: (typeId) => setObjectFilter((old) => (old === typeId ? '' : typeId)),
    deleteCondition: (eventId, conditionId) => session.run('deleteCondition', { eventId, conditionId }),
    deleteAction: (eventId, actionId) => session.run('deleteAction', { eventId, actionId }),
    deleteRow: (rowId) => session.run('deleteEventRowById', { rowId }),
  }), [session]);

  const entry = (command: EventMenuCommand) => {
    const open = latest.current.menu!;
    const rowId = open.rowId;
    switch (command) {
      case 'addCondition': setPicker({ forNewEvent: false, eventId: rowId }); break;
      case 'turnOff': session.run('setEventDisabled', { eventId: rowId, disabled: true }); break;
      case 'turnOn': session.run('setEventDisabled', { eventId: rowId, disabled: false }); break;
      case 'duplicate': session.run('duplicateEventRowById', { rowId }); break;
      case 'delete': session.run('deleteEventRowById', { rowId }); break;
      case 'negate': session.run('toggleNegated', { eventId: rowId, conditionId: open.conditionId! }); break;
      case 'deleteCondition': session.run('deleteCondition', { eventId: rowId, conditionId: open.conditionId! }); break;
      case 'changeCondition': {
        const condition = findItem(levelRows(session), rowId, 'conditions', open.conditionId!);
        if (condition) {
          setDialog({
            args: { def: condition.def, isCondition: true, negated: condition.negated, object: condition.object, target: 'changeCondition', params: condition.params },
            ids: { eventId: rowId, itemId: condition.id },
          });
        }
        break;
      }
    }
  };
  const cellHandlers = {
    entry,
    changeAction: (actionId: Id) => {
      const rowId = latest.current.menu!.rowId;
      const action = findItem(levelRows(session), rowId, 'actions', actionId);
      if (action) {
        setDialog({
          args: { def: action.def, isCondition: false, object: action.object, target: 'changeAction', params: action.params },
          ids: { eventId: rowId, itemId: action.id },
        });
      }
    },
    earlier: (actionId: Id) =>
      session.run('moveAction', { eventId: latest.current.menu!.rowId, actionId, step: -1, label: 'Reorder actions' }),
    deleteAction: (actionId: Id) => session.run('deleteAction', { eventId: latest.current.menu!.rowId, actionId }),
    addAction: (action: OfferedAction) => {
      const open = latest.current.menu!;
      start({
        args: { def: action.id, isCondition: false, object: action.playerAction ? null : open.menu.object, target: 'addAction' },
        ids: { eventId: open.rowId },
      }, action.hasParams);
    },
  };

  return (
    <div class="events-tab">
      <div class="events-toolbar" role="toolbar" aria-label="Events">
        <button type="button" class="primary" data-anchor="new-condition" onClick={on.newEvent}>+ New event</button>
        <button type="button" title="A folder for events. Drag events into it to keep things tidy." data-anchor="add-group"
          onClick={() => session.run('newEventGroup', {})}>+ Group</button>
        <button type="button" title="A note to explain your events" data-anchor="add-comment"
          onClick={() => session.run('newEventComment', {})}>+ Comment</button>
        <input type="search" class="events-search" placeholder="Search events…" aria-label="Search events" value={search}
          data-anchor="events-search" onInput={(event) => setSearch(event.currentTarget.value)} />
        <label class="events-filter">
          <span>Only events using</span>
          <select data-anchor="events-object-filter" value={objectFilter} onChange={(event) => setObjectFilter(event.currentTarget.value)}>
            {grid.filterOptions.map((option) => <option key={option.value} value={option.value}>{option.label}</option>)}
          </select>
        </label>
        <div class="segmented" role="radiogroup" aria-label="View">
          {(['grid', 'list'] as const).map((kind) => (
            <button key={kind} type="button" role="radio" aria-checked={view.eventView === kind} data-anchor={`events-${kind}`}
              class={view.eventView === kind ? 'chosen' : ''} onClick={() => session.run('setView', { eventView: kind })}>
              {kind === 'grid' ? 'Grid' : 'List'}
            </button>
          ))}
        </div>
      </div>
      {view.eventView === 'list' ? <EventListView /> : (
        <>
          {grid.showing && (
            <p class="filter-bar" data-anchor="events-showing">
              {grid.showing}<span class="muted"> Clear the search to drag events around.</span>{' '}
              <button type="button" class="link" onClick={() => { setSearch(''); setObjectFilter(''); }}>Clear</button>
            </p>
          )}
          <EventGridView grid={grid} on={on} />
        </>
      )}
      {menu && <EventMenu menu={menu.menu} x={menu.x} y={menu.y} close={closeMenu} on={cellHandlers} />}
      {picker && <ConditionPicker forNewEvent={picker.forNewEvent} choose={chooseCondition} close={closePicker} />}
      {dialog && <ParameterDialog request={dialog} close={closeDialog} />}
    </div>
  );
}
