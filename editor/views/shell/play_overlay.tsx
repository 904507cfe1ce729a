// Shown while a game plays in the editor; Escape or Stop ends it.
import { useSession } from './use_session.js';

export function PlayOverlay() {
  const session = useSession();
  if (!session.shell.playing) return null;
  return (
    <div class="play-overlay" data-anchor="play-overlay">
      <button type="button" data-anchor="stop" onClick={() => session.run('action', { name: 'stop' })}>■ Stop (Esc)</button>
    </div>
  );
}
