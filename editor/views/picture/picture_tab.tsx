// The picture editor's tab: the tool column, the toolbar and canvas with the
// animation panel under it, and the side column. Everything shown comes from
// the editor module's description of the tab; the view forwards clicks,
// keys and decoded files.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import type { PictureButton, PictureEditorOpen, PictureEditorView, PicturePanel, PictureSetArgs } from './picture_types.js';
import { typingIn } from '../shell/keyboard.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';
import { PictureCanvas } from './picture_canvas.js';

export function PictureTab() {
  const session = useSession();
  const [view, setView] = useState<PictureEditorView>(() => session.ask('pictureEditor', {}));
  const canvas = useRef<PictureCanvas | null>(null);
  const holder = useRef<HTMLDivElement>(null);
  const element = useRef<HTMLCanvasElement>(null);

  // A change anywhere (undo, another object opened, a toast) shows here too.
  useEffect(() => {
    setView(session.ask('pictureEditor', {}));
    canvas.current?.requestDraw();
  }, [session.state]);

  const show = (next: PictureEditorView) => {
    setView(next);
    canvas.current?.requestDraw();
    if (next.changed) session.refresh();
  };
  const set = (args: PictureSetArgs) => show(session.ask('pictureSet', args));
  const act = (action: string, extra: Record<string, number | boolean | string> = {}) =>
    show(session.ask('pictureDo', { action, ...extra }));

  useLayoutEffect(() => {
    if (!element.current || !holder.current) return;
    const box = holder.current;
    const picture = new PictureCanvas(session, element.current, () => session.refresh());
    canvas.current = picture;
    picture.resize(box.clientWidth, box.clientHeight);
    const observer = new ResizeObserver(() => picture.resize(box.clientWidth, box.clientHeight));
    observer.observe(box);
    return () => {
      observer.disconnect();
      picture.dispose();
      canvas.current = null;
    };
  }, [session, view.empty === null]);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (typingIn(document.activeElement) || session.state.view.dialog || session.popoverOpen) return;
      const handled = session.ask('pictureKey', { key: event.key, command: event.metaKey || event.ctrlKey, alt: event.altKey });
      if (!handled) return;
      event.preventDefault();
      event.stopPropagation();
      show(session.ask('pictureEditor', {}));
      session.refresh();
    };
    window.addEventListener('keydown', onKey, true);
    return () => window.removeEventListener('keydown', onKey, true);
  }, [session]);

  if (view.empty) {
    return (
      <div class="picture-tab picture-empty">
        <p>{view.empty.text}</p>
        <button type="button" onClick={() => session.run('setView', { tab: 'frame' })}>{view.empty.back}</button>
      </div>
    );
  }

  return (
    <div class="picture-tab">
      <div class="picture-tools" role="toolbar" aria-label={view.toolsLabel}>
        {view.tools.map((tool) => (
          <button type="button" key={tool.name} class={tool.pressed ? 'pressed' : ''} aria-pressed={tool.pressed}
            title={tool.tip} data-anchor={`picture-tool-${tool.name}`} onClick={() => set({ tool: tool.name })}>
            {tool.icon}
          </button>
        ))}
        <label class="picture-brush" title={view.brushTip}>
          {view.brushLabel}
          <select value={String(view.brushSize)} data-anchor="picture-brush"
            onChange={(event) => set({ brushSize: Number((event.target as HTMLSelectElement).value) })}>
            {[1, 2, 3, 4].map((size) => <option key={size} value={String(size)}>{size}</option>)}
          </select>
        </label>
      </div>
      <div class="picture-main">
        <div class="picture-toolbar">
          <NameField key={`${view.typeId}:${view.name}`} session={session} view={view} />
          {view.size && <span class="picture-size" data-anchor="picture-size">{view.size}</span>}
          {view.toolbar.map((button) => <ActButton key={button.id} button={button} act={act} />)}
          <span class="picture-zoom">
            <button type="button" aria-label={view.zoomOutLabel} title={view.zoomOutLabel} data-anchor="picture-zoom-out"
              onClick={() => act('zoomOut')}>{view.zoomOut}</button>
            <span data-anchor="picture-zoom">{view.zoom}</span>
            <button type="button" aria-label={view.zoomInLabel} title={view.zoomInLabel} data-anchor="picture-zoom-in"
              onClick={() => act('zoomIn')}>{view.zoomIn}</button>
          </span>
        </div>
        <div class="picture-canvas-holder" ref={holder}>
          <canvas ref={element} data-anchor="picture-canvas" style={{ cursor: view.cursor }} />
          {view.panel?.emptyDirection && <EmptyDirection texts={view.panel.emptyDirection} act={act} />}
        </div>
        {view.panel && <AnimationPanel session={session} panel={view.panel} set={set} act={act} />}
      </div>
      <SideColumn session={session} view={view} set={set} act={act} show={show} />
    </div>
  );
}

