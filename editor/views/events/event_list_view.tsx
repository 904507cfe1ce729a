// The list view: the level's rules as readable sentences.
import type { EventListRow } from './event_types.js';
import { useSession } from '../shell/use_session.js';

function ListRows({ rows }: { rows: EventListRow[] }) {
  return (
    <>
      {rows.map((row, i) => {
        if (row.kind === 'event') {
          return (
            <div key={i} class="list-event">
              <span class="list-number">{row.number}</span>
              <div>
                <p><span class="tag when">When</span> <i>{row.when}</i></p>
                <div><span class="tag do">Do</span>
                  <ul>{row.actions.map((action, j) => <li key={j}>{action}</li>)}</ul>
                </div>
              </div>
            </div>
          );
        }
        if (row.kind === 'group') {
          return (
            <div key={i} class="list-group">
              <p class="list-group-title">{row.title}</p>
              <ListRows rows={row.rows} />
            </div>
          );
        }
        return <p key={i} class="list-comment">{row.text}</p>;
      })}
    </>
  );
}

export function EventListView() {
  const session = useSession();
  const list = session.ask('eventList', {});
  return (
    // It scrolls, so it takes the focus for the keyboard to scroll it.
    <div class="event-list" data-anchor="event-list" tabIndex={0} role="region" aria-label="Events as sentences">
      {list.rows.length === 0 ? <p class="hint">{list.empty}</p> : <ListRows rows={list.rows} />}
    </div>
  );
}
