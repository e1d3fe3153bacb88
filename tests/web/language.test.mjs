// The page in the player's language: the browser's languages choose it, ?lang= overrides them, an
// unknown one is said on the console and plays in English; the page's own words follow; a scripted
// run stays English unless told, as the desktop's headless run does. A page fetches the pictures
// with words of its own language only, and its service worker keeps only those.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { GamePage, pageSessions, repo } from './harness.mjs';

const sessions = pageSessions();

// A context of its own for a test, in a browser that speaks that language.
async function browserSpeaking(locale) {
  sessions.context = await sessions.browser.newContext({ viewport: { width: 1024, height: 768 }, locale });
  return sessions.context;
}

// The first story page's caption and skip label, read once the page shows it.
async function storyWords(game) {
  await game.waitForScene('Story_View_1');
  return { caption: await game.text('Story_Label'), skip: (await game.nodes()).find((n) => n.path.endsWith('/Skip_Label'))?.text };
}

test('the browser\'s languages choose the game\'s, and ?lang= overrides them', async () => {
  const game = await GamePage.open(await browserSpeaking('fr-FR'), sessions.server.url, { seed: 1 });
  assert.match((await storyWords(game)).caption, /^C’ÉTAIT UNE BELLE JOURNÉE/);

  await game.goto({ seed: 1, lang: 'pt-BR' });
  const words = await storyWords(game);
  assert.match(words.caption, /^ERA UM LINDO DIA/);
  assert.equal(words.skip, 'Pular');
  // The page's own words, its title and its language follow the game's.
  const page = await game.page.evaluate(() => ({ lang: document.documentElement.lang, title: document.title,
    loading: document.querySelector('#loading .title').textContent, quit: window.islandWords.exitQuit }));
  assert.deepEqual(page, { lang: 'pt-BR', title: 'Sobrevivência na ilha', loading: 'Sobrevivência na ilha', quit: 'Sair' });
  assert.deepEqual(game.errors, []);
});

test('an unknown ?lang= is said once on the console and the game plays in English', async () => {
  const game = await GamePage.open(await browserSpeaking('de-DE'), sessions.server.url, { seed: 1, lang: 'xx' });
  assert.match((await storyWords(game)).caption, /^IT WAS A LOVELY SUNNY DAY/);
  const said = game.lines.slice(game.mark).filter((l) => l.includes('does not speak "xx"'));
  assert.equal(said.length, 1, game.lines.slice(game.mark, game.mark + 10).join('\n'));
});

test('a scripted run plays in English whatever the browser speaks, unless ?lang= says', async () => {
  const script = 'until Story_View_1 10\nwait 1\n';
  const game = await GamePage.open(await browserSpeaking('es-ES'), sessions.server.url, { seed: 1, script });
  assert.equal(await game.scriptExit({ timeout: 60000 }), 0);
  assert.match(await game.text('Story_Label'), /^IT WAS/);
  await game.goto({ seed: 1, script, lang: 'de' });
  assert.equal(await game.scriptExit({ timeout: 60000 }), 0);
  assert.match(await game.text('Story_Label'), /^ES WAR/);
});

test('a tab that waits for another to close shows its words in the player\'s language', async () => {
  const context = await browserSpeaking('de-DE');
  const first = await GamePage.open(context, sessions.server.url, { seed: 1 });
  await first.waitForScene('Story_View_1');
  const second = await GamePage.open(context, sessions.server.url, { seed: 1 });
  await second.waitForLine('the game is open in another tab');
  await second.page.waitForFunction(() => document.documentElement.lang === 'de');
  assert.match(await second.page.locator('.island-host-elsewhere').textContent(), /Das Spiel ist in einem anderen Tab offen/);
  assert.equal(await second.page.locator('#turn .words').textContent(), 'Dreh dein Handy zum Spielen');
});

// The page in a browser speaking that language: the languages whose pictures it or its worker fetched, the
// pictures with words in its file system and the languages whose pictures its worker keeps.
async function languagePictures(locale) {
  const context = await browserSpeaking(locale);
  const fetched = [];
  const packed = /\/pictures-([A-Za-z_]+)\.[0-9a-f]{12}\.json$/;
  context.on('request', (request) => packed.test(request.url()) && fetched.push(packed.exec(request.url())[1]));
  const game = await GamePage.open(context, sessions.server.url, { seed: 1 });
  await game.waitForScene('Story_View_1');
  await game.waitFor(async (version) => (await caches.open('island-' + version)).match('./'),
                     await game.page.evaluate(() => window.island.build), { what: 'the worker keeps the build' });
  return game.page.evaluate(async (pattern) => {
    const folders = Module.FS.readdir('/assets/pictures').filter((name) => Module.FS.isDir(Module.FS.stat('/assets/pictures/' + name).mode) && !name.startsWith('.'));
    const inFolders = Object.fromEntries(folders.map((f) => [f, Module.FS.readdir('/assets/pictures/' + f).filter((n) => !n.startsWith('.')).sort()]));
    const kept = (await (await caches.open('island-' + window.island.build)).keys()).map((r) => new RegExp(pattern).exec(r.url)).filter(Boolean).map((m) => m[1]);
    return { inFolders, kept };
  }, packed.source).then((found) => ({ fetched: [...new Set(fetched)], ...found }));
}

test('a page fetches the pictures with words of its own language only, and its worker keeps only those', async () => {
  const german = await languagePictures('de-DE');
  assert.deepEqual(german.fetched, ['de']);
  assert.deepEqual(german.inFolders, { de: readdirSync(path.join(repo, 'assets/pictures/de')).sort() });
  assert.deepEqual(german.kept, ['de']);
  await sessions.context.close();
  const english = await languagePictures('en-US');
  assert.deepEqual(english, { fetched: [], inFolders: {}, kept: [] });
});
