// The on-screen arrow pad and buttons of touch devices. The plan, the keys a
// touch on the pad holds and the style sheet come from the WebAssembly side.

import type { GameControls, TouchPlanView } from './page_player';

export interface TouchOverlay {
  setVisible(visible: boolean): void;
  dispose(): void;
  readonly container: HTMLElement | null;
}

declare global {
  interface Window { __marzipodForceTouch?: boolean }
}

const arrowSymbols = { up: '\u25B2', down: '\u25BC', left: '\u25C0', right: '\u25B6' } as const;

export function isTouchDevice(): boolean {
  return window.__marzipodForceTouch === true || (navigator.maxTouchPoints ?? 0) > 0 ||
    window.matchMedia?.('(pointer: coarse)').matches === true;
}

export function buildTouchOverlay(host: HTMLElement, player: GameControls, plan: TouchPlanView, css: string): TouchOverlay {
  if (plan.show === 'never' || (plan.pad === 'none' && plan.buttons.length === 0)) {
    return { setVisible() {}, dispose() {}, container: null };
  }
  if (!document.getElementById('marzipod-touch-css')) {
    const style = document.createElement('style');
    style.id = 'marzipod-touch-css';
    style.textContent = css;
    document.head.appendChild(style);
  }
  const removers: (() => void)[] = [];
  const listen = (target: EventTarget, type: string, handler: (event: any) => void, capture = false) => {
    target.addEventListener(type, handler, capture);
    removers.push(() => target.removeEventListener(type, handler, capture));
  };

  const container = document.createElement('div');
  container.className = 'marzipod-touch';
  container.setAttribute('aria-hidden', 'true');
  listen(container, 'contextmenu', (event: Event) => event.preventDefault());

  const arrows: { element: HTMLElement; code: string }[] = [];
  const showHeld = () => {
    const held = new Set(player.virtualCodes());
    for (const arrow of arrows) arrow.element.classList.toggle('on', held.has(arrow.code));
  };

  if (plan.pad !== 'none') {
    const pad = document.createElement('div');
    pad.className = 'marzipod-pad';
    for (const arrow of plan.arrows) {
      const element = document.createElement('span');
      element.className = arrow.name;
      element.textContent = arrowSymbols[arrow.name];
      pad.appendChild(element);
      arrows.push({ element, code: arrow.code });
    }
    const pointers = new Set<number>();
    const steer = (event: PointerEvent) => {
      const box = pad.getBoundingClientRect();
      const keys = player.padKeys(event.clientX - (box.left + box.width / 2), event.clientY - (box.top + box.height / 2), box.width / 2);
      player.hold(event.pointerId, keys.join('\n'));
      showHeld();
    };
    listen(pad, 'pointerdown', (event: PointerEvent) => {
      event.preventDefault();
      try { pad.setPointerCapture(event.pointerId); } catch { /* the pad works without capture */ }
      pointers.add(event.pointerId);
      steer(event);
    });
    listen(pad, 'pointermove', (event: PointerEvent) => {
      if (pointers.has(event.pointerId)) steer(event);
    });
    const letGo = (event: PointerEvent) => {
      if (!pointers.delete(event.pointerId)) return;
      player.release(event.pointerId);
      showHeld();
    };
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) listen(pad, type, letGo);
    container.appendChild(pad);
  }

  if (plan.buttons.length > 0) {
    const row = document.createElement('div');
    row.className = 'marzipod-buttons';
    for (const plan_ of plan.buttons) {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'marzipod-btn';
      button.textContent = plan_.label;
      listen(button, 'pointerdown', (event: PointerEvent) => {
        event.preventDefault();
        try { button.setPointerCapture(event.pointerId); } catch { /* works without capture */ }
        player.hold(event.pointerId, plan_.code);
        button.classList.add('on');
      });
      const letGo = (event: PointerEvent) => {
        player.release(event.pointerId);
        button.classList.remove('on');
      };
      for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) listen(button, type, letGo);
      row.appendChild(button);
    }
    container.appendChild(row);
  }

  const setVisible = (visible: boolean) => { container.hidden = !visible; };
  setVisible(plan.show === 'always' || isTouchDevice());
  if (plan.show === 'auto') {
    listen(window, 'keydown', (event: KeyboardEvent) => {
      if (!event.metaKey && !event.ctrlKey && !event.altKey && event.key !== 'Escape') setVisible(false);
    });
    listen(window, 'pointerdown', (event: PointerEvent) => {
      if (event.pointerType === 'touch') setVisible(true);
    }, true);
  }
  host.appendChild(container);

  return {
    container,
    setVisible,
    dispose() {
      for (const remove of removers) remove();
      player.releaseAll();
      container.remove();
    },
  };
}
