// "Share your game": the game as one web page, played at once or saved.
import { useMemo, useState } from 'preact/hooks';

import { playerScript } from '../boot/player_script.js';
import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';

let scriptHandedOver = false;

function withPlayer(session: Session): Session {
  if (!scriptHandedOver) {
    session.ask('setPlayerScript', { text: playerScript() });
    scriptHandedOver = true;
  }
  return session;
}

export function ShareBody({ title, setTitle }: { title: string; setTitle: (title: string) => void }) {
  const session = withPlayer(useSession());
  const dialog = useMemo(() => session.ask('shareDialog', { title }), [session, title, session.state.changeCount]);
  return (
    <div class="share">
      <p>{dialog.texts.introBefore} <b>{dialog.texts.introBold}</b> {dialog.texts.introAfter}</p>
      <label class="field">
        <span>{dialog.texts.titleLabel}</span>
        <input type="text" value={title} data-anchor="export-title" onInput={(e) => setTitle(e.currentTarget.value)} />
      </label>
      <p class="hint" data-anchor="export-size">{dialog.sizeHint}</p>
    </div>
  );
}

export function useShareDialog() {
  const session = withPlayer(useSession());
  const texts = useMemo(() => session.ask('shareDialog', {}), [session]);
  const [title, setTitle] = useState(texts.defaultTitle);
  const play = async () => {
    const { html } = session.run('sharedPage', { title });
    try {
      await session.host.openHtml(html);
    } catch {
      session.run('sharePlayFailed', {});
    }
  };
  const save = async () => {
    const page = session.run('sharedPage', { title });
    try {
      const name = await session.host.exportHtml(page.html, page.fileName);
      if (name !== null) session.run('shareSucceeded', { fileName: name });
    } catch (error) {
      session.run('shareFailed', { error: error instanceof Error ? error.message : String(error) });
    }
  };
  const body = <ShareBody title={title} setTitle={setTitle} />;
  const footer = (
    <>
      <button type="button" data-anchor="export-play" onClick={() => void play()}>{texts.texts.play}</button>
      <button type="button" class="primary" data-anchor="export-save" onClick={() => void save()}>{texts.texts.save}</button>
    </>
  );
  return { body, footer };
}