// The object's name, renamed where it is drawn: Enter or leaving the field
// renames it (one undo step), Escape gives the name back.
function NameField({ session, view }: { session: Session; view: PictureEditorOpen }) {
  const rename = (field: HTMLInputElement) => {
    const name = field.value.trim();
    if (name === '' || name === view.name) {
      field.value = view.name;
      return;
    }
    try {
      session.run('renameType', { typeId: view.typeId, name });
    } catch (error) {
      field.value = view.name;
      session.run('showToast', { message: error instanceof Error ? error.message : String(error) });
    }
  };
  return (
    <input type="text" class="picture-name" defaultValue={view.name} aria-label={view.nameLabel} title={view.nameLabel}
      data-anchor="picture-name" data-own-escape=""
      onBlur={(event) => rename(event.currentTarget)}
      onKeyDown={(event) => {
        if (event.key === 'Enter') event.currentTarget.blur();
        if (event.key === 'Escape') {
          event.currentTarget.value = view.name;
          event.currentTarget.blur();
        }
      }} />
  );
}

type Act = (action: string, extra?: Record<string, number | boolean | string>) => void;
type Set = (args: PictureSetArgs) => void;

function ActButton({ button, act }: { button: PictureButton; act: Act }) {
  return (
    <button type="button" title={button.tip} disabled={!button.enabled} data-anchor={`picture-${button.id}`}
      onClick={() => act(button.id)}>{button.label}</button>
  );
}

function EmptyDirection({ texts, act }: { texts: NonNullable<PicturePanel['emptyDirection']>; act: Act }) {
  return (
    <div class="picture-empty-direction" data-anchor="picture-empty-direction">
      <p><b>{texts.animation}</b>{texts.middle}<b>{texts.word}</b>{texts.end}</p>
      <div>
        <button type="button" data-anchor="picture-draw-new" onClick={() => act('drawNew')}>{texts.draw}</button>
        {texts.mirror && <button type="button" data-anchor="picture-mirror" onClick={() => act('mirror')}>{texts.mirror}</button>}
        <button type="button" data-anchor="picture-copy-start" onClick={() => act('copyStart')}>{texts.copy}</button>
      </div>
    </div>
  );
}

