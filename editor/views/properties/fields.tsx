// The properties panel's form fields. Each shows the stored value it is
// given and sends what the user does to the editor module by the control's
// id. Continuous edits carry a merge key, so one visit to a field, one slider
// drag or one colour chooser session is one undo step; leaving seals it.
import type { ComponentChildren } from 'preact';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import type { KeyValue, PanelControl, PropertiesPanel } from './properties_types.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';

let visits = 0;
export const newMergeKey = (id: string) => `property:${id}:${++visits}`;

export function setProperty(session: Session, id: string, value: string, extra: { mergeKey?: string; index?: number } = {}) {
  return session.run('setProperty', { id, value, ...extra });
}

// Shows the stored value in a typed-into field, except while the user is
// typing there: their own text stays until they leave, but a change from
// elsewhere (an undo or redo) shows at once.
function useStoredText(field: { current: HTMLInputElement | HTMLTextAreaElement | null }, shown: string) {
  const session = useSession();
  const ownChange = useRef(-1);
  useLayoutEffect(() => {
    const input = field.current;
    if (!input) return;
    const typing = document.activeElement === input && ownChange.current === session.state.changeCount;
    if (!typing && input.value !== shown) input.value = shown;
  }, [shown, session.state.changeCount]);
  return {
    typed: () => { ownChange.current = session.state.changeCount; },
    left: () => { if (field.current) field.current.value = shown; },
  };
}

// A label above its control. A slider's is not a <label>: a label passes the
// pointer's presses on to its control, which would end a drag at every step.
export function Field({ control, children, wide, plain }: {
  control: PanelControl; children: ComponentChildren; wide?: boolean; plain?: boolean;
}) {
  const Box = plain ? 'div' : 'label';
  return (
    <Box class={wide ? 'field wide' : 'field'} title={control.hint} data-anchor={control.anchor}>
      {control.label && <span>{control.label}</span>}
      {children}
    </Box>
  );
}

export function NumberField({ control }: { control: PanelControl }) {
  const session = useSession();
  const input = useRef<HTMLInputElement>(null);
  const visit = useRef<string | null>(null);
  const shown = String(control.value);
  const stored = useStoredText(input, shown);
  return (
    <Field control={control}>
      <input ref={input} type="number" min={control.min} max={control.max} step={control.step ?? 1}
        defaultValue={shown} data-property={control.id}
        onFocus={() => { visit.current = newMergeKey(control.id); }}
        onInput={(event) => {
          visit.current ??= newMergeKey(control.id);
          const text = event.currentTarget.value;
          if (text === '') return;  // what the browser gives for text that is not a number
          setProperty(session, control.id, text, { mergeKey: visit.current });
          stored.typed();
        }}
        onKeyDown={(event) => { if (event.key === 'Enter') event.currentTarget.blur(); }}
        onBlur={() => {
          visit.current = null;
          session.run('sealEdit', {});
          stored.left();
        }} />
    </Field>
  );
}

export function TextField({ control, area }: { control: PanelControl; area?: boolean }) {
  const session = useSession();
  const input = useRef<HTMLInputElement & HTMLTextAreaElement>(null);
  const shown = String(control.value ?? '');
  const stored = useStoredText(input, shown);
  const change = (text: string) => {
    if (text !== shown) setProperty(session, control.id, text);
    stored.typed();
  };
  return (
    <Field control={control} wide={area}>
      {area
        ? <textarea ref={input} rows={4} placeholder={control.placeholder} defaultValue={shown} data-property={control.id}
            onChange={(event) => change(event.currentTarget.value)} onBlur={() => stored.left()} />
        : <input ref={input} type="text" placeholder={control.placeholder} defaultValue={shown} data-property={control.id}
            onChange={(event) => change(event.currentTarget.value)}
            onKeyDown={(event) => { if (event.key === 'Enter') event.currentTarget.blur(); }}
            onBlur={() => stored.left()} />}
    </Field>
  );
}

