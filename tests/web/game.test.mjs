// A player's sessions in the browser, in real time with real pointer and key events: the main
// menu, the shop's video paying 70 coins that are still there after a reload, the island, a task
// left with the back key and one played to its result, every screen drawn.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import { launchBrowser, pageDir, repo, returningPlayer, serve, skipStory } from './harness.mjs';

// The screenshots are kept to look at after a run.
const SHOTS = path.join(repo, 'build-web', 'screenshots');

let browser, server, context;
before(async () => {
  mkdirSync(SHOTS, { recursive: true });
  server = await serve(pageDir());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});
afterEach(async () => {
  await context?.close();
  context = undefined;
});

async function openShop(game) {
  await game.tapNode('Shop_Button');
  await game.waitFor(() => window.island.node('Coin_Label')?.visible, undefined);
}

test('the shop video pays 70 coins, and a reload finds them still there', async () => {
  let game;
  ({ context, game } = await returningPlayer(browser, server.url));
  await game.screenshot(path.join(SHOTS, 'main_menu.png'));
  await openShop(game);
  assert.equal(await game.text('Coin_Label'), '0');
  await game.screenshot(path.join(SHOTS, 'shop.png'));

  const tapped = game.lines.length;
  await game.tapNode('Video_Button');
  await game.waitForLine(/ host showReward$/, { from: tapped });
  await game.screenshot(path.join(SHOTS, 'video.png'));
  await game.waitForLine(/ store ILG_isTotalCoin int 70$/, { from: tapped });
  await game.waitForSaved('int ILG_isTotalCoin 70');
  await game.waitFor(() => !document.querySelector('.island-host-layer'), undefined);
  assert.equal(await game.text('Coin_Label'), '70');
  await game.screenshot(path.join(SHOTS, 'shop_paid.png'));

  await game.reload();
  await skipStory(game);
  await openShop(game);
  assert.equal(await game.text('Coin_Label'), '70');
  const saved = (await game.storeRecords()).find((r) => r.key === 'settings.dat');
  assert.ok(saved?.value.split('\n').includes('int ILG_isTotalCoin 70'), saved?.value);
  assert.deepEqual(game.errors, []);
});

test('from the main menu to the island, into a task and back, and one task played to its result', async () => {
  let game;
  ({ context, game } = await returningPlayer(browser, server.url));
  const from = game.lines.length;
  await game.tapNode('Play_Button');
  await game.waitForScene('Play_Area');
  await game.tapNode('Info_Close');
  await game.waitForLine(/ store ILG_InstructionDone bool true$/, { from });
  await game.screenshot(path.join(SHOTS, 'island.png'));

  // The back key leaves a task for the island; the day does not pass.
  const left = game.lines.length;
  await game.tapNode('Life_Icon[6]');
  const entered = await game.waitForScene('Sleep_View', { from: left });
  const sleeper = game.lines.indexOf(entered, left);
  // A screen takes the back key two seconds after it starts.
  await game.waitForGameTime(parseFloat(entered) + 2);
  await game.back();
  const back = game.lines.indexOf(await game.waitForScene('Play_Area', { from: sleeper }), sleeper);
  assert.ok(!game.lines.slice(left, back).some((l) => / store ILG_Day /.test(l)), 'the day passed on the back key');

  await game.tapNode('Life_Icon[6]');
  await game.waitForScene('Sleep_View', { from: back });
  await game.tapNode('Btn_Done');
  const rested = await game.waitForLine(/ store ILG_MPRemainLifeINT6 int 10$/, { from });
  // The result's popup takes taps once it has opened.
  await game.waitForLine(/ input on$/, { from: game.lines.indexOf(rested) });
  assert.ok(game.lines.slice(game.lines.indexOf(rested)).some((l) => / input off$/.test(l)));
  assert.match(await game.page.evaluate(() => window.island.dump()), /text="Fully Rested Now!"/);
  await game.screenshot(path.join(SHOTS, 'rest_result.png'));

  const next = game.lines.length;
  await game.tap(512, 400);
  await game.waitForLine(/ store ILG_Day int 2$/, { from: next });
  await game.waitForScene('Play_Area', { from: next });
  await game.screenshot(path.join(SHOTS, 'next_day.png'));
  assert.deepEqual(game.errors, []);
});
