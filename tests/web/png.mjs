// Reads the pixels of a PNG screenshot (8-bit RGB or RGBA, not interlaced: what chromium and the
// desktop write), to tell a drawn screen from a blank one and two screenshots of one state apart;
// writes the picture of their difference.
import { crc32, deflateSync, inflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

export function decodePng(file) {
  if (!file.subarray(0, 8).equals(SIGNATURE)) throw new Error('not a PNG picture');
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < file.length;) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace !== 0) throw new Error('an unexpected kind of PNG picture');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      if (predictor === undefined) throw new Error(`PNG line filter ${filter} is unknown`);
      pixels[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// The number of distinct colours (alpha ignored): a blank or single-colour screen has one or two,
// a drawn screen of this game hundreds.
export function distinctColours(file) {
  const { channels, pixels } = decodePng(file);
  const seen = new Set();
  for (let i = 0; i < pixels.length; i += channels) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  return seen.size;
}

function chunk(type, body) {
  const out = Buffer.alloc(12 + body.length);
  out.writeUInt32BE(body.length, 0);
  out.write(type, 4, 'latin1');
  body.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + body.length)), 8 + body.length);
  return out;
}

// An 8-bit RGB PNG of width x height pixels (rgb: 3 bytes a pixel, row by row).
export function encodePng(width, height, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; ++y) rgb.copy(raw, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  return Buffer.concat([SIGNATURE, chunk('IHDR', header), chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

// How far apart two screenshots of one state are: the mean difference of a channel (0 to 255),
// the share of pixels with a channel off by more than far, the worst mean of a tile x tile square
// (a local fault that the whole picture's figures would hide), and a picture of it (diff, a PNG):
// the expected screenshot dimmed to grey, the pixels far off red.
export function compareScreens(actualPng, expectedPng, { far = 40, tile = 32 } = {}) {
  const actual = decodePng(actualPng), expected = decodePng(expectedPng);
  if (actual.width !== expected.width || actual.height !== expected.height) {
    throw new Error(`the screenshots differ in size: ${actual.width}x${actual.height} and ${expected.width}x${expected.height}`);
  }
  const { width, height } = actual;
  const pixels = width * height;
  const diff = Buffer.alloc(pixels * 3);
  const tilesWide = Math.ceil(width / tile);
  const tileSums = new Float64Array(tilesWide * Math.ceil(height / tile));
  const tileCounts = new Float64Array(tileSums.length);
  let sum = 0, farPixels = 0;
  for (let i = 0; i < pixels; ++i) {
    let worst = 0, here = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(actual.pixels[i * actual.channels + c] - expected.pixels[i * expected.channels + c]);
      here += d;
      worst = Math.max(worst, d);
    }
    sum += here;
    const t = Math.floor((i / width) / tile) * tilesWide + Math.floor((i % width) / tile);
    tileSums[t] += here;
    tileCounts[t] += 3;
    const e = i * expected.channels;
    const grey = (expected.pixels[e] * 0.3 + expected.pixels[e + 1] * 0.59 + expected.pixels[e + 2] * 0.11) * 0.4;
    if (worst > far) ++farPixels;
    diff[i * 3] = worst > far ? 255 : grey;
    diff[i * 3 + 1] = worst > far ? 0 : grey;
    diff[i * 3 + 2] = worst > far ? 0 : grey;
  }
  const worstTile = Math.max(...tileSums.map((v, t) => v / tileCounts[t]));
  return { mean: sum / (pixels * 3), farShare: farPixels / pixels, worstTile, diff: encodePng(width, height, diff) };
}
