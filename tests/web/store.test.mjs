// The progress kept in the browser's IndexedDB: what the page reports saved is in the database
// and a reload reads it back; a damaged record is set aside under a kept name, the console says
// so, and the game starts as on a first launch. Where IndexedDB cannot be opened the page says so
// and the game plays on; one tab at a time owns the saved game.
import assert from 'node:assert/strict';
import { after, afterEach, before, test } from 'node:test';
import { GamePage, launchBrowser, pageDir, serve, skipStory } from './harness.mjs';

const RECORD = 'settings.dat';

let browser, server, context;
before(async () => {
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

// Every read-write transaction of the page, on the console: its durability as it starts and its
// complete event, so a test sees each "saved" come only after a strict transaction completed.
function watchTransactions() {
  const transaction = IDBDatabase.prototype.transaction;
  let count = 0;
  IDBDatabase.prototype.transaction = function (...args) {
    const tx = transaction.apply(this, args);
    if (tx.mode === 'readwrite') {
      const n = ++count;
      console.log(`idb ${n} start ${tx.durability}`);
      tx.addEventListener('complete', () => console.log(`idb ${n} complete`));
    }
    return tx;
  };
}

// A first launch played by a script on the virtual clock to the main menu: the story is seen,
// stored and saved.
async function firstLaunch({ watch = false } = {}) {
  context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  if (watch) await context.addInitScript(watchTransactions);
  const game = await GamePage.open(context, server.url, { seed: 5, script: 'until Main_Screen 120\nwait 1\n' });
  assert.equal(await game.scriptExit({ timeout: 60000 }), 0);
  assert.ok(game.lines.some((l) => l.endsWith(' store ILG_Story bool true')), 'the first launch stores that the story was seen');
  await game.waitForSaved('bool ILG_Story true');
  return game;
}

async function record(game, key) {
  return (await game.storeRecords()).find((r) => r.key === key)?.value;
}

// Replaces the record in the page's database, as a crash or another program might leave it.
function putRecord(game, value) {
  return game.page.evaluate(([key, value]) => new Promise((resolve, reject) => {
    const open = indexedDB.open('island');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('settings', 'readwrite');
      tx.objectStore('settings').put(value.bytes !== undefined ? new TextEncoder().encode(value.bytes) : value.other, key);
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onabort = () => reject(tx.error);
    };
  }), [RECORD, value]);
}

// The story's Skip button is shown only to a player who has seen the story.
async function storySkippable(game) {
  await game.waitForScene('Story_View_1');
  return (await game.node('Skip_Button')).visible;
}

test('what the page reports saved is in the database, and a reload reads it', async () => {
  const game = await firstLaunch({ watch: true });
  let completed = 0, saved = 0;
  for (const line of game.lines) {
    if (/^idb \d+ start /.test(line)) assert.equal(line.split(' ')[3], 'strict', line);
    if (/^idb \d+ complete$/.test(line)) completed += 1;
    if (/ saved$/.test(line)) assert.ok(++saved <= completed, `"saved" #${saved} before its transaction completed`);
  }
  assert.ok(saved > 0 && completed >= saved);
  const kept = await record(game, RECORD);
  assert.match(kept, /^island-settings 2\n/);
  assert.match(kept, /\nbool ILG_Story true\n/);
  assert.match(kept, /\nend \d+ [0-9a-f]{8}\n$/);

  await game.goto();
  assert.equal(await storySkippable(game), true, 'the reload knows the story was seen');
  assert.match(await game.page.evaluate(() => window.island.dump()), /^store ILG_Story bool true$/m);
  assert.ok(!game.lines.slice(game.mark).some((l) => l.includes('unusable')), 'a whole record loads without a word');
  assert.deepEqual(game.errors, []);
});

test('a damaged record is kept aside, the console says so, and the game starts fresh', async () => {
  const game = await firstLaunch();
  const whole = await record(game, RECORD);
  const damages = [
    { bytes: whole.slice(0, whole.lastIndexOf('end ')), reason: 'it has no end line (cut short)', kept: `${RECORD}.corrupt` },
    { other: { not: 'bytes' }, reason: 'it cannot be read', kept: `${RECORD}.corrupt.1` },
  ];
  for (const damage of damages) {
    await putRecord(game, damage);
    await game.goto();
    const message = await game.waitForLine(/settings record .* is unusable/);
    assert.equal(message, `warning: settings record IndexedDB island/${RECORD} is unusable (${damage.reason}); ` +
      `kept it as IndexedDB island/${damage.kept} and started with empty settings`);
    assert.equal(await storySkippable(game), false, 'the game starts as on a first launch');
    assert.match(await game.page.evaluate(() => window.island.dump()), /^store ILG_Story bool false$/m);
  }
  const records = await game.storeRecords();
  assert.equal(records.find((r) => r.key === `${RECORD}.corrupt`)?.value, damages[0].bytes, 'the cut record is kept as it was');
  assert.equal(records.find((r) => r.key === `${RECORD}.corrupt.1`)?.value, JSON.stringify(damages[1].other),
    'an earlier kept record is never replaced');
  assert.deepEqual(game.errors, []);
});

const NOT_SAVED = "Progress can't be saved in this browser";

// The page's exit question, as the game's back key on the main menu asks it: what it says of
// the progress.
async function exitSays(game) {
  return game.page.evaluate(() => {
    islandHost.showExit();
    const said = document.querySelector('.island-host-subtitle').textContent;
    islandHost.close();
    return said;
  });
}

test('where IndexedDB cannot be opened the page says so in the game\'s style and the game plays on', async () => {
  const cases = [
    { what: 'a database of a newer version', newer: true, says: /VersionError/ },
    { what: 'storage refused', says: /SecurityError/, init: () => {
      IDBFactory.prototype.open = () => { throw new DOMException('access to storage was refused', 'SecurityError'); };
    } },
    { what: 'no IndexedDB at all', says: /progress cannot be kept/, init: () => {
      Object.defineProperty(window, 'indexedDB', { value: undefined });
    } },
    // Kept, but not kept for good: only the console says so.
    { what: 'persistent storage refused', kept: true, says: /persistent storage refused/, init: () => {
      navigator.storage.persist = () => Promise.resolve(false);
    } },
  ];
  for (const { what, newer, init, kept = false, says } of cases) {
    let game;
    if (newer) {
      game = await firstLaunch();
      // Another program's database by the same name, one version on; the page lets its own go.
      await game.page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open('island', 2);
        open.onsuccess = () => { open.result.close(); resolve(); };
        open.onerror = () => reject(open.error);
      }));
      await game.goto();
    } else {
      context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
      await context.addInitScript(init);
      game = await GamePage.open(context, server.url);
    }
    await game.waitForLine(says);
    await game.waitForScene('Story_View_1');
    const notices = await game.page.evaluate(() => islandHost.notices());
    assert.deepEqual(notices, kept ? [] : [NOT_SAVED], what);
    assert.equal(await exitSays(game), kept ? 'Your progress is saved' : NOT_SAVED, what);
    assert.deepEqual(game.errors, [], what);
    await context.close();
    context = undefined;
  }
});

