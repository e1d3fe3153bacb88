// The game's endings play out in the browser as on the desktop: a saved game near its end is put in
// the page's IndexedDB, a play-through script of the desktop's tests runs in the page, and its trace
// is the desktop's headless run's, line by line, through to the results and the main menu.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { GamePage, desktopRun, launchBrowser, pageDir, repo, serve, withoutSaves } from './harness.mjs';

let browser, server;
before(async () => {
  server = await serve(pageDir());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The saved game a script starts from ("# store: TYPE KEY VALUE" lines), as a store file's text.
function savedGame(script) {
  const entries = script.split('\n').filter((l) => l.startsWith('# store: ')).map((l) => l.slice('# store: '.length));
  return `island-settings 1\n${entries.join('\n')}\n`;
}

// Puts the saved game in the page's database before the game reads it: the page is first opened
// on a file of its site that runs nothing.
async function pageWithSavedGame(context, text) {
  const page = await GamePage.newTab(context);
  await page.goto(`${server.url}page.css`);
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
  return new GamePage(page, server.url);
}

const ENDINGS = [
  { script: 'hub_raft_escape.txt', reaches: ' store ILG_RaftDone bool false' },
  { script: 'hub_death_water.txt', reaches: ' scene Deth_View' },
];

for (const { script: name, reaches } of ENDINGS) {
  test(`${name}: the ending plays out in the browser as on the desktop`, async () => {
    const file = path.join(repo, 'tests/scripts', name);
    const script = readFileSync(file, 'utf8');
    const seed = Number(/^# seed: (\d+)/m.exec(script)?.[1] ?? 1);
    const island = process.env.ISLAND_DESKTOP || path.join(repo, 'build/island');
    const work = mkdtempSync(path.join(tmpdir(), 'island-ending-'));
    let desktop;
    try {
      writeFileSync(path.join(work, 'settings.dat'), savedGame(script));
      desktop = withoutSaves(desktopRun({ island, seed, script: file, store: path.join(work, 'settings.dat'), cwd: work }));
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
    assert.ok(desktop.some((l) => l.endsWith(reaches)), `the desktop run reaches "${reaches}"`);

    const context = await browser.newContext();
    try {
      const game = await pageWithSavedGame(context, savedGame(script));
      await game.goto({ seed, script });
      assert.equal(await game.scriptExit({ timeout: 240000 }), 0, game.lines.slice(-5).join('\n'));
      assert.deepEqual(withoutSaves(game.runOutput()), desktop);
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });
}
