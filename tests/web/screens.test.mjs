// The page draws what the desktop draws. Each run of the contact sheet that shows the main menu,
// the shop, the island by day and at night in the rain, a task or the results (tools/contact_sheet)
// is played in both builds with its seed and saved game, and every screenshot the page takes is
// compared with the desktop's headless one of the same moment, within what the two rasterisers
// differ by: the mean of a channel, the share of pixels far off, and the worst 32-pixel tile (so a
// picture missing from one corner fails even when the rest matches). A failure keeps the picture
// of the difference in build-web/screenshots/compared.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, pageDir, playOnBoth, repo, serve } from './harness.mjs';
import { compareScreens } from './png.mjs';

const RUNS = ['2_menu/menu_and_shop.txt', '3_island/day.txt', '3_island/rain_at_night.txt', '4_tasks/logs.txt',
  '4_tasks/fishing.txt', '4_tasks/fire.txt', '4_tasks/water.txt', '4_tasks/rest.txt', '4_tasks/raft.txt',
  '4_tasks/bottles.txt', '5_endings/results.txt'];
// Measured between the two: a mean of 1 to 2.7 a channel, at most 2.5 % of pixels off by more
// than 40 (the outlines' anti-aliasing), no tile worse than 37.
const TOLERANCE = { mean: 5, farShare: 0.04, tile: 60 };
const KEPT = path.join(repo, 'build-web', 'screenshots', 'compared');

let browser, server, work;
before(async () => {
  mkdirSync(KEPT, { recursive: true });
  work = mkdtempSync(path.join(tmpdir(), 'island-screens-'));
  [server, browser] = await Promise.all([serve(pageDir()), launchBrowser()]);
});
after(async () => {
  await Promise.all([browser?.close(), server?.close()]);
  rmSync(work, { recursive: true, force: true });
});

for (const run of RUNS) {
  test(`${run}: the page's screenshots are the desktop's`, async () => {
    // The shots land beside the run (the desktop's in its folder, the page's under their names).
    const file = path.join(work, run.replace('/', '_'));
    writeFileSync(file, readFileSync(path.join(repo, 'tools/contact_sheet', run), 'utf8').replaceAll('@SHOTS@', '.'));
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    try {
      const { exit, game, shots } = await playOnBoth(context, server.url, file, { screenshots: true });
      assert.equal(exit, 0, game.lines.slice(-5).join('\n'));
      // The page's own dialogs are drawn by the page over its canvas, not in the game's frame.
      const compared = shots.filter(({ name }) => !/host_/.test(name));
      assert.ok(compared.length > 0, 'the run took screenshots');
      for (const { name, desktop, web } of compared) {
        const { mean, farShare, worstTile, diff } = compareScreens(web, desktop);
        const within = mean <= TOLERANCE.mean && farShare <= TOLERANCE.farShare && worstTile <= TOLERANCE.tile;
        if (!within) {
          const base = path.join(KEPT, path.basename(name, '.png'));
          writeFileSync(`${base}.page.png`, web);
          writeFileSync(`${base}.desktop.png`, desktop);
          writeFileSync(`${base}.difference.png`, diff);
        }
        assert.ok(within, `${name}: mean ${mean.toFixed(2)}, ${(farShare * 100).toFixed(2)} % far off, worst tile ` +
          `${worstTile.toFixed(1)} (tolerance ${JSON.stringify(TOLERANCE)}); the difference: ${KEPT}`);
      }
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });
}
