// The title screen and the venue map at rest, as the page shows them, against
// the desktop's software shot of the same moment: pixel for pixel in the game's
// 1024 x 768 rectangle, within rounding.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { kPlayButton } from './support/gardenPlay.mjs';
import { startFixture, webBuildMissing } from './support/fixture.mjs';
import { nativeAvailable } from './support/native.mjs';
import { nativeGame } from './support/paths.mjs';
import { assertShowsAsNative } from './support/shots.mjs';

const skip = webBuildMissing() || (!nativeAvailable() && `no desktop build (${nativeGame})`);
const tap = ([x, y]) => [`down ${x} ${y}`, `up ${x} ${y}`, 'frames 1'];

// Each moment: the native script that reaches it, and the same moment reached in the page.
const kMoments = [
  {
    name: 'title',
    native: ['wait 5'],
    async reach(game) {
      await game.wait(3000);
    },
  },
  {
    name: 'map',
    native: ['wait 2.7', ...tap(kPlayButton), 'wait 4'],
    async reach(game) {
      await game.wait(800);
      await game.tap(...kPlayButton);
      await game.scene('LevelScreen', { timeoutMs: 10_000 });
      await game.wait(4000);
    },
  },
];

describe('the page draws what the desktop draws', { skip }, () => {
  let fx;
  before(async () => {
    fx = await startFixture();
  });
  after(async () => fx && fx.stop());

  for (const moment of kMoments) {
    test(`the ${moment.name} at rest`, async () => {
      const game = await fx.openGame();
      assert.deepEqual(game.gameRect(), { x: 0, y: 0, w: 1024, h: 768 }, 'the game fills a 4:3 viewport');
      await moment.reach(game);
      await assertShowsAsNative(game, moment.name, moment.native);
      game.assertNoFaults();
      await game.page.close();
    });
  }
});
