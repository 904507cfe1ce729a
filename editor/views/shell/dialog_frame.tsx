// The frame of every dialog: a dimmed backdrop, a panel with its title and
// close button, a body that scrolls and an optional footer. The control
// marked data-autofocus, else the first field or button, takes the focus,
// which stays inside until the dialog closes and then goes back to the
// control that opened it; Escape is the keyboard table's.
import type { ComponentChildren } from 'preact';
import { useEffect, useRef } from 'preact/hooks';

import { useFocusTrap } from './focus_trap.js';

export function DialogFrame({ title, wide, onClose, footer, children }: {
  title: string; wide: boolean; onClose: () => void; footer?: ComponentChildren; children: ComponentChildren;
}) {
  const panel = useRef<HTMLDivElement>(null);
  useFocusTrap(panel);
  useEffect(() => {
    const first = panel.current?.querySelector<HTMLElement>('[data-autofocus]') ?? panel.current?.querySelector<HTMLElement>(
      '.dialog-body input, .dialog-body textarea, .dialog-body select, [role="listbox"], .dialog-body button, .dialog-footer button');
    first?.focus();
  }, [title]);
  return (
    <div class="backdrop" onPointerDown={(event) => { if (event.target === event.currentTarget) onClose(); }}>
      <div ref={panel} class={`dialog${wide ? ' wide' : ''}`} role="dialog" aria-modal="true" aria-label={title}>
        <div class="dialog-header">
          <h1>{title}</h1>
          <button type="button" class="close" aria-label="Close" title="Close" data-anchor="dialog-close" onClick={onClose}>×</button>
        </div>
        <div class="dialog-body">{children}</div>
        {footer && <div class="dialog-footer">{footer}</div>}
      </div>
    </div>
  );
}
