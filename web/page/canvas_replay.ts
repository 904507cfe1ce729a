// Plays the game's command buffer (engine/command_buffer_canvas.hpp) onto
// the page's canvas and its off-screen surfaces, call for call, except that
// a long run of sprites is drawn through one composed layer (sprite_layer.ts).

import { layerOrigin, layerPicture, type LayerPicture, type SpriteComposer, SpriteLayer } from './sprite_layer';

// Where a buffer's pictures come from, by id: the game page's loaded
// pictures, or the editor's.
export interface PictureSource {
  bitmap(id: string): CanvasImageSource | undefined;
}

const enum Op {
  Resize, Target, DrawSurface, SetCursor, SetSmoothing,
  Save, Restore, Translate, SetAlpha, SetFill, SetFillGradient, SetStroke, SetLineWidth, SetLineDash,
  SetFont, SetTextAlign, SetTextBaseline,
  FillRect, StrokeRect,
  BeginPath, MoveTo, LineTo, Rect, RoundRect, Arc, ClosePath, Fill, Stroke, Clip,
  FillText, StrokeText, MeasureText,
  DrawImage, DrawImageScaled, DrawImagePart,
}

// How many sprites in a row are worth a layer: fewer cost less call by call.
const composeFromDefault = 32;

const aligns: CanvasTextAlign[] = ['left', 'center', 'right'];
const baselines: CanvasTextBaseline[] = ['top', 'middle', 'alphabetic'];

export class CanvasReplay {
  private surfaces = new Map<number, HTMLCanvasElement>();
  private contexts = new Map<number, CanvasRenderingContext2D>();
  private g: CanvasRenderingContext2D;
  private measureContext: CanvasRenderingContext2D;
  private layer = new SpriteLayer();
  // Whether each context has a clip in force, and what its saves hold:
  // a clip's soft edge blends, so clipped sprites are drawn call by call.
  private clips = new Map<CanvasRenderingContext2D, { clipped: boolean; saved: boolean[] }>();
  private composeFrom: number;

  // `composeFrom`: the shortest run of sprites drawn through a layer.
  constructor(private canvas: HTMLCanvasElement, private images: PictureSource, options: { composeFrom?: number } = {}) {
    this.composeFrom = Math.max(1, options.composeFrom ?? composeFromDefault);
    this.surfaces.set(0, canvas);
    this.g = this.context(0);
    this.measureContext = document.createElement('canvas').getContext('2d')!;
  }

  // Sprite layers are composed by `composer` from now on (in WebAssembly).
  useComposer(composer: SpriteComposer): this {
    this.layer.useComposer(composer);
    return this;
  }

  // The one call the game waits for: a text's width in a CSS font.
  measure(font: string, text: string): number {
    this.measureContext.font = font;
    return this.measureContext.measureText(text).width;
  }

  private context(id: number): CanvasRenderingContext2D {
    let context = this.contexts.get(id);
    if (!context) {
      let surface = this.surfaces.get(id);
      if (!surface) {
        surface = document.createElement('canvas');
        this.surfaces.set(id, surface);
      }
      context = surface.getContext('2d')!;
      this.contexts.set(id, context);
      this.clips.set(context, { clipped: false, saved: [] });
    }
    return context;
  }

  // Draws the run of `count` sprites (DrawImage calls) from n[start]: through
  // the layer where they fit it, the rest call by call in their place.
  private drawRun(g: CanvasRenderingContext2D, origin: { x: number; y: number }, n: Float64Array, start: number, count: number,
                  picture: (index: number) => CanvasImageSource | undefined,
                  pixels: (index: number) => LayerPicture | null): void {
    this.layer.begin(g, origin);
    // Sprites that must be drawn alone interrupt the layer; when they are
    // many, the rest of the run is drawn call by call.
    let alone = 0;
    for (let k = 0, i = start; k < count; k++, i += 4) {
      const image = picture(n[i + 1]);
      if (!image) continue;
      const x = n[i + 2], y = n[i + 3];
      const composed = alone * 16 < count && Number.isInteger(x) && Number.isInteger(y) ? pixels(n[i + 1]) : null;
      if (!composed || !this.layer.add(composed, x, y)) {
        this.layer.drawOnto(g);
        g.drawImage(image, x, y);
        alone++;
      }
    }
    this.layer.drawOnto(g);
  }

