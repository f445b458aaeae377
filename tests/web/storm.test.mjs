// A storm into the page: tens of thousands of random touches (one finger and
// two), mouse clicks, back keys and reloads (some in the middle of the start's
// store writes), over every place of the map, from a fixed seed and bounded in
// time. Afterwards: no wasm trap and no page error, the finger is not stuck,
// and the settings are intact.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { kGardenOnMap, kPlayButton } from './support/gardenPlay.mjs';
import { startFixture, webBuildMissing } from './support/fixture.mjs';
import { messageOf } from './support/game.mjs';
import { nativeAvailable } from './support/native.mjs';
import { nativeGame } from './support/paths.mjs';
import { nativeReading, nativeStoreFile, readStoreFile, storeValues, writeStoreFile } from './support/store.mjs';

const skip = webBuildMissing() || (!nativeAvailable() && `no desktop build (${nativeGame})`);
const kSeed = Number(process.env.SCRUB_STORM_SEED || 20270101);
const kEvents = Number(process.env.SCRUB_STORM_EVENTS || 24_000);
const kSeconds = Number(process.env.SCRUB_STORM_SECONDS || 150);
const kTouchBegan = /^(log )?D\/Garden: onTouchBegan touchLoc Vec2= /;

// The map's tap targets that open a place or a hub (design points), the garden last.
const kMapTargets = [
  [149, 296], [402, 319], [888, 658], [648, 340], [341, 496], [899, 453], [440, 653], [661, 657],
  [823, 263], [157, 650], kGardenOnMap,
];
// Events in each place but the garden (whose round only ends the storm).
const kPerPlace = Math.ceil(kEvents / (kMapTargets.length - 1));
// The family host's back dialog: its "Yes" button.
const kDialogYes = [417, 314];

// A small seeded generator (mulberry32): the same storm every run of a seed.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

