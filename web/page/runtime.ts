// The game page's player: `MarzipodRuntime.boot(game, canvas, overlay)`
// starts a game on a page, given the game's text (or the game itself). It
// binds the browser to the WebAssembly player: the canvas and its fitting to
// the window, the overlay's states, the corner buttons, the touch controls,
// sound, storage and the display loop.

import { base64Bytes } from './base64';
import { BrowserAudio, soundCalls } from './browser_audio';
import { BrowserInput } from './browser_input';
import { browserStorage, openStorage } from './browser_storage';
import { CanvasReplay } from './canvas_replay';
import { LoadedImageStore } from './image_store';
import type { CornerButtonText, PageHost, PagePlayer, PagePlayerModule } from './page_player';
import type { SpriteComposer } from './sprite_layer';
import { buildTouchOverlay, type TouchOverlay } from './touch_overlay';

// The WebAssembly module travels in the player script compressed (raw
// deflate, Base64: see build_player_script.mjs); the browser inflates it and
// compiles it as it comes out of the inflater. A response reads the bytes
// where they are, without the round trip to the browser's blob registry that
// a Blob would cost.
function inflated(packed: Uint8Array<ArrayBuffer>): ReadableStream<Uint8Array> {
  return new Response(packed).body!.pipeThrough(new DecompressionStream('deflate-raw'));
}
async function compileModule(text: string): Promise<WebAssembly.Module> {
  const packed = base64Bytes(text);
  if (typeof WebAssembly.compileStreaming === 'function') {
    try {
      return await WebAssembly.compileStreaming(new Response(inflated(packed), { headers: { 'Content-Type': 'application/wasm' } }));
    } catch {
      // A browser that will not stream from a response made on the page compiles the whole module below.
    }
  }
  return WebAssembly.compile(await new Response(inflated(packed)).arrayBuffer());
}

// Started as soon as the script runs, so inflating and compiling overlap the
// page's parsing and the decoding of the game's pictures. The page marks its
// steps (marzipod-script-runs, -module-ready, -game-read, -first-pictures,
// -first-frame) on the performance timeline, for bench/page_speed.mjs.
let modulePromise: Promise<PagePlayerModule> | null = null;
function loadModule(): Promise<PagePlayerModule> {
  if (!modulePromise) {
    performance.mark('marzipod-script-runs');
    modulePromise = compileModule(marzipodPlayerWasm).then((compiled) => new Promise<PagePlayerModule>((resolve, reject) => {
      createMarzipodPagePlayer({
        instantiateWasm: (imports, receive) => {
          WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), reject);
          return {};
        },
      }).then(resolve, reject);
    }));
  }
  return modulePromise;
}

// What a running page offers to tests and tools.
export interface RunningGame {
  player: PagePlayer;
  // A new composer of sprite layers in the page's WebAssembly, as the page's own replay uses.
  makeComposer: () => SpriteComposer;
  audio: BrowserAudio;
  touch: TouchOverlay;
  firstFrameAt?: number;
}

const runtime = {
  current: null as RunningGame | null,
  ready: null as Promise<RunningGame | null> | null,
  boot(game: unknown, canvas: HTMLCanvasElement, overlay: HTMLElement): Promise<RunningGame | null> {
    runtime.ready = start(game, canvas, overlay);
    return runtime.ready;
  },
};

function showText(overlay: HTMLElement, text: string): void {
  overlay.replaceChildren(document.createTextNode(text));
  overlay.hidden = false;
}

