// A formula field: the text as typed, marked while it does not read, its
// error below, and in Advanced and Expert the ƒx panel that inserts
// operators, object values, game values and functions at the caret.
import { useRef, useState } from 'preact/hooks';

import type { FormulaButton, FormulaPanel } from './event_types.js';
import { useSession } from '../shell/use_session.js';

export interface FieldModel { key: string; label: string; text: string; error: string | null; errorAt: number }

export function FormulaField({ field, helper, type }: { field: FieldModel; helper: boolean; type: (text: string) => void }) {
  const session = useSession();
  const input = useRef<HTMLInputElement>(null);
  const [panel, setPanel] = useState<FormulaPanel | null>(null);
  const [openObject, setOpenObject] = useState<string | null>(null);
  const insert = (button: FormulaButton) => {
    const box = input.current!;
    const after = session.ask('insertIntoFormula', {
      text: box.value, start: box.selectionStart ?? box.value.length, end: box.selectionEnd ?? box.value.length,
      inserted: button.insert,
    });
    type(after.text);
    requestAnimationFrame(() => {
      box.focus();
      box.setSelectionRange(after.caret, after.caret);
    });
  };
  const buttons = (list: FormulaButton[]) => list.map((button) => (
    <button key={button.label} type="button" class="chip" title={button.tooltip || undefined}
      onMouseDown={(event) => event.preventDefault()} onClick={() => insert(button)}>{button.label}</button>
  ));
  return (
    <div class="param formula-field">
      <label>
        <span class="param-label">{field.label}</span>
        <span class="formula-line">
          <input ref={input} type="text" spellcheck={false} value={field.text} aria-invalid={field.error !== null}
            data-anchor={`param-${field.key}`} onInput={(event) => type(event.currentTarget.value)} />
          {helper && (
            <button type="button" class="fx" title="Help me write a formula" aria-expanded={panel !== null}
              data-anchor={`fx-${field.key}`} onClick={() => setPanel(panel ? null : session.ask('formulaPanel', {}))}>ƒx</button>
          )}
        </span>
      </label>
      {field.error && <p class="field-error" role="alert">{field.error}</p>}
      {panel && (
        <div class="formula-panel">
          <div class="chips">{buttons(panel.operators)}</div>
          <h3>Objects</h3>
          {panel.objects.length === 0 && <p class="hint">{panel.noObjects}</p>}
          {panel.objects.map((object) => (
            <div key={object.name} class="formula-object">
              <button type="button" class="link" onClick={() => setOpenObject(openObject === object.name ? null : object.name)}>
                {openObject === object.name ? '▾' : '▸'} {object.name}
              </button>
              {openObject === object.name && <div class="chips">{buttons(object.buttons)}</div>}
            </div>
          ))}
          <h3>Game values</h3>
          <div class="chips">{buttons(panel.values)}</div>
          <h3>Functions</h3>
          <div class="chips">{buttons(panel.functions)}</div>
        </div>
      )}
    </div>
  );
}
