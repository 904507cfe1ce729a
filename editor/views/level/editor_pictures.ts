// The pictures the Level tab draws: each one decoded once by the browser,
// from the file the editor module hands over by id, and kept as a bitmap
// ready to draw (a crowded level draws each one often). Only pictures that a
// drawing asked for are decoded: a big game opens without decoding the rest.
import type { PictureSource } from '../bridge/page_bindings.js';
import type { EditorClient } from '../bridge/editor_client.js';

export class EditorPictures implements PictureSource {
  private images = new Map<string, CanvasImageSource | null>();  // null: on its way, or unreadable
  private wanted = new Set<string>();
  // Called when a picture has arrived, so the canvas draws again.
  onLoaded: () => void = () => {};
  private listeners = new Set<() => void>();

  constructor(private client: EditorClient) {
    // A picture drawn again in the picture editor is decoded afresh.
    client.onPicturesChanged((ids) => {
      for (const id of ids) this.images.delete(id);
      this.onLoaded();
      for (const listener of this.listeners) listener();
    });
  }

  // During a replay: the picture, or undefined while it is not there yet
  // (it is asked for after the replay, which must not call into the module).
  bitmap(id: string): CanvasImageSource | undefined {
    const known = this.images.get(id);
    if (known === undefined) this.wanted.add(id);
    return known ?? undefined;
  }

  // Other drawings of the same pictures (the Game tab's cards) hear of arrivals too.
  listen(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  // Starts decoding the pictures the last replay missed.
  fetchWanted(): void {
    for (const id of this.wanted) {
      this.images.set(id, null);
      const file = this.client.pictureFile(id);
      if (!file) continue;
      createImageBitmap(file)
        .then((bitmap) => {
          this.images.set(id, bitmap);
          this.onLoaded();
          for (const listener of this.listeners) listener();
        }, () => { /* a picture the browser cannot read stays undrawn */ });
    }
    this.wanted.clear();
  }
}

const pictures = new WeakMap<EditorClient, EditorPictures>();

// One set of decoded pictures for the page's editor, kept while tabs come and go.
export function editorPictures(client: EditorClient): EditorPictures {
  let found = pictures.get(client);
  if (!found) {
    found = new EditorPictures(client);
    pictures.set(client, found);
  }
  return found;
}
