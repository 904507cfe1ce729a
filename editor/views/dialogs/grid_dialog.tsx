// "Make a grid": columns, rows and the gap between copies of one object, with
// what that makes; the editor module reads the typed numbers.
import { useState } from 'preact/hooks';

import type { GridDialog } from '../bridge/editor_client.js';
import { useSession } from '../shell/use_session.js';

type Numbers = { columns: number; rows: number; gap: number };

function numbersOf(dialog: GridDialog): Numbers {
  const value = (name: keyof Numbers) => dialog.fields.find((field) => field.name === name)!.value;
  return { columns: value('columns'), rows: value('rows'), gap: value('gap') };
}

export function useGridDialog(instanceId: string, close: () => void) {
  const session = useSession();
  const [numbers, setNumbers] = useState<Numbers>(() => numbersOf(session.ask('gridDialog', { instanceId })));
  const dialog = session.ask('gridDialog', { instanceId, ...numbers });
  const body = (
    <div class="grid-dialog">
      <p class="hint">{dialog.hint}</p>
      <div class="grid-fields">
        {dialog.fields.map((field) => (
          <label class="field" key={field.name}>
            <span>{field.label}</span>
            <input type="number" min={field.least} max={field.most} step={1} defaultValue={String(field.value)}
              data-anchor={`grid-${field.name}`}
              onInput={(event) => setNumbers(numbersOf(session.ask('gridDialog',
                { instanceId, ...numbers, [field.name]: event.currentTarget.value })))}
              onBlur={(event) => { event.currentTarget.value = String(numbers[field.name]); }} />
          </label>
        ))}
      </div>
      <p class="summary" data-anchor="grid-summary">{dialog.summary}</p>
    </div>
  );
  const footer = (
    <>
      <button type="button" data-anchor="grid-cancel" onClick={close}>{dialog.cancel}</button>
      <button type="button" class="primary" data-anchor="grid-ok"
        onClick={() => session.run('makeGridFromDialog', { instanceId, ...numbers })}>{dialog.ok}</button>
    </>
  );
  return { body, footer };
}
