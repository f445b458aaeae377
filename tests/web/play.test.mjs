// The garden played by touch in the page, from the title screen through the map
// to its balloons, read from the console: the same lines the desktop writes.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { gardenSteps, playInPage } from './support/gardenPlay.mjs';
import { startFixture, webBuildMissing } from './support/fixture.mjs';
import { nativeAvailable } from './support/native.mjs';
import { nativeGame } from './support/paths.mjs';

const skip = webBuildMissing() || (!nativeAvailable() && `no desktop build (${nativeGame}) to aim the touches`);
const kTouchBegan = /^(log )?D\/Garden: onTouchBegan touchLoc Vec2= /;
const kCelebration = 'host RateUS_PopUp';

describe('a place played to its end by touch', { skip }, () => {
  let fx;
  before(async () => {
    fx = await startFixture();
  });
  after(async () => fx && fx.stop());

  test('from the title screen to the garden\'s balloons', async () => {
    const steps = await gardenSteps();
    const game = await fx.openGame({ until: null });
    await game.waitForLine('scene SplashScreen', { timeoutMs: 30_000 });
    // The browser allows no sound before a gesture: the music is asked for, not heard.
    const audio = () => game.page.evaluate(() => Module.scrubAudio.state());
    await game.waitForLine('scene MainScreen', { timeoutMs: 10_000 });
    const silent = await audio();
    assert.equal(silent.musicHeard, false, 'music heard before any touch');
    assert.equal(silent.effectsPlayed, 0, 'effects played before any touch');
    const at = {};
    await playInPage(game, steps, {
      async onMark(mark) {
        if (mark === 'map') await game.scene('LevelScreen', { timeoutMs: 10_000 });
        if (mark === 'garden') await game.scene('Garden', { timeoutMs: 10_000 });
        if (mark === 'last patch') {
          assert.equal(game.count(kCelebration), 0, 'the celebration before the last patch is gone');
        }
        at[mark] = game.lines.length;
      },
    });
    // The balloons come 2 s after the last patch; a slow frame may hold them back a little.
    await game.waitForLine(kCelebration, { from: at['last patch'], timeoutMs: 10_000 });
    assert.equal(game.count(kCelebration, at['last patch']), 1, 'one celebration');
    // Every finger that came down in the garden reached it once, where it was aimed.
    const began = game.lines.slice(at.garden).filter((l) => kTouchBegan.test(l));
    const inGarden = steps.slice(steps.findIndex((s) => s.mark === 'garden')).filter((s) => s.down);
    assert.equal(began.length, inGarden.length, `${began.length} touches began in the garden, ${inGarden.length} were sent`);
    inGarden.forEach((s, i) => {
      const [x, y] = began[i].replace(kTouchBegan, '').split(',').map(Number);
      assert.ok(Math.abs(x - s.down[0]) <= 1 && Math.abs(y - s.down[1]) <= 1, `touch ${i} aimed at ${s.down}, began at ${x}, ${y}`);
    });
    // From the first touch on, the music loops and the taps are heard.
    const heard = await audio();
    assert.equal(heard.running, true, 'the page\'s sound runs after the first touch');
    assert.equal(heard.music, 'kids_game_bgm.mp3');
    assert.equal(heard.musicHeard, true, 'the music is heard after the first touch');
    assert.ok(heard.effectsPlayed > 0, 'no effect was heard in a whole play');
    game.assertNoFaults();
  });
});
