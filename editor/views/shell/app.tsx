// The editor's one window: toolbar, main tabs, the sidebar beside the
// current tab's editor, and what floats above them.
import { DialogHost } from '../dialogs/dialog_host.js';
import { EditorArea } from './editor_area.js';
import { MainTabs } from './main_tabs.js';
import { PlayOverlay } from './play_overlay.js';
import { Sidebar } from './sidebar.js';
import { Toast } from './toast.js';
import { Toolbar } from './toolbar.js';
import { TutorialPanel } from '../tutorial/tutorial_panel.js';

export function App() {
  return (
    <div class="app">
      <Toolbar />
      <MainTabs />
      <div class="workspace">
        <Sidebar />
        <EditorArea />
      </div>
      <PlayOverlay />
      <TutorialPanel />
      <DialogHost />
      <Toast />
    </div>
  );
}
