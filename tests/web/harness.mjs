// Drives the browser build of the game in Debian's chromium, the way a player would: serves the
// built page on a free localhost port, opens it, taps at points of the 1024 x 768 design frame
// (origin bottom left, as the desktop's scripts), presses the back key, reads the console, the
// page's test hooks (window.island) and the progress kept in IndexedDB, and takes screenshots.
// Every wait is on an event or a page state, with a deadline; nothing sleeps.
import { execFileSync, spawn } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createServer as createNetServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, afterEach, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { distinctColours } from './png.mjs';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const DESIGN = { width: 1024, height: 768 };

// The built page: ISLAND_WEB_PAGE, or where ./run's web build puts it.
export function pageDir() {
  const dir = process.env.ISLAND_WEB_PAGE || path.join(repo, 'build-web', 'site');
  if (!existsSync(path.join(dir, 'index.html'))) throw new Error(`no built page in ${dir} (build it with ./run web)`);
  return dir;
}

// The site served as ./run web serves it: Debian's nginx with web/nginx.conf (web/serve.sh), on
// 127.0.0.1 at a free port, ready once nginx says it started its worker. close() stops it.
export async function serve(dir) {
  for (let attempt = 1; ; ++attempt) {
    const port = await freePort();
    const server = spawn(path.join(repo, 'web/serve.sh'), [String(port), dir],
      { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, NGINX_LOG_LEVEL: 'notice' } });
    const stop = () => server.kill('SIGTERM');
    process.once('exit', stop);
    const exited = new Promise((resolve) => server.once('exit', resolve));
    let said = '';
    const started = new Promise((resolve) => server.stderr.on('data', (text) => {
      said += text;
      if (said.includes('start worker process ')) resolve(true);
    }));
    if (await Promise.race([started, exited.then(() => false)])) {
      return {
        url: `http://127.0.0.1:${port}/`,
        close: async () => { process.off('exit', stop); stop(); await exited; },
      };
    }
    process.off('exit', stop);
    // Another program may have taken the port between its choice and nginx's start.
    if (attempt === 3 || !said.includes('Address already in use')) throw new Error(`nginx did not serve ${dir}:\n${said}`);
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createNetServer().once('error', reject).listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Any static host: the files as they are, under prefix (a site kept in a folder of a bigger one),
// with no compression and no caching headers.
export async function servePlain(dir, prefix = '/') {
  const root = path.resolve(dir);
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    const file = name.startsWith(prefix) && path.resolve(root, '.' + path.posix.join('/', name.slice(prefix.length)) +
      (name.endsWith('/') ? 'index.html' : ''));
    if (!file || !file.startsWith(root + path.sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': PLAIN_TYPES[path.extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve, reject) => server.once('error', reject).listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}${prefix}`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

const PLAIN_TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };

// Debian's chromium: CHROMIUM, or the first on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not installed (apt-get install chromium), or set CHROMIUM to its path');
  }
}

// The network is closed here: chromium must not try to reach its own services.
const QUIET = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-quic', '--autoplay-policy=no-user-gesture-required', '--mute-audio'];

export async function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), args: QUIET });
}

// A browser with a profile kept in dir, as a player's is (an installed app needs one): its one
// context, made with options (PHONE, ...).
export async function launchProfile(dir, options = {}) {
  return chromium.launchPersistentContext(dir, { executablePath: chromiumPath(), args: QUIET, ...options });
}

// The page's address with the test mode's parameters (see web/web_script.h).
export function gameUrl(base, { seed, trace = true, script, lang } = {}) {
  const query = new URLSearchParams();
  if (seed !== undefined) query.set('seed', String(seed));
  if (lang !== undefined) query.set('lang', lang);
  if (trace) query.set('trace', '1');
  if (script !== undefined) query.set('script', script);
  const text = query.toString();
  return text ? `${base}?${text}` : base;
}

