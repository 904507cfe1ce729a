// The pictures the page draws: the browser decodes each stored picture from
// its data URL, once. The game gets their pixels, for its collision masks.

export interface DecodedPicture {
  id: string;
  width: number;
  height: number;
  pixels: Uint8ClampedArray;
}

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

  // Every decoded picture's pixels (RGBA, row by row), once all have loaded.
  pixels(): DecodedPicture[] {
    const surface = document.createElement('canvas');
    const g = surface.getContext('2d', { willReadFrequently: true })!;
    const pictures: DecodedPicture[] = [];
    for (const [id, image] of this.images) {
      const width = image.naturalWidth, height = image.naturalHeight;
      if (width === 0 || height === 0) continue;
      surface.width = width;
      surface.height = height;
      g.clearRect(0, 0, width, height);
      g.drawImage(image, 0, 0);
      pictures.push({ id, width, height, pixels: g.getImageData(0, 0, width, height).data });
    }
    return pictures;
  }

  // The decoded picture; undefined until it has loaded, or when it cannot be.
  bitmap(id: string): HTMLImageElement | undefined {
    return this.images.get(id);
  }
}
