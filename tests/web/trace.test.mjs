// The browser build plays the game the desktop plays: the same seed and the same script give the
// same trace and the same dumps of every node, global and stored value, line by line, in chromium
// as in the desktop's headless run: a first launch, and every task screen from a saved game.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { GamePage, desktopRun, launchBrowser, pageDir, playOnBoth, repo, serve, withoutSaves } from './harness.mjs';
import { distinctColours } from './png.mjs';

const SCRIPT = path.join(repo, 'tests/web/playthrough.txt');
const SEED = 7;

let browser, server;
before(async () => {
  server = await serve(pageDir());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The first line where the two differ, with a few lines of each around it.
function firstDifference(web, desktop) {
  const n = Math.max(web.length, desktop.length);
  for (let i = 0; i < n; ++i) {
    if (web[i] === desktop[i]) continue;
    const around = (lines) => lines.slice(Math.max(0, i - 3), i + 4).join('\n');
    return `line ${i + 1} differs\n--- browser ---\n${around(web)}\n--- desktop ---\n${around(desktop)}`;
  }
  return null;
}

test('a scripted first launch traces and dumps the same in the browser as headless on the desktop', async () => {
  const island = process.env.ISLAND_DESKTOP || path.join(repo, 'build/island');
  const work = mkdtempSync(path.join(tmpdir(), 'island-trace-'));
  let desktop;
  try {
    desktop = withoutSaves(desktopRun({ island, seed: SEED, script: SCRIPT, store: path.join(work, 'settings.dat'), cwd: work }));
    assert.ok(distinctColours(readFileSync(path.join(work, 'rest_result.png'))) >= 64, 'the desktop drew the rest result');
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  assert.ok(desktop.some((l) => l.endsWith(' scene Sleep_View')), 'the desktop run reaches the rest task');

  const context = await browser.newContext();
  try {
    const game = await GamePage.open(context, server.url, { seed: SEED, script: readFileSync(SCRIPT, 'utf8') });
    assert.equal(await game.scriptExit({ timeout: 120000 }), 0, game.lines.slice(-5).join('\n'));
    const web = withoutSaves(game.runOutput());
    assert.equal(firstDifference(web, desktop), null);
    // The script's screenshot, kept by the page as a PNG data URL.
    const shot = await game.page.evaluate(() => window.island.screenshots?.['rest_result.png']);
    assert.match(shot ?? '', /^data:image\/png;base64,/);
    assert.ok(distinctColours(Buffer.from(shot.split(',')[1], 'base64')) >= 64, 'the page drew the rest result');
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
  }
});

// Every number the game draws (the sharks, the logs, the fish, the water, the stones, the weather)
// comes out the same in both builds.
test('every task screen, each passing a day, traces and dumps the same in the browser as headless on the desktop', async () => {
  const context = await browser.newContext();
  try {
    const { desktop, web, exit, game } = await playOnBoth(context, server.url, path.join(repo, 'tests/web/every_task.txt'));
    for (const screen of ['Water_View', 'Log_Collect_View', 'BottleSend_View', 'BottleThrou_View', 'FishCollect_View',
      'Fire_View', 'Sleep_View', 'Mini_Game_RunJump_2', 'RaftMaking_View']) {
      assert.ok(desktop.some((l) => l.endsWith(` scene ${screen}`)), `the desktop run visits ${screen}`);
    }
    assert.deepEqual(desktop.filter((l) => / store ILG_Day int /.test(l)).map((l) => l.split(' ').pop()),
      ['1', '2', '3', '4', '5', '6', '7', '8'], 'a day passed on each task');
    assert.equal(exit, 0, game.lines.slice(-5).join('\n'));
    assert.equal(firstDifference(web, desktop), null);
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
  }
});

test('a bad script starts nothing and says why, a bad seed is said and the run goes on unseeded, a failing step ends the run with 1', async () => {
  const cases = [
    { options: { seed: 'seven', script: 'until Splace_Screen 1\n' }, exit: 0, says: /--seed .*; the game runs unseeded/ },
    { options: { script: 'tap 1 2 3\n' }, exit: 2, says: /script:1: tap needs X Y/ },
    { options: { script: 'until Nowhere_Screen 1\n' }, exit: 1, says: /script line 1: "Nowhere_Screen" is not the running screen after 1/ },
  ];
  for (const { options, exit, says } of cases) {
    const context = await browser.newContext();
    try {
      const game = await GamePage.open(context, server.url, options);
      assert.equal(await game.scriptExit(), exit, JSON.stringify(options));
      await game.waitForLine(says, { timeout: 5000 });
      if (exit === 2) assert.deepEqual(game.trace(), [], 'nothing ran');
    } finally {
      await context.close();
    }
  }
});