async function start(game: unknown, canvas: HTMLCanvasElement, overlay: HTMLElement): Promise<RunningGame | null> {
  let text: string, images: LoadedImageStore;
  try {
    // The module reads the page's text as it is; a game given as an object is written out.
    text = typeof game === 'string' ? game : JSON.stringify(game);
    images = new LoadedImageStore(typeof game === 'string' ? JSON.parse(game) : game as object);
  } catch (problem) {
    showText(overlay, `This game could not start: ${String(problem)}`);
    return null;
  }
  const replay = new CanvasReplay(canvas, images);
  const audio = new BrowserAudio();
  let player: PagePlayer | null = null;
  let refit = false;
  let clickedWhileLoading = false;
  let frameRequested = false;
  let running: RunningGame | null = null;
  let firstFrameAt: number | undefined;
  // Settles once every decoded picture's pixels are in the game: no tick
  // runs before, so collisions test the same masks from the first tick.
  let allPictures: Promise<void> | null = null;
  let loading = true;

  const host: PageHost = {
    measureText: (font, text) => replay.measure(font, text),
    warn: (message) => console.warn(message),
    ended: () => showText(overlay, player!.texts().end),
    frameChanged: () => { refit = true; },
    ...soundCalls(audio),
    ...browserStorage,
  };

  // The browser keeps the canvas fitted to the window from then on (a size
  // it does not understand it leaves out).
  const fit = () => {
    for (const size of player!.fits()) {
      canvas.style.width = size.width;
      canvas.style.height = size.height;
    }
  };

  const drawBuffer = () => {
    replay.play(player!.commands(), player!.strings());
    if (refit) {
      refit = false;
      fit();
    }
    if (firstFrameAt === undefined) {
      firstFrameAt = performance.now();
      performance.mark('marzipod-first-frame');
      if (running) running.firstFrameAt = firstFrameAt;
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
    if (loading) {
      clickedWhileLoading = true;
      return;
    }
    allPictures!.then(play);
  });

  const gameBytes = new TextEncoder().encode(text);
  openStorage();
  let module: PagePlayerModule;
  try {
    module = await loadModule();
  } catch (problem) {
    showText(overlay, `This game could not start: ${String(problem)}`);
    return null;
  }
  performance.mark('marzipod-module-ready');
  const makeComposer = () => new module.SpriteComposer();
  replay.useComposer(makeComposer());
  const made = new module.PagePlayer(gameBytes, host, []);
  const problem = made.error();
  if (problem) {
    console.warn(`[Marzipod] ${problem}`);
    showText(overlay, problem);
    return null;
  }
  player = made;
  audio.player = player;
  performance.mark('marzipod-game-read');
  const addPixels = () => images.ready.then(() => made.addPictures(images.pixels()));

  canvas.width = player.width();
  canvas.height = player.height();
  fit();

  new BrowserInput(canvas, player);
  // The touch controls and the corner buttons come after the first picture:
  // added before it, the browser laid them out (and loaded the buttons' font)
  // while the first picture waited for its pictures' decoding to come back.
  const addControls = (game: PagePlayer): RunningGame => {
    const texts = game.texts();
    const touch = buildTouchOverlay(document.body, game, game.touch(), texts.touchCss);
    buildCornerButtons(game, canvas, texts.fullScreen);
    running = { player: game, makeComposer, audio, touch, firstFrameAt };
    runtime.current = running;
    return running;
  };

  // The first picture waits only for the pictures it shows, which a draw
  // finds; it shows them before their pixels are read back for the masks.
  player.drawOnce();
  await images.decoded(player.missingPictures());
  performance.mark('marzipod-first-pictures');
  if (clickedWhileLoading) {
    const started = addControls(player);
    await (allPictures = addPixels());
    loading = false;
    play();
    return started;
  }
  player.picturesDecoded(images.drawable());
  player.drawOnce();
  drawBuffer();
  const started = addControls(player);
  showStartScreen(overlay, player);
  // Once the browser has shown the first picture: the game's events, which
  // the picture did not need, then the pictures' pixels for the masks.
  allPictures = afterNextPaint().then(() => {
    made.prepareEvents();
    return addPixels();
  });
  loading = false;
  return started;
}

// Settles in the task after the browser's next rendering of the page.
function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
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

// The corner buttons' icons, drawn (not font glyphs, which a machine
// without a colour-emoji font shows as empty boxes): 24 × 24, in the
// button's colour.
const speaker = '<path d="M3 9h4l5-4v14l-5-4H3z" fill="currentColor"/>';
const cornerIcons: Record<CornerButtonText['icon'], string> = {
  sound: `${speaker}<path d="M15.5 9a4 4 0 0 1 0 6M18 6.5a7.5 7.5 0 0 1 0 11"/>`,
  muted: `${speaker}<path d="M16 9.5l5 5M21 9.5l-5 5"/>`,
  fullScreen: '<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"/>',
};
const cornerIdleAfter = 2500;  // ms without the pointer moving

function cornerIcon(name: CornerButtonText['icon']): string {
  return '<svg viewBox="0 0 24 24" aria-hidden="true" fill="none" stroke="currentColor" stroke-width="2" ' +
    `stroke-linecap="round" stroke-linejoin="round">${cornerIcons[name]}</svg>`;
}

// The buttons sit in the window's corner: in the margin around the game when
// there is room, else over the game, where they fade while the pointer rests.
function followCornerPlace(corner: HTMLElement, canvas: HTMLCanvasElement): void {
  const place = () => {
    const game = canvas.getBoundingClientRect();
    const buttons = corner.getBoundingClientRect();
    const apart = buttons.left >= game.right || buttons.bottom <= game.top;
    corner.classList.toggle('over-game', !apart);
  };
  let idle = 0;
  const rest = () => {
    corner.classList.remove('idle');
    window.clearTimeout(idle);
    idle = window.setTimeout(() => corner.classList.add('idle'), cornerIdleAfter);
  };
  window.addEventListener('resize', place);
  document.addEventListener('fullscreenchange', place);
  window.addEventListener('pointermove', rest, { passive: true });
  place();
  rest();
}

function buildCornerButtons(player: PagePlayer, canvas: HTMLCanvasElement, fullScreen: CornerButtonText): void {
  const corner = document.createElement('div');
  corner.id = 'marzipod-corner';
  const add = (text: CornerButtonText, action: (button: HTMLButtonElement) => void) => {
    const button = document.createElement('button');
    button.type = 'button';
    const show = (t: CornerButtonText) => {
      button.title = t.label;
      button.setAttribute('aria-label', t.label);
      button.innerHTML = cornerIcon(t.icon);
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
  followCornerPlace(corner, canvas);
}

loadModule().catch(() => undefined);
(globalThis as any).MarzipodRuntime = runtime;
