// The properties panel on the right of the Level tab: the settings of what is
// selected there, as the editor module lists them. Each control is drawn by
// its kind; what a change means is the module's business.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';

import type {
  BackgroundRowValue, BannerValue, GroupsValue, KeyValue, PanelControl, PathButtonValue, PropertiesPanel as Panel,
  TouchButtonsValue,
} from './properties_types.js';
import { saveToMine } from '../library/library_browser.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';
import { inTurnWhenIdle } from '../shell/when_idle.js';
import {
  CheckboxField, ChipsField, ColourField, KeyPicker, ListField, NumberField, SliderField, TextField, setProperty,
} from './fields.js';
import { chooseOwnPicture } from './own_picture.js';

// Background scenes' thumbnails, drawn once per scene when the page is idle
// (the panel is on screen from the editor's first frame), one at a time.
const thumbnails = new Map<string, Promise<string>>();
const drawnThumbnails = new Map<string, string>();
function thumbnail(session: Session, scene: string): Promise<string> {
  let made = thumbnails.get(scene);
  if (!made) {
    made = inTurnWhenIdle(() => {
      const drawn = session.ask('cardPicture', { key: `background:${scene}` }) ?? '';
      drawnThumbnails.set(scene, drawn);
      return drawn;
    });
    thumbnails.set(scene, made);
  }
  return made;
}

function SceneThumbnail({ scene }: { scene: string }) {
  const session = useSession();
  const [picture, setPicture] = useState(drawnThumbnails.get(scene) ?? '');
  useEffect(() => {
    if (drawnThumbnails.has(scene)) return setPicture(drawnThumbnails.get(scene)!);
    let live = true;
    void thumbnail(session, scene).then((made) => { if (live) setPicture(made); });
    return () => { live = false; };
  }, [scene]);
  return picture ? <img src={picture} alt="" /> : <span class="swatch" />;
}

function BackgroundRow({ control, texts }: { control: PanelControl; texts: Panel['texts'] }) {
  const session = useSession();
  const value = control.value as BackgroundRowValue;
  const file = useRef<HTMLInputElement>(null);
  const [none, ...scenes] = control.options!;
  return (
    <div class="field wide">
      <span>{control.label}</span>
      <div class="scene-row" data-property={control.id}>
        <button type="button" class={value.picture ? 'scene' : 'scene selected'} title={none.label} aria-label={none.label}
          aria-pressed={!value.picture} data-anchor="background-none"
          onClick={() => setProperty(session, control.id, '')}>
          <span class="swatch" style={{ background: value.color }} />
        </button>
        {scenes.map((scene) => (
          <button key={scene.value} type="button" class={value.scene === scene.value ? 'scene selected' : 'scene'}
            title={scene.tooltip} aria-label={scene.label} aria-pressed={value.scene === scene.value}
            data-anchor={`background-${scene.value}`}
            onClick={() => setProperty(session, control.id, scene.value)}>
            <SceneThumbnail scene={scene.value} />
          </button>
        ))}
      </div>
      <div class="row-buttons">
        <button type="button" class="choice" data-anchor="background-more"
          onClick={() => session.run('openDialog', { kind: 'library', fields: { tab: 'background' } })}>{texts.more}</button>
        <button type="button" class="choice" data-anchor="background-own" onClick={() => file.current?.click()}>
          {texts.ownPicture}
        </button>
        <input ref={file} type="file" accept="image/png,image/jpeg,image/gif,image/webp" hidden data-anchor="background-file"
          onChange={(event) => {
            const chosen = event.currentTarget.files?.[0];
            event.currentTarget.value = '';
            if (chosen) void chooseOwnPicture(session, chosen);
          }} />
      </div>
    </div>
  );
}

function GroupsField({ control }: { control: PanelControl }) {
  const session = useSession();
  const value = control.value as GroupsValue;
  const [naming, setNaming] = useState(false);
  const abandoned = useRef(false);
  return (
    <div class="field wide" title={control.hint} data-anchor={control.anchor}>
      <span>{control.label}</span>
      <div class="chips">
        {value.chips.map((chip) => (
          <span key={chip.id} class="chip">
            {chip.label}
            <button type="button" class="chip-remove" aria-label={chip.remove} title={chip.remove}
              onClick={() => setProperty(session, 'groups.leave', chip.id)}>×</button>
          </span>
        ))}
      </div>
      {naming
        ? <input type="text" class="new-group" placeholder={value.placeholder} aria-label={value.newLabel}
            ref={(input) => input?.focus()}
            onKeyDown={(event) => {
              if (event.key === 'Enter') event.currentTarget.blur();
              if (event.key === 'Escape') {
                abandoned.current = true;
                event.currentTarget.blur();
              }
            }}
            onBlur={(event) => {
              const name = event.currentTarget.value.trim();
              setNaming(false);
              if (!abandoned.current && name !== '') setProperty(session, 'groups.new', name);
              abandoned.current = false;
            }} />
        : <select value="" data-property={control.id} aria-label={control.label}
            onChange={(event) => {
              const chosen = event.currentTarget.value;
              event.currentTarget.value = '';
              if (chosen === 'new') {
                abandoned.current = false;
                setNaming(true);
              } else if (chosen !== '') {
                setProperty(session, control.id, chosen);
              }
            }}>
            {control.options!.map((option) => <option key={option.value} value={option.value}>{option.label}</option>)}
          </select>}
      {control.hint && <p class="hint">{control.hint}</p>}
    </div>
  );
}

