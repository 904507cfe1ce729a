// The sidebar's Sounds section: play and delete each sound, add a built-in
// one from the library, or import a sound file (the editor module decides
// whether the file will do, and names it).
import { useMemo, useRef } from 'preact/hooks';

import type { Session } from '../shell/session.js';
import { useSession } from '../shell/use_session.js';

function readAsDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error('The file could not be read.'));
    reader.readAsDataURL(file);
  });
}

async function importFile(session: Session, file: File): Promise<void> {
  const problem = session.run('soundFileProblem', { fileName: file.name, type: file.type, size: file.size });
  if (problem !== null) return;
  // A file that cannot be read arrives empty, and the editor says so.
  const data = await readAsDataUrl(file).catch(() => '');
  session.run('importSound', { fileName: file.name, type: file.type, data });
}

function play(session: Session, soundId: string): void {
  const data = session.client.soundData(soundId);
  // A sound the browser cannot play stays silent.
  if (data !== '') void new Audio(data).play().catch(() => undefined);
}

export function SoundsSection() {
  const session = useSession();
  const { project } = session.state;
  const section = useMemo(() => session.ask('soundsSection', {}), [session, project]);
  const picker = useRef<HTMLInputElement>(null);
  return (
    <section class="sounds">
      <h2>{section.heading}</h2>
      {section.empty !== null ? <p class="empty">{section.empty}</p> : (
        <ul class="rows" data-anchor="sound-list">
          {section.rows.map((row) => (
            <li key={row.soundId} class="sound-row" data-anchor={`sound-${row.name}`}>
              <button type="button" class="icon-button" aria-label={row.playLabel} title={row.playLabel}
                data-anchor="sound-play" onClick={() => play(session, row.soundId)}>▶</button>
              <span class="name" title={row.name}>{row.name}</span>
              <button type="button" class="icon-button" aria-label={row.deleteLabel} title={row.deleteLabel}
                data-anchor="sound-delete" onClick={() => session.run('deleteSound', { soundId: row.soundId })}>✕</button>
            </li>
          ))}
        </ul>
      )}
      <div class="row-actions">
        <button type="button" class="link" data-anchor="add-sound"
          onClick={() => session.run('openDialog', { kind: 'library', fields: { tab: 'sound' } })}>{section.builtIn}</button>
        <button type="button" class="link" data-anchor="import-sound"
          onClick={() => picker.current?.click()}>{section.import}</button>
        <input ref={picker} type="file" accept={section.fileTypes} hidden data-anchor="sound-file"
          onChange={(event) => {
            const input = event.currentTarget;
            const file = input.files?.[0];
            input.value = '';
            if (file) void importFile(session, file);
          }} />
      </div>
    </section>
  );
}
