// Many sprites drawn one after another, composed into one picture and drawn
// with one call. A canvas call costs some microseconds however little it
// draws, so a crowd of thousands of small sprites is otherwise bound by the
// number of calls, not by its pixels.
//
// The composed picture draws exactly what the separate calls would, because
// only what cannot blend takes part: pictures whose every pixel is fully
// opaque or fully clear, drawn at their own size at whole pixels, at full
// opacity, over the plain source-over, without a clip. Each pixel of the
// layer then holds the colour the last sprite over it leaves, or nothing,
// and drawing the layer copies those colours and leaves the rest alone.

// A picture's pixels (RGBA bytes read as little-endian words, so the alpha
// is the top byte), when it can be composed.
export interface LayerPicture {
  width: number;
  height: number;
  pixels: Uint32Array;
  opaque: boolean;  // no clear pixel: rows are copied whole
}

// Larger pictures cost their pixels more than their call; larger targets
// would hold a layer of more memory than they are worth.
const largestPicture = 128 * 128;
const largestTarget = 2048 * 2048;

const readable = new WeakMap<object, LayerPicture | null>();
let scratch: CanvasRenderingContext2D | null = null;

// The picture's pixels when it can take part in a layer, else null. Only
// decoded bitmaps qualify: their pixels never change, so they are read once.
export function layerPicture(image: CanvasImageSource): LayerPicture | null {
  if (typeof ImageBitmap === 'undefined' || !(image instanceof ImageBitmap)) return null;
  let found = readable.get(image);
  if (found !== undefined) return found;
  found = readPicture(image);
  readable.set(image, found);
  return found;
}

function readPicture(image: ImageBitmap): LayerPicture | null {
  const { width, height } = image;
  if (width === 0 || height === 0 || width * height > largestPicture) return null;
  scratch ??= document.createElement('canvas').getContext('2d', { willReadFrequently: true });
  if (!scratch) return null;
  scratch.canvas.width = width;
  scratch.canvas.height = height;
  scratch.clearRect(0, 0, width, height);
  scratch.drawImage(image, 0, 0);
  let data: ImageData;
  try {
    data = scratch.getImageData(0, 0, width, height);
  } catch {
    return null;  // pixels the page may not read are drawn call by call
  }
  const pixels = new Uint32Array(data.data.buffer);
  let opaque = true;
  for (const pixel of pixels) {
    const alpha = pixel >>> 24;
    if (alpha !== 0 && alpha !== 255) return null;
    if (alpha === 0) opaque = false;
  }
  return { width, height, pixels, opaque };
}

// Where the user's origin lies on `g`'s surface when what `g` draws now can
// come from a layer (full opacity, plain source-over, and a transform that
// only moves by whole pixels); null when it cannot.
export function layerOrigin(g: CanvasRenderingContext2D): { x: number; y: number } | null {
  if (g.globalAlpha !== 1 || g.globalCompositeOperation !== 'source-over') return null;
  const filter = (g as { filter?: string }).filter;  // not every browser has filters
  if (filter !== undefined && filter !== 'none') return null;
  const { width, height } = g.canvas;
  if (width * height > largestTarget || width === 0 || height === 0) return null;
  const t = g.getTransform();
  const fits = t.a === 1 && t.b === 0 && t.c === 0 && t.d === 1 && Number.isInteger(t.e) && Number.isInteger(t.f);
  return fits ? { x: t.e, y: t.f } : null;
}

// One layer the size of the surface drawn on, kept between frames; only the
// part sprites covered is handed to the canvas and cleared again.
export class SpriteLayer {
  private surface: HTMLCanvasElement | null = null;
  private surfaceContext: CanvasRenderingContext2D | null = null;
  private image: ImageData | null = null;
  private pixels = new Uint32Array(0);
  private width = 0;
  private height = 0;
  // Where the user's origin lies on the surface, for the run being composed.
  private originX = 0;
  private originY = 0;
  // The covered part, on the surface: [left, right) × [top, bottom).
  private left = 0;
  private top = 0;
  private right = 0;
  private bottom = 0;

  // Starts composing for `g`, whose user origin lies at `origin` (`layerOrigin`).
  begin(g: CanvasRenderingContext2D, origin: { x: number; y: number }): void {
    const { width, height } = g.canvas;
    if (width !== this.width || height !== this.height || !this.image) {
      this.surface ??= document.createElement('canvas');
      this.surface.width = width;
      this.surface.height = height;
      this.surfaceContext = this.surface.getContext('2d');
      this.image = new ImageData(width, height);
      this.pixels = new Uint32Array(this.image.data.buffer);
      this.width = width;
      this.height = height;
    }
    this.originX = origin.x;
    this.originY = origin.y;
    this.left = width;
    this.top = height;
    this.right = 0;
    this.bottom = 0;
  }

  // The picture at (x, y) in the user's space, whole pixels; over what is there.
  add(picture: LayerPicture, x: number, y: number): void {
    const px = x + this.originX, py = y + this.originY;
    const x0 = Math.max(0, px), y0 = Math.max(0, py);
    const x1 = Math.min(this.width, px + picture.width), y1 = Math.min(this.height, py + picture.height);
    if (x0 >= x1 || y0 >= y1) return;
    const from = picture.pixels, into = this.pixels, w = picture.width, stride = this.width;
    for (let row = y0; row < y1; row++) {
      const source = (row - py) * w - px;
      const target = row * stride;
      if (picture.opaque) {
        into.set(from.subarray(source + x0, source + x1), target + x0);
      } else {
        for (let column = x0; column < x1; column++) {
          const pixel = from[source + column];
          if (pixel >>> 24) into[target + column] = pixel;
        }
      }
    }
    if (x0 < this.left) this.left = x0;
    if (y0 < this.top) this.top = y0;
    if (x1 > this.right) this.right = x1;
    if (y1 > this.bottom) this.bottom = y1;
  }

  // Draws what was composed onto `g` (whose transform is still the one given
  // to `begin`) in one call, and clears the layer for the next run.
  drawOnto(g: CanvasRenderingContext2D): void {
    const w = this.right - this.left, h = this.bottom - this.top;
    if (w <= 0 || h <= 0 || !this.surfaceContext || !this.surface || !this.image) return;
    this.surfaceContext.putImageData(this.image, 0, 0, this.left, this.top, w, h);
    g.drawImage(this.surface, this.left, this.top, w, h, this.left - this.originX, this.top - this.originY, w, h);
    for (let row = this.top; row < this.bottom; row++) this.pixels.fill(0, row * this.width + this.left, row * this.width + this.right);
    this.left = this.width;
    this.top = this.height;
    this.right = 0;
    this.bottom = 0;
  }
}
