// The built site as a server serves it (web/serve.sh, nginx): each file's precompressed twin to a
// browser that takes it, with the file's own type; files named after their bytes kept for good,
// the page, its worker and its manifest revalidated on every visit. And the same site from any
// static host, in a folder of its own, with none of that, kept for playing offline as well.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { GamePage, launchBrowser, pageDir, serve, servePlain } from './harness.mjs';
import { decodePng } from './png.mjs';

const site = pageDir();
const named = (pattern) => readdirSync(site).find((f) => pattern.test(f));

let server;
before(async () => { server = await serve(site); });
after(() => server?.close());

const IMMUTABLE = 'public, max-age=31536000, immutable';

test('each file is served compressed as the browser asks, with its type, and cached by its kind', async () => {
  const cases = [
    { file: '', type: 'text/html', cache: 'no-cache' },
    { file: 'sw.js', type: 'application/javascript', cache: 'no-cache' },
    { file: named(/^island\.[0-9a-f]{12}\.wasm$/), type: 'application/wasm', cache: IMMUTABLE },
    { file: named(/^island\.[0-9a-f]{12}\.data$/), type: 'application/octet-stream', cache: IMMUTABLE },
    { file: named(/^island\.[0-9a-f]{12}\.js$/), type: 'application/javascript', cache: IMMUTABLE },
    { file: named(/^page\.[0-9a-f]{12}\.css$/), type: 'text/css', cache: IMMUTABLE },
  ];
  const encodings = [
    { accept: 'gzip, deflate, br', encoding: 'br' },
    { accept: 'gzip', encoding: 'gzip' },
    { accept: 'identity', encoding: null },
  ];
  for (const { file, type, cache } of cases) {
    const plain = await fetch(server.url + file, { headers: { 'Accept-Encoding': 'identity' } });
    const size = (await plain.arrayBuffer()).byteLength;
    for (const { accept, encoding } of encodings) {
      // Node's fetch would undo the encoding: the bytes on the wire are counted by their length.
      const response = await fetch(server.url + file, { headers: { 'Accept-Encoding': accept } });
      await response.arrayBuffer();
      const what = `${file || '/'} asked with ${accept}`;
      assert.equal(response.status, 200, what);
      assert.equal(response.headers.get('content-type'), type, what);
      assert.equal(response.headers.get('content-encoding'), encoding, what);
      assert.equal(response.headers.get('cache-control'), cache, what);
      assert.match(response.headers.get('vary') ?? '', /Accept-Encoding/, what);
      const sent = Number(response.headers.get('content-length'));
      if (encoding) assert.ok(sent < size, `${what}: ${sent} bytes of ${size}`);
      else assert.equal(sent, size, what);
    }
  }
  assert.equal((await fetch(server.url + 'island.data')).status, 404, 'the unhashed name is not served');
});

test('the manifest makes the game a landscape app of its own, with the game\'s icon at each size a launcher takes', async () => {
  const manifest = await (await fetch(server.url + 'manifest.webmanifest')).json();
  assert.equal(manifest.name, 'Island Survival');
  assert.ok(manifest.short_name.length <= 12, manifest.short_name);
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'landscape');
  assert.equal(manifest.start_url, './');
  // The sea and the deep sea of the game's pictures.
  assert.deepEqual([manifest.theme_color, manifest.background_color], ['#1E88C7', '#0F5E91']);
  const icons = [];
  for (const { src, sizes, purpose, type } of manifest.icons) {
    const png = decodePng(Buffer.from(await (await fetch(server.url + src)).arrayBuffer()));
    assert.equal(`${png.width}x${png.height}`, sizes, src);
    assert.equal(type, 'image/png', src);
    icons.push(`${sizes} ${purpose}`);
  }
  assert.deepEqual(icons.sort(), ['192x192 any', '512x512 any', '512x512 maskable']);
});

test('the site plays from a plain static host, in a folder of a bigger site', async () => {
  const plain = await servePlain(site, '/games/island/');
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const game = await GamePage.open(context, plain.url);
    await game.waitForScene('Story_View_1');
    await game.screenshot();
    await game.waitForKeptOffline();
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
    await plain.close();
  }
});
