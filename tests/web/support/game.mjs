// The game in one page of the browser, seen and touched only from outside: the
// console's lines, CDP touch events, keys and screenshots.
import { kBlankPath } from './server.mjs';
import { letterboxRect, toPage } from './letterbox.mjs';

// Touch events sent before the oldest is waited for, when pipelined.
const kInFlight = 8;

// Console text that means the page went wrong, whatever the scene.
const kFaultLine = /RuntimeError|Aborted\(|unreachable|memory access out of bounds|Uncaught|exception thrown/i;

export class GamePage {
  constructor(page, cdp, viewport) {
    this.page = page;
    this.cdp = cdp;
    this.viewport = viewport;
    this.lines = [];        // console text, in order, across reloads
    this.errors = [];       // uncaught page errors and fault lines
    this.waiters = new Set();
    this.fingers = new Map(); // id -> {x, y} in page points, the fingers down
    this.pipelined = false;
    this.inFlight = [];
    page.on('console', (msg) => this.addLine(msg.text(), msg.type()));
    page.on('pageerror', (err) => this.errors.push(`pageerror: ${err.message}`));
    page.on('crash', () => this.errors.push('the page crashed'));
  }

  // A new page of `browser` at this viewport (touch screen on), not yet navigated.
  static async open(browser, { width = 1024, height = 768 } = {}) {
    const page = await browser.newPage();
    const viewport = { width, height, deviceScaleFactor: 1, hasTouch: true, isMobile: false };
    await page.setViewport(viewport);
    const cdp = await page.createCDPSession();
    return new GamePage(page, cdp, viewport);
  }

  addLine(text, type = 'log') {
    for (const line of String(text).split('\n')) {
      this.lines.push(line);
      if (type === 'error' && kFaultLine.test(line)) this.errors.push(line);
      for (const w of [...this.waiters]) w.check(line);
    }
  }

  // Navigates to `url` and waits for the page's load (not for the game).
  async goto(url) {
    this.mark = this.lines.length;
    await this.page.goto(url, { waitUntil: 'load', timeout: 60_000 });
  }

  async reload() {
    this.mark = this.lines.length;
    this.fingers.clear();
    await this.page.reload({ waitUntil: 'load', timeout: 60_000 });
  }

  // Lines since the last navigation (or since index `from`).
  linesSince(from = this.mark ?? 0) { return this.lines.slice(from); }
  count(pred, from = 0) { return this.lines.slice(from).filter((l) => matches(pred, l)).length; }

  // Waits for a console line matching `pred` (string: the whole line, RegExp:
  // a match) from index `from` on; rejects after `timeoutMs` naming what it waited for.
  waitForLine(pred, { from = this.mark ?? 0, timeoutMs = 20_000 } = {}) {
    const seen = this.lines.slice(from).find((l) => matches(pred, l));
    if (seen !== undefined) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const w = {
        check: (line) => {
          if (!matches(pred, line)) return;
          clearTimeout(w.timer);
          this.waiters.delete(w);
          resolve(line);
        },
      };
      w.timer = setTimeout(() => {
        this.waiters.delete(w);
        const tail = this.lines.slice(-15).join('\n  ');
        reject(new Error(`no console line ${pred} within ${timeoutMs} ms; the last lines:\n  ${tail}`));
      }, timeoutMs);
      this.waiters.add(w);
    });
  }

  scene(name, options) { return this.waitForLine(`scene ${name}`, options); }

  // Lets the page run for `ms` of real time.
  async wait(ms) { await new Promise((r) => setTimeout(r, ms)); }

  // ---- touches, in design units through the letterbox --------------------

  point(x, y) { return toPage(this.viewport, x, y); }

  // Each event waits for the page to take it, unless `pipelined` is set: then up
  // to kInFlight events go out before the oldest is waited for (they stay in
  // order), which a storm needs to send thousands a minute.
  async sendTouch(type) {
    const touchPoints = [...this.fingers].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 1, radiusY: 1, force: 1 }));
    const sent = this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    if (!this.pipelined) return sent;
    this.inFlight.push(sent);
    if (this.inFlight.length >= kInFlight) await this.inFlight.shift();
  }

  // Waits for every pipelined event to have been taken.
  async settle() {
    const all = this.inFlight.splice(0);
    await Promise.all(all);
  }

  // Finger `id` down at design (x, y); `page: true` takes page points instead.
  async down(x, y, { id = 0, page = false } = {}) {
    this.fingers.set(id, page ? { x, y } : this.point(x, y));
    await this.sendTouch('touchStart');
  }
  async move(x, y, { id = 0, page = false } = {}) {
    if (!this.fingers.has(id)) throw new Error(`finger ${id} is not down`);
    this.fingers.set(id, page ? { x, y } : this.point(x, y));
    await this.sendTouch('touchMove');
  }
  // Lifts finger `id`. CDP ends every finger with a touchEnd, so one finger of
  // several is lifted by a touchMove that no longer lists it.
  async up(id = 0) {
    this.fingers.delete(id);
    await this.sendTouch(this.fingers.size ? 'touchMove' : 'touchEnd');
  }
  async cancelAll() {
    this.fingers.clear();
    await this.sendTouch('touchCancel');
  }
  async tap(x, y) {
    await this.down(x, y);
    await this.up();
  }
  // A straight drag of finger 0 in `steps` moves, one animation frame apart.
  async drag(from, to, { steps = 8, frameGap = true } = {}) {
    await this.down(from[0], from[1]);
    for (let i = 1; i <= steps; ++i) {
      await this.move(from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps);
      if (frameGap) await this.nextFrame();
    }
    await this.up();
  }

  // Resolves after the page has drawn at least one more animation frame.
  async nextFrame() {
    await this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }

  // The back key as a keyboard gives it.
  async back() { await this.page.keyboard.press('Escape'); }

  // ---- pictures --------------------------------------------------------------

  gameRect() { return letterboxRect(this.viewport.width, this.viewport.height); }

  // A PNG of the whole viewport (bars included) as the page shows it.
  async screenshot() {
    return Buffer.from(await this.page.screenshot({ type: 'png', captureBeyondViewport: false }));
  }

  // ---- the origin's storage, reached from an empty page of the same origin --

  async openBlank(origin) {
    await this.page.goto(origin + kBlankPath, { waitUntil: 'load' });
  }

  // The page as the browser shows it: not zoomed, not scrolled.
  async viewportState() {
    return this.page.evaluate(() => ({
      scale: visualViewport.scale,
      offsetX: visualViewport.offsetLeft + scrollX,
      offsetY: visualViewport.offsetTop + scrollY,
    }));
  }

  async assertNotZoomedOrScrolled() {
    const v = await this.viewportState();
    if (v.scale !== 1 || v.offsetX !== 0 || v.offsetY !== 0)
      throw new Error(`the page is zoomed or scrolled: scale ${v.scale}, offset ${v.offsetX}, ${v.offsetY}`);
  }

  assertNoFaults() {
    if (this.errors.length) throw new Error(`the page went wrong:\n  ${this.errors.join('\n  ')}`);
  }
}

// A logged line without its "P/TAG: " head (the window writes "I/desktop: scene
// MainScreen", the page "I/web: scene MainScreen": the same words).
export function messageOf(line) {
  return line.replace(/^(log )?[VDIWEF]\/[^:\s]+: /, '');
}

function matches(pred, line) {
  if (typeof pred === 'string') return line === pred || messageOf(line) === pred;
  if (pred instanceof RegExp) return pred.test(line);
  return pred(line);
}
