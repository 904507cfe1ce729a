// "My own picture…": the browser decodes the chosen file (PNG, JPEG, GIF or
// WebP) to pixels; the editor module scales, encodes and uses them. A file
// the browser cannot decode goes to the module as no pixels, and it says so.
import type { Session } from '../shell/session.js';

async function decode(file: Blob): Promise<ImageData | null> {
  try {
    const bitmap = await createImageBitmap(file);
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext('2d', { willReadFrequently: true })!;
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    return context.getImageData(0, 0, canvas.width, canvas.height);
  } catch {
    return null;
  }
}

export async function chooseOwnPicture(session: Session, file: File): Promise<boolean> {
  const pixels = await decode(file);
  if (!pixels) return session.run('useOwnBackground', { width: 0, height: 0, fileName: file.name });
  session.client.putOwnPicturePixels(pixels.data);
  return session.run('useOwnBackground', { width: pixels.width, height: pixels.height, fileName: file.name });
}
