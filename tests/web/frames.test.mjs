// The page's renderer composes the leading draws that stayed since the last frame into one
// texture and draws each frame over a copy of it. The island in the rain at night with the day
// card turning (the state the browser's frame is measured in, bench/web_hub.txt: a still sea and
// sky under a fire, rain and a card that move) must come out pixel for pixel as drawn afresh, both
// in a frame after a step, part of it composed, and in the same state drawn again, all of it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { GamePage, launchBrowser, pageDir, repo, serve } from './harness.mjs';

let browser, server;
before(async () => {
  [server, browser] = await Promise.all([serve(pageDir()), launchBrowser()]);
});
after(async () => {
  await Promise.all([browser?.close(), server?.close()]);
});

test('a frame drawn over the composed layers is the frame drawn afresh', async () => {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  try {
    const script = readFileSync(path.join(repo, 'bench/web_hub.txt'), 'utf8');
    const game = await GamePage.open(context, server.url, { seed: 2, trace: false, script });
    assert.equal(await game.scriptExit({ timeout: 120000 }), 0, game.lines.slice(-5).join('\n'));
    const found = await game.page.evaluate(() => {
      const differing = (a, b) => {
        let n = 0;
        for (let i = 0; i < a.length; i += 4) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
        return n;
      };
      window.island.frameCost(5);  // steps the fire, the rain and the card on, each frame drawn
      const afterStep = window.island.canvasPixels();
      window.island.redraw(false);
      const drawnAgain = window.island.canvasPixels();
      window.island.redraw(true);
      const afresh = window.island.canvasPixels();
      const colours = new Set();
      for (let i = 0; i < afresh.length; i += 4 * 251) colours.add((afresh[i] << 16) | (afresh[i + 1] << 8) | afresh[i + 2]);
      return { afterStep: differing(afterStep, afresh), drawnAgain: differing(drawnAgain, afresh), colours: colours.size };
    });
    assert.ok(found.colours > 100, `the island is drawn (${found.colours} colours sampled)`);
    assert.equal(found.afterStep, 0, 'pixels that differ in the frame after a step');
    assert.equal(found.drawnAgain, 0, 'pixels that differ in the same state drawn again');
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
  }
});