function AnimationPanel({ session, panel, set, act }: { session: Session; panel: PicturePanel; set: Set; act: Act }) {
  const [name, setName] = useState(panel.newName);
  useEffect(() => setName(panel.newName), [panel.newName]);
  return (
    <div class="picture-panel">
      <div class="picture-animation">
        <label>{panel.animationLabel}{' '}
          <select value={panel.animation} data-anchor="picture-animation"
            onChange={(event) => set({ animation: (event.target as HTMLSelectElement).value })}>
            {panel.animations.map((entry) => <option key={entry.name} value={entry.name}>{entry.label}</option>)}
          </select>
        </label>
        <input type="text" placeholder={panel.newPlaceholder} value={name} data-anchor="picture-new-animation"
          onInput={(event) => setName((event.target as HTMLInputElement).value)} />
        <button type="button" disabled={name.trim() === ''} data-anchor="picture-add-animation"
          onClick={() => { session.ask('pictureSet', { newAnimationName: name }); act('addAnimation'); }}>{panel.add}</button>
      </div>
      <div class="picture-facing">
        <span>{panel.facingLabel}</span>
        <div class="picture-compass" data-anchor="picture-compass">
          {panel.compass.map((cell) => cell.direction < 0
            ? <span key="centre" class="compass-centre" title={cell.tip}>{cell.arrow}</span>
            : (
              <button type="button" key={cell.direction} title={cell.tip} data-anchor={`picture-facing-${cell.direction}`}
                class={`${cell.chosen ? 'chosen' : ''} ${cell.has ? 'has' : ''}`} aria-pressed={cell.chosen}
                onClick={() => set({ direction: cell.direction })}>{cell.arrow}</button>
            ))}
        </div>
      </div>
      <div class="picture-strip-area">
        <div class="picture-strip" data-anchor="picture-strip">
          {panel.strip.map((entry, index) => (
            <button type="button" key={`${index}-${entry.imageId}`} title={entry.tip} class={entry.current ? 'current' : ''}
              data-anchor={`picture-thumb-${entry.n}`} onClick={() => set({ pictureIndex: index })}>
              <img src={session.client.pictureData(entry.imageId)} alt="" />
              <span>{entry.n}</span>
            </button>
          ))}
        </div>
        <div class="picture-strip-buttons">
          {panel.stripButtons.map((button) => <ActButton key={button.id} button={button} act={act} />)}
        </div>
        {panel.makers && (
          <div class="picture-makers" data-anchor="picture-makers">
            <span>{panel.makers.label}</span>
            {panel.makers.buttons.map((button) => <ActButton key={button.id} button={button} act={act} />)}
          </div>
        )}
      </div>
      <div class="picture-preview-area">
        <Preview session={session} ids={panel.preview.imageIds} stepMs={panel.preview.stepMs} />
        <label><input type="checkbox" checked={panel.onion.on} data-anchor="picture-onion"
          onChange={(event) => set({ onionSkin: (event.target as HTMLInputElement).checked })} /> {panel.onion.label}</label>
        {panel.settings && (
          <div class="picture-settings">
            <label>{panel.settings.speedLabel}
              <input type="range" min="1" max="30" value={panel.settings.fps} data-anchor="picture-speed"
                onInput={(event) => act('speed', { fps: Number((event.target as HTMLInputElement).value) })}
                onChange={() => session.ask('sealEdit', {})} />
            </label>
            <label><input type="checkbox" checked={panel.settings.loop.on} data-anchor="picture-loop"
              onChange={(event) => act('loop', { on: (event.target as HTMLInputElement).checked })} /> {panel.settings.loop.label}</label>
            {panel.settings.followSpeed && (
              <label title={panel.settings.followSpeed.tip}>
                <input type="checkbox" checked={panel.settings.followSpeed.on} data-anchor="picture-follow-speed"
                  onChange={(event) => act('followSpeed', { on: (event.target as HTMLInputElement).checked })} />
                {' '}{panel.settings.followSpeed.label}
              </label>
            )}
          </div>
        )}
      </div>
    </div>
  );
}

// Cycles through the direction's pictures at the animation's speed.
function Preview({ session, ids, stepMs }: { session: Session; ids: string[]; stepMs: number | null }) {
  const [step, setStep] = useState(0);
  const key = ids.join(',');
  useEffect(() => {
    setStep(0);
    if (stepMs === null || ids.length < 2) return;
    const timer = window.setInterval(() => setStep((n) => n + 1), stepMs);
    return () => window.clearInterval(timer);
  }, [key, stepMs]);
  const id = ids.length > 0 ? ids[step % ids.length] : null;
  return (
    <div class="picture-preview" data-anchor="picture-preview" data-step={String(step % Math.max(ids.length, 1))}>
      {id && <img src={session.client.pictureData(id)} alt="" />}
    </div>
  );
}

