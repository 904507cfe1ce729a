// Left of the map: the game's blocks with the chosen block's settings, the
// game's sprites to place, and the hint.
import { useEffect, useState } from 'preact/hooks';

import type { MapViewAnswer } from '../bridge/editor_client.js';
import { ObjectIcon } from '../shell/object_icon.js';
import { useSession } from '../shell/use_session.js';

type Settings = NonNullable<MapViewAnswer['palette']['settings']>;

function BlockSettings({ settings }: { settings: Settings }) {
  const session = useSession();
  const [name, setName] = useState(settings.name);
  // Another block chosen, or the name changed elsewhere (undo): the field follows.
  useEffect(() => setName(settings.name), [settings.typeId, settings.name]);
  const rename = () => {
    if (!session.run('renameBlock', { name })) setName(settings.name);
  };
  return (
    <div class="block-settings" data-anchor="block-settings">
      <label class="field">
        <span>{settings.nameLabel}</span>
        <input type="text" value={name} aria-label={settings.nameLabel} data-anchor="block-name"
          onInput={(event) => setName(event.currentTarget.value)} onBlur={rename}
          onKeyDown={(event) => { if (event.key === 'Enter') event.currentTarget.blur(); }} />
      </label>
      <label class="switch" title={settings.door.tooltip}>
        <input type="checkbox" data-anchor="block-door" checked={settings.door.checked}
          onChange={(event) => session.run('setBlockDoor', { door: event.currentTarget.checked })} />
        {settings.door.label}
      </label>
      {settings.locked && (
        <label class="switch" title={settings.locked.tooltip}>
          <input type="checkbox" data-anchor="block-locked" checked={settings.locked.checked}
            onChange={(event) => session.run('setBlockLocked', { locked: event.currentTarget.checked })} />
          {settings.locked.label}
        </label>
      )}
      {settings.hint && <p class="hint" data-anchor="block-hint">{settings.hint}</p>}
    </div>
  );
}

export function MapPalette({ palette }: { palette: MapViewAnswer['palette'] }) {
  const session = useSession();
  return (
    <aside class="map-palette" aria-label="Map palette" data-anchor="map-palette">
      <h3>{palette.blocksHeading}</h3>
      <div class="swatches">
        {palette.blocks.map((block) => (
          <button type="button" key={block.typeId} class={block.highlighted ? 'swatch selected' : 'swatch'}
            title={block.name} aria-label={block.label} aria-pressed={block.highlighted}
            onClick={() => session.run('chooseMapBlock', { typeId: block.typeId })}>
            <ObjectIcon icon={block.icon} size={36} />
            <span class="name">{block.text}</span>
          </button>
        ))}
      </div>
      <button type="button" class="choice" data-anchor="add-wall"
        onClick={() => session.run('openDialog', { kind: 'library', fields: { tab: 'wall' } })}>{palette.addBlock}</button>
      {palette.settings && <BlockSettings settings={palette.settings} />}
      <h3>{palette.objectsHeading}</h3>
      <div class="swatches">
        {palette.objects.map((sprite) => (
          <button type="button" key={sprite.typeId} class={sprite.highlighted ? 'swatch selected' : 'swatch'}
            title={sprite.tooltip} aria-label={sprite.tooltip} aria-pressed={sprite.highlighted}
            onClick={() => session.run('chooseMapSprite', { typeId: sprite.typeId })}>
            <ObjectIcon icon={sprite.icon} size={36} />
            <span class="name">{sprite.name}</span>
          </button>
        ))}
      </div>
      <button type="button" class="choice" data-anchor="map-add-object"
        onClick={() => session.run('openDialog', { kind: 'insert' })}>{palette.addObject}</button>
      <p class="hint">{palette.hint}</p>
    </aside>
  );
}
