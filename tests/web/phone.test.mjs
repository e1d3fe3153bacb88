// The game on a phone in Chromium's phone emulation (touch, a device pixel ratio of 3, so a touch
// taken in the wrong pixels misses every button): played by touch, a drag task to its result, a
// second finger ignored and a touch the browser takes away giving nothing, the back gesture's key
// leaving a task; held upright it shows the turn-the-phone picture and waits as in the background
// until the phone is turned; the first tap in a browser tab asks for full screen, and a refusal
// changes nothing.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import {
  GamePage, PHONE, PHONE_TURNED, launchBrowser, pageDir, pageWithSavedGame, repo, serve, skipStory, storySeen, withoutSaves,
} from './harness.mjs';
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

// A returning player on day 1 with three logs and the fire at 60 %: two logs on the fire fill it.
const FIRE_LOW = ['island-settings 1', 'bool IG_FirstTimeLaunch true', 'bool ILG_Story true', 'bool ILG_InstructionDone true',
  'int ILG_isFireWoodCNT 3', 'int ILG_MPRemainLifeINT5 6', 'int ILG_MPRemainLifeINT1 3', ''].join('\n');
// The fire screen's log pile and its fire, in the design frame.
const LOGS = [[58, 481], [138, 481]];
const FIRE = [809, 316];

test('by touch: the story skipped, the island, a meter, the fire fed to its result; a second finger, a cancelled touch, the back gesture', async () => {
  context = await browser.newContext(PHONE);
  const game = await pageWithSavedGame(context, server.url, FIRE_LOW, { touch: true });
  await game.goto();
  await skipStory(game);
  await game.tapNode('Play_Button');
  await game.waitForScene('Play_Area');

  // The back gesture's key leaves a task for the island (a screen takes it two seconds in).
  const left = game.lines.length;
  await game.tapNode('Life_Icon[5]');
  const entered = await game.waitForScene('Fire_View', { from: left });
  await game.waitForGameTime(parseFloat(entered) + 2);
  await game.backGesture();
  const back = game.lines.indexOf(await game.waitForScene('Play_Area', { from: left }), left);

  await game.tapNode('Life_Icon[5]');
  await game.waitForScene('Fire_View', { from: back });
  const fed = (from) => game.lines.slice(from).filter((l) => / store ILG_isFireWoodCNT /.test(l));

  // Taken away over the fire, the log goes back to its pile and feeds nothing.
  const cancelled = game.lines.length;
  await game.touchDrag(LOGS[0], FIRE, { end: 'cancel' });
  await game.waitForGameTime(await game.page.evaluate(() => window.island.time()) + 1);
  assert.deepEqual(fed(cancelled), [], 'a cancelled touch fed the fire');

  // A second finger on the sea while the first drags: the first's log still reaches the fire.
  const twice = game.lines.length;
  await game.touchDrag(LOGS[0], FIRE, { second: [512, 700] });
  const four = game.lines.indexOf(await game.waitForLine(/ store ILG_isFireWoodCNT int 4$/, { from: twice }), twice);
  // The fed log takes the input away for a moment: the next drag waits for it to come back.
  await game.waitForLine(/ input on$/, { from: four });
  await game.touchDrag(LOGS[1], FIRE);
  const filled = await game.waitForLine(/ store ILG_isFireWoodCNT int 5$/, { from: twice });
  const full = game.lines.indexOf(filled, twice);
  assert.deepEqual(fed(twice).map((l) => l.split(' ').pop()), ['4', '5']);
  // The full fire's popup takes a tap once it has come in.
  await game.waitForGameTime(parseFloat(filled) + 1.6);
  await game.tap(512, 400);
  await game.waitForLine(/ store ILG_Day int 2$/, { from: full });
  await game.waitForScene('Play_Area', { from: full });
  assert.ok(!game.lines.slice(left, back).some((l) => / store ILG_Day /.test(l)), 'the day passed on the back gesture');
  await game.waitForSaved('int ILG_Day 2');
  assert.deepEqual(game.errors, []);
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
