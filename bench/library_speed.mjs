// The library's figures in headless Chromium: opening the Library dialog
// until every card's picture is drawn (the first time, when the pictures are
// made, and again, when they are kept), and one search keystroke until the
// cards are filtered again.
// Usage: node bench/library_speed.mjs   (after `make build`)
import { openEditor } from '../editor/views/tests/editor_browser.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Clicks the toolbar's Library button and waits until every card is shown
// with its picture decoded.
const openLibrary = (page) => page.evaluate(async () => {
  const start = performance.now();
  document.querySelector('[data-anchor="library"]').click();
  for (;;) {
    await new Promise((resolve) => requestAnimationFrame(resolve));
    const images = [...document.querySelectorAll('.library-card img')];
    if (images.length > 0 && images.every((image) => image.complete)) {
      await Promise.all(images.map((image) => image.decode().catch(() => undefined)));
      return { ms: performance.now() - start, cards: document.querySelectorAll('.library-card').length };
    }
  }
});

// Types one more letter into the search box and waits for the grid to change.
const keystroke = (page, text) => page.evaluate(async (value) => {
  const box = document.querySelector('.library-search');
  const grid = document.querySelector('.library-grid');
  const changed = new Promise((resolve) => {
    new MutationObserver((_, observer) => { observer.disconnect(); resolve(); })
      .observe(grid, { childList: true, subtree: true, characterData: true });
    setTimeout(resolve, 2000);
  });
  const start = performance.now();
  box.value = value;
  box.dispatchEvent(new Event('input', { bubbles: true }));
  await changed;
  return performance.now() - start;
}, text);

const editor = await openEditor();
const { page } = editor;
await page.waitForSelector('.dialog');
await page.keyboard.press('Escape');
await page.waitForSelector('.dialog', { state: 'detached' });

const first = await openLibrary(page);
console.log(`library dialog, goal 200 ms the first time: ${first.ms.toFixed(0)} ms for ${first.cards} cards`);
const again = [];
for (let run = 0; run < 5; run++) {
  await page.keyboard.press('Escape');
  await page.waitForSelector('.dialog', { state: 'detached' });
  again.push((await openLibrary(page)).ms);
}
console.log(`library dialog, goal 50 ms after: ${median(again).toFixed(0)} ms (median of ${again.length})`);
const keys = [];
for (const text of ['b', 'br', 'bri', 'bric', 'brick', 's', 'sp', 'spa', 'spac', 'space']) keys.push(await keystroke(page, text));
await editor.close();

console.log(`search keystroke, goal 16 ms: ${median(keys).toFixed(1)} ms (median of ${keys.length}, slowest ${Math.max(...keys).toFixed(1)} ms)`);
