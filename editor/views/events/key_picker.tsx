// A key parameter: a button showing the key's name; once clicked it takes the
// next key pressed anywhere before anything else sees it (Escape cancels).
import { useLayoutEffect, useState } from 'preact/hooks';

import { useSession } from '../shell/use_session.js';

export function KeyPicker({ label, keyName, choose }: { label: string; keyName: string; choose: (code: string) => void }) {
  const session = useSession();
  const [listening, setListening] = useState(false);
  // Listening starts as the button says so, before any key can come.
  useLayoutEffect(() => {
    if (!listening) return undefined;
    session.keyPickerListening = true;
    const take = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopImmediatePropagation();
      setListening(false);
      if (event.code !== 'Escape' && event.code) choose(event.code);
    };
    window.addEventListener('keydown', take, true);
    return () => {
      session.keyPickerListening = false;
      window.removeEventListener('keydown', take, true);
    };
  }, [session, listening, choose]);
  return (
    <div class="param key-picker">
      <span class="param-label">{label}</span>
      <button type="button" class={`key-button${listening ? ' listening' : ''}`} data-anchor="key-picker"
        aria-pressed={listening} onClick={() => setListening(!listening)}>
        {listening ? 'Press a key now…' : keyName}
      </button>
      <p class="hint">{listening ? 'Press the key you want (Esc to cancel).' : 'Click the button, then press the key you want.'}</p>
    </div>
  );
}
