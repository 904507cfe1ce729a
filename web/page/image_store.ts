// The pictures the page draws: the browser decodes each stored picture from
// its data URL. (Sizes and collision masks come from the WebAssembly side.)

export class LoadedImageStore {
  private images = new Map<string, HTMLImageElement>();
  readonly ready: Promise<void>;
  failed: string[] = [];

  constructor(game: { assets?: { images?: Record<string, { png?: string }> } }) {
    const waits: Promise<void>[] = [];
    for (const [id, asset] of Object.entries(game.assets?.images ?? {})) {
      if (typeof asset?.png !== 'string') continue;
      const image = new Image();
      waits.push(new Promise<void>((resolve) => {
        image.onload = () => { this.images.set(id, image); resolve(); };
        image.onerror = () => { this.failed.push(id); resolve(); };
      }));
      image.src = asset.png;
    }
    this.ready = Promise.all(waits).then(() => undefined);
  }

  // The decoded picture; undefined until it has loaded, or when it cannot be.
  bitmap(id: string): HTMLImageElement | undefined {
    return this.images.get(id);
  }
}
