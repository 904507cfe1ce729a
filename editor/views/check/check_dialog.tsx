// "Check my game": the doctor's findings level by level, with "Show me" and
// "Fix it" on each row. While the levels are being played the panel asks the
// editor module for one slice after another, so the page stays responsive.
import { useEffect, useState } from 'preact/hooks';

import { DialogFrame } from '../shell/dialog_frame.js';
import { useSession } from '../shell/use_session.js';
import type { CheckPanel, CheckRow, CheckTexts } from './check_types.js';

function Row({ row, texts, onShow, onFix }: {
  row: CheckRow; texts: CheckTexts; onShow: () => void; onFix: () => void;
}) {
  return (
    <li class="check-row">
      <span class="check-text">
        {row.text.map((run, n) => (run.bold ? <b key={n}>{run.text}</b> : <span key={n}>{run.text}</span>))}
      </span>
      <span class="check-buttons">
        {row.canShow && <button type="button" onClick={onShow}>{texts.showMe}</button>}
        {row.fix !== null && (
          <button type="button" class="primary" title={`Fix: ${row.fix}`} onClick={onFix}>{texts.fixIt}</button>
        )}
      </span>
    </li>
  );
}

export function CheckDialog({ title, close }: { title: string; close: () => void }) {
  const session = useSession();
  const [panel, setPanel] = useState<CheckPanel>(() => session.ask('checkPanel', {}));

  // One slice of the runs each turn of the page's loop, until they are done.
  useEffect(() => {
    if (!panel.running) return undefined;
    const timer = setTimeout(() => setPanel(session.ask('checkStep', {})), 0);
    return () => clearTimeout(timer);
  }, [panel]);

  const { texts } = panel;
  const fix = (index: number) => {
    session.run('fixFinding', { index });
    setPanel(session.ask('checkPanel', {}));
  };
  const show = (index: number) => { session.run('showFinding', { index }); };
  const rows = (list: CheckRow[]) => (
    <ul class="check-rows">
      {list.map((row) => (
        <Row key={row.index} row={row} texts={texts} onShow={() => show(row.index)} onFix={() => fix(row.index)} />
      ))}
    </ul>
  );

  const footer = (
    <button type="button" data-anchor="check-again" disabled={panel.running}
      onClick={() => setPanel(session.run('startCheck', {}))}>{texts.checkAgain}</button>
  );
  return (
    <DialogFrame title={title} wide={true} onClose={close} footer={footer}>
      <div class="check-panel" data-anchor="check-panel">
        {panel.running && (
          <p class="check-running" role="status">
            <progress value={panel.progress} max={1} aria-label={texts.running} /> {texts.running}
          </p>
        )}
        {panel.nothingFound !== null && <p class="check-nothing">{panel.nothingFound}</p>}
        {panel.levels.map((level) => (
          <section class="check-level" key={level.frameId ?? ''}>
            <h3>{level.level ?? texts.wholeGame}</h3>
            {level.problems.length > 0 && (
              <>
                <h4 class="check-problems"><span aria-hidden="true">⚠ </span>{texts.problems}</h4>
                {rows(level.problems)}
              </>
            )}
            {level.tips.length > 0 && (
              <>
                <h4 class="check-tips"><span aria-hidden="true">💡 </span>{texts.tips}</h4>
                {rows(level.tips)}
              </>
            )}
          </section>
        ))}
      </div>
    </DialogFrame>
  );
}
