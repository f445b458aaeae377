// Installable and offline: after one visit the service worker holds the page,
// the wasm and the pack, so a reload with the server gone still reaches the
// title screen.
import assert from 'node:assert/strict';
import http from 'node:http';
import { after, before, describe, test } from 'node:test';
import { startFixture, webBuildMissing } from './support/fixture.mjs';
import { kPlayButton } from './support/gardenPlay.mjs';

const skip = webBuildMissing();

// Whether anything answers at `url` (from outside the browser).
function answers(url) {
  return new Promise((resolve) => {
    const req = http.get(url, (res) => {
      res.resume();
      resolve(true);
    });
    req.on('error', () => resolve(false));
    req.setTimeout(2000, () => {
      req.destroy();
      resolve(false);
    });
  });
}

describe('the game without a network', { skip }, () => {
  let fx;
  before(async () => {
    fx = await startFixture();
  });
  after(async () => fx && fx.stop());

  test('after one visit a reload with the server stopped reaches the title and the map', async () => {
    const game = await fx.openGame();
    // The service worker is active within seconds of the first visit.
    const deadline = Date.now() + 20_000;
    let state = null;
    while (Date.now() < deadline) {
      state = await game.page.evaluate(async () => {
        const r = await navigator.serviceWorker?.getRegistration();
        return r?.active?.state ?? null;
      });
      if (state === 'activated') break;
      await game.wait(250);
    }
    assert.equal(state, 'activated', 'the service worker became active');
    // The worker's caching of the pack may still be under way: give it time, then
    // take the network away (the server stops; nothing listens on its port).
    await game.wait(3000);
    const asked = fx.server.requests.length;
    await fx.server.stop();
    assert.equal(await answers(fx.server.url('/')), false, 'the server is gone');
    await game.reload();
    await game.scene('MainScreen', { timeoutMs: 30_000 });
    await game.wait(800);
    await game.tap(...kPlayButton);
    await game.scene('LevelScreen', { timeoutMs: 10_000 });
    assert.equal(fx.server.requests.length, asked, 'nothing reached the server');
    assert.ok(game.linesSince().every((l) => !/picture missing|cannot read|failed to load/i.test(l)),
      'every file came from the cache:\n' + game.linesSince().filter((l) => /missing|cannot|failed/i.test(l)).join('\n'));
    game.assertNoFaults();
  });
});
