// The game on a phone as an installed app: Chromium finds the page installable (its manifest,
// icons and service worker), and after its first visit it needs no network: the service worker
// keeps every file of the build, so with the network gone (the browser offline and the server
// stopped) a reload loads and plays on from the saved game. A new build takes the place of the old
// on the next visit, deletes the old build's cache and keeps the saved game.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { PHONE, launchBrowser, launchProfile, pageDir, repo, serve, skipStory, storySeen } from './harness.mjs';

let work;
before(() => { work = mkdtempSync(path.join(tmpdir(), 'island-offline-')); });
after(() => rmSync(work, { recursive: true, force: true }));

const cacheNames = (game) => game.page.evaluate(() => caches.keys());

// From the island, the rest task played to its result and closed: the day passes.
async function rest(game, day) {
  await game.waitForScene('Play_Area');
  const from = game.lines.length;
  await game.tapNode('Life_Icon[6]');
  await game.waitForScene('Sleep_View', { from });
  await game.tapNode('Btn_Done');
  const rested = game.lines.indexOf(await game.waitForLine(/ store ILG_MPRemainLifeINT6 int 10$/, { from }), from);
  await game.waitForLine(/ input on$/, { from: rested });
  await game.tap(512, 400);
  await game.waitForLine(new RegExp(` store ILG_Day int ${day}$`), { from });
  await game.waitForSaved(`int ILG_Day ${day}`);
}

// What Chromium says stops the page from being installed, over the DevTools protocol.
async function installabilityErrors(game) {
  const devtools = await game.page.context().newCDPSession(game.page);
  try {
    return (await devtools.send('Page.getInstallabilityErrors')).installabilityErrors;
  } finally {
    await devtools.detach();
  }
}

test('on a phone, by touch: installable, played once online, the game reloads and plays on with the network gone', async () => {
  const served = path.join(work, 'phone');
  cpSync(pageDir(), served, { recursive: true });
  let server = await serve(served);
  const context = await launchProfile(path.join(work, 'profile'), PHONE);
  try {
    const game = await storySeen(context, server.url, { touch: true });
    await game.goto();
    await skipStory(game);
    await game.tapNode('Play_Button');
    await game.waitForScene('Play_Area');
    await game.tapNode('Info_Close');
    await rest(game, 2);
    await game.waitForKeptOffline();
    assert.deepEqual(await installabilityErrors(game), []);

    await server.close();
    server = undefined;
    await context.setOffline(true);
    await game.reload();
    await skipStory(game);
    await game.tapNode('Play_Button');
    // The instructions were read: the island opens straight into play, on the saved day.
    await rest(game, 3);
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
    await server?.close();
  }
});

// A build of the same game that differs by one byte of its page's style, so by its version.
function anotherBuild() {
  const page = path.join(work, 'page');
  cpSync(path.join(path.dirname(pageDir()), 'page'), page, { recursive: true });
  appendFileSync(path.join(page, 'page.css'), '\n');
  const site = path.join(work, 'site-b');
  execFileSync('python3', [path.join(repo, 'web/seal_site.py'), page, site], { stdio: 'ignore' });
  return site;
}

test('a new build replaces the old one on the next visit, deletes its cache and keeps the saved game', async () => {
  const served = path.join(work, 'update');
  cpSync(pageDir(), served, { recursive: true });
  const newer = anotherBuild();
  const [server, browser] = await Promise.all([serve(served), launchBrowser()]);
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const game = await storySeen(context, server.url);
    await game.waitForKeptOffline();
    const first = await game.page.evaluate(() => window.island.build);

    // The new build as a host publishes it: the old one's files are gone.
    rmSync(served, { recursive: true });
    cpSync(newer, served, { recursive: true });
    await game.goto();
    const second = await game.page.evaluate(() => window.island.build);
    assert.notEqual(second, first, 'the next visit runs the new build');
    await skipStory(game);
    await game.waitForKeptOffline();
    await game.waitFor(async (name) => (await caches.keys()).join() === name, 'island-' + second,
      { what: 'the old build\'s cache deleted' });
    assert.deepEqual(await cacheNames(game), ['island-' + second]);
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
