// The picture editor in headless Chromium on a 256 × 256 picture at zoom 32:
// the page's work per display frame while the pencil is dragged across the
// picture (the editor's pointer handling happens in the events; each frame
// draws the surface and replays the command buffer). Frame work is timed by
// wrapping the page's requestAnimationFrame.
// Usage: node bench/picture_editor_speed.mjs   (after `make build`)
import { anchor, openEditor } from '../editor/views/tests/editor_browser.mjs';

const sorted = (values) => [...values].sort((a, b) => a - b);
const percentile = (values, p) => sorted(values)[Math.min(values.length - 1, Math.floor(values.length * p))];
const ms = (value) => `${value.toFixed(2)} ms`;

const editor = await openEditor({ ready: false, width: 1400, height: 900 });
const { page } = editor;
await page.addInitScript(() => {
  const original = window.requestAnimationFrame.bind(window);
  window.frameWork = [];
  window.eventWork = [];
  window.requestAnimationFrame = (callback) => original((time) => {
    const start = performance.now();
    callback(time);
    window.frameWork.push(performance.now() - start);
  });
  // The pointer's handling: from the event reaching the canvas until its handlers are done.
  let start = 0;
  window.addEventListener('pointermove', () => { start = performance.now(); }, true);
  window.addEventListener('pointermove', () => window.eventWork.push(performance.now() - start));
});
await page.reload();
await page.locator('.dialog-header h1').waitFor();
await page.keyboard.press('Escape');
await anchor(page, 'samples').click();
await anchor(page, 'sample-zozerovove').click();
await page.waitForFunction(() => document.title === 'Zozerovove — Marzipod');
await anchor(page, 'object-Paddle').dblclick();
await anchor(page, 'picture-canvas').waitFor();

// A 256 × 256 picture, imported as a new picture of the paddle.
const png = await page.evaluate(() => {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = 256;
  const g = canvas.getContext('2d');
  const gradient = g.createLinearGradient(0, 0, 256, 256);
  gradient.addColorStop(0, '#ff004d');
  gradient.addColorStop(1, '#29adff');
  g.fillStyle = gradient;
  g.fillRect(0, 0, 256, 256);
  return canvas.toDataURL('image/png').split(',')[1];
});
await anchor(page, 'picture-see-through-import').uncheck();
const [chooser] = await Promise.all([page.waitForEvent('filechooser'), anchor(page, 'picture-import').click()]);
await chooser.setFiles({ name: 'big.png', mimeType: 'image/png', buffer: Buffer.from(png, 'base64') });
await page.waitForFunction(() => document.querySelector('[data-anchor="picture-size"]')?.textContent === '256×256');
while (await anchor(page, 'picture-zoom').textContent() !== '32×') await anchor(page, 'picture-zoom-in').click();

const box = await anchor(page, 'picture-canvas').boundingBox();
const y = box.y + box.height / 2;
await page.evaluate(() => { window.frameWork = []; window.eventWork = []; });
await page.mouse.move(box.x + 40, y);
await page.mouse.down();
for (let i = 0; i < 300; i++) {
  await page.mouse.move(box.x + 40 + ((i * 5) % (box.width - 80)), y + ((i * 3) % 40));
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}
await page.mouse.up();
await page.waitForTimeout(200);
const frames = (await page.evaluate(() => window.frameWork)).filter((spent) => spent > 0.05);
const events = await page.evaluate(() => window.eventWork);
console.log(`pencil at zoom 32 on 256 × 256: frame work median ${ms(percentile(frames, 0.5))}, p95 ${ms(percentile(frames, 0.95))} over ${frames.length} frames`);
console.log(`pointer handling median ${ms(percentile(events, 0.5))}, p95 ${ms(percentile(events, 0.95))}`);
await editor.close();
