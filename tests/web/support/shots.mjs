// The page's picture against the desktop's software shot of the same moment.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { runNative } from './native.mjs';
import { compare, crop, decodePng, keepForLooking } from './pixels.mjs';

// A channel may be off by this much (blending rounded another way); only a few
// pixels may be off by more, e.g. where the canvas smooths a picture's edge.
export const kTolerance = 3;
export const kAllowedOff = 0.001;

// The native software shot at the end of `script` (1024 x 768), decoded.
export async function nativeShot(script) {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'scrub-native-shot-'));
  try {
    const file = path.join(dir, 'shot.png');
    await runNative([...script, `shot ${file}`], { scratch: dir });
    return decodePng(readFileSync(file));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Fails unless the game's rectangle of the page equals the native shot at the
// end of `script`; the pictures are kept in a temporary folder when it fails.
export async function assertShowsAsNative(game, name, script) {
  const native = await nativeShot(script);
  const shown = crop(decodePng(await game.screenshot()), game.gameRect());
  const result = compare(shown, native, kTolerance);
  const ok = result.sameSize && result.over / result.total <= kAllowedOff;
  const where = ok ? '' : keepForLooking(name, shown, native, result);
  assert.ok(result.sameSize, `${name}: the page shows ${shown.width}x${shown.height}, the native shot is ${native.width}x${native.height}`);
  assert.ok(ok, `${name}: ${result.over} of ${result.total} pixels differ by more than ${kTolerance} (largest ${result.maxDiff}); the pictures are in ${where}`);
}
