// One headless Chromium per test file, with a profile of its own in a temporary
// folder that goes with it.
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { findChromium } from './paths.mjs';

export async function launchBrowser() {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'scrub-chromium-'));
  const args = [
    '--headless=new',
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    `--user-data-dir=${profile}`,
    // A page in a background tab must not be slowed: the tests count on real frames.
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
  ];
  // Chromium's sandbox needs user namespaces that root cannot use here.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    // The headless mode is in `args` above: puppeteer adds none of its own.
    headless: false,
    args,
    defaultViewport: null,
    protocolTimeout: 120_000,
  });
  const close = async () => {
    try {
      await browser.close();
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  };
  return { browser, close, profile };
}