function TouchButtons({ control, texts }: { control: PanelControl; texts: Panel['texts'] }) {
  const session = useSession();
  const value = control.value as TouchButtonsValue;
  return (
    <div class="touch-buttons">
      {value.buttons.map((button, index) => (
        <div key={index} class="touch-button">
          <KeyPicker label={button.label} value={button} texts={texts} property={`touch.buttonKey.${index}`}
            choose={(code) => setProperty(session, 'touch.buttonKey', code, { index })} />
          <button type="button" class="icon" aria-label={button.remove} title={button.remove}
            onClick={() => setProperty(session, 'touch.removeButton', '', { index })}>{texts.remove}</button>
        </div>
      ))}
      {value.add && (
        <button type="button" class="choice" onClick={() => setProperty(session, 'touch.addButton', '')}>{value.add}</button>
      )}
    </div>
  );
}

function PanelButton({ control, panel }: { control: PanelControl; panel: Panel }) {
  const session = useSession();
  const path = control.command === 'drawPath' ? control.value as PathButtonValue : null;
  const red = control.command === 'deleteObjects';
  const press = () => {
    const typeId = panel.typeId ?? '';
    const instanceId = panel.instanceId ?? '';
    switch (control.command) {
      case 'openGrid': return session.run('openDialog', { kind: 'grid', fields: { instanceId } });
      case 'editPictures': return session.run('editPictures', { typeId });
      case 'saveToMine': return void saveToMine(session, typeId).then((message) => session.run('showToast', { message }));
      case 'deleteObjects': return session.run('deleteObjects', {});
      case 'selectEveryCopy': return session.run('selectEveryCopy', { typeId });
      case 'drawPath': return session.run('startPathDrawing', { instanceId });
      default: return setProperty(session, control.id, '');
    }
  };
  return (
    <button type="button" class={red ? 'choice danger' : 'choice'} data-anchor={control.anchor} data-property={control.id}
      title={path?.tooltip ?? control.hint} disabled={path?.disabled ?? false} onClick={press}>
      {path?.label ?? (control.command === 'selectEveryCopy' ? String(control.value) : control.label)}
    </button>
  );
}

function Control({ control, panel }: { control: PanelControl; panel: Panel }) {
  const session = useSession();
  switch (control.kind) {
    case 'text': return <TextField control={control} />;
    case 'textArea': return <TextField control={control} area />;
    case 'number': return <NumberField control={control} />;
    case 'slider': return <SliderField control={control} />;
    case 'colour': return <ColourField control={control} />;
    case 'list': return <ListField control={control} />;
    case 'checkbox': return <CheckboxField control={control} />;
    case 'chips': return <ChipsField control={control} />;
    case 'key':
      return <KeyPicker label={control.label ?? ''} value={control.value as KeyValue} texts={panel.texts}
        property={control.id} choose={(code) => setProperty(session, control.id, code)} />;
    case 'backgroundRow': return <BackgroundRow control={control} texts={panel.texts} />;
    case 'groups': return <GroupsField control={control} />;
    case 'touchButtons': return <TouchButtons control={control} texts={panel.texts} />;
    case 'banner': {
      const banner = control.value as BannerValue;
      return <p class="movement-banner"><b>{banner.bold}</b> {banner.text}</p>;
    }
    case 'hint': return <p class="hint">{control.hint}</p>;
    case 'button': return <PanelButton control={control} panel={panel} />;
  }
}

// Buttons in a row share a line.
function Controls({ controls, panel }: { controls: PanelControl[]; panel: Panel }) {
  const groups: PanelControl[][] = [];
  for (const control of controls) {
    const last = groups[groups.length - 1];
    if (control.kind === 'button' && last?.[0].kind === 'button') last.push(control);
    else groups.push([control]);
  }
  return (
    <>
      {groups.map((group) => group.length > 1
        ? <div key={group[0].id} class="row-buttons">{group.map((c) => <Control key={c.id} control={c} panel={panel} />)}</div>
        : <Control key={group[0].id} control={group[0]} panel={panel} />)}
    </>
  );
}

export function PropertiesPanel() {
  const session = useSession();
  const state = session.state;
  const panel = useMemo(() => session.ask('propertiesPanel', {}), [state]);
  // A different selection shows its own fields afresh.
  const key = `${panel.panel}:${panel.instanceId ?? state.view.selectedFrameId ?? ''}`;
  return (
    <aside class="properties" key={key} aria-label="Properties" data-anchor="properties-panel">
      {panel.sections.map((section, index) => {
        const body = <Controls controls={section.controls} panel={panel} />;
        if (section.fold) {
          return (
            <details key={index} class="properties-section fold">
              <summary>{section.heading}</summary>
              {body}
            </details>
          );
        }
        return (
          <section key={index} class="properties-section" data-anchor={section.anchor}>
            {section.heading && <h3>{section.heading}</h3>}
            {body}
          </section>
        );
      })}
    </aside>
  );
}
