// Pictures compared pixel by pixel: the page's screenshot against the native
// software shot of the same moment.
import { mkdtempSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';

export function decodePng(buffer) {
  const png = PNG.sync.read(buffer);
  return { width: png.width, height: png.height, data: png.data }; // RGBA, 8 bits a channel
}

// The RGBA pixels of `rect` (whole pixels) cut out of a decoded picture.
export function crop(picture, { x, y, w, h }) {
  const data = Buffer.alloc(w * h * 4);
  for (let row = 0; row < h; ++row) {
    const from = ((y + row) * picture.width + x) * 4;
    picture.data.copy(data, row * w * 4, from, from + w * 4);
  }
  return { width: w, height: h, data };
}

// How far two pictures of one size differ: the largest channel difference, and
// how many pixels differ by more than `tolerance` in some colour channel.
export function compare(a, b, tolerance) {
  if (a.width !== b.width || a.height !== b.height)
    return { sameSize: false, maxDiff: 255, over: a.width * a.height, total: a.width * a.height };
  let maxDiff = 0;
  let over = 0;
  const diff = Buffer.alloc(a.data.length);
  for (let i = 0; i < a.data.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) worst = Math.max(worst, Math.abs(a.data[i + c] - b.data[i + c]));
    maxDiff = Math.max(maxDiff, worst);
    if (worst > tolerance) ++over;
    // The difference picture: black where equal, brighter red the larger it is.
    diff[i] = worst > tolerance ? 255 : worst * 40;
    diff[i + 3] = 255;
  }
  return { sameSize: true, maxDiff, over, total: a.width * a.height, diff };
}

// Writes the two pictures and their difference to a new temporary folder, for a
// person to look at when a comparison fails; returns the folder.
export function keepForLooking(name, page, native, result) {
  const dir = mkdtempSync(path.join(os.tmpdir(), `scrub-shot-${name}-`));
  const write = (file, p) => {
    const png = new PNG({ width: p.width, height: p.height });
    p.data.copy(png.data);
    writeFileSync(path.join(dir, file), PNG.sync.write(png));
  };
  write('page.png', page);
  write('native.png', native);
  if (result.diff) write('diff.png', { width: page.width, height: page.height, data: result.diff });
  return dir;
}
