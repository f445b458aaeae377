// What every browser test file shares: one browser, one server of the web build,
// both stopped when the file's tests are done, and the game opened in a page.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser } from './browser.mjs';
import { GamePage } from './game.mjs';
import { serve } from './server.mjs';
import { webDir } from './paths.mjs';

export function webBuildMissing() {
  return existsSync(path.join(webDir, 'index.html')) ? false : `no web build in ${webDir} (bash scripts/web.sh build)`;
}

// Starts a browser and a server of the web build; `serverOptions` as for StaticServer.
export async function startFixture(serverOptions = {}) {
  const server = await serve(webDir, serverOptions);
  let launched;
  try {
    launched = await launchBrowser();
  } catch (e) {
    await server.stop();
    throw e;
  }
  const pages = [];
  return {
    server,
    browser: launched.browser,
    // The game in a new page of this viewport, loaded up to its title screen
    // unless `until` names another console line (null: only the page's load).
    async openGame({ width = 1024, height = 768, until = 'scene MainScreen', query = '' } = {}) {
      const game = await GamePage.open(launched.browser, { width, height });
      pages.push(game);
      await game.goto(server.url('/' + query));
      if (until) await game.waitForLine(until, { timeoutMs: 30_000 });
      return game;
    },
    async stop() {
      for (const p of pages) await p.page.close().catch(() => {});
      await launched.close();
      await server.stop();
    },
  };
}
