// The current tab's editor.
import { EventsTab } from '../events/events_tab.js';
import { LevelTab } from '../frame/level_tab.js';
import { PictureTab } from '../picture/picture_tab.js';
import { MapTab } from '../map/map_tab.js';
import { StoryboardTab } from '../storyboard/storyboard_tab.js';
import { useSession } from './use_session.js';

export function EditorArea() {
  const session = useSession();
  const { view, project } = session.state;
  const level = project.frames.find((frame) => frame.id === view.selectedFrameId) ?? project.frames[0];
  if (view.tab === 'storyboard') {
    return <main class="editor-area storyboard-area" data-anchor="editor-storyboard"><StoryboardTab /></main>;
  }
  if (view.tab === 'picture') {
    return <main class="editor-area picture-area" data-anchor="editor-picture"><PictureTab /></main>;
  }
  if (view.tab === 'events') {
    return <main class="editor-area events-area" data-anchor="editor-events"><EventsTab /></main>;
  }
  if (view.tab === 'frame' && level?.view === '3d') {
    return <main class="editor-area level" data-anchor="editor-frame"><MapTab /></main>;
  }
  if (view.tab === 'frame' && level?.view !== '3d') {
    return <main class="editor-area level" data-anchor="editor-frame"><LevelTab /></main>;
  }
  return (
    <main class="editor-area" data-anchor={`editor-${view.tab}`}>
      <div class="placeholder">
        <h2>{level?.name}</h2>
        <p>{level ? `${level.width} × ${level.height}` : ''}</p>
      </div>
    </main>
  );
}
