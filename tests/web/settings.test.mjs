// The settings in the browser's storage: the stored switches and the start
// counter survive reloads in the desktop's own file format, a damaged stored
// file gives the defaults and a log line, and the panel's sound switch behaves
// as on the desktop (off until the game starts again).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { startFixture, webBuildMissing } from './support/fixture.mjs';
import { nativeAvailable } from './support/native.mjs';
import { nativeGame } from './support/paths.mjs';
import { assertShowsAsNative } from './support/shots.mjs';
import { fileEntries, isAside, nativeReading, nativeStoreFile, readStoreFile, storeValues, writeStoreFile } from './support/store.mjs';

const skip = webBuildMissing() || (!nativeAvailable() && `no desktop build (${nativeGame})`);
const kSoundButton = [50, 500]; // on the title screen's unfolded panel
const kSettled = 1500;          // every write reaches the browser's storage within a second
const kDamaged = /store: the store file .* is damaged/;

describe('settings kept in the browser', { skip }, () => {
  let fx;
  before(async () => {
    fx = await startFixture();
  });
  after(async () => fx && fx.stop());

  // The game once at its title screen, then the page left for the empty one of
  // the same origin, where the store is looked at.
  async function visit(game) {
    await game.goto(fx.server.url('/'));
    await game.scene('MainScreen', { timeoutMs: 30_000 });
    await game.wait(kSettled);
    await game.openBlank(fx.server.origin);
    return readStoreFile(game.page);
  }

  test('the stored switches survive reloads and every start is counted', async () => {
    const game = await fx.openGame();
    await game.wait(kSettled);
    await game.openBlank(fx.server.origin);
    const first = await readStoreFile(game.page);
    assert.equal(storeValues(first.text).gameCounter, '1', 'a first start counts 1');
    // The switches off, as a parent's earlier session left them (the desktop's bytes).
    await writeStoreFile(game.page, first, await nativeStoreFile({
      isBGMEnable: 'isBGMEnablefalse', isSFXEnable: 'isSFXEnablefalse', gameCounter: '41',
    }));
    for (const expected of ['42', '43']) {
      const file = await visit(game);
      const v = storeValues(file.text);
      assert.equal(v.gameCounter, expected);
      assert.equal(v.isBGMEnable, 'isBGMEnablefalse');
      assert.equal(v.isSFXEnable, 'isSFXEnablefalse');
      // The desktop reads the browser's file as its own.
      const native = await nativeReading(Buffer.from(file.text, 'latin1'), ['gameCounter', 'isBGMEnable']);
      assert.deepEqual(native, { damaged: false, values: { gameCounter: expected, isBGMEnable: 'isBGMEnablefalse' } });
    }
    game.assertNoFaults();
    await game.page.close();
  });

  // Damage a whole file can suffer: a changed byte, a cut, bytes of something else.
  const kDamage = [
    { name: 'a changed value', damage: (t) => t.replace('gameCounter=7', 'gameCounter=8') },
    { name: 'a cut file', damage: (t) => t.slice(0, Math.floor(t.length / 2)) },
    { name: 'other bytes', damage: () => '\u0000\u00ff\u0013not a store at all\n' },
  ];
  for (const { name, damage } of kDamage) {
    test(`a stored file with ${name} gives the defaults and a log line`, async () => {
      const game = await fx.openGame();
      await game.wait(kSettled);
      await game.openBlank(fx.server.origin);
      const where = await readStoreFile(game.page);
      const good = (await nativeStoreFile({ isBGMEnable: 'isBGMEnablefalse', gameCounter: '7' })).toString('latin1');
      const damaged = damage(good);
      await writeStoreFile(game.page, where, Buffer.from(damaged, 'latin1'));
      const from = game.lines.length;
      await game.goto(fx.server.url('/'));
      await game.waitForLine(kDamaged, { from, timeoutMs: 30_000 });
      await game.scene('MainScreen', { from, timeoutMs: 30_000 });
      await game.wait(kSettled);
      await game.openBlank(fx.server.origin);
      const now = await readStoreFile(game.page);
      assert.equal(now.key, where.key, 'the store is written again where it was');
      const v = storeValues(now.text);
      assert.equal(v.gameCounter, '1', 'a damaged store starts from the defaults');
      assert.equal(v.isBGMEnable, 'isBGMEnabletrue');
      // Nothing is lost: the damaged bytes are kept aside beside it.
      const aside = (await fileEntries(game.page)).filter((e) => isAside(e) && e.text === damaged);
      assert.equal(aside.length, 1, 'the damaged file is kept aside');
      assert.equal((await nativeReading(Buffer.from(now.text, 'latin1'), ['gameCounter'])).damaged, false);
      game.assertNoFaults();
      await game.page.close();
    });
  }

  test('the panel\'s sound switch goes off at a touch and is on again after a reload', async () => {
    const game = await fx.openGame();
    await game.wait(3000);
    await game.tap(...kSoundButton);
    await game.wait(kSettled); // the button's pulse is over
    await assertShowsAsNative(game, 'sound-off', ['wait 5', `down ${kSoundButton.join(' ')}`, `up ${kSoundButton.join(' ')}`, 'frames 1', 'wait 1.5']);
    await game.reload();
    await game.scene('MainScreen', { timeoutMs: 30_000 });
    await game.wait(3000);
    await assertShowsAsNative(game, 'sound-on-again', ['wait 5']);
    game.assertNoFaults();
    await game.page.close();
  });
});
