// The sample games, one button each, in the order the editor offers them.
import { useMemo } from 'preact/hooks';

import { openSample } from '../shell/document_actions.js';
import { useSession } from '../shell/use_session.js';

export function SampleList() {
  const session = useSession();
  const samples = useMemo(() => session.ask('sampleList', {}), [session]);
  return (
    <ul class="sample-list">
      {samples.map((sample) => (
        <li key={sample.id}>
          <button type="button" class="card" data-anchor={`sample-${sample.id}`} onClick={() => void openSample(session, sample.id)}>
            <b>{sample.name}</b>
            <span>{sample.description}</span>
            <small>Shows: {sample.teaches}</small>
          </button>
        </li>
      ))}
    </ul>
  );
}
