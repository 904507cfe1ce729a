// What the page benchmarks share: an exported game's page opened in a
// browser and started as a player starts it, and each display frame's time
// split into its parts.
import { pathToFileURL } from 'node:url';

// A new page of `viewport` size showing the game at `pagePath`, tapped to
// play and given a second to settle. Close its context when done.
export async function playingPage(browser, pagePath, viewport) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => document.getElementById('overlay').innerText.includes('Tap to play'), null, { timeout: 120000 });
  await page.click('#overlay');
  await page.waitForTimeout(1000);
  return { context, page };
}

// Ticks and frames a second over `seconds` of play, and each refresh split
// into the player's refresh (ticks and drawing into the command buffer, in
// WebAssembly), taking the buffer across (`commands()`, `strings()`) and the
// replay onto the canvas (the rest of the page's display callback); what is
// left of a frame's time is the browser's own.
export function frameSplit(page, seconds) {
  return page.evaluate((seconds) => new Promise((resolve) => {
    const player = globalThis.MarzipodRuntime.current.player;
    const spent = { refresh: 0, crossing: 0, callback: 0, callbacks: 0 };
    const timed = (name, into) => {
      const call = Object.getPrototypeOf(player)[name];
      player[name] = function (...args) {
        const t = performance.now();
        const answer = call.apply(this, args);
        spent[into] += performance.now() - t;
        return answer;
      };
    };
    timed('refresh', 'refresh');
    timed('commands', 'crossing');
    timed('strings', 'crossing');
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((timestamp) => {
      const t = performance.now();
      callback(timestamp);
      spent.callback += performance.now() - t;
      spent.callbacks++;
    });
    const ticks0 = player.tickCount();
    let frames = 0;
    const t0 = performance.now();
    const count = () => {
      frames++;
      if (performance.now() - t0 < seconds * 1000) request(count);
      else {
        const elapsed = (performance.now() - t0) / 1000;
        const n = Math.max(1, spent.callbacks);
        resolve({
          ticks: (player.tickCount() - ticks0) / elapsed, frames: frames / elapsed, objects: player.objectCount(),
          refreshMs: spent.refresh / n, crossingMs: spent.crossing / n,
          replayMs: (spent.callback - spent.refresh - spent.crossing) / n,
          browserMs: (elapsed * 1000 - spent.callback) / frames,
        });
      }
    };
    request(count);
  }), seconds);
}
