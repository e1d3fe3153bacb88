// The game on a phone in Chromium's phone emulation (touch, a device pixel ratio of 3): held
// upright it shows the turn-the-phone picture and waits as in the background until the phone is
// turned; the first tap in a browser tab asks for full screen, and a refusal changes nothing.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import { GamePage, PHONE, PHONE_TURNED, launchBrowser, pageDir, repo, serve, skipStory, storySeen, withoutSaves } from './harness.mjs';
import { distinctColours } from './png.mjs';

const SHOTS = path.join(repo, 'build-web', 'screenshots');

let browser, server, context;
before(async () => {
  mkdirSync(SHOTS, { recursive: true });
  [server, browser] = await Promise.all([serve(pageDir()), launchBrowser()]);
});
after(() => Promise.all([browser?.close(), server?.close()]));
afterEach(async () => {
  await context?.close();
  context = undefined;
});

// Lets the page draw frames frames of its own (the game's own frames stand still in the background).
const pageFrames = (game, frames) => game.page.evaluate((n) => new Promise((resolve) => {
  const next = () => (--n <= 0 ? resolve() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), frames);

const turnShown = (game) => game.page.evaluate(() => !document.getElementById('turn').hidden);

// The turn picture shows, and the game stands still for a while of the page's frames.
async function waitsUpright(game, file) {
  await game.waitFor(() => !document.getElementById('turn').hidden, undefined, { what: 'the turn-the-phone picture' });
  const frame = await game.page.evaluate(() => window.island.frame?.() ?? 0);
  const lines = game.lines.length;
  await pageFrames(game, 30);
  assert.equal(await game.page.evaluate(() => window.island.frame?.() ?? 0), frame, 'the game stepped while upright');
  // A save of what was done before is not play.
  assert.deepEqual(withoutSaves(game.lines.slice(lines).filter((l) => /^\d+\.\d{3} /.test(l))), [],
    'the game played on while upright');
  assert.equal(await game.page.locator('#turn .words').textContent(), 'Turn your phone to play');
  const shot = await game.page.screenshot({ path: path.join(SHOTS, file) });
  assert.ok(distinctColours(shot) >= 64, 'the turn picture is drawn');
}

test('held upright the page asks to turn the phone and the game waits, from its start or in play', async () => {
  context = await browser.newContext(PHONE_TURNED);
  const game = await GamePage.open(context, server.url, { touch: true });
  // The game is loaded and started, and goes no further.
  await game.waitForLine(/ scene Splace_Screen$/);
  await waitsUpright(game, 'phone_upright_at_start.png');
  assert.equal(await game.page.evaluate(() => window.island.ready), false, 'the game drew a frame upright');

  await game.page.setViewportSize(PHONE.viewport);
  await game.waitForScene('Story_View_1');
  assert.equal(await turnShown(game), false);

  // In play: the story's clock stops while upright and goes on from where it was once turned.
  const time = await game.page.evaluate(() => window.island.time());
  await game.page.setViewportSize(PHONE_TURNED.viewport);
  await waitsUpright(game, 'phone_upright_in_play.png');
  assert.ok(await game.page.evaluate(() => window.island.time()) - time < 0.5, 'the game\'s clock ran on while upright');
  await game.page.setViewportSize(PHONE.viewport);
  await game.waitForGameTime(time + 1);
  assert.equal(await turnShown(game), false);
  assert.deepEqual(game.errors, []);
});

// Every request for full screen, refused while the page's window.refuseFullScreen says so.
function countFullScreenAsks() {
  window.fullScreenAsks = 0;
  const ask = Element.prototype.requestFullscreen;
  Element.prototype.requestFullscreen = function (...args) {
    ++window.fullScreenAsks;
    return window.refuseFullScreen ? Promise.reject(new TypeError('refused')) : ask.apply(this, args);
  };
}

test('the first tap in a browser tab asks for full screen, once; a refusal changes nothing', async () => {
  context = await browser.newContext(PHONE);
  await context.addInitScript(countFullScreenAsks);
  const game = await storySeen(context, server.url, { touch: true });
  for (const refuse of [false, true]) {
    await game.goto();
    await game.page.evaluate((no) => { window.refuseFullScreen = no; }, refuse);
    assert.equal(await game.page.evaluate(() => window.fullScreenAsks), 0, 'asked before a tap');
    await skipStory(game);
    await game.tapNode('Play_Button');
    await game.waitForScene('Play_Area');
    assert.deepEqual(await game.page.evaluate(() => [window.fullScreenAsks, document.fullscreenElement !== null]), [1, !refuse],
      refuse ? 'refused' : 'granted');
  }
  assert.deepEqual(game.errors, []);
});
