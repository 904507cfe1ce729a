// The window-wide key handler: every key goes to the editor module's
// shortcut table with what only the page knows (the focus, popovers, key
// pickers); a handled key loses its browser default.
import type { Session } from './session.js';

export function typingIn(element: Element | null): boolean {
  if (!element) return false;
  if (element instanceof HTMLTextAreaElement || element instanceof HTMLSelectElement) return true;
  if (element instanceof HTMLInputElement) {
    return !['button', 'checkbox', 'radio', 'range', 'color', 'submit', 'reset', 'file', 'image'].includes(element.type);
  }
  return element instanceof HTMLElement && (element.isContentEditable || element.getAttribute('role') === 'listbox');
}

// A field whose own Escape abandons what is typed there (renaming), rather
// than closing the dialog or panel around it.
export const ownEscape = { 'data-own-escape': '' };

// A widget that moves its focus with the arrow keys and opens or deletes its
// own items with Enter and Delete (the event grid) keeps those keys.
export const ownKeys = { 'data-own-keys': '' };
const widgetKeys = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'Enter', ' ', 'Delete', 'Backspace'];

export function installKeyboard(session: Session): () => void {
  const onKey = (event: KeyboardEvent) => {
    // A listening key picker takes the next key before anything else.
    if (event.isComposing || session.keyPickerListening) return;
    if (event.key === 'Escape' && document.activeElement?.hasAttribute('data-own-escape')) return;
    if (widgetKeys.includes(event.key) && !event.metaKey && !event.ctrlKey && !typingIn(document.activeElement) &&
      document.activeElement?.closest('[data-own-keys]')) return;
    const answer = session.ask('pressKey', {
      code: event.code, key: event.key, command: event.metaKey || event.ctrlKey, shift: event.shiftKey,
      alt: event.altKey, typing: typingIn(document.activeElement), popoverOpen: session.popoverOpen,
      keyPickerListening: session.keyPickerListening, dialogShowing: false,
    });
    if (answer.handled) {
      event.preventDefault();
      event.stopPropagation();
    }
    if (answer.done || answer.pageAction) session.refresh();
    session.act(answer);
  };
  window.addEventListener('keydown', onKey, true);
  return () => window.removeEventListener('keydown', onKey, true);
}
