// The game's endings play out in the browser as on the desktop: a saved game near its end is put in
// the page's IndexedDB, a play-through script of the desktop's tests runs in the page, and its trace
// is the desktop's headless run's, line by line, through to the results and the main menu.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, pageDir, playOnBoth, repo, serve } from './harness.mjs';

let browser, server;
before(async () => {
  server = await serve(pageDir());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const ENDINGS = [
  { script: 'hub_raft_escape.txt', reaches: ' store ILG_RaftDone bool false' },
  { script: 'hub_death_water.txt', reaches: ' scene Deth_View' },
];

for (const { script: name, reaches } of ENDINGS) {
  test(`${name}: the ending plays out in the browser as on the desktop`, async () => {
    const context = await browser.newContext();
    try {
      const { desktop, web, exit, game } = await playOnBoth(context, server.url, path.join(repo, 'tests/scripts', name));
      assert.ok(desktop.some((l) => l.endsWith(reaches)), `the desktop run reaches "${reaches}"`);
      assert.equal(exit, 0, game.lines.slice(-5).join('\n'));
      assert.deepEqual(web, desktop);
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });
}
