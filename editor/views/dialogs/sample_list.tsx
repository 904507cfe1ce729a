// The sample games, one card each in the order the editor offers them, with
// a thumbnail of the sample's first level made the first time its card shows.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';

import { openSample } from '../shell/document_actions.js';
import { useSession } from '../shell/use_session.js';
import { sampleThumbnail } from '../storyboard/level_pictures.js';

function Thumbnail({ sampleId }: { sampleId: string }) {
  const session = useSession();
  const box = useRef<HTMLSpanElement>(null);
  const [picture, setPicture] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    const observer = new IntersectionObserver((entries) => {
      if (!entries.some((entry) => entry.isIntersecting)) return;
      observer.disconnect();
      void sampleThumbnail(session.client, sampleId).then((made) => { if (live && made !== '') setPicture(made); });
    });
    observer.observe(box.current!);
    return () => {
      live = false;
      observer.disconnect();
    };
  }, [session, sampleId]);
  return (
    <span class="thumbnail" ref={box} data-anchor="sample-thumbnail">
      {picture !== null && <img src={picture} alt="" />}
    </span>
  );
}

export function SampleList() {
  const session = useSession();
  const samples = useMemo(() => session.ask('sampleList', {}), [session]);
  return (
    <ul class="sample-list">
      {samples.map((sample) => (
        <li key={sample.id}>
          <button type="button" class="card" data-anchor={`sample-${sample.id}`} onClick={() => void openSample(session, sample.id)}>
            <Thumbnail sampleId={sample.id} />
            <b>{sample.name}</b>
            <span>{sample.description}</span>
            <small>Shows: {sample.teaches}</small>
          </button>
        </li>
      ))}
    </ul>
  );
}
