// Where the tests find the things they drive: the web build, the desktop build
// whose headless driver gives the native figures, and the browser.
import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

// The static folder `bash scripts/web.sh build` makes (SCRUB_WEB_DIR names another).
export const webDir = path.resolve(repoRoot, process.env.SCRUB_WEB_DIR || 'build-web');

// The desktop build (SCRUB_BUILD_DIR as for scripts/test.sh) and its game binary.
export const nativeBuildDir = path.resolve(repoRoot, process.env.SCRUB_BUILD_DIR || 'build');
export const nativeGame = path.join(nativeBuildDir, 'scrubbleton');

function executable(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// Debian's chromium unless SCRUB_CHROMIUM names another browser; else the first
// chromium-like program on PATH.
export function findChromium() {
  const named = process.env.SCRUB_CHROMIUM;
  if (named) {
    if (!executable(named)) throw new Error(`SCRUB_CHROMIUM=${named} is not an executable file`);
    return named;
  }
  const dirs = (process.env.PATH || '').split(path.delimiter).filter(Boolean);
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    for (const dir of dirs) {
      const candidate = path.join(dir, name);
      if (executable(candidate)) return candidate;
    }
  }
  if (executable('/usr/bin/chromium')) return '/usr/bin/chromium';
  throw new Error('no chromium found: install Debian\'s chromium or set SCRUB_CHROMIUM');
}
