// The page in the player's language: the browser's languages choose it, ?lang= overrides them, an
// unknown one is said on the console and plays in English; the page's own words follow; a scripted
// run stays English unless told, as the desktop's headless run does.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { GamePage, pageSessions } from './harness.mjs';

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
