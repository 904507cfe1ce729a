// Small pictures of levels, drawn by the editor module and replayed here with
// the game page's replay code: the Game tab's cards (one canvas per level,
// drawn again only when that level's picture key changes, and only once its
// card is on screen) and the sample games' thumbnails (made once per sample,
// one at a time, when the page is idle and the card shows).
import { type CanvasPlayer, pageBindings, type PictureSource } from '../bridge/page_bindings.js';
import type { CommandBuffer, EditorClient } from '../bridge/editor_client.js';
import { editorPictures } from '../level/editor_pictures.js';
import { inTurnWhenIdle } from '../shell/when_idle.js';

// Tells whether a replay drew without a picture that is still on its way.
class NoticingSource implements PictureSource {
  missed = false;
  constructor(private source: PictureSource) {}
  bitmap(id: string): CanvasImageSource | undefined {
    const found = this.source.bitmap(id);
    if (!found) this.missed = true;
    return found;
  }
}

interface Card {
  canvas: HTMLCanvasElement;
  wanted: string;        // the key the card should show
  drawn: string | null;  // the key it shows
  missed: boolean;       // drawn without some picture: drawn again when pictures arrive
  visible: boolean;
}

export class CardPictures {
  private readonly scratch = document.createElement('canvas');
  private readonly pictures;
  private readonly source: NoticingSource;
  private readonly replay: CanvasPlayer;
  private readonly cards = new Map<string, Card>();
  private readonly observer: IntersectionObserver;
  private frame = 0;
  drawCount = 0;  // pictures drawn so far, for the speed script

  constructor(private client: EditorClient) {
    this.pictures = editorPictures(client);
    this.source = new NoticingSource(this.pictures);
    this.replay = pageBindings().canvasPlayer(this.scratch, this.source);
    this.pictures.listen(() => {
      for (const card of this.cards.values()) if (card.missed) card.drawn = null;
      this.schedule();
    });
    this.observer = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        const card = this.cards.get((entry.target as HTMLElement).dataset.frameId ?? '');
        if (card) card.visible = entry.isIntersecting;
      }
      this.schedule();
    });
  }

  // The card's canvas, which shows the picture of `key` as soon as it can.
  canvas(frameId: string, key: string): HTMLCanvasElement {
    let card = this.cards.get(frameId);
    if (!card) {
      const canvas = document.createElement('canvas');
      canvas.width = 160;
      canvas.height = 120;
      canvas.dataset.frameId = frameId;
      card = { canvas, wanted: key, drawn: null, missed: false, visible: false };
      this.cards.set(frameId, card);
      this.observer.observe(canvas);
    }
    if (card.wanted !== key) {
      card.wanted = key;
      this.schedule();
    }
    return card.canvas;
  }

  private schedule(): void {
    if (this.frame === 0) this.frame = requestAnimationFrame(() => this.draw());
  }

  private draw(): void {
    this.frame = 0;
    for (const [frameId, card] of this.cards) {
      if (!card.visible || !card.canvas.isConnected || card.drawn === card.wanted) continue;
      const { numbers, strings } = this.client.drawCardPicture(frameId);
      this.source.missed = false;
      this.replay.play(numbers, strings);
      const g = card.canvas.getContext('2d')!;
      g.clearRect(0, 0, card.canvas.width, card.canvas.height);
      if (numbers.length > 0) g.drawImage(this.scratch, 0, 0);
      card.drawn = card.wanted;
      card.missed = this.source.missed;
      this.drawCount += 1;
    }
    this.pictures.fetchWanted();
  }
}

const cardPictures = new WeakMap<EditorClient, CardPictures>();

// One set of card pictures for the page's editor, kept while tabs come and go.
export function levelCardPictures(client: EditorClient): CardPictures {
  let found = cardPictures.get(client);
  if (!found) {
    found = new CardPictures(client);
    cardPictures.set(client, found);
  }
  return found;
}

// ---- sample thumbnails ----

const thumbnails = new Map<string, Promise<string>>();  // sample id → the picture as a data URL

async function decoded(data: string): Promise<ImageBitmap | null> {
  if (data === '') return null;
  try {
    const image = new Image();
    image.src = data;
    await image.decode();
    return await createImageBitmap(image);
  } catch {
    return null;  // a picture the browser cannot read stays undrawn
  }
}

async function makeThumbnail(client: EditorClient, sampleId: string): Promise<string> {
  const canvas = document.createElement('canvas');
  const bitmaps = new Map<string, ImageBitmap | null>();
  const wanted = new Set<string>();
  const replay = pageBindings().canvasPlayer(canvas, {
    bitmap(id: string) {
      const found = bitmaps.get(id);
      if (found === undefined) wanted.add(id);
      return found ?? undefined;
    },
  });
  const play = ({ numbers, strings }: CommandBuffer) => replay.play(numbers, strings);
  // The first drawing names the pictures; the second shows them.
  play(client.drawSampleThumbnail(sampleId));
  if (wanted.size > 0) {
    const ids = [...wanted];
    const data = ids.map((id) => client.samplePictureData(id));
    const loaded = await Promise.all(data.map(decoded));
    ids.forEach((id, i) => bitmaps.set(id, loaded[i]));
    play(client.drawSampleThumbnail(sampleId));
  }
  return canvas.width > 0 && canvas.height > 0 ? canvas.toDataURL() : '';
}

// The sample's thumbnail, made the first time it is asked for and kept for
// the rest of the run; one is made at a time, when the page is idle.
export function sampleThumbnail(client: EditorClient, sampleId: string): Promise<string> {
  let made = thumbnails.get(sampleId);
  if (!made) {
    made = inTurnWhenIdle(() => makeThumbnail(client, sampleId));
    thumbnails.set(sampleId, made);
  }
  return made;
}
