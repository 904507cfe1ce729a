// The one open dialog, in its frame.
import type { ComponentChildren } from 'preact';

import { CheckDialog } from '../check/check_dialog.js';
import { AddObjectDialog } from '../library/add_object_dialog.js';
import { LibraryBrowser } from '../library/library_browser.js';
import { DialogFrame } from '../shell/dialog_frame.js';
import { useSession } from '../shell/use_session.js';
import { useFailureDialog } from './failure_dialog.js';
import { useGridDialog } from './grid_dialog.js';
import { HelpDialog } from './help_dialog.js';
import { useShareDialog } from './share_dialog.js';
import { useUnsavedDialog } from './unsaved_dialog.js';
import { SamplesDialog, WelcomeDialog } from './welcome_dialog.js';

function ShareDialog({ title, close }: { title: string; close: () => void }) {
  const { body, footer } = useShareDialog();
  return <DialogFrame title={title} wide={false} onClose={close} footer={footer}>{body}</DialogFrame>;
}

function GridDialog({ title, instanceId, close }: { title: string; instanceId: string; close: () => void }) {
  const { body, footer } = useGridDialog(instanceId, close);
  return <DialogFrame title={title} wide={false} onClose={close} footer={footer}>{body}</DialogFrame>;
}

function FailureDialog({ title, close }: { title: string; close: () => void }) {
  const { body, footer } = useFailureDialog(close);
  return <DialogFrame title={title} wide={false} onClose={close} footer={footer}>{body}</DialogFrame>;
}

function UnsavedDialog({ title, close }: { title: string; close: () => void }) {
  const { body, footer } = useUnsavedDialog(close);
  return <DialogFrame title={title} wide={false} onClose={close} footer={footer}>{body}</DialogFrame>;
}

export function DialogHost() {
  const session = useSession();
  const dialog = session.shell.dialog;
  if (!dialog) return null;
  const close = () => {
    session.run('closeDialog', {});
  };
  if (dialog.kind === 'export') return <ShareDialog title={dialog.title} close={close} />;
  if (dialog.kind === 'saveFailed' || dialog.kind === 'openFailed') return <FailureDialog title={dialog.title} close={close} />;
  if (dialog.kind === 'unsaved') return <UnsavedDialog title={dialog.title} close={close} />;
  if (dialog.kind === 'check') return <CheckDialog title={dialog.title} close={close} />;
  const instanceId = session.state.view.dialog?.instanceId;
  if (dialog.kind === 'grid' && typeof instanceId === 'string') {
    return <GridDialog key={instanceId} title={dialog.title} instanceId={instanceId} close={close} />;
  }
  const bodies: Record<string, () => ComponentChildren> = {
    welcome: () => <WelcomeDialog />,
    samples: () => <SamplesDialog />,
    help: () => <HelpDialog />,
    library: () => <LibraryBrowser toastOnUse={true} onUse={close} />,
    insert: () => {
      const at = session.state.view.dialog?.at as { x: number; y: number } | undefined;
      return <AddObjectDialog at={at ?? null} close={close} />;
    },
  };
  return (
    <DialogFrame title={dialog.title} wide={dialog.wide} onClose={close}>
      {bodies[dialog.kind]?.() ?? null}
    </DialogFrame>
  );
}
