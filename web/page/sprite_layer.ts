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

// The layer's pixels may be composed in WebAssembly, where the game page's
// module offers it (SpriteComposer, web/page_player_module.cpp); the
// editor's pages compose them here.

// A picture's pixels (RGBA bytes read as little-endian words, so the alpha
// is the top byte), when it can be composed.
export interface LayerPicture {
  width: number;
  height: number;
  pixels: Uint32Array;
  opaque: boolean;  // no clear pixel: rows are copied whole
}

// The sprite layer's pixels in WebAssembly memory (web/page/layer_composer.hpp).
export interface SpriteComposer {
  addPicture(width: number, height: number, pixels: Uint32Array): number;  // its number, or -1
  resize(width: number, height: number): void;  // clears the layer
  compose(placements: Int32Array): void;  // picture, x and y of each sprite, in layer pixels
  covered(): number[];  // left, top, right, bottom of what was composed
  pixels(): Uint8Array<ArrayBuffer>;  // the layer's RGBA bytes, a view of the module's memory
  clear(): void;  // clears the covered part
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
  // With a composer: each picture's number there, and the sprites placed since the last drawing.
  private composer: SpriteComposer | null = null;
  private numbers = new WeakMap<LayerPicture, number>();
  private lastPicture: LayerPicture | null = null;
  private lastNumber = -1;
  private placements = new Int32Array(3 * 1024);
  private placed = 0;

  // From now on the pixels are composed by `composer`.
  useComposer(composer: SpriteComposer): void {
    this.composer = composer;
    this.numbers = new WeakMap();
    this.lastPicture = null;
    this.placed = 0;
    this.width = this.height = 0;  // sized again at the next run
    this.image = null;
  }

  // Starts composing for `g`, whose user origin lies at `origin` (`layerOrigin`).
  begin(g: CanvasRenderingContext2D, origin: { x: number; y: number }): void {
    const { width, height } = g.canvas;
    if (width !== this.width || height !== this.height || (!this.image && !this.composer)) {
      this.surface ??= document.createElement('canvas');
      this.surface.width = width;
      this.surface.height = height;
      this.surfaceContext = this.surface.getContext('2d');
      if (this.composer) {
        this.composer.resize(width, height);
        this.image = null;
        this.pixels = new Uint32Array(0);
      } else {
        this.image = new ImageData(width, height);
        this.pixels = new Uint32Array(this.image.data.buffer);
      }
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

  // The picture at (x, y) in the user's space, whole pixels; over what is
  // there. False when it cannot be composed after all: draw it alone.
  add(picture: LayerPicture, x: number, y: number): boolean {
    const px = x + this.originX, py = y + this.originY;
    if (this.composer) return this.place(this.composer, picture, px, py);
    const x0 = Math.max(0, px), y0 = Math.max(0, py);
    const x1 = Math.min(this.width, px + picture.width), y1 = Math.min(this.height, py + picture.height);
    if (x0 >= x1 || y0 >= y1) return true;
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
    return true;
  }

  private place(composer: SpriteComposer, picture: LayerPicture, px: number, py: number): boolean {
    // Only places on the layer are handed over, as whole numbers that fit 32 bits.
    if (px >= this.width || py >= this.height || px + picture.width <= 0 || py + picture.height <= 0) return true;
    // A crowd mostly shows one picture: the last one's number is at hand.
    let number = picture === this.lastPicture ? this.lastNumber : this.numbers.get(picture);
    if (number === undefined) {
      number = composer.addPicture(picture.width, picture.height, picture.pixels);
      this.numbers.set(picture, number);
    }
    this.lastPicture = picture;
    this.lastNumber = number;
    if (number < 0) return false;
    if (this.placed * 3 + 3 > this.placements.length) {
      const more = new Int32Array(this.placements.length * 2);
      more.set(this.placements);
      this.placements = more;
    }
    const at = this.placed * 3;
    this.placements[at] = number;
    this.placements[at + 1] = px;
    this.placements[at + 2] = py;
    this.placed++;
    return true;
  }

  // Draws what was composed onto `g` (whose transform is still the one given
  // to `begin`) in one call, and clears the layer for the next run.
  drawOnto(g: CanvasRenderingContext2D): void {
    if (this.composer) {
      if (this.placed === 0) return;
      this.composer.compose(this.placements.subarray(0, this.placed * 3));
      this.placed = 0;
      [this.left, this.top, this.right, this.bottom] = this.composer.covered();
      // A view of the module's memory, which may have grown (and moved) since the last run.
      const bytes = this.composer.pixels();
      if (!this.image || this.image.data.buffer !== bytes.buffer || this.image.data.byteOffset !== bytes.byteOffset) {
        this.image = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), this.width, this.height);
      }
    }
    const w = this.right - this.left, h = this.bottom - this.top;
    if (w > 0 && h > 0 && this.surfaceContext && this.surface && this.image) {
      this.surfaceContext.putImageData(this.image, 0, 0, this.left, this.top, w, h);
      g.drawImage(this.surface, this.left, this.top, w, h, this.left - this.originX, this.top - this.originY, w, h);
      if (!this.composer) for (let row = this.top; row < this.bottom; row++) this.pixels.fill(0, row * this.width + this.left, row * this.width + this.right);
    }
    this.composer?.clear();
    this.left = this.width;
    this.top = this.height;
    this.right = 0;
    this.bottom = 0;
  }
}