// Installed in every page: window.islandTestRecords() -> every record of every IndexedDB
// database of the page, [{database, store, key, value}], values as text.
function readRecordsInPage() {
  const done = (request) => new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  const asText = (value) => (typeof value === 'string' ? value
    : value instanceof ArrayBuffer || ArrayBuffer.isView(value) ? new TextDecoder().decode(value)
      : JSON.stringify(value));
  window.islandTestRecords = async () => {
    const out = [];
    for (const { name } of await indexedDB.databases()) {
      const db = await done(indexedDB.open(name));
      for (const store of db.objectStoreNames) {
        const keys = await done(db.transaction(store).objectStore(store).getAllKeys());
        const values = await done(db.transaction(store).objectStore(store).getAll());
        keys.forEach((key, i) => out.push({ database: name, store, key: String(key), value: asText(values[i]) }));
      }
      db.close();
    }
    return out;
  };
}

// Playwright's waitForFunction takes a promise for a true value: an async check runs in the page
// until its promise gives true.
async function untilTrue({ check, arg, timeout }) {
  const fn = (0, eval)(check);
  const deadline = performance.now() + timeout;
  while (!(await fn(arg))) {
    if (performance.now() > deadline) throw new Error(`not true within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 16));
  }
}

const TIME_STAMPED = /^\d+\.\d{3} /;
// What a run prints on stdout: trace lines (time stamped) and the lines of a script's dump.
const RUN_OUTPUT = /^(\d+\.\d{3}|node|global|store) /;

// Chromium's phone emulation: a phone held in landscape, 844 x 390 page pixels at a device pixel
// ratio of 3, with a touch screen (taps are touches). Turned: the same phone in portrait.
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const PHONE_TURNED = { ...PHONE, viewport: { width: 390, height: 844 } };

// One tab of the game. Every console line it prints is kept (lines), in order, across reloads.
// With touch, its taps are a finger's on the touch screen (a context with hasTouch), not the mouse.
export class GamePage {
  constructor(page, base, { touch = false } = {}) {
    this.page = page;
    this.base = base;
    this.touch = touch;
    this.lines = [];
    this.errors = [];
    this.waiters = new Set();
    page.on('console', (message) => {
      for (const line of message.text().split('\n')) this.addLine(line);
    });
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  // A new tab in context whose pages can read their IndexedDB records (window.islandTestRecords).
  static async newTab(context) {
    const page = await context.newPage();
    await page.addInitScript(readRecordsInPage);
    return page;
  }

  // A new tab in context (a browser context: its IndexedDB is the player's saved game).
  static async open(context, base, { touch, ...options } = {}) {
    const game = new GamePage(await GamePage.newTab(context), base, { touch });
    await game.goto(options);
    return game;
  }

  async goto(options = {}) {
    this.mark = this.lines.length;
    await this.page.goto(gameUrl(this.base, options));
  }

  // Loads the page again, as a player pressing reload; the lines before it stay in lines.
  async reload() {
    this.mark = this.lines.length;
    await this.page.reload();
  }

  addLine(line) {
    this.lines.push(line);
    for (const waiter of this.waiters) waiter(line, this.lines.length - 1);
  }

  // The trace lines since the last load, without their time stamp when bare.
  trace({ bare = false } = {}) {
    return this.lines.slice(this.mark).filter((l) => TIME_STAMPED.test(l)).map((l) => (bare ? l.replace(TIME_STAMPED, '') : l));
  }

  // What the desktop's headless run prints on stdout, since the last load: trace and dump lines.
  runOutput() {
    return this.lines.slice(this.mark).filter((l) => RUN_OUTPUT.test(l));
  }

  // The first console line since the last load (or since index from) that matches pattern.
  waitForLine(pattern, { timeout = 30000, from = this.mark } = {}) {
    const matches = (line) => (pattern instanceof RegExp ? pattern.test(line) : line.includes(pattern));
    for (let i = from; i < this.lines.length; ++i) if (matches(this.lines[i])) return Promise.resolve(this.lines[i]);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.waiters.delete(waiter);
        reject(new Error(`no console line ${pattern} within ${timeout} ms; the last lines:\n${this.lines.slice(-15).join('\n')}`));
      }, timeout);
      const waiter = (line, index) => {
        if (index < from || !matches(line)) return;
        clearTimeout(timer);
        this.waiters.delete(waiter);
        resolve(line);
      };
      this.waiters.add(waiter);
    });
  }

  // Waits until that screen runs (its trace line), then until the page has drawn it and it takes
  // touches: its opening fade is over.
  async waitForScene(name, options) {
    const line = await this.waitForLine(new RegExp(` scene ${name}$`), options);
    await this.waitFor((scene) => window.island?.screen?.() === scene && window.island.takesInput(), name,
      { what: `${name} drawn and taking touches`, ...options });
    return line;
  }

  // Waits until fn(arg) is true in the page, checked every animation frame (an async fn: its
  // promise's value, checked again as soon as it is known false); what names it in the failure.
  async waitFor(fn, arg, { timeout = 30000, what = String(fn) } = {}) {
    try {
      if (fn.constructor.name === 'AsyncFunction') await this.page.evaluate(untilTrue, { check: `(${fn})`, arg, timeout });
      else await this.page.waitForFunction(fn, arg, { timeout, polling: 'raf' });
    } catch (error) {
      throw new Error(`not within ${timeout} ms: ${what} (screen ${await this.screenName()}); the last lines:\n` +
        `${this.lines.slice(-10).join('\n')}\n${error.message}`);
    }
  }

  screenName() {
    return this.page.evaluate(() => window.island?.screen?.()).catch(() => undefined);
  }

  // The script's exit code (window.island.exitCode) once it has ended.
  async scriptExit(options) {
    await this.waitFor(() => window.island?.exitCode !== undefined, undefined, { what: 'the script\'s end', ...options });
    return this.page.evaluate(() => window.island.exitCode);
  }

  // {x, y, visible, width, height} of the first node of that name (design frame), or null.
  node(name) {
    return this.page.evaluate((n) => window.island.node(n), name);
  }

  // The nodes of the running screen as the script's dump shows them: {path, visible, text}.
  async nodes() {
    const dump = await this.page.evaluate(() => window.island.dump());
    return dump.split('\n').filter((l) => l.startsWith('node ')).map((l) => ({
      path: l.split(' ')[1],
      visible: / visible=1 /.test(l),
      text: (l.match(/ text="(.*)"$/) || [])[1] ?? '',
    }));
  }

  // The text of the first shown node of that name (a label), or undefined.
  async text(name) {
    return (await this.nodes()).find((n) => n.visible && n.path.endsWith('/' + name))?.text;
  }

  // The page point (CSS pixels) of a design point: the canvas shows the whole design frame.
  async pagePoint(x, y) {
    const box = await this.page.locator('canvas').first().boundingBox();
    if (!box) throw new Error('the page shows no canvas');
    return { x: box.x + (x / DESIGN.width) * box.width, y: box.y + ((DESIGN.height - y) / DESIGN.height) * box.height };
  }

  // A finger's tap: pointer down and up at a design point (a touch on a touch screen).
  async tap(x, y) {
    const at = await this.pagePoint(x, y);
    if (this.touch) await this.page.touchscreen.tap(at.x, at.y);
    else await this.page.mouse.click(at.x, at.y);
  }

  // Taps the centre of a node once it is shown (a button that grows in from nothing has no size)
  // and its screen takes touches.
  async tapNode(name, options) {
    await this.waitFor((n) => {
      const node = window.island?.node?.(n);
      return node?.visible === true && node.width > 0 && node.height > 0 && window.island.takesInput();
    }, name, { what: `${name} shown, taking touches`, ...options });
    const { x, y } = await this.node(name);
    await this.tap(x, y);
  }

  // Waits until the game's own clock reaches seconds (the trace's time stamps).
  async waitForGameTime(seconds, options) {
    await this.waitFor((t) => window.island.time() >= t, seconds, { what: `the game's clock at ${seconds} s`, ...options });
  }

  // The phone's back key.
  async back() {
    await this.page.keyboard.press('Escape');
  }

  // The key a browser gives for the back button or gesture (Playwright's keyboard has none).
  async backGesture() {
    const devtools = await this.devtools();
    for (const type of ['keyDown', 'keyUp']) {
      await devtools.send('Input.dispatchKeyEvent', { type, key: 'BrowserBack', code: 'BrowserBack', windowsVirtualKeyCode: 166 });
    }
  }

  // The tab's DevTools protocol session, for the input Playwright has no call for.
  async devtools() {
    this.session ??= await this.page.context().newCDPSession(this.page);
    return this.session;
  }

  // A finger dragged on the touch screen from one design point to another, a move a frame of the
  // page; lifted at the end, or taken away by the browser (end: 'cancel'). With second (a design
  // point), a second finger touches down there halfway and lifts with the first.
  async touchDrag([x1, y1], [x2, y2], { steps = 10, end = 'lift', second } = {}) {
    const devtools = await this.devtools();
    const touch = (type, touchPoints) => devtools.send('Input.dispatchTouchEvent', { type, touchPoints });
    const finger = async (x, y, id) => ({ ...(await this.pagePoint(x, y)), id });
    let others = [];
    await touch('touchStart', [await finger(x1, y1, 0)]);
    for (let i = 1; i <= steps; ++i) {
      const first = await finger(x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps, 0);
      if (second && i === Math.ceil(steps / 2)) {
        others = [await finger(...second, 1)];
        await touch('touchStart', [first, ...others]);
      }
      await touch('touchMove', [first, ...others]);
      await this.page.evaluate(() => new Promise(requestAnimationFrame));
    }
    await touch(end === 'cancel' ? 'touchCancel' : 'touchEnd', []);
  }

  // Every record of every IndexedDB database of the page: [{database, store, key, value}].
  storeRecords() {
    return this.page.evaluate(() => window.islandTestRecords());
  }

  // Waits until the saved game (the record "settings.dat") holds that line, as the store file
  // holds it ("int ILG_isTotalCoin 70"): the save is durable then.
  async waitForSaved(line, options) {
    await this.waitFor(async (want) => (await window.islandTestRecords())
      .some((r) => r.key === 'settings.dat' && r.value.split('\n').includes(want)), line,
    { what: `the saved game holding "${line}"`, ...options });
  }


  // Waits until the page is run by its service worker, the build's files in their cache (kept
  // all at once: the page is there once they all are).
  async waitForKeptOffline(options) {
    await this.waitFor(async () => navigator.serviceWorker.controller !== null &&
      (await caches.match('./', { cacheName: 'island-' + window.island.build })) !== undefined, undefined,
    { what: 'the service worker running the page, the build in its cache', ...options });
  }

  // A screenshot of the canvas as PNG bytes, with its count of distinct colours; fails on a
  // blank one (fewer than minColours), saving it to file when given either way.
  async screenshot(file, { minColours = 64 } = {}) {
    const png = await this.page.locator('canvas').first().screenshot(file ? { path: file } : {});
    const colours = distinctColours(png);
    if (colours < minColours) throw new Error(`the screenshot${file ? ' ' + file : ''} looks blank: ${colours} colours`);
    return { png, colours };
  }
}

// A player who has seen the story once, on the main menu of a fresh tab of a new browser context
// (its own saved game): the first launch is played by a script on the virtual clock (the story
// takes a minute), then the page is loaded as a player opens it and the story's Skip button leads
// to the main menu. The caller closes the context.
export async function returningPlayer(browser, base, { seed = 3 } = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  try {
    const game = await storySeen(context, base, { seed });
    await game.goto();
    await skipStory(game);
    return { context, game };
  } catch (error) {
    await context.close();
    throw error;
  }
}

// A new tab of context whose first launch a script played on the virtual clock to the main menu,
// the story seen and saved. options as GamePage.open's.
export async function storySeen(context, base, { seed = 3, ...options } = {}) {
  const game = await GamePage.open(context, base, { seed, script: 'until Main_Screen 120\nwait 1\n', ...options });
  const exit = await game.scriptExit({ timeout: 60000 });
  if (exit !== 0) throw new Error(`the scripted first launch ended with ${exit}:\n${game.lines.slice(-5).join('\n')}`);
  await game.waitForSaved('bool ILG_Story true');
  return game;
}

// From the first story page to the main menu, as a player who has seen the story.
export async function skipStory(game) {
  await game.waitForScene('Story_View_1');
  await game.tapNode('Skip_Button');
  await game.waitForScene('Main_Screen');
}

// The desktop build's headless run of the same script: its stdout, trace and dump lines.
// Its screenshots land in cwd.
export function desktopRun({ island, seed, script, store, cwd }) {
  const out = execFileSync(island, ['--headless', '--seed', String(seed), '--trace', '--store', store, '--script', script],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], cwd });
  return out.split('\n').filter((l) => RUN_OUTPUT.test(l));
}

