// The workspace sidebar: the game's levels, the objects in this level, its layers and the game's sounds.
import { LayersPanel } from '../level/layers_panel.js';
import { SoundsSection } from '../storyboard/sounds_section.js';
import { ObjectIcon } from './object_icon.js';
import { useSession } from './use_session.js';

export function Sidebar() {
  const session = useSession();
  const { sidebar } = session.shell;
  return (
    <aside class="sidebar" aria-label="Workspace">
      <section>
        <h2>{sidebar.levelsHeading}</h2>
        <ul class="rows" data-anchor="level-list">
          {sidebar.levels.map((level) => (
            <li key={level.frameId}>
              <button type="button" class={`row${level.current ? ' current' : ''}`} aria-current={level.current}
                data-anchor={`level-${level.number}`} onClick={() => session.run('chooseLevel', { frameId: level.frameId })}>
                <span class="number">{level.number}</span>
                <span class="name">{level.name}{level.is3d ? ' 🧊' : ''}</span>
              </button>
            </li>
          ))}
        </ul>
        <div class="row-actions">
          <button type="button" class="link" data-anchor="add-frame" onClick={() => session.run('newLevel', {})}>{sidebar.newLevel}</button>
          {sidebar.new3dLevel && (
            <button type="button" class="link" data-anchor="add-3d-frame" title={sidebar.new3dLevel.tooltip}
              onClick={() => session.run('newLevel', { firstPerson: true })}>{sidebar.new3dLevel.label}</button>
          )}
        </div>
      </section>
      <section>
        <h2>{sidebar.objectsHeading}</h2>
        {sidebar.objects.length === 0 ? <p class="empty">{sidebar.noObjects}</p> : (
          <ul class="rows" data-anchor="object-list">
            {sidebar.objects.map((object) => (
              <li key={object.typeId}>
                <button type="button" class={`row${object.highlighted ? ' current' : ''}`} title={sidebar.objectTooltip}
                  data-anchor={`object-${object.name}`}
                  onClick={() => session.run('chooseObjectRow', { typeId: object.typeId })}
                  onDblClick={() => session.run('editPictures', { typeId: object.typeId })}>
                  <ObjectIcon icon={object.icon} size={22} />
                  <span class="name">{object.name}</span>
                  {object.count > 1 && <span class="count">×{object.count}</span>}
                </button>
              </li>
            ))}
          </ul>
        )}
      </section>
      <LayersPanel />
      <SoundsSection />
    </aside>
  );
}