describe('a storm of input', { skip }, () => {
  let fx;
  before(async () => {
    fx = await startFixture();
  });
  after(async () => fx && fx.stop());

  test(`seed ${kSeed}: ${kEvents} events at most, ${kSeconds} s at most`, async () => {
    const rnd = random(kSeed);
    const pick = (n) => Math.floor(rnd() * n);
    // A viewport with bars, so some touches land on them.
    const game = await fx.openGame({ width: 1200, height: 800 });
    const vp = game.viewport;

    // Known settings to find again at the end.
    await game.wait(1500);
    await game.openBlank(fx.server.origin);
    const where = await readStoreFile(game.page);
    await writeStoreFile(game.page, where, await nativeStoreFile({ isBGMEnable: 'isBGMEnablefalse', gameCounter: '100' }));

    let events = 0;
    let reloads = 0;
    const started = Date.now();
    const timeLeft = () => Date.now() - started < kSeconds * 1000;
    const scenesSeen = new Set();
    const lastScene = () => {
      for (let i = game.lines.length - 1; i >= game.mark; --i) {
        const m = messageOf(game.lines[i]);
        if (m.startsWith('scene ')) return m.slice(6);
      }
      return null;
    };
    const randomPoint = () => ({ x: rnd() * vp.width, y: rnd() * vp.height });

    // From a fresh load to the map; some loads are cut short in the middle of the start's writes.
    const toMap = async () => {
      await game.goto(fx.server.url('/'));
      ++reloads;
      if (rnd() < 0.3) {
        await game.scene('SplashScreen', { timeoutMs: 30_000 });
        await game.wait(rnd() * 400);
        await game.goto(fx.server.url('/'));
        ++reloads;
      }
      await game.scene('MainScreen', { timeoutMs: 30_000 });
      await game.wait(700);
      await game.tap(...kPlayButton);
      await game.scene('LevelScreen', { timeoutMs: 10_000 });
      await game.wait(2600);
    };

    const burst = async (count, keys) => {
      game.pipelined = true;
      try {
        return await strokes(count, keys);
      } finally {
        await game.settle();
        game.pipelined = false;
      }
    };
    const strokes = async (count, keys) => {
      let n = 0;
      while (n < count && timeLeft()) {
        const r = rnd();
        if (r < 0.01 && keys) {
          await game.settle();
          await game.back();
          n += 1;
        } else if (r < 0.02) {
          await game.settle();
          const p = randomPoint();
          await game.page.mouse.click(p.x, p.y);
          n += 2;
        } else {
          // One finger's stroke, sometimes with a second finger joining and leaving first.
          const p = randomPoint();
          await game.down(p.x, p.y, { page: true });
          const two = rnd() < 0.12;
          if (two) await game.down(rnd() * vp.width, rnd() * vp.height, { id: 1, page: true });
          const moves = pick(12);
          for (let m = 0; m < moves; ++m) {
            await game.move(Math.min(vp.width - 1, Math.max(0, p.x + (rnd() - 0.5) * 300)), Math.min(vp.height - 1, Math.max(0, p.y + (rnd() - 0.5) * 300)), { page: true });
            if (two && rnd() < 0.5) await game.move(rnd() * vp.width, rnd() * vp.height, { id: 1, page: true });
          }
          if (rnd() < 0.05) await game.cancelAll();
          else if (two) {
            await game.up(0);
            await game.up(1);
          } else await game.up(0);
          n += 2 + moves * (two ? 1.5 : 1) + (two ? 2 : 0);
          if (rnd() < 0.02) {
            await game.settle();
            await game.nextFrame();
          }
        }
      }
      return n;
    };

    const rounds = kMapTargets.map((t, i) => ({ target: t, last: i === kMapTargets.length - 1 }));
    let roundsPlayed = 0;
    for (const { target, last } of rounds) {
      if (!last && (events >= kEvents || !timeLeft())) continue; // the garden's round is always played
      const from = game.lines.length;
      await toMap();
      await game.tap(...target);
      const entered = (l) => messageOf(l).startsWith('scene ') && messageOf(l) !== 'scene LevelScreen';
      await game.waitForLine(entered, { from: game.lines.length, timeoutMs: 10_000 });
      await game.wait(1200);
      events += await burst(last ? 400 : Math.max(0, Math.min(kPerPlace, kEvents - events)), !last);
      for (const l of game.lines.slice(from)) if (messageOf(l).startsWith('scene ')) scenesSeen.add(messageOf(l).slice(6));
      ++roundsPlayed;
      // Now and then a back key with its dialog answered, as a parent would.
      if (!last && rnd() < 0.5) {
        await game.back();
        await game.wait(300);
        await game.tap(...kDialogYes);
        await game.wait(500);
      }
      game.assertNoFaults();
      await game.assertNotZoomedOrScrolled();
    }

    // The finger is not stuck: in the garden (the last round, no reload since, no
    // back key in it) one more tap begins exactly one touch. (Where it lands in the
    // place's layer depends on what the storm did there, so only the count is checked.)
    // The storm may have left the garden through its panel: then from a new load.
    await game.wait(1500); // a scene change under way is logged by now
    if (lastScene() !== 'Garden') {
      await toMap();
      await game.tap(...kGardenOnMap);
      await game.scene('Garden', { from: game.mark, timeoutMs: 10_000 });
      await game.wait(1500);
    }
    const from = game.lines.length;
    await game.tap(700, 700);
    await game.wait(500);
    const began = game.lines.slice(from).filter((l) => kTouchBegan.test(l));
    if (began.length !== 1) {
      const shot = path.join(mkdtempSync(path.join(os.tmpdir(), 'scrub-storm-')), 'after.png');
      writeFileSync(shot, await game.screenshot());
      assert.fail(`one tap after the storm began ${began.length} touches (the page: ${shot}); its last lines:\n  ` +
        game.lines.slice(-25).join('\n  '));
    }

    // The settings: the known values still there, every start counted, the file whole.
    await game.wait(1500);
    const starts = game.count('scene SplashScreen');
    await game.openBlank(fx.server.origin);
    const file = await readStoreFile(game.page);
    const v = storeValues(file.text);
    assert.equal(v.isBGMEnable, 'isBGMEnablefalse', 'the stored switch is kept');
    assert.ok(Number(v.gameCounter) > 100 && Number(v.gameCounter) <= 100 + starts, `gameCounter ${v.gameCounter} after ${starts} starts`);
    assert.equal((await nativeReading(Buffer.from(file.text, 'latin1'), ['gameCounter'])).damaged, false, 'the file is whole');
    game.assertNoFaults();
    console.log(`# storm: ${Math.round(events)} events in ${roundsPlayed} rounds, ${reloads} loads, ${((Date.now() - started) / 1000).toFixed(1)} s; scenes: ${[...scenesSeen].join(' ')}`);
  });
});
