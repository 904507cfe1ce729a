// The one open dialog, in its frame.
import type { ComponentChildren } from 'preact';

import { DialogFrame } from '../shell/dialog_frame.js';
import { useSession } from '../shell/use_session.js';
import { useGridDialog } from './grid_dialog.js';
import { useShareDialog } from './share_dialog.js';
import { SamplesDialog, WelcomeDialog } from './welcome_dialog.js';

function ShareDialog({ title, close }: { title: string; close: () => void }) {
  const { body, footer } = useShareDialog();
  return <DialogFrame title={title} wide={false} onClose={close} footer={footer}>{body}</DialogFrame>;
}

function GridDialog({ title, instanceId, close }: { title: string; instanceId: string; close: () => void }) {
  const { body, footer } = useGridDialog(instanceId, close);
  return <DialogFrame title={title} wide={false} onClose={close} footer={footer}>{body}</DialogFrame>;
}

export function DialogHost() {
  const session = useSession();
  const dialog = session.shell.dialog;
  if (!dialog) return null;
  const close = () => session.run('closeDialog', {});
  if (dialog.kind === 'export') return <ShareDialog title={dialog.title} close={close} />;
  const instanceId = session.state.view.dialog?.instanceId;
  if (dialog.kind === 'grid' && typeof instanceId === 'string') {
    return <GridDialog key={instanceId} title={dialog.title} instanceId={instanceId} close={close} />;
  }
  const bodies: Record<string, () => ComponentChildren> = {
    welcome: () => <WelcomeDialog />,
    samples: () => <SamplesDialog />,
  };
  return (
    <DialogFrame title={dialog.title} wide={dialog.wide} onClose={close}>
      {bodies[dialog.kind]?.() ?? null}
    </DialogFrame>
  );
}
