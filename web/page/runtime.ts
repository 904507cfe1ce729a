// The game page's player: `MarzipodRuntime.boot(game, canvas, overlay)`
// starts a game on a page. It binds the browser to the WebAssembly player:
// the canvas and its fitting to the window, the overlay's states, the
// corner buttons, the touch controls, sound, storage and the display loop.

import { BrowserAudio, soundCalls } from './browser_audio';
import { BrowserInput } from './browser_input';
import { browserStorage } from './browser_storage';
import { CanvasReplay } from './canvas_replay';
import { LoadedImageStore } from './image_store';
import type { PageHost, PagePlayer, PagePlayerModule } from './page_player';
import { buildTouchOverlay, type TouchOverlay } from './touch_overlay';

// The WebAssembly module travels in the player script compressed (raw
// deflate, Base64: see build_player_script.mjs); the browser inflates it.
async function inflateModule(packed: string): Promise<Uint8Array> {
  const text = atob(packed);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Started as soon as the script runs, so compiling overlaps the page's parsing.
let modulePromise: Promise<PagePlayerModule> | null = null;
function loadModule(): Promise<PagePlayerModule> {
  modulePromise ??= inflateModule(marzipodPlayerWasm).then((wasmBinary) => createMarzipodPagePlayer({ wasmBinary }));
  return modulePromise;
}

// What a running page offers to tests and tools.
export interface RunningGame {
  player: PagePlayer;
  audio: BrowserAudio;
  touch: TouchOverlay;
  firstFrameAt?: number;
}

const runtime = {
  current: null as RunningGame | null,
  ready: null as Promise<RunningGame | null> | null,
  boot(game: unknown, canvas: HTMLCanvasElement, overlay: HTMLElement): Promise<RunningGame | null> {
    runtime.ready = start(game as Record<string, any>, canvas, overlay);
    return runtime.ready;
  },
};

function showText(overlay: HTMLElement, text: string): void {
  overlay.replaceChildren(document.createTextNode(text));
  overlay.hidden = false;
}

async function start(game: Record<string, any>, canvas: HTMLCanvasElement, overlay: HTMLElement): Promise<RunningGame | null> {
  const images = new LoadedImageStore(game);
  const replay = new CanvasReplay(canvas, images);
  const audio = new BrowserAudio();
  let player: PagePlayer | null = null;
  let refit = false;
  let clickedWhileLoading = false;
  let frameRequested = false;
  let running: RunningGame | null = null;

  const host: PageHost = {
    measureText: (font, text) => replay.measure(font, text),
    warn: (message) => console.warn(message),
    ended: () => showText(overlay, player!.texts().end),
    frameChanged: () => { refit = true; },
    ...soundCalls(audio),
    ...browserStorage,
  };

  const fit = () => {
    if (!player) return;
    const scale = player.fit(window.innerWidth, window.innerHeight);
    canvas.style.width = `${canvas.width * scale}px`;
    canvas.style.height = `${canvas.height * scale}px`;
  };

  const drawBuffer = () => {
    replay.play(player!.commands(), player!.strings());
    if (refit) {
      refit = false;
      fit();
    }
    if (running && running.firstFrameAt === undefined) {
      running.firstFrameAt = performance.now();
      performance.mark('marzipod-first-frame');
    }
  };

  const frame = (timestamp: number) => {
    frameRequested = false;
    const again = player!.refresh(timestamp);
    drawBuffer();
    if (again) requestFrame();
  };
  const requestFrame = () => {
    if (frameRequested) return;
    frameRequested = true;
    requestAnimationFrame(frame);
  };

  const play = () => {
    overlay.hidden = true;
    player!.play();
    requestFrame();
    canvas.focus();
  };

  overlay.addEventListener('click', () => {
    if (!player) {
      clickedWhileLoading = true;
      return;
    }
    play();
  });

  let module: PagePlayerModule;
  try {
    [module] = await Promise.all([loadModule(), images.ready]);
  } catch (problem) {
    showText(overlay, `This game could not start: ${String(problem)}`);
    return null;
  }
  const made = new module.PagePlayer(new TextEncoder().encode(JSON.stringify(game)), host, images.pixels());
  const problem = made.error();
  if (problem) {
    console.warn(`[Marzipod] ${problem}`);
    showText(overlay, problem);
    return null;
  }
  player = made;
  audio.player = player;

  canvas.width = player.width();
  canvas.height = player.height();
  fit();
  window.addEventListener('resize', fit);

  new BrowserInput(canvas, player);
  const texts = player.texts();
  const touch = buildTouchOverlay(document.body, player, player.touch(), texts.touchCss);
  buildCornerButtons(player, canvas, texts.fullScreen);
  running = { player, audio, touch };
  runtime.current = running;

  if (clickedWhileLoading) {
    play();
    return running;
  }
  player.drawOnce();
  drawBuffer();
  showStartScreen(overlay, player);
  return running;
}

function showStartScreen(overlay: HTMLElement, player: PagePlayer): void {
  const screen = player.startScreen();
  const box = document.createElement('div');
  box.setAttribute('style', screen.style);
  for (const line of screen.lines) {
    const element = document.createElement('div');
    element.setAttribute('style', line.style);
    element.textContent = line.text;
    box.appendChild(element);
  }
  overlay.replaceChildren(box);
  overlay.hidden = false;
}

function buildCornerButtons(player: PagePlayer, canvas: HTMLCanvasElement, fullScreen: { label: string; symbol: string }): void {
  const corner = document.createElement('div');
  corner.id = 'marzipod-corner';
  const add = (text: { label: string; symbol: string }, action: (button: HTMLButtonElement) => void) => {
    const button = document.createElement('button');
    button.type = 'button';
    const show = (t: { label: string; symbol: string }) => {
      button.title = t.label;
      button.setAttribute('aria-label', t.label);
      button.textContent = t.symbol;
    };
    show(text);
    button.addEventListener('click', (event) => {
      event.stopPropagation();
      action(button);
      canvas.focus();
    });
    corner.appendChild(button);
    return show;
  };
  const showSound = add(player.soundButton(player.muted()), () => {
    player.setMuted(!player.muted());
    showSound(player.soundButton(player.muted()));
  });
  if (document.fullscreenEnabled) {
    add(fullScreen, () => {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => undefined);
      else document.documentElement.requestFullscreen().catch(() => undefined);
    });
  }
  document.body.appendChild(corner);
}

loadModule().catch(() => undefined);
(globalThis as any).MarzipodRuntime = runtime;
