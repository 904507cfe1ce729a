// The editor page in headless Chromium, for the editor's browser tests: the
// page built by `make build` (build/editor/index.html), opened from its file
// address as a user opens it, with downloads accepted. Tests find the page's
// controls through their `data-anchor` names, as the tutorial does.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

import { buildFolder, launchChromium } from '../../../tools/testing/build_outputs.mjs';

export const editorPagePath = path.join(buildFolder, 'editor', 'index.html');
export const editorPageAddress = pathToFileURL(editorPagePath).href;

// Opens the editor page in a browser of its own and waits until the page is
// ready: the first anchored control shows. `clock` installs Playwright's fake
// clock before the page loads; `userDataDir` keeps the browser's profile
// (local storage, IndexedDB) in that folder, so it outlives `close()`.
// `ready: false` skips the wait, for tests of the page's plumbing that need
// the page loaded but not its views. Page errors are collected in `errors`,
// the addresses of every request the browser makes in `requests`.
export async function openEditor({ colorScheme = 'light', width = 1280, height = 800, clock = false, userDataDir,
  ready = true } = {}) {
  if (!fs.existsSync(editorPagePath)) throw new Error(`${editorPagePath} is missing: run \`make build\` first.`);
  const contextOptions = { colorScheme, viewport: { width, height }, acceptDownloads: true };
  let browser, context;
  if (userDataDir) {
    context = await launchChromium({ userDataDir, ...contextOptions });
    browser = context.browser();
  } else {
    browser = await launchChromium();
    context = await browser.newContext(contextOptions);
  }
  const close = () => (browser ?? context).close();
  try {
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    const page = context.pages()[0] ?? await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    if (clock) await page.clock.install();
    await page.goto(editorPageAddress);
    if (ready) await pageReady(page, errors);
    return { browser, context, page, errors, requests, close };
  } catch (error) {
    await close();
    throw error;
  }
}

// Waits for the first anchored control; a page that fails to start says why
// at once instead of running into the timeout.
async function pageReady(page, errors) {
  let report;
  const failed = new Promise((_, reject) => {
    report = (error) => reject(new Error(`The editor page failed: ${error.message}`));
    page.on('pageerror', report);
  });
  const shown = page.waitForFunction(() => document.querySelector('[data-anchor]') !== null);
  shown.catch(() => undefined);  // settled by the race below, or abandoned with the page
  try {
    if (errors.length) throw new Error(`The editor page failed: ${errors[0]}`);
    await Promise.race([shown, failed]);
  } finally {
    page.off('pageerror', report);
  }
}

// A control, by its anchor name.
export function anchor(page, name) {
  return page.locator(`[data-anchor="${name}"]`);
}

// Writes build/screenshots/editor/{name}.png for a person to look at.
export async function screenshot(page, name) {
  const folder = path.join(buildFolder, 'screenshots', 'editor');
  fs.mkdirSync(folder, { recursive: true });
  return page.screenshot({ path: path.join(folder, `${name}.png`) });
}

// The page draws and catches up with the editor on the next display frame: a
// reading is taken again until it shows what is expected, or the time is up.
export async function eventually(read, expected, timeoutMs = 3000) {
  const deadline = Date.now() + timeoutMs;
  let value = await read();
  while (!isDeepStrictEqual(value, expected) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    value = await read();
  }
  assert.deepEqual(value, expected);
}

// The editor page without the browser's file-system pickers, so that Save
// downloads the game, which a test can read, and Open uses a file field.
// `alsoBefore` runs in the page too, before the page's own script.
export async function openEditorWithoutPickers(options = {}, alsoBefore) {
  const editor = await openEditor({ ...options, ready: false });
  await editor.page.addInitScript(() => {
    delete window.showOpenFilePicker;
    delete window.showSaveFilePicker;
  });
  if (alsoBefore) await editor.page.addInitScript(alsoBefore);
  await editor.page.reload();
  return editor;
}

// The open game as Save (⌘S) writes it, downloaded into `folder`.
export async function savedGame(page, folder) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+KeyS')]);
  const file = path.join(folder, download.suggestedFilename());
  await download.saveAs(file);
  return { file, game: JSON.parse(fs.readFileSync(file, 'utf8')) };
}

// Where a level position is on the Level tab's canvas, found the way a user
// would: the zoom from its label and the position under the canvas's centre
// from the readout.
export async function levelToPage(page) {
  const box = await anchor(page, 'frame-canvas').boundingBox();
  const zoom = Number.parseInt(await anchor(page, 'zoom-label').textContent(), 10) / 100;
  const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await page.mouse.move(centre.x, centre.y);
  const [x0, y0] = (await anchor(page, 'pointer-readout').textContent()).split(', ').map(Number);
  return (x, y) => ({ x: centre.x + (x - x0 - 0.5) * zoom, y: centre.y + (y - y0 - 0.5) * zoom });
}

// A control a user is about to click, checked to be the element on top at
// its centre (not under a panel, a menu or a list's edge). When it is not,
// only the list holding it is scrolled, just enough, as a user scrolls; the
// page gets a few frames to make way. Gives back the control to click.
export async function onTop(page, locator, what) {
  const first = locator.first();
  await first.waitFor({ timeout: 5000 }).catch(() => assert.fail(`${what} is not there`));
  const control = await first.elementHandle();
  const reached = await page.waitForFunction((element) => {
    const box = element.getBoundingClientRect();
    const found = box.width > 0 && box.height > 0 ? document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) : null;
    if (found !== null && (found === element || element.contains(found) || found.control === element)) return true;
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    return false;
  }, control, { timeout: 3000, polling: 'raf' }).then(() => true, () => false);
  if (!reached) {
    const covering = await control.evaluate((element) => {
      const box = element.getBoundingClientRect();
      const found = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return found ? `${found.tagName.toLowerCase()}.${[...found.classList].join('.')} “${found.textContent.slice(0, 40)}”` : 'nothing';
    });
    assert.fail(`${what} is covered by ${covering}`);
  }
  return first;
}

// Clicks a control once it is on top (above).
export async function clickOnTop(page, locator, what) {
  await (await onTop(page, locator, what)).click();
}
