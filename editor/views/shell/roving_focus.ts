// A row of buttons that is one stop of the Tab key: the chosen one (or the
// first) takes the focus, and the arrow keys, Home and End move it along the
// row. Tabs are chosen as the focus reaches them, as tab rows do.
import type { JSX } from 'preact';

const moves: Record<string, (at: number, count: number) => number> = {
  ArrowRight: (at, count) => (at + 1) % count,
  ArrowDown: (at, count) => (at + 1) % count,
  ArrowLeft: (at, count) => (at - 1 + count) % count,
  ArrowUp: (at, count) => (at - 1 + count) % count,
  Home: () => 0,
  End: (_at, count) => count - 1,
};

export function rovingKeys(event: JSX.TargetedKeyboardEvent<HTMLElement>, chooseOnFocus = false): void {
  const move = moves[event.key];
  const row = event.currentTarget;
  const buttons = [...row.querySelectorAll<HTMLButtonElement>(':scope > button')];
  const at = buttons.indexOf(event.target as HTMLButtonElement);
  if (!move || at < 0 || event.ctrlKey || event.metaKey || event.altKey) return;
  event.preventDefault();
  const next = buttons[move(at, buttons.length)];
  next.focus();
  if (chooseOnFocus) next.click();
}

// The tabIndex of the button at `index` of a row whose chosen one is `chosen` (-1: none).
export function rovingTabIndex(index: number, chosen: number): number {
  return index === Math.max(chosen, 0) ? 0 : -1;
}