  play(n: Float64Array, s: string[]): void {
    let g = this.g;
    // Each picture id of this buffer is looked up once, however many sprites show it.
    const pictures: (CanvasImageSource | undefined | null)[] = [];
    const picture = (index: number): CanvasImageSource | undefined => {
      let found = pictures[index];
      if (found === undefined) {
        found = this.images.bitmap(s[index]) ?? null;
        pictures[index] = found;
      }
      return found ?? undefined;
    };
    const layerPictures: (LayerPicture | null | undefined)[] = [];
    const pixels = (index: number): LayerPicture | null => {
      let found = layerPictures[index];
      if (found === undefined) {
        const image = picture(index);
        found = image ? layerPicture(image) : null;
        layerPictures[index] = found;
      }
      return found;
    };
    let i = 0;
    const end = n.length;
    while (i < end) {
      const op = n[i++] as Op;
      switch (op) {
        case Op.Resize: {
          const id = n[i], w = n[i + 1], h = n[i + 2];
          i += 3;
          this.context(id);
          const surface = this.surfaces.get(id)!;
          surface.width = w;
          surface.height = h;
          // A canvas given a size starts again with no state of its own.
          this.clips.set(this.context(id), { clipped: false, saved: [] });
          break;
        }
        case Op.Target: g = this.context(n[i++]); break;
        case Op.DrawSurface: {
          const surface = this.surfaces.get(n[i]);
          if (surface && surface.width > 0 && surface.height > 0) g.drawImage(surface, n[i + 1], n[i + 2], n[i + 3], n[i + 4]);
          i += 5;
          break;
        }
        case Op.SetCursor: this.canvas.style.cursor = n[i++] === 1 ? 'none' : ''; break;
        case Op.SetSmoothing: g.imageSmoothingEnabled = n[i++] !== 0; break;
        case Op.Save: {
          g.save();
          const clip = this.clips.get(g)!;
          clip.saved.push(clip.clipped);
          break;
        }
        case Op.Restore: {
          g.restore();
          const clip = this.clips.get(g)!;
          if (clip.saved.length > 0) clip.clipped = clip.saved.pop()!;
          break;
        }
        case Op.Translate: g.translate(n[i], n[i + 1]); i += 2; break;
        case Op.SetAlpha: g.globalAlpha = n[i++]; break;
        case Op.SetFill: g.fillStyle = s[n[i++]]; break;
        case Op.SetFillGradient: {
          const gradient = g.createLinearGradient(n[i], n[i + 1], n[i + 2], n[i + 3]);
          const stops = n[i + 4];
          i += 5;
          for (let k = 0; k < stops; k++, i += 2) {
            try { gradient.addColorStop(n[i], s[n[i + 1]]); } catch { /* a colour the browser cannot read is left out */ }
          }
          g.fillStyle = gradient;
          break;
        }
        case Op.SetStroke: g.strokeStyle = s[n[i++]]; break;
        case Op.SetLineWidth: g.lineWidth = n[i++]; break;
        case Op.SetLineDash: {
          const count = n[i++];
          g.setLineDash(Array.from(n.subarray(i, i + count)));
          i += count;
          break;
        }
        case Op.SetFont: g.font = s[n[i++]]; break;
        case Op.SetTextAlign: g.textAlign = aligns[n[i++]]; break;
        case Op.SetTextBaseline: g.textBaseline = baselines[n[i++]]; break;
        case Op.FillRect: g.fillRect(n[i], n[i + 1], n[i + 2], n[i + 3]); i += 4; break;
        case Op.StrokeRect: g.strokeRect(n[i], n[i + 1], n[i + 2], n[i + 3]); i += 4; break;
        case Op.BeginPath: g.beginPath(); break;
        case Op.MoveTo: g.moveTo(n[i], n[i + 1]); i += 2; break;
        case Op.LineTo: g.lineTo(n[i], n[i + 1]); i += 2; break;
        case Op.Rect: g.rect(n[i], n[i + 1], n[i + 2], n[i + 3]); i += 4; break;
        case Op.RoundRect: {
          const [x, y, w, h, r] = [n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4]];
          i += 5;
          if (typeof g.roundRect === 'function') g.roundRect(x, y, w, h, Math.max(0, r));
          else g.rect(x, y, w, h);
          break;
        }
        case Op.Arc: g.arc(n[i], n[i + 1], Math.max(0, n[i + 2]), n[i + 3], n[i + 4]); i += 5; break;
        case Op.ClosePath: g.closePath(); break;
        case Op.Fill: g.fill(); break;
        case Op.Stroke: g.stroke(); break;
        case Op.Clip: g.clip(); this.clips.get(g)!.clipped = true; break;
        case Op.FillText: g.fillText(s[n[i]], n[i + 1], n[i + 2]); i += 3; break;
        case Op.StrokeText: g.strokeText(s[n[i]], n[i + 1], n[i + 2]); i += 3; break;
        case Op.DrawImage: {
          let run = 1;
          while (i - 1 + run * 4 < end && n[i - 1 + run * 4] === Op.DrawImage) run++;
          const origin = run >= this.composeFrom && !this.clips.get(g)!.clipped ? layerOrigin(g) : null;
          if (origin) {
            this.drawRun(g, origin, n, i - 1, run, picture, pixels);
            i += run * 4 - 1;
            break;
          }
          for (let k = 1; k < run; k++, i += 4) {
            const image = picture(n[i]);
            if (image) g.drawImage(image, n[i + 1], n[i + 2]);
          }
          const image = picture(n[i]);
          if (image) g.drawImage(image, n[i + 1], n[i + 2]);
          i += 3;
          break;
        }
        case Op.DrawImageScaled: {
          const image = picture(n[i]);
          if (image) g.drawImage(image, n[i + 1], n[i + 2], n[i + 3], n[i + 4]);
          i += 5;
          break;
        }
        case Op.DrawImagePart: {
          const image = picture(n[i]);
          if (image) g.drawImage(image, n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5], n[i + 6], n[i + 7], n[i + 8]);
          i += 9;
          break;
        }
        default:
          return;  // a buffer this page cannot read: the rest of the picture is left out
      }
    }
  }
}
