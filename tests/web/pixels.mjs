// The pixels of a screenshot, and the game's colours as the window tests see them.
import { inflateSync } from "node:zlib";

// Decodes the PNG files the browser writes: 8 bits a channel, RGB or RGBA, not interlaced.
export function decodePng(png) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString("latin1", offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) {
        throw new Error(`a PNG this decoder does not read (depth ${depth}, colour ${colour})`);
      }
      channels = colour === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left);
        const pb = Math.abs(p - up);
        const pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      line.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    }
    previous = line;
  }
  return {
    width,
    height,
    // A colour with channels from 0 to 1, as the window tests read them.
    at(x, y) {
      const i = (y * width + x) * 3;
      return { r: rgb[i] / 255, g: rgb[i + 1] / 255, b: rgb[i + 2] / 255 };
    },
  };
}

// The share of pixels in a box (fractions of the picture from its top left) for which `match` holds.
export function shareIn(shot, box, match) {
  let hits = 0;
  let total = 0;
  for (let y = Math.round(box.top * shot.height); y < Math.round(box.bottom * shot.height); ++y) {
    for (let x = Math.round(box.left * shot.width); x < Math.round(box.right * shot.width); ++x) {
      hits += match(shot.at(x, y)) ? 1 : 0;
      ++total;
    }
  }
  return total > 0 ? hits / total : 0;
}

// The same colours as tests/support/ScreenPixels.h.
export const Felt = (c) => c.g > c.r + 0.1 && c.g > c.b + 0.05;
export const Gold = (c) => c.r > 0.85 && c.g > 0.65 && c.b < 0.5;
export const Orange = (c) => c.r > 0.8 && c.g > 0.5 && c.g < 0.75 && c.b < 0.4;
export const Ivory = (c) => c.r > 0.85 && c.g > 0.82 && c.b > 0.7;
export const FocusBlue = (c) => c.b > 0.85 && c.g > 0.55 && c.g < 0.8 && c.r < 0.5;
