// The sidebar's layers panel: the current level's layers, front first, with
// their switches, renaming in place, and drag and drop of objects and layers.
import { useEffect, useRef, useState } from 'preact/hooks';

import type { LayerRow, LayersPanel as Panel } from '../bridge/editor_client.js';
import { ownEscape } from '../shell/keyboard.js';
import type { Session } from '../shell/session.js';
import { ObjectIcon } from '../shell/object_icon.js';
import { useSession } from '../shell/use_session.js';

const objectsType = 'application/x-marzipod-objects';
const layerType = 'application/x-marzipod-layer';

// A control inside a row acts on its own, without also choosing the row.
const alone = (act: () => void) => (event: Event) => {
  event.stopPropagation();
  act();
};

function NameField({ name, label, done }: { name: string; label: string; done: (name: string | null) => void }) {
  const field = useRef<HTMLInputElement>(null);
  const abandoned = useRef(false);
  useEffect(() => {
    field.current?.focus();
    field.current?.select();
  }, []);
  return (
    <input ref={field} type="text" class="name-field" aria-label={label} data-anchor="layer-name-field" defaultValue={name}
      {...ownEscape}
      onClick={(event) => event.stopPropagation()}
      onKeyDown={(event) => {
        if (event.key === 'Enter') event.currentTarget.blur();
        if (event.key === 'Escape') {
          abandoned.current = true;
          event.currentTarget.blur();
        }
      }}
      onBlur={(event) => done(abandoned.current ? null : event.currentTarget.value)} />
  );
}

async function removeLayer(session: Session, row: LayerRow): Promise<void> {
  const question = session.ask('deleteLayerQuestion', { layerId: row.layerId });
  if (question !== null && !(await session.host.confirm(question))) return;
  session.run('removeLayer', { layerId: row.layerId });
}

function LayerItem({ row, panel, renaming, setRenaming, dropTarget, setDropTarget }: {
  row: LayerRow; panel: Panel; renaming: boolean; setRenaming: (layerId: string | null) => void;
  dropTarget: boolean; setDropTarget: (layerId: string | null) => void;
}) {
  const session = useSession();
  const layerId = row.layerId;
  const classes = ['layer', row.highlighted ? 'current' : '', dropTarget ? 'drop-target' : '', row.visible ? '' : 'hidden']
    .filter(Boolean).join(' ');
  return (
    <li class={classes} data-anchor={`layer-${row.name}`} aria-current={row.highlighted} draggable={!renaming}
      onClick={() => session.run('highlightLayer', { layerId })}
      onDragStart={(event) => {
        event.dataTransfer?.setData(layerType, layerId);
        if (event.dataTransfer) event.dataTransfer.effectAllowed = 'move';
      }}
      onDragOver={(event) => {
        const types = event.dataTransfer?.types ?? [];
        if (!types.includes(objectsType) && !types.includes(layerType)) return;
        event.preventDefault();
        setDropTarget(layerId);
      }}
      onDragLeave={(event) => {
        if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setDropTarget(null);
      }}
      onDrop={(event) => {
        event.preventDefault();
        setDropTarget(null);
        const objects = event.dataTransfer?.getData(objectsType);
        const layer = event.dataTransfer?.getData(layerType);
        if (objects) session.run('moveObjectsToLayer', { layerId, ids: objects.split(',') });
        else if (layer) session.run('dropLayer', { layerId: layer, targetLayerId: layerId });
      }}
      onDragEnd={() => setDropTarget(null)}>
      <div class="layer-line">
        <button type="button" class="icon-button" title={row.expander.tooltip} aria-label={row.expander.label}
          aria-expanded={row.expanded} data-anchor="layer-expander"
          onClick={alone(() => session.run('expandLayer', { layerId, expanded: !row.expanded }))}>{row.expander.text}</button>
        <button type="button" class="icon-button" title={row.eye.tooltip} aria-label={row.eye.label} data-anchor="layer-eye"
          onClick={alone(() => session.run('showLayer', { layerId, visible: !row.visible }))}>{row.eye.text}</button>
        <button type="button" class="icon-button" title={row.lock.tooltip} aria-label={row.lock.label} data-anchor="layer-lock"
          onClick={alone(() => session.run('lockLayer', { layerId, locked: !row.locked }))}>{row.lock.text}</button>
        {renaming ? (
          <NameField name={row.name} label={panel.nameLabel} done={(name) => {
            setRenaming(null);
            if (name !== null) session.run('renameLayer', { layerId, name });
          }} />
        ) : (
          <button type="button" class="name" title={row.nameTooltip} data-anchor="layer-name" aria-pressed={row.highlighted}
            onKeyDown={(event) => { if (event.key === 'F2') setRenaming(layerId); }}
            onDblClick={alone(() => setRenaming(layerId))}>{row.name}</button>
        )}
        <span class="count" data-anchor="layer-count">{row.count}</span>
        {row.moveHere && (
          <button type="button" class="icon-button" title={row.moveHere.tooltip} aria-label={row.moveHere.label}
            data-anchor="layer-move-here"
            onClick={alone(() => session.run('moveObjectsToLayer', { layerId }))}>{row.moveHere.text}</button>
        )}
        {row.remove && (
          <button type="button" class="icon-button" title={row.remove.tooltip} aria-label={row.remove.label}
            data-anchor="layer-delete" onClick={alone(() => void removeLayer(session, row))}>{row.remove.text}</button>
        )}
      </div>
      {row.expanded && (row.objects.length === 0 ? <p class="empty">{panel.emptyText}</p> : (
        <ul class="layer-objects">
          {row.objects.map((object) => (
            <li key={object.instanceId} class={object.selected ? 'current' : ''} title={panel.objectTooltip}
              draggable data-anchor="layer-object"
              onDragStart={(event) => {
                event.stopPropagation();
                const ids = session.ask('draggedObjects', { instanceId: object.instanceId });
                event.dataTransfer?.setData(objectsType, ids.join(','));
                if (event.dataTransfer) event.dataTransfer.effectAllowed = 'move';
              }}
              onClick={alone(() => session.run('selectLayerObject', { instanceId: object.instanceId }))}>
              <button type="button" class="layer-object" aria-pressed={object.selected}>
                <ObjectIcon icon={object.icon} size={18} />
                <span class="name">{object.name}</span>
              </button>
            </li>
          ))}
        </ul>
      ))}
    </li>
  );
}

export function LayersPanel() {
  const session = useSession();
  const panel = session.ask('layersPanel', {});
  const [renaming, setRenaming] = useState<string | null>(null);
  const [dropTarget, setDropTarget] = useState<string | null>(null);
  return (
    <section class="layers" data-anchor="layers-panel">
      <div class="section-heading">
        <h2>{panel.heading}</h2>
        <button type="button" class="link" title={panel.add.tooltip} data-anchor="add-layer"
          onClick={() => session.run('newLayer', {})}>{panel.add.label}</button>
      </div>
      <ul class="rows layer-list">
        {panel.rows.map((row) => (
          <LayerItem key={row.layerId} row={row} panel={panel} renaming={renaming === row.layerId}
            setRenaming={setRenaming} dropTarget={dropTarget === row.layerId} setDropTarget={setDropTarget} />
        ))}
      </ul>
      <p class="hint">{panel.hint}</p>
    </section>
  );
}
