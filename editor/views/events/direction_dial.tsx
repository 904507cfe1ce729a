// A direction parameter: a ring of 32 handles, lit for the directions in the
// set, with preset chips and a hint. The editor module places every handle.
import type { ParamEditor } from './event_types.js';
import type { ParamValue } from '../bridge/project_types.js';

export function DirectionDial({ editor, choose }: { editor: ParamEditor; choose: (param: ParamValue) => void }) {
  return (
    <div class="param direction-dial">
      <span class="param-label">{editor.label}</span>
      <svg width="180" height="180" viewBox="0 0 180 180" role="group" aria-label={editor.label}>
        <circle cx="90" cy="90" r="70" class="ring" />
        {editor.handles.map((handle) => (
          <g key={handle.n} class={`handle${handle.lit ? ' lit' : ''}`} role="checkbox" aria-checked={handle.lit}
            aria-label={handle.word} tabIndex={0} data-anchor={`direction-${handle.n}`}
            onClick={() => choose(handle.param)}
            onKeyDown={(event) => { if (event.key === ' ' || event.key === 'Enter') { event.preventDefault(); choose(handle.param); } }}>
            <line x1="90" y1="90" x2={handle.x} y2={handle.y} />
            <circle cx={handle.x} cy={handle.y} r={handle.radius} />
          </g>
        ))}
      </svg>
      <div class="chips">
        {editor.presets.map((preset) => (
          <button key={preset.label} type="button" class="chip" aria-pressed={preset.chosen}
            data-anchor={`directions-${preset.label}`} onClick={() => choose(preset.param)}>{preset.label}</button>
        ))}
      </div>
      <p class="hint">{editor.hint}</p>
    </div>
  );
}
