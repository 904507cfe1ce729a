// The event grid's sizes: how wide its first column and its cells are for
// the room there is, how many lines a condition's words take, and so how tall
// each row is. The grid knows where every row stands without measuring the
// rows it does not draw, so a row's height follows from its words alone.
import type { EventGridRow } from './event_types.js';

export interface GridLayout { first: number; cell: number }

const first = { least: 320, most: 420 };
const cell = { least: 48, most: 52 };

// The first column takes what the cells leave, between its least and most;
// when even its least leaves too little, the cells narrow so that more of
// them fit before the grid scrolls sideways.
export function gridLayout(width: number, columns: number): GridLayout {
  const wanted = width - columns * cell.most;
  const firstWidth = Math.max(first.least, Math.min(first.most, wanted));
  if (wanted >= first.least || columns === 0) return { first: firstWidth, cell: cell.most };
  const room = Math.floor((width - first.least) / columns);
  return { first: first.least, cell: Math.max(cell.least, Math.min(cell.most, room)) };
}

// These match the style sheet (assets/editor.css: .handle, .condition).
const handleWidth = 36, gaps = 6 + 6, conditionPadding = 4 + 6 + 6 + 18 + 6, slack = 6;
const lineHeight = 18, maxLines = 3;
const conditionFont = '14px system-ui, -apple-system, "Segoe UI", Roboto, sans-serif';

// The room the words of a condition have in a row at `depth`.
export function conditionWidth(layout: GridLayout, depth: number): number {
  return layout.first - (8 + 16 * depth) - handleWidth - gaps - conditionPadding - slack;
}

let context: CanvasRenderingContext2D | null = null;
const lineCounts = new Map<string, number>();

// Lines the words take when wrapped at spaces into `width` pixels, at most three.
export function conditionLines(text: string, width: number): number {
  const key = `${width}\n${text}`;
  const known = lineCounts.get(key);
  if (known !== undefined) return known;
  context ??= document.createElement('canvas').getContext('2d');
  let lines = 1;
  if (context) context.font = conditionFont;
  // Most sentences fit on one line: one measurement says so.
  if (context && context.measureText(text).width > width) {
    let line = '';
    for (const word of text.split(' ')) {
      const tried = line ? `${line} ${word}` : word;
      if (line && context.measureText(tried).width > width) {
        lines += 1;
        line = word;
      } else {
        line = tried;
      }
    }
  }
  lines = Math.min(maxLines, lines);
  if (lineCounts.size > 20000) lineCounts.clear();
  lineCounts.set(key, lines);
  return lines;
}

export function conditionHeight(lines: number): number {
  return lines <= 1 ? 26 : 8 + lineHeight * lines;
}

export function rowHeight(row: EventGridRow, layout: GridLayout): number {
  if (row.kind === 'group') return 46;
  if (row.kind === 'comment') return 52;
  const width = conditionWidth(layout, row.depth);
  let height = 12 + 28;  // the padding, and the "+ and…" line
  for (const condition of row.conditions) height += conditionHeight(conditionLines(condition.text, width)) + 2;
  return height;
}
