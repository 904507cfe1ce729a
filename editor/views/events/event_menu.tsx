// A popover menu of the Events tab: a row's or a condition's entries, or a
// cell's actions with what the column offers to add.
import type { EventMenu as Menu, EventMenuCommand, OfferedAction } from './event_types.js';
import type { Id } from '../bridge/project_types.js';
import { Popover } from '../shell/popover.js';

export interface MenuHandlers {
  entry: (command: EventMenuCommand) => void;
  changeAction: (actionId: Id) => void;
  earlier: (actionId: Id) => void;
  deleteAction: (actionId: Id) => void;
  addAction: (action: OfferedAction) => void;
}

export function EventMenu({ menu, x, y, close, on }: { menu: Menu; x: number; y: number; close: () => void; on: MenuHandlers }) {
  const act = (run: () => void) => () => {
    close();
    run();
  };
  return (
    <Popover x={x} y={y} onClose={close}>
      <div class="event-menu" aria-label={menu.title}>
        <p class="menu-title">{menu.title}</p>
        {menu.entries.map((entry) => (
          <button key={entry.command} type="button" role="menuitem" class={`menu-item${entry.red ? ' danger' : ''}`}
            disabled={entry.disabled} data-anchor={`menu-${entry.command}`} onClick={act(() => on.entry(entry.command))}>
            {entry.label}
          </button>
        ))}
        {menu.doesHeading && (
          <>
            <p class="menu-heading">{menu.doesHeading}</p>
            {menu.lines.map((line) => (
              <div key={line.actionId} class="action-line">
                <span>{line.sentence}</span>
                {line.canChange && <button type="button" title="Change" aria-label="Change" onClick={act(() => on.changeAction(line.actionId))}>✎</button>}
                <button type="button" title="Earlier" aria-label="Earlier" disabled={!line.canMoveEarlier}
                  onClick={act(() => on.earlier(line.actionId))}>↑</button>
                <button type="button" title="Delete" aria-label="Delete" class="danger" onClick={act(() => on.deleteAction(line.actionId))}>✕</button>
              </div>
            ))}
            <hr />
          </>
        )}
        {menu.addHeading && (menu.offered.length > 0 || menu.nothing) && <p class="menu-heading">{menu.addHeading}</p>}
        {menu.offered.length > 0 && (
          <div class="menu-scroll">
            {menu.offered.map((group, i) => (
              <div key={i}>
                {group.heading && <p class="menu-subheading">{group.heading}</p>}
                {group.actions.map((action) => (
                  <button key={action.id} type="button" role="menuitem" class="menu-item" title={action.help}
                    data-anchor={action.anchor} onClick={act(() => on.addAction(action))}>{action.name}</button>
                ))}
              </div>
            ))}
          </div>
        )}
        {menu.nothing && <p class="hint">{menu.nothing}</p>}
      </div>
    </Popover>
  );
}
