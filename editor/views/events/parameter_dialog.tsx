// The parameter dialog: one editor per parameter, the current error, the live
// sentence and OK. The editor module reads every value and formula; the
// dialog only keeps what was typed and chosen until OK.
import { useCallback, useEffect, useState } from 'preact/hooks';

import type { DialogArgs, DialogIds, ParamEditor, ParameterDialog as Model } from './event_types.js';
import type { ParamValue } from '../bridge/project_types.js';
import { DialogFrame } from '../shell/dialog_frame.js';
import { ObjectIcon } from '../shell/object_icon.js';
import { useSession } from '../shell/use_session.js';
import { DirectionDial } from './direction_dial.js';
import { FormulaField } from './formula_field.js';
import { KeyPicker } from './key_picker.js';
import { useEscapeCloses } from './local_dialog.js';

export interface DialogRequest { args: DialogArgs; ids: DialogIds }

function ListEditor({ editor, choose }: { editor: ParamEditor; choose: (param: ParamValue) => void }) {
  if (editor.empty) return <div class="param"><span class="param-label">{editor.label}</span><p class="hint">{editor.empty}</p></div>;
  const chosen = editor.choices.findIndex((choice) => choice.chosen);
  return (
    <label class="param">
      <span class="param-label">{editor.label}</span>
      <select data-anchor={`param-${editor.name}`} value={chosen < 0 ? '' : String(chosen)}
        onChange={(event) => choose(editor.choices[Number(event.currentTarget.value)].param)}>
        {chosen < 0 && <option value="" disabled>…</option>}
        {editor.choices.map((choice, i) => <option key={i} value={String(i)}>{choice.label}</option>)}
      </select>
    </label>
  );
}

function Chips({ editor, choose }: { editor: ParamEditor; choose: (param: ParamValue) => void }) {
  return (
    <div class="param">
      <span class="param-label">{editor.label}</span>
      <div class="chips" role="group" aria-label={editor.label}>
        {editor.choices.map((choice) => (
          <button key={choice.label} type="button" class="chip" aria-pressed={choice.chosen}
            data-anchor={`param-${editor.name}-${choice.label}`} onClick={() => choose(choice.param)}>{choice.label}</button>
        ))}
      </div>
    </div>
  );
}

function ObjectButtons({ editor, choose }: { editor: ParamEditor; choose: (param: ParamValue) => void }) {
  return (
    <div class="param">
      <span class="param-label">{editor.label}</span>
      {editor.empty && <p class="hint">{editor.empty}</p>}
      <div class="object-choices" role="group" aria-label={editor.label}>
        {editor.choices.map((choice) => (
          <button key={choice.label} type="button" class="object-choice" aria-pressed={choice.chosen}
            data-anchor={`param-${editor.name}-${choice.label}`} onClick={() => choose(choice.param)}>
            {choice.icon && <ObjectIcon icon={choice.icon} size={32} />}
            <span>{choice.label}</span>
          </button>
        ))}
      </div>
    </div>
  );
}

function EdgeBoxes({ editor, choose }: { editor: ParamEditor; choose: (param: ParamValue) => void }) {
  return (
    <fieldset class="param edges">
      <legend class="param-label">{editor.label}</legend>
      {editor.choices.map((choice) => (
        <label key={choice.label} class="check">
          <input type="checkbox" checked={choice.chosen} onChange={() => choose(choice.param)} /> {choice.label}
        </label>
      ))}
    </fieldset>
  );
}

export function ParameterDialog({ request, close }: { request: DialogRequest; close: () => void }) {
  const session = useSession();
  const [model, setModel] = useState<Model>(() => session.ask('parameterDialog', request.args));
  useEscapeCloses(session, true, close);
  const ask = (params: Model['params'], texts: Model['texts']) =>
    setModel(session.ask('parameterDialog', { ...request.args, params, texts }));
  const choose = (name: string) => (param: ParamValue) => ask({ ...model.params, [name]: param }, model.texts);
  const type = (key: string) => (text: string) => ask(model.params, { ...model.texts, [key]: text });
  const confirm = useCallback(() => {
    if (!model.okEnabled) return;
    close();
    session.run('confirmParameterDialog', { ...request.args, ...request.ids, params: model.params, texts: model.texts });
  }, [model, request, session, close]);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const target = event.target as HTMLElement | null;
      if (event.key !== 'Enter' || target?.tagName === 'TEXTAREA' || target?.tagName === 'BUTTON') return;
      event.preventDefault();
      confirm();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [confirm]);

  const editorFor = (editor: ParamEditor) => {
    switch (editor.kind) {
      case 'expr':
        return <FormulaField field={editor.fields[0]} helper={model.formulaHelper} type={type(editor.fields[0].key)} />;
      case 'position':
        return (
          <div class="param position">
            {editor.fields.map((field) => (
              <FormulaField key={field.key} field={field} helper={model.formulaHelper} type={type(field.key)} />
            ))}
            <ListEditor editor={{ ...editor, label: 'Measured from', name: `${editor.name}-from` }} choose={choose(editor.name)} />
          </div>
        );
      case 'objectRef': return <ObjectButtons editor={editor} choose={choose(editor.name)} />;
      case 'comparison':
      case 'choice': return <Chips editor={editor} choose={choose(editor.name)} />;
      case 'key':
        return <KeyPicker label={editor.label} keyName={editor.keyName}
          choose={(code) => choose(editor.name)({ t: 'key', code } as ParamValue)} />;
      case 'direction': return <DirectionDial editor={editor} choose={choose(editor.name)} />;
      case 'playArea': return <EdgeBoxes editor={editor} choose={choose(editor.name)} />;
      default: return <ListEditor editor={editor} choose={choose(editor.name)} />;
    }
  };

  // A formula's error already shows under its field.
  const fieldErrors = model.editors.flatMap((editor) => editor.fields.map((field) => field.error));
  const footer = (
    <>
      <p class="live-sentence" data-anchor="param-sentence">{model.sentence}</p>
      <button type="button" onClick={close}>Cancel</button>
      <button type="button" class="primary" data-anchor="param-ok" disabled={!model.okEnabled}
        title={model.error ?? undefined} onClick={confirm}>{model.okLabel}</button>
    </>
  );
  return (
    <DialogFrame title={model.title} wide={true} onClose={close} footer={footer}>
      <div class="parameter-dialog" data-anchor="param-dialog">
        {model.help && <p class="help-line">{model.help}</p>}
        {model.editors.map((editor) => <div key={editor.name}>{editorFor(editor)}</div>)}
        {model.error && !fieldErrors.includes(model.error) && <p class="dialog-error" role="alert" data-anchor="param-error">{model.error}</p>}
      </div>
    </DialogFrame>
  );
}
