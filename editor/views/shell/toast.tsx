// The one-line message at the bottom: each new one (even the same text
// again) shows for 3 seconds.
import { useEffect, useState } from 'preact/hooks';

import { useSession } from './use_session.js';

export function Toast() {
  const session = useSession();
  const { toast, toastSerial } = session.state.view;
  const [hiddenSerial, setHiddenSerial] = useState(0);
  useEffect(() => {
    if (toast === null) return;
    const timer = window.setTimeout(() => setHiddenSerial(toastSerial), 3000);
    return () => window.clearTimeout(timer);
  }, [toastSerial]);
  if (toast === null || hiddenSerial === toastSerial) return null;
  return <div class="toast" role="status" data-anchor="toast">{toast}</div>;
}
