// The condition picker: the grid's columns to choose from, the chosen
// column's conditions under their headings, or every match of a search.
import { useMemo, useState } from 'preact/hooks';

import type { PickerItem } from './event_types.js';
import { DialogFrame } from '../shell/dialog_frame.js';
import { ObjectIcon } from '../shell/object_icon.js';
import { useSession } from '../shell/use_session.js';
import { useEscapeCloses } from './local_dialog.js';

export function ConditionPicker({ forNewEvent, choose, close }: {
  forNewEvent: boolean; choose: (item: PickerItem) => void; close: () => void;
}) {
  const session = useSession();
  const [search, setSearch] = useState('');
  const [column, setColumn] = useState<string | null>(null);
  const [pointed, setPointed] = useState<PickerItem | null>(null);
  useEscapeCloses(session, true, close);
  const picker = useMemo(() => session.ask('eventPicker', { forNewEvent, search, column }),
    [session.state, forNewEvent, search, column]);
  const item = (entry: PickerItem, withColumn: boolean) => {
    const icon = picker.columns.find((c) => c.column.key === entry.columnKey)?.column.icon;
    return (
      <button key={`${entry.columnKey} ${entry.id}`} type="button" class={`picker-item${entry.triggered ? ' triggered' : ''}`}
        title={entry.help} data-anchor={entry.anchor}
        onMouseEnter={() => setPointed(entry)} onFocus={() => setPointed(entry)}
        onMouseLeave={() => setPointed(null)} onBlur={() => setPointed(null)}
        onClick={() => choose(entry)}>
        {withColumn && icon && <ObjectIcon icon={icon} size={22} />}
        {withColumn && <b>{entry.columnLabel}:</b>}
        <span>{entry.name}</span>
      </button>
    );
  };
  return (
    <DialogFrame title={picker.title} wide={true} onClose={close}>
      <div class="condition-picker" data-anchor="condition-picker">
        <input type="search" class="picker-search" placeholder={picker.searchPlaceholder} aria-label={picker.searchPlaceholder}
          value={search} data-anchor="picker-search" onInput={(event) => setSearch(event.currentTarget.value)} />
        {picker.searching ? (
          <div class="picker-hits">
            {picker.hits.map((hit) => item(hit, true))}
            {picker.nothingFound && <p class="hint">{picker.nothingFound}</p>}
          </div>
        ) : (
          <>
            <p class="hint">{picker.hint}</p>
            <div class="picker-columns">
              {/* A column that cannot be chosen stays focusable and pointable, so its tooltip says why. */}
              {picker.columns.map(({ column: c, anchor, enabled, disabledReason }) => (
                <button key={c.key} type="button" class="picker-column" data-anchor={anchor} aria-disabled={!enabled}
                  title={enabled ? undefined : disabledReason}
                  aria-pressed={picker.chosenColumn === c.key} onClick={() => { if (enabled) setColumn(c.key); }}>
                  <ObjectIcon icon={c.icon} size={26} />
                  <span>{c.label}</span>
                </button>
              ))}
            </div>
            {picker.groups.map((group, i) => (
              <div key={i} class="picker-group">
                {group.heading && <h2>{group.heading}</h2>}
                <div class="picker-items">{group.items.map((entry) => item(entry, false))}</div>
              </div>
            ))}
          </>
        )}
        <p class="picker-help" aria-live="polite">
          {pointed ? <><b>{pointed.name}</b>{pointed.helpLine}</> : picker.defaultHelp}
        </p>
      </div>
    </DialogFrame>
  );
}
