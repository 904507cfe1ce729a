// The current tab's editor.
import { EventsTab } from '../events/events_tab.js';
import { LevelTab } from '../level/level_tab.js';
import { MapTab } from '../map/map_tab.js';
import { PictureTab } from '../picture/picture_tab.js';
import { StoryboardTab } from '../storyboard/storyboard_tab.js';
import { useSession } from './use_session.js';

export function EditorArea() {
  const session = useSession();
  const { view, project } = session.state;
  switch (view.tab) {
    case 'storyboard':
      return <main id="editor-main" class="editor-area storyboard-area" data-anchor="editor-storyboard"><StoryboardTab /></main>;
    case 'picture':
      return <main id="editor-main" class="editor-area picture-area" data-anchor="editor-picture"><PictureTab /></main>;
    case 'events':
      return <main id="editor-main" class="editor-area events-area" data-anchor="editor-events"><EventsTab /></main>;
    case 'frame': {
      // A first-person level is edited as a map of blocks.
      const level = project.frames.find((frame) => frame.id === view.selectedFrameId) ?? project.frames[0];
      return <main id="editor-main" class="editor-area level" data-anchor="editor-frame">{level?.view === '3d' ? <MapTab /> : <LevelTab />}</main>;
    }
  }
}