async function openShop(game) {
  await game.tapNode('Shop_Button');
  await game.waitFor(() => window.island.node('Coin_Label')?.visible, undefined, { what: 'the shop' });
}

// The shop's video watched to the end: 70 coins more, saved.
async function watchVideo(game, coins) {
  const from = game.lines.length;
  await game.tapNode('Video_Button');
  await game.waitForLine(new RegExp(` store ILG_isTotalCoin int ${coins}$`), { from });
  await game.waitForSaved(`int ILG_isTotalCoin ${coins}`);
}

test('a second tab says the game is open in another tab and saves nothing; it plays once the first is closed', async () => {
  const first = await firstLaunch();
  await first.goto();
  await skipStory(first);
  await openShop(first);
  await watchVideo(first, 70);

  const second = await GamePage.open(context, server.url);
  await second.waitForLine('the game is open in another tab');
  assert.equal(await second.page.evaluate(() => islandHost.showing()), 'elsewhere');
  assert.match(await second.page.locator('.island-host-elsewhere').textContent(), /The game is open in another tab/);
  // The second tab has started no game: it has read and saved nothing.
  assert.deepEqual(second.trace(), [], 'the second tab ran the game');

  await first.page.close();
  await skipStory(second);
  assert.equal(await second.page.evaluate(() => islandHost.showing()), null);
  await openShop(second);
  assert.equal(await second.text('Coin_Label'), '70', 'the second tab starts from the first one\'s progress');
  await watchVideo(second, 140);
  assert.deepEqual(second.errors, []);
});
