// Xvfb keeps its screen in a file (its -fbdir option) in the X Window Dump
// format; this turns that dump into a PNG a person can look at.
import zlib from 'node:zlib';

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(zlib.crc32(body));
  return Buffer.concat([length, body, crc]);
}

// A PNG of the dump's true-colour image (24 or 32 bits a pixel, as Xvfb
// writes it), optionally cut to the rectangle {x, y, width, height}.
export function xwdToPng(dump, area) {
  const field = (index) => dump.readUInt32BE(index * 4);
  const headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
  const bitsPerPixel = field(11), bytesPerLine = field(12), colourCount = field(19);
  const masks = [field(14), field(15), field(16)];
  if (bitsPerPixel !== 32 && bitsPerPixel !== 24) throw new Error(`unexpected ${bitsPerPixel} bits a pixel`);
  const start = headerSize + colourCount * 12;
  const { x = 0, y = 0, width: w = width, height: h = height } = area ?? {};
  const shifts = masks.map((mask) => Math.log2(mask & -mask));
  const bytes = bitsPerPixel / 8;
  const rows = Buffer.alloc((w * 3 + 1) * h);
  for (let row = 0; row < h; row++) {
    for (let column = 0; column < w; column++) {
      const at = start + (y + row) * bytesPerLine + (x + column) * bytes;
      const pixel = bytes === 4
        ? (byteOrder === 0 ? dump.readUInt32LE(at) : dump.readUInt32BE(at))
        : (byteOrder === 0 ? dump.readUIntLE(at, 3) : dump.readUIntBE(at, 3));
      const out = row * (w * 3 + 1) + 1 + column * 3;
      for (let c = 0; c < 3; c++) rows[out + c] = ((pixel & masks[c]) >>> shifts[c]) & 0xff;
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(w, 0);
  header.writeUInt32BE(h, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}
