// The page's own host services and sound, as a player meets them: the shop's simulated video pays
// 70 coins once when watched to the end and nothing when closed early; the exit question stays or
// quits to the end card, where the game is silent and stopped; the music plays at the game's
// volume, and the tab going hidden silences it.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, pageDir, repo, returningPlayer, serve, skipStory } from './harness.mjs';

const SHOTS = path.join(repo, 'build-web', 'screenshots');

let suite;
before(async () => {
  mkdirSync(SHOTS, { recursive: true });
  const [server, browser] = await Promise.all([serve(pageDir()), launchBrowser()]);
  suite = { server, browser };
});
after(() => Promise.all([suite?.browser.close(), suite?.server.close()]));

// A test played from a returning player's main menu, in a browser context (a saved game) of its own.
function fromMainMenu(play) {
  return async () => {
    const { context, game } = await returningPlayer(suite.browser, suite.server.url);
    try {
      await play(game);
    } finally {
      await context.close();
    }
  };
}

const showing = (game) => game.page.evaluate(() => window.islandHost.showing());
const frame = (game) => game.page.evaluate(() => window.island.frame());
const count = (game, pattern, from) => game.lines.slice(from).filter((l) => pattern.test(l)).length;

// Waits until the game's clock has run at least seconds past frame start (60 frames a second).
async function gameSecondsPass(game, start, seconds) {
  await game.waitFor(([s, n]) => window.island.frame() >= s + n, [start, Math.ceil(seconds * 60)], { timeout: 60000 });
}

test('the shop video pays 70 coins once when watched to the end, and nothing when closed early', fromMainMenu(async (game) => {
  await game.tapNode('Shop_Button');
  await game.waitFor(() => window.island.node('Coin_Label')?.visible, undefined);

  const closedEarly = game.lines.length;
  await game.tapNode('Video_Button');
  await game.waitFor(() => window.islandHost.showing() === 'video', undefined);
  await game.screenshot(path.join(SHOTS, 'host_video.png'));
  const opened = await frame(game);
  await game.page.click('[data-name=Host_Video_Close]');
  assert.equal(await showing(game), null);
  await gameSecondsPass(game, opened, 6);
  assert.equal(count(game, / host AfterWatchAdsReward2$/, closedEarly), 0, 'closed early pays nothing');
  assert.equal(await game.text('Coin_Label'), '0');

  const watched = game.lines.length;
  await game.tapNode('Video_Button');
  await game.waitForLine(/ store ILG_isTotalCoin int 70$/, { from: watched });
  assert.equal(await showing(game), null, 'the dialog closes when the video ends');
  await gameSecondsPass(game, await frame(game), 1);
  assert.equal(count(game, / host AfterWatchAdsReward2$/, watched), 1, 'paid once');
  assert.equal(await game.text('Coin_Label'), '70');
  assert.deepEqual(game.errors, []);
}));

// The menu takes the back key 2 s after it opens, and only once (the game's own rule), so each
// question is asked on a freshly loaded menu.
async function askToLeave(game, { reload = true } = {}) {
  if (reload) {
    await game.reload();
    await skipStory(game);
  }
  await gameSecondsPass(game, await frame(game), 2.1);
  await game.back();
  await game.waitFor(() => window.islandHost.showing() === 'exit', undefined);
}

test('the exit question stays, or quits to the end card where the game stops and falls silent', fromMainMenu(async (game) => {
  const sound = await game.page.evaluate(() => window.islandAudio.state());
  assert.match(sound.music?.path ?? '', /Island_GameBG\.ogg$/);
  assert.ok(Math.abs(sound.musicVolume - 0.2) < 1e-6, `music at the game's volume: ${sound.musicVolume}`);

  await askToLeave(game, { reload: false });
  await game.screenshot(path.join(SHOTS, 'host_exit.png'));
  await game.page.click('[data-name=Host_Exit_No]');
  assert.equal(await showing(game), null);
  assert.equal(await game.page.evaluate(() => window.island.screen()), 'Main_Screen');

  await askToLeave(game);
  await game.back();
  assert.equal(await showing(game), null, 'the back key answers the question as Stay');
  assert.equal(await game.page.evaluate(() => window.island.screen()), 'Main_Screen');

  await askToLeave(game);
  await game.page.click('[data-name=Host_Exit_Yes]');
  assert.equal(await showing(game), 'end');
  await game.page.screenshot({ path: path.join(SHOTS, 'host_end_card.png') });
  assert.equal((await game.page.evaluate(() => window.islandAudio.state())).music, null, 'the music stops');
  const frames = await frame(game);
  await game.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.equal(await frame(game), frames, 'the game stops');
  assert.deepEqual(game.errors, []);
}));

test('a hidden tab suspends the sound and a shown one resumes it', fromMainMenu(async (game) => {
  const visibility = (state) => game.page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
    Object.defineProperty(document, 'hidden', { value: s === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  await visibility('hidden');
  await game.waitFor(() => window.islandAudio.state().context === 'suspended', undefined);
  await visibility('visible');
  await game.waitFor(() => window.islandAudio.state().context === 'running', undefined);
}));
