// The pictures the page draws: the browser decodes each stored picture from
// its data URL, once, all of them at the same time and away from the page's
// own work. The game gets their pixels, for its collision masks.

import { base64Bytes } from './base64';

export interface DecodedPicture {
  id: string;
  width: number;
  height: number;
  pixels: Uint8ClampedArray;
}

type Picture = CanvasImageSource & { width: number; height: number };

// The image decoder takes the bytes as they are; a Blob per picture costs the
// page's own thread a round trip to the browser's blob registry each, which
// on a page of twenty pictures took longer than decoding them all.
async function decodeBytes(bytes: Uint8Array<ArrayBuffer>, type: string): Promise<Picture> {
  if (typeof ImageDecoder === 'function') {
    let decoder: ImageDecoder | undefined;
    try {
      decoder = new ImageDecoder({ data: bytes, type });
      const { image } = await decoder.decode();
      try {
        return await createImageBitmap(image);
      } finally {
        image.close();
      }
    } catch {
      // A type this decoder does not take (or no decoder on a page that is not secure): a Blob below.
    } finally {
      decoder?.close();
    }
  }
  return createImageBitmap(new Blob([bytes], { type }));
}

// A PNG data URL's picture; an Image element reads what is not Base64.
async function decodePicture(url: string): Promise<Picture> {
  const comma = url.indexOf(',');
  if (typeof createImageBitmap === 'function' && url.startsWith('data:') && url.slice(0, comma).endsWith(';base64')) {
    return decodeBytes(base64Bytes(url.slice(comma + 1)), url.slice(5, comma - 7));
  }
  const image = new Image();
  image.src = url;
  await image.decode();
  return image;
}

export class LoadedImageStore {
  private images = new Map<string, Picture>();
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