export function SliderField({ control }: { control: PanelControl }) {
  const session = useSession();
  const input = useRef<HTMLInputElement>(null);
  const visit = useRef<string | null>(null);
  const value = Number(control.value);
  // The slider is left alone while it is dragged; otherwise it shows the stored value.
  useLayoutEffect(() => {
    if (visit.current === null && input.current && input.current.value !== String(value)) input.current.value = String(value);
  }, [value]);
  const seal = () => {
    if (visit.current === null) return;
    visit.current = null;
    session.run('sealEdit', {});
    if (input.current) input.current.value = String(value);
  };
  return (
    <Field control={control} plain>
      <span class="slider">
        <input ref={input} type="range" aria-label={control.label} min={control.min ?? 0} max={control.max ?? 100}
          step={control.step ?? 1} defaultValue={String(value)} data-property={control.id}
          onInput={(event) => {
            visit.current ??= newMergeKey(control.id);
            setProperty(session, control.id, event.currentTarget.value, { mergeKey: visit.current });
          }}
          onPointerUp={seal} onKeyUp={seal} onBlur={seal} />
        <output>{value}</output>
      </span>
    </Field>
  );
}

export function ColourField({ control }: { control: PanelControl }) {
  const session = useSession();
  const visit = useRef<string | null>(null);
  return (
    <Field control={control}>
      <input type="color" value={String(control.value || '#000000')} data-property={control.id}
        onInput={(event) => {
          visit.current ??= newMergeKey(control.id);
          setProperty(session, control.id, event.currentTarget.value, { mergeKey: visit.current });
        }}
        onChange={(event) => {
          setProperty(session, control.id, event.currentTarget.value, { mergeKey: visit.current ?? newMergeKey(control.id) });
          visit.current = null;
          session.run('sealEdit', {});
        }} />
    </Field>
  );
}

export function ListField({ control }: { control: PanelControl }) {
  const session = useSession();
  return (
    <Field control={control}>
      <select value={String(control.value)} data-property={control.id}
        onChange={(event) => setProperty(session, control.id, event.currentTarget.value)}>
        {control.options!.map((option) => (
          <option key={option.value} value={option.value} title={option.tooltip}>{option.label}</option>
        ))}
      </select>
    </Field>
  );
}

export function CheckboxField({ control }: { control: PanelControl }) {
  const session = useSession();
  return (
    <label class="check" title={control.hint} data-anchor={control.anchor}>
      <input type="checkbox" checked={control.value === true} data-property={control.id}
        onChange={(event) => setProperty(session, control.id, String(event.currentTarget.checked))} />
      <span>{control.label}</span>
    </label>
  );
}

export function ChipsField({ control }: { control: PanelControl }) {
  const session = useSession();
  return (
    <div class="field">
      <span>{control.label}</span>
      <div class="chips" data-property={control.id}>
        {control.options!.map((option) => (
          <button key={option.value} type="button" class={option.value === control.value ? 'chip selected' : 'chip'}
            aria-pressed={option.value === control.value}
            onClick={() => setProperty(session, control.id, option.value)}>{option.label}</button>
        ))}
      </div>
    </div>
  );
}

// The compact key picker: a button with the key's name; a click listens for
// the next key pressed anywhere (Escape cancels), taken before anything else sees it.
export function KeyPicker({ label, value, texts, choose, property }: {
  label: string; value: KeyValue; texts: PropertiesPanel['texts']; choose: (code: string) => void; property: string;
}) {
  const session = useSession();
  const [listening, setListening] = useState(false);
  useEffect(() => {
    if (!listening) return;
    session.keyPickerListening = true;
    const take = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopPropagation();
      setListening(false);
      if (event.code !== 'Escape' && event.code !== '') choose(event.code);
    };
    window.addEventListener('keydown', take, true);
    return () => {
      window.removeEventListener('keydown', take, true);
      session.keyPickerListening = false;
    };
  }, [listening]);
  return (
    <div class="field key-field">
      <span>{label}</span>
      <button type="button" class={listening ? 'key-button listening' : 'key-button'} data-property={property}
        onClick={() => setListening(!listening)}>{listening ? texts.listening : value.name}</button>
      {listening && <p class="hint">{texts.listeningHint}</p>}
    </div>
  );
}
