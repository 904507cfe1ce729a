// Waits for a moment when the page has nothing else to do, so work that can
// wait (thumbnails, say) never holds up a frame the user is waiting for.
export function whenIdle(): Promise<void> {
  return new Promise((resolve) => {
    if ('requestIdleCallback' in window) requestIdleCallback(() => resolve(), { timeout: 1000 });
    else setTimeout(resolve, 50);
  });
}
