// The WebAssembly side of a game page (web/page_player_module.cpp): every
// decision is made there; the page's script only binds the browser to it.

import type { DecodedPicture } from './image_store';
import type { SpriteComposer } from './sprite_layer';

export interface StartLine { text: string; style: string }
export interface CornerButtonText { label: string; icon: 'sound' | 'muted' | 'fullScreen' }
export interface TouchArrow { name: 'up' | 'down' | 'left' | 'right'; code: string }
export interface TouchButtonPlan { code: string; label: string }
export interface TouchPlanView {
  show: 'auto' | 'always' | 'never';
  pad: 'all' | 'leftRight' | 'upDown' | 'none';
  arrows: TouchArrow[];
  buttons: TouchButtonPlan[];
}

// What the game calls on the page, synchronously, while it runs.
export interface PageHost {
  measureText(font: string, text: string): number;
  warn(message: string): void;
  ended(): void;
  frameChanged(): void;
  startEffect(handle: number, dataUrl: string, level: number): boolean;
  startMusic(dataUrl: string, level: number): void;
  setLevel(handle: number, level: number): void;
  pause(handle: number): void;
  suspendMusic(paused: boolean): void;
  musicPaused(): boolean;
  storageGet(key: string): string | null | undefined;  // undefined: local storage failed
  storageSet(key: string, text: string): boolean;
  storageRemove(key: string): void;
}

// The calls the page's input, touch, sound and replay bindings make on a
// running game: every module that runs a game on a page answers them
// (web/page_bindings.hpp), the game pages' player and the editor's play overlay.
export interface GameControls {
  touch(): TouchPlanView;
  padKeys(dx: number, dy: number, radius: number): string[];
  hold(pointerId: number, codes: string): void;
  release(pointerId: number): void;
  releaseAll(): void;
  virtualCodes(): string[];
  keyDown(code: string, key: string, meta: boolean): boolean;
  keyUp(code: string): void;
  blur(): void;
  pointerAt(clientX: number, clientY: number, left: number, top: number, width: number, height: number): void;
  pointerPress(button: number): void;
  pointerRelease(button: number): void;
  doubleClick(): void;
  effectEnded(handle: number): void;
  commands(): Float64Array;
  strings(): string[];
  tickCount(): number;
  report(): string;  // JSON: tick, level, ended, score, lives, scroll, instances (type, name, x, y, dir, visible)
}

export interface PagePlayer extends GameControls {
  error(): string;
  width(): number;
  height(): number;
  // The canvas's CSS width and height that fit it to the window, in the order to set them.
  fits(): { width: string; height: string }[];
  startScreen(): { style: string; lines: StartLine[] };
  texts(): { loading: string; end: string; fullScreen: CornerButtonText; touchCss: string };
  soundButton(muted: boolean): CornerButtonText;
  // The pictures the browser has decoded so far, by id: drawn from now on.
  picturesDecoded(ids: string[]): void;
  // The pixels of every picture the browser decoded, for the collision masks; before `play`.
  addPictures(pictures: DecodedPicture[]): void;
  // The pictures a draw asked for that the browser had not decoded yet.
  missingPictures(): string[];
  // Makes the game's events, which the first picture does without; play() makes them at the latest.
  prepareEvents(): void;
  setMuted(muted: boolean): void;
  muted(): boolean;
  play(): void;
  refresh(timestamp: number): boolean;
  drawOnce(): void;
  ended(): boolean;
  started(): boolean;
  objectCount(): number;
}

export interface PagePlayerModule {
  PagePlayer: new (gameBytes: Uint8Array, host: PageHost, pictures: DecodedPicture[]) => PagePlayer;
  SpriteComposer: new () => SpriteComposer;
}

declare global {
  // Defined by the WebAssembly module's script, which comes first in the player script.
  // `instantiateWasm` instantiates the module compiled by the page and hands the instance to `receive`.
  function createMarzipodPagePlayer(settings: {
    instantiateWasm(imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void): object;
  }): Promise<PagePlayerModule>;
  // The module's WebAssembly, compressed, written first in the player script.
  const marzipodPlayerWasm: string;
}
