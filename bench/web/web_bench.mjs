// The web version in headless Chromium, measured as a child meets it: the
// frame times of the garden played by touch to its balloons, exec to the first
// frame from navigation with an empty cache and with a warm one, and the sizes
// of the wasm and the pack. Several rounds of each; medians and the worst, with
// the desktop's figure for the same work beside each where it can be had.
// Usage: bash bench/web/web_bench.sh [ROUNDS]   (not run by the tests)
// The frames are timed by wrapping the page's requestAnimationFrame (the game's
// loop) in a script put in before the page's own; the tests' nextFrame waits
// are animation frames too, but cost next to nothing.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, statSync, readFileSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchBrowser } from '../../tests/web/support/browser.mjs';
import { GamePage } from '../../tests/web/support/game.mjs';
import { gardenSteps, playInPage } from '../../tests/web/support/gardenPlay.mjs';
import { nativeBuildDir, nativeGame, repoRoot, webDir } from '../../tests/web/support/paths.mjs';
import { serve } from '../../tests/web/support/server.mjs';

const rounds = Number(process.argv[2] || process.env.ROUNDS || 5);
const kAims = { celebrationP99: 8, playedP99: 8, coldMs: 1500, warmMs: 300, wasmBytes: 4 * 1024 * 1024 };

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : NaN;
};
const percentile = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] : NaN;
};
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(x < 10 ? 2 : x < 100 ? 1 : 0)} ms` : 'n/a');
const mb = (b) => `${(b / 1024 / 1024).toFixed(2)} MB`;
const meets = (x, aim) => (Number.isFinite(x) ? (x <= aim ? 'meets' : 'MISSES') : 'unmeasured');

function filesUnder(dir) {
  const out = [];
  for (const e of readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...filesUnder(p));
    else out.push(p);
  }
  return out;
}

// ---- sizes -------------------------------------------------------------------
function sizes() {
  const files = filesUnder(webDir);
  const wasm = files.filter((f) => f.endsWith('.wasm'));
  const wasmBytes = wasm.reduce((n, f) => n + statSync(f).size, 0);
  const wasmGzip = wasm.reduce((n, f) => n + zlib.gzipSync(readFileSync(f), { level: 9 }).length, 0);
  // The pack's files, and the bundle of them all the page takes in one request when it is there.
  const pack = path.join(webDir, 'content');
  const inPack = existsSync(pack) ? filesUnder(pack) : [];
  const bundles = inPack.filter((f) => path.basename(f) === 'bundle.bin');
  const packFiles = inPack.filter((f) => !bundles.includes(f));
  const packBytes = packFiles.reduce((n, f) => n + statSync(f).size, 0);
  const bundleBytes = bundles.reduce((n, f) => n + statSync(f).size, 0);
  const total = files.reduce((n, f) => n + statSync(f).size, 0);
  // The desktop binary's code and data (text + data of `size`), without its debug information.
  let nativeBinary = NaN;
  try {
    const [text, data] = execFileSync('size', [nativeGame], { encoding: 'utf8' }).split('\n')[1].trim().split(/\s+/).map(Number);
    nativeBinary = text + data;
  } catch {}
  console.log(`web_bench: wasm ${mb(wasmBytes)} (${mb(wasmGzip)} gzipped) in ${wasm.map((f) => path.relative(webDir, f)).join(', ')} ` +
    `(aim 4 MB or less: ${meets(wasmBytes, kAims.wasmBytes)}); native code and data ${Number.isFinite(nativeBinary) ? mb(nativeBinary) : 'n/a'}`);
  console.log(`web_bench: pack ${mb(packBytes)} in ${packFiles.length} files` +
    (bundles.length ? `, served as one bundle of ${mb(bundleBytes)}` : '') + `; the whole of ${path.relative(repoRoot, webDir)}/ ${mb(total)}`);
}

// ---- first frame ---------------------------------------------------------------
// Milliseconds from navigation to the "first frame shown" line (the page writes
// it once the first frame is on the canvas): the console event's own time
// stamp against the document's time origin, so no round trip is counted.
async function firstFrame(game, url) {
  if (!game.stamps) {
    game.stamps = [];
    await game.cdp.send('Runtime.enable');
    game.cdp.on('Runtime.consoleAPICalled', (e) => {
      const text = e.args.map((a) => a.value ?? '').join(' ');
      if (text.includes('first frame shown')) game.stamps.push(e.timestamp);
    });
  }
  const seen = game.stamps.length;
  await game.goto(url);
  await game.waitForLine((l) => l.includes('first frame shown'), { from: game.mark, timeoutMs: 30_000 });
  while (game.stamps.length === seen) await game.wait(5);
  const origin = await game.page.evaluate(() => performance.timeOrigin);
  return game.stamps[seen] - origin;
}

async function serviceWorkerActive(game) {
  for (let i = 0; i < 80; ++i) {
    const state = await game.page.evaluate(async () => (await navigator.serviceWorker?.getRegistration())?.active?.state ?? null);
    if (state === 'activated') return true;
    await game.wait(250);
  }
  return false;
}

async function firstFrames(browser, server) {
  const cold = [];
  const warm = [];
  for (let r = 0; r < rounds; ++r) {
    // A context of its own: no cache, no service worker, no stored settings.
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context);
    const c = await firstFrame(game, server.url('/'));
    cold.push(c);
    if (!(await serviceWorkerActive(game))) console.log('web_bench: the service worker did not become active');
    await game.wait(3000); // the worker's caching done
    const w = await firstFrame(game, server.url('/'));
    warm.push(w);
    await context.close();
    console.log(`web_bench: first frame round ${r + 1}: cold ${ms(c)}, warm ${ms(w)}`);
  }
  console.log(`web_bench: first frame, empty cache: median ${ms(median(cold))}, worst ${ms(Math.max(...cold))} over ${rounds} (aim 1.5 s or less: ${meets(median(cold), kAims.coldMs)})`);
  console.log(`web_bench: first frame, warm:        median ${ms(median(warm))}, worst ${ms(Math.max(...warm))} over ${rounds} (aim 300 ms or less: ${meets(median(warm), kAims.warmMs)})`);
}

// ---- frames of a played celebration ---------------------------------------------
async function playedFrames(browser, server) {
  const steps = await gardenSteps();
  const celebration = [];
  const played = [];
  for (let r = 0; r < rounds; ++r) {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context);
    // Every animation-frame callback timed from its start to its end: the game's
    // whole frame (input, update, drawing, the picture put on the canvas).
    await game.page.evaluateOnNewDocument(() => {
      const times = (window.__scrubFrameTimes = []);
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((t) => {
        const start = performance.now();
        try {
          callback(t);
        } finally {
          times.push(performance.now() - start);
        }
      });
    });
    await game.goto(server.url('/'));
    await game.waitForLine('scene SplashScreen', { timeoutMs: 30_000 });
    const count = () => game.page.evaluate(() => window.__scrubFrameTimes.length);
    const at = {};
    await playInPage(game, steps, {
      async onMark(mark) {
        if (mark === 'garden') await game.scene('Garden', { timeoutMs: 10_000 });
        at[mark] = await count();
      },
    });
    await game.wait(3000); // the balloons' whole rise
    const times = await game.page.evaluate(() => window.__scrubFrameTimes);
    await context.close();
    const c = times.slice(at['group 2']);
    const p = times.slice(at.garden);
    celebration.push({ p50: median(c), p99: percentile(c, 99), worst: Math.max(...c), n: c.length });
    played.push({ p50: median(p), p99: percentile(p, 99), worst: Math.max(...p), n: p.length });
    const last = celebration.at(-1);
    console.log(`web_bench: garden round ${r + 1}: celebration p50 ${ms(last.p50)} p99 ${ms(last.p99)} worst ${ms(last.worst)} (${last.n} frames); ` +
      `played p99 ${ms(played.at(-1).p99)} worst ${ms(played.at(-1).worst)} (${played.at(-1).n} frames)`);
  }
  const native = nativeSceneFrames();
  const sum = (name, xs, aim, nat) => console.log(`web_bench: ${name}: p50 ${ms(median(xs.map((x) => x.p50)))}, p99 ${ms(median(xs.map((x) => x.p99)))} ` +
    `(worst round ${ms(Math.max(...xs.map((x) => x.p99)))}), slowest frame ${ms(Math.max(...xs.map((x) => x.worst)))}, medians of ${xs.length} ` +
    `(aim p99 8 ms or less: ${meets(median(xs.map((x) => x.p99)), aim)}); native ${nat}`);
  sum('celebration, the garden', celebration, kAims.celebrationP99, native.celebration);
  sum('any played frame, the garden', played, kAims.playedP99, native.played);
}

// The desktop's figures for the garden from its own frame bench, when built.
function nativeSceneFrames() {
  const bench = path.join(nativeBuildDir, 'bench', 'scene_frames_bench');
  const none = { celebration: 'n/a (no scene_frames_bench built)', played: 'n/a' };
  if (!existsSync(bench)) return none;
  let out;
  try {
    out = execFileSync(bench, ['Garden'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], timeout: 600_000 });
  } catch (e) {
    return { celebration: `n/a (scene_frames_bench failed: ${e.message.split('\n')[0]})`, played: 'n/a' };
  }
  const pick = (kind) => {
    const line = out.split('\n').find((l) => new RegExp(`^scene_frames: ${kind}\\s+Garden\\s`).test(l));
    const m = line && /p99 ([\d.]+) ms, p50 ([\d.]+), worst ([\d.]+)/.exec(line);
    return m ? `p50 ${m[2]} ms, p99 ${m[1]} ms of all frames, slowest ${m[3]} ms (scene_frames_bench, in process, median of 5)` : 'n/a';
  };
  return { celebration: pick('celebration'), played: pick('played') };
}

// The desktop's exec to its first frame in a window, from its own bench (Xvfb).
function nativeFirstFrame() {
  const script = path.join(repoRoot, 'bench', 'first_frame.sh');
  if (!existsSync(nativeGame)) return 'n/a (no desktop build)';
  try {
    const out = execFileSync('bash', [script, nativeGame, path.join(nativeBuildDir, 'content'), String(Math.max(rounds, 5))],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], timeout: 300_000 });
    const line = out.split('\n').find((l) => l.startsWith('first_frame: median'));
    return line ? line.replace('first_frame: ', '') + ' (bench/first_frame.sh, a window under Xvfb)' : 'n/a';
  } catch (e) {
    return `n/a (bench/first_frame.sh failed: ${String(e.message).split('\n')[0]})`;
  }
}

// ---- the run -------------------------------------------------------------------
if (!existsSync(path.join(webDir, 'index.html'))) {
  console.error(`web_bench: no web build in ${webDir} (bash scripts/web.sh build)`);
  process.exit(1);
}
sizes();
const server = await serve(webDir);
const { browser, close } = await launchBrowser();
try {
  await firstFrames(browser, server);
  console.log(`web_bench: native exec to the first frame shown: ${nativeFirstFrame()}`);
  await playedFrames(browser, server);
} finally {
  await close();
  await server.stop();
}
