// The pictures the page draws: the browser decodes each stored picture from
// its data URL, once, all of them at the same time and away from the page's
// own work (createImageBitmap). The game gets their pixels, for its
// collision masks.

import { base64Bytes } from './base64';

export interface DecodedPicture {
  id: string;
  width: number;
  height: number;
  pixels: Uint8ClampedArray;
}

// A PNG data URL's picture; an Image element reads what is not Base64.
async function decodePicture(url: string): Promise<CanvasImageSource & { width: number; height: number }> {
  const comma = url.indexOf(',');
  if (typeof createImageBitmap === 'function' && url.startsWith('data:') && url.slice(0, comma).endsWith(';base64')) {
    const type = url.slice(5, comma - 7);
    return createImageBitmap(new Blob([base64Bytes(url.slice(comma + 1))], { type }));
  }
  const image = new Image();
  image.src = url;
  await image.decode();
  return image;
}

export class LoadedImageStore {
  private images = new Map<string, CanvasImageSource & { width: number; height: number }>();
  private decoding = new Map<string, Promise<void>>();
  readonly ready: Promise<void>;
  failed: string[] = [];

  constructor(game: { assets?: { images?: Record<string, { png?: string }> } }) {
    for (const [id, asset] of Object.entries(game.assets?.images ?? {})) {
      if (typeof asset?.png !== 'string') continue;
      this.decoding.set(id, decodePicture(asset.png).then(
        (image) => { this.images.set(id, image); },
        () => { this.failed.push(id); },
      ));
    }
    this.ready = Promise.all(this.decoding.values()).then(() => undefined);
  }

  // Settles once each of these pictures is decoded or has failed.
  decoded(ids: Iterable<string>): Promise<void> {
    const waits: Promise<void>[] = [];
    for (const id of ids) {
      const wait = this.decoding.get(id);
      if (wait) waits.push(wait);
    }
    return Promise.all(waits).then(() => undefined);
  }

  // The pictures decoded so far that have something to draw.
  drawable(): string[] {
    return [...this.images].filter(([, image]) => image.width > 0 && image.height > 0).map(([id]) => id);
  }

  // Every decoded picture's pixels (RGBA, row by row), once all have loaded.
  pixels(): DecodedPicture[] {
    const surface = document.createElement('canvas');
    const g = surface.getContext('2d', { willReadFrequently: true })!;
    const pictures: DecodedPicture[] = [];
    for (const [id, image] of this.images) {
      const { width, height } = image;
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
  bitmap(id: string): CanvasImageSource | undefined {
    return this.images.get(id);
  }
}
