// "How Marzipod works": the topics on the left, the chosen one on the right
// with its paragraphs, bullets, small headings and When/Do rule boxes. The
// texts arrive from the editor module already split into styled runs.
import type { ComponentChildren } from 'preact';
import { useMemo, useState } from 'preact/hooks';

import type { HelpBlock, HelpText } from './dialog_types.js';
import { useSession } from '../shell/use_session.js';

function Runs({ text }: { text: HelpText }) {
  return (
    <>
      {text.map((run, index) => {
        let shown: ComponentChildren = run.text;
        if (run.italic) shown = <i>{shown}</i>;
        if (run.bold) shown = <b>{shown}</b>;
        return run.color ? <span key={index} style={{ color: run.color }}>{shown}</span> : <span key={index}>{shown}</span>;
      })}
    </>
  );
}

function Items({ items }: { items: HelpText[] }) {
  return <ul>{items.map((item, index) => <li key={index}><Runs text={item} /></li>)}</ul>;
}

function Sentences({ tag, texts }: { tag: string; texts: HelpText[] }) {
  return (
    <div class="help-rule-side">
      <span class="help-rule-tag">{tag}</span>
      {texts.map((text, index) => <div key={index} class="help-rule-sentence"><Runs text={text} /></div>)}
    </div>
  );
}

function Block({ block }: { block: HelpBlock }) {
  switch (block.kind) {
    case 'paragraph':
      return <><p><Runs text={block.text} /></p>{block.items.length > 0 && <Items items={block.items} />}</>;
    case 'list':
      return <Items items={block.items} />;
    case 'heading':
      return <h3><Runs text={block.text} /></h3>;
    case 'rule':
      return (
        <div class={`help-rule${block.firstRed ? ' first-red' : ''}`}>
          <Sentences tag="When" texts={block.when} />
          <Sentences tag="Do" texts={block.doing} />
        </div>
      );
  }
}

export function HelpDialog() {
  const session = useSession();
  const topics = useMemo(() => session.ask('helpTopics', {}), [session]);
  const [chosenId, choose] = useState(topics[0]?.id ?? '');
  const chosen = topics.find((topic) => topic.id === chosenId) ?? topics[0];
  return (
    <div class="help">
      <nav class="help-topics" aria-label="Topics">
        {topics.map((topic) => (
          <button key={topic.id} type="button" data-anchor={`help-${topic.id}`}
            class={topic.id === chosen?.id ? 'chosen' : ''} aria-current={topic.id === chosen?.id ? 'true' : undefined}
            onClick={() => choose(topic.id)}>
            <span class="help-icon">{topic.icon}</span>
            <span>{topic.title}</span>
          </button>
        ))}
      </nav>
      {chosen && (
        <article class="help-topic" data-anchor="help-topic">
          <h2>{chosen.icon} {chosen.title}</h2>
          {chosen.blocks.map((block, index) => <Block key={`${chosen.id}-${index}`} block={block} />)}
        </article>
      )}
    </div>
  );
}
