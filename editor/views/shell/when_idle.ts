// Waits for a moment when the page has nothing else to do, so work that can
// wait (thumbnails, say) never holds up a frame the user is waiting for.
export function whenIdle(): Promise<void> {
  return new Promise((resolve) => {
    if ('requestIdleCallback' in window) requestIdleCallback(() => resolve(), { timeout: 1000 });
    else setTimeout(resolve, 50);
  });
}

// Work that can wait (a thumbnail, say), done one piece at a time, each when
// the page is idle.
let idleQueue: Promise<unknown> = Promise.resolve();
export function inTurnWhenIdle<T>(work: () => T | Promise<T>): Promise<T> {
  const done = idleQueue.then(whenIdle).then(work);
  idleQueue = done.catch(() => undefined);
  return done;
}