// The saved game a script starts from ("# store: TYPE KEY VALUE" lines), as a store file's text.
function savedGame(script) {
  const entries = script.split('\n').filter((l) => l.startsWith('# store: ')).map((l) => l.slice('# store: '.length));
  return `island-settings 1\n${entries.join('\n')}\n`;
}

// A tab whose page's database holds that saved game (a store file's text) before the game reads
// it: the page is first opened on a file of its site that runs nothing. touch as GamePage's.
export async function pageWithSavedGame(context, base, text, { touch } = {}) {
  const page = await GamePage.newTab(context);
  await page.goto(`${base}manifest.webmanifest`);
  await page.evaluate((bytes) => new Promise((resolve, reject) => {
    const open = indexedDB.open('island', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('settings');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('settings', 'readwrite');
      tx.objectStore('settings').put(new TextEncoder().encode(bytes), 'settings.dat');
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onabort = () => reject(tx.error);
    };
  }), text);
  return new GamePage(page, base, { touch });
}

// A script file of the desktop's format played from the saved game of its "# store:" lines, with the
// seed of its "# seed:" line (1 without one): headless on the desktop, then in a new tab of context.
// Gives both runs' trace and dump lines ("saved" aside), the page's exit code and the page, and
// with screenshots the pictures of each of the script's "screenshot FILE" lines from both,
// [{name, desktop, web}] (PNG bytes; a relative FILE, which the desktop writes beside its store).
export async function playOnBoth(context, base, file, { timeout = 240000, screenshots = false } = {}) {
  const script = readFileSync(file, 'utf8');
  const seed = Number(/^# seed: (\d+)/m.exec(script)?.[1] ?? 1);
  const island = process.env.ISLAND_DESKTOP || path.join(repo, 'build/island');
  const names = screenshots ? [...script.matchAll(/^screenshot (.+)$/gm)].map((m) => m[1].trim()) : [];
  const work = mkdtempSync(path.join(tmpdir(), 'island-run-'));
  let desktop, desktopShots;
  try {
    writeFileSync(path.join(work, 'settings.dat'), savedGame(script));
    desktop = withoutSaves(desktopRun({ island, seed, script: file, store: path.join(work, 'settings.dat'), cwd: work }));
    desktopShots = names.map((name) => readFileSync(path.resolve(work, name)));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  const game = await pageWithSavedGame(context, base, savedGame(script));
  await game.goto({ seed, script });
  const exit = await game.scriptExit({ timeout });
  const kept = screenshots ? await game.page.evaluate(() => window.island.screenshots ?? {}) : {};
  const shots = names.map((name, i) => ({
    name, desktop: desktopShots[i], web: kept[name] && Buffer.from(kept[name].split(',')[1], 'base64'),
  }));
  return { desktop, web: withoutSaves(game.runOutput()), exit, game, shots };
}

// "saved" is traced when the medium is done writing, a moment no clock of the game decides.
export function withoutSaves(lines) {
  return lines.filter((l) => !/^\d+\.\d{3} saved$/.test(l));
}

// The hooks of a test file of page sessions: the page served and a browser for the whole file, and
// the context a test puts in sessions.context closed after it.
export function pageSessions() {
  const sessions = { server: null, browser: null, context: null };
  before(async () => {
    sessions.server = await serve(pageDir());
    sessions.browser = await launchBrowser();
  });
  after(async () => {
    await sessions.browser?.close();
    await sessions.server?.close();
  });
  afterEach(async () => {
    await sessions.context?.close();
    sessions.context = null;
  });
  return sessions;
}
