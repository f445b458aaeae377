// A pack served with a picture missing: the page logs the desktop's line naming
// it, draws a placeholder, and the game goes on. The page takes the pack in one
// request from its bundle when the server has one; a server that lost a picture
// has no whole bundle either, so both are refused and the page loads file by file.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { startFixture, webBuildMissing } from './support/fixture.mjs';
import { kPlayButton } from './support/gardenPlay.mjs';

const skip = webBuildMissing();
// The boy on the title screen: a picture no button depends on.
const kRefused = 'main-scrn-char.png';

describe('a pack with a picture missing', { skip }, () => {
  let fx;
  before(async () => {
    fx = await startFixture({ refuse: (p) => [kRefused, 'bundle.bin'].includes(path.posix.basename(p)) });
  });
  after(async () => fx && fx.stop());

  test(`without ${kRefused} the title says so and still leads to the map`, async () => {
    const game = await fx.openGame();
    await game.waitForLine((l) => l.includes(`picture missing: "${kRefused}"`), { timeoutMs: 10_000 });
    assert.ok(fx.server.refused.some((p) => p.endsWith('/' + kRefused)), 'the page asked for the picture and was refused');
    await game.wait(800);
    await game.tap(...kPlayButton);
    await game.scene('LevelScreen', { timeoutMs: 10_000 });
    game.assertNoFaults();
  });
});
