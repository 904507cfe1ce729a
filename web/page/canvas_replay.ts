// Plays the game's command buffer (engine/command_buffer_canvas.hpp) onto
// the page's canvas and its off-screen surfaces, call for call.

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

const aligns: CanvasTextAlign[] = ['left', 'center', 'right'];
const baselines: CanvasTextBaseline[] = ['top', 'middle', 'alphabetic'];

export class CanvasReplay {
  private surfaces = new Map<number, HTMLCanvasElement>();
  private contexts = new Map<number, CanvasRenderingContext2D>();
  private g: CanvasRenderingContext2D;
  private measureContext: CanvasRenderingContext2D;

  constructor(private canvas: HTMLCanvasElement, private images: PictureSource) {
    this.surfaces.set(0, canvas);
    this.g = this.context(0);
    this.measureContext = document.createElement('canvas').getContext('2d')!;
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
    }
    return context;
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
        case Op.Save: g.save(); break;
        case Op.Restore: g.restore(); break;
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
        case Op.Clip: g.clip(); break;
        case Op.FillText: g.fillText(s[n[i]], n[i + 1], n[i + 2]); i += 3; break;
        case Op.StrokeText: g.strokeText(s[n[i]], n[i + 1], n[i + 2]); i += 3; break;
        case Op.DrawImage: {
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
