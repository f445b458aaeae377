// Touches the game must ignore: a second finger while the first one plays, and
// touches on the bars around the game's 4:3 picture. The garden logs every
// touch that begins in it, with its design point, so the console shows what
// reached the game.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { gardenSteps, kGardenOnMap, kPlayButton, playInPage } from './support/gardenPlay.mjs';
import { startFixture, webBuildMissing } from './support/fixture.mjs';
import { nativeAvailable } from './support/native.mjs';
import { nativeGame } from './support/paths.mjs';

const skip = webBuildMissing() || (!nativeAvailable() && `no desktop build (${nativeGame}) to aim the touches`);
const kTouchBegan = /^(log )?D\/Garden: onTouchBegan touchLoc Vec2= /;
const kCelebration = 'host RateUS_PopUp';

function touchesBegan(game, from) {
  return game.lines.slice(from).filter((l) => kTouchBegan.test(l)).map((l) => l.replace(kTouchBegan, '').split(',').map(Number));
}

// Viewports of other shapes than the game's: bars left and right, or above and below.
const kViewports = [
  { name: 'wide', width: 1400, height: 700 },
  { name: 'tall', width: 600, height: 1000 },
];

describe('touches that touch nothing', { skip }, () => {
  let fx;
  before(async () => {
    fx = await startFixture();
  });
  after(async () => fx && fx.stop());

  for (const vp of kViewports) {
    test(`a touch on a bar of a ${vp.name} page reaches nothing, one just inside reaches the edge`, async () => {
      const game = await fx.openGame({ width: vp.width, height: vp.height });
      const r = game.gameRect();
      assert.ok(vp.name === 'wide' ? r.x > 0 && r.y === 0 : r.y > 0 && r.x === 0, `the picture ${JSON.stringify(r)} leaves bars`);
      await game.wait(800); // the title's panel unfolds
      await game.tap(...kPlayButton);
      await game.scene('LevelScreen', { timeoutMs: 10_000 });
      await game.wait(2600); // the map zooms out
      await game.tap(...kGardenOnMap);
      await game.scene('Garden', { timeoutMs: 10_000 });
      await game.wait(1500);
      const from = game.lines.length;
      // On the bars: their middles and the last page pixel before the picture.
      const bars =
        vp.name === 'wide'
          ? [[r.x / 2, vp.height / 2], [r.x - 0.5, vp.height / 2], [r.x + r.w + 0.5, 100], [vp.width - 1, vp.height - 1]]
          : [[vp.width / 2, r.y / 2], [vp.width / 2, r.y - 0.5], [100, r.y + r.h + 0.5], [vp.width - 1, vp.height - 1]];
      for (const [x, y] of bars) {
        await game.down(x, y, { page: true });
        await game.nextFrame();
        await game.up();
        await game.nextFrame();
      }
      // Just inside the picture's left and top edges, and a point in the middle.
      const inside = [
        [r.x + 0.5, r.y + r.h / 2],
        [r.x + r.w / 2, r.y + 0.5],
        [r.x + r.w / 2, r.y + r.h / 2],
      ];
      for (const [x, y] of inside) {
        await game.down(x, y, { page: true });
        await game.nextFrame();
        await game.up();
        await game.nextFrame();
      }
      await game.wait(200);
      const began = touchesBegan(game, from);
      const expected = [[0, 384], [512, 768], [512, 384]];
      assert.equal(began.length, expected.length, `touches that began: ${JSON.stringify(began)}`);
      // A page pixel of the smaller picture spans more than one design unit.
      const unit = 1024 / r.w;
      began.forEach(([x, y], i) => {
        assert.ok(Math.abs(x - expected[i][0]) <= unit && Math.abs(y - expected[i][1]) <= unit,
          `inside touch ${i} began at ${x}, ${y}, not ${expected[i]}`);
      });
      game.assertNoFaults();
      await game.page.close();
    });
  }

  test('a second finger during a drag and while a tool rubs changes nothing', async () => {
    const steps = await gardenSteps({ otherFinger: true });
    const game = await fx.openGame({ width: 1400, height: 700, until: null });
    await game.waitForLine('scene SplashScreen', { timeoutMs: 30_000 });
    const at = {};
    await playInPage(game, steps, {
      async onMark(mark) {
        if (mark === 'map') await game.scene('LevelScreen', { timeoutMs: 10_000 });
        if (mark === 'garden') await game.scene('Garden', { timeoutMs: 10_000 });
        at[mark] = game.lines.length;
      },
    });
    await game.waitForLine(kCelebration, { from: at['last patch'], timeoutMs: 10_000 });
    // Only the first finger's touches began, each where it was aimed.
    const first = steps.slice(steps.findIndex((s) => s.mark === 'garden')).filter((s) => s.down && !s.finger);
    const began = touchesBegan(game, at.garden);
    assert.equal(began.length, first.length, `${began.length} touches began, the first finger made ${first.length}`);
    began.forEach(([x, y], i) => {
      assert.ok(Math.abs(x - first[i].down[0]) <= 1.5 && Math.abs(y - first[i].down[1]) <= 1.5,
        `touch ${i} aimed at ${first[i].down} began at ${x}, ${y}`);
    });
    game.assertNoFaults();
  });
});