function SideColumn({ session, view, set, act, show }: {
  session: Session; view: PictureEditorOpen; set: Set; act: Act; show: (next: PictureEditorView) => void;
}) {
  const file = useRef<HTMLInputElement>(null);
  const sheet = useRef(false);
  const [size, setSize] = useState({ width: view.resize.width, height: view.resize.height });
  useEffect(() => setSize({ width: view.resize.width, height: view.resize.height }), [view.resize.width, view.resize.height]);
  const { colours } = view;
  const pickColour = (event: MouseEvent, colour: string | null) => {
    event.preventDefault();
    set(event.button === 2 ? { right: colour } : { left: colour });
  };
  const chooseFile = (asSheet: boolean) => {
    sheet.current = asSheet;
    file.current!.value = '';
    file.current!.click();
  };
  const importFile = async (chosen: File) => {
    let size: { width: number; height: number } | undefined;
    try {
      const bitmap = await createImageBitmap(chosen);
      size = { width: bitmap.width, height: bitmap.height };
      const surface = document.createElement('canvas');
      surface.width = bitmap.width;
      surface.height = bitmap.height;
      const g = surface.getContext('2d')!;
      g.drawImage(bitmap, 0, 0);
      const pixels = g.getImageData(0, 0, bitmap.width, bitmap.height);
      session.client.putImportPixels(pixels.data);
      show(session.ask('pictureImport', { width: bitmap.width, height: bitmap.height, fileName: chosen.name, sheet: sheet.current }));
    } catch {
      // A picture too big for a canvas still has a size, which says why it failed.
      show(session.ask('pictureImport', { failed: true, ...size }));
    }
  };
  return (
    <aside class="picture-side">
      <section>
        <h3>{colours.title}</h3>
        <div class="picture-colours">
          <label class="swatch large" title={colours.leftTip} style={{ background: colours.left ?? undefined }} data-anchor="picture-left-colour">
            <input type="color" value={colours.leftHex} onInput={(event) => set({ left: (event.target as HTMLInputElement).value })} />
          </label>
          <label class="swatch large" title={colours.rightTip} style={{ background: colours.right ?? undefined }} data-anchor="picture-right-colour">
            <input type="color" value={colours.rightHex} onInput={(event) => set({ right: (event.target as HTMLInputElement).value })} />
          </label>
          <button type="button" title={colours.swapTip} data-anchor="picture-swap" onClick={() => act('swap')}>{colours.swap}</button>
        </div>
        <div class="picture-palette">
          <button type="button" class="swatch see-through" title={colours.seeThroughTip} data-anchor="picture-see-through"
            onMouseDown={(event) => pickColour(event, null)} onContextMenu={(event) => event.preventDefault()} />
          {colours.palette.map((colour) => (
            <button type="button" key={colour} class="swatch" title={colour} style={{ background: colour }}
              data-anchor={`picture-colour-${colour.slice(1)}`}
              onMouseDown={(event) => pickColour(event, colour)} onContextMenu={(event) => event.preventDefault()} />
          ))}
        </div>
        <p class="hint">{colours.hint}</p>
      </section>
      {view.points && (
        <section>
          <h3>{view.points.title}</h3>
          <p><span class="dot hotspot" /> {view.points.hotspot}</p>
          <p><span class="dot action" /> {view.points.action}</p>
          <button type="button" onClick={() => act('centre')}>{view.points.centre}</button>
          <button type="button" onClick={() => act('feet')}>{view.points.feet}</button>
          <label><input type="checkbox" checked={view.points.changeEvery.on}
            onChange={(event) => set({ changeEvery: (event.target as HTMLInputElement).checked })} /> {view.points.changeEvery.label}</label>
        </section>
      )}
      <section>
        <h3>{view.resize.title}</h3>
        <div class="picture-size-fields">
          <label>{view.resize.widthLabel} <input type="number" min="1" max="1024" value={size.width} data-anchor="picture-width"
            onInput={(event) => setSize({ ...size, width: Number((event.target as HTMLInputElement).value) })} /></label>
          <label>{view.resize.heightLabel} <input type="number" min="1" max="1024" value={size.height} data-anchor="picture-height"
            onInput={(event) => setSize({ ...size, height: Number((event.target as HTMLInputElement).value) })} /></label>
        </div>
        <button type="button" disabled={!view.resize.enabled} data-anchor="picture-change-size"
          onClick={() => act('changeSize', { width: size.width, height: size.height })}>{view.resize.button}</button>
        <p class="hint">{view.resize.hint}</p>
      </section>
      <section>
        <h3>{view.import.title}</h3>
        <label><input type="checkbox" checked={view.import.seeThrough.on} data-anchor="picture-see-through-import"
          onChange={(event) => set({ seeThrough: (event.target as HTMLInputElement).checked })} /> {view.import.seeThrough.label}</label>
        <button type="button" data-anchor="picture-import" onClick={() => chooseFile(false)}>{view.import.picture}</button>
        {view.import.sheet && (
          <>
            <div class="picture-size-fields">
              <label>{view.import.sheet.acrossLabel} <input type="number" min="1" max="32" value={view.import.sheet.across}
                data-anchor="picture-across" onChange={(event) => set({ across: Number((event.target as HTMLInputElement).value) })} /></label>
              <label>{view.import.sheet.downLabel} <input type="number" min="1" max="32" value={view.import.sheet.down}
                data-anchor="picture-down" onChange={(event) => set({ down: Number((event.target as HTMLInputElement).value) })} /></label>
            </div>
            <button type="button" data-anchor="picture-import-sheet" onClick={() => chooseFile(true)}>{view.import.sheet.button}</button>
          </>
        )}
        <input ref={file} type="file" hidden accept="image/png,image/gif,image/jpeg,image/webp" data-anchor="picture-file"
          onChange={(event) => { const chosen = (event.target as HTMLInputElement).files?.[0]; if (chosen) void importFile(chosen); }} />
      </section>
    </aside>
  );
}
