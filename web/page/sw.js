// The page's service worker: every file of the build that runs is kept in a cache named after the
// build's version, so that after a first visit the game loads and plays with no network at all.
// The page is asked of the network first (a new build comes in on the next visit) and taken from
// the cache when the network cannot be reached or takes too long; every other file is named after
// its bytes, so any kept copy of it is right.
//
// The running page says which build it is ({keep: {version, files}}, files relative to this
// worker) as soon as it runs: its files are kept then, and the caches of other builds deleted once
// they are. So a new build replaces the old one's cache on its first visit, whenever the browser
// gets round to updating this worker; the saved game is in IndexedDB, which no cache change touches.
"use strict";

const PREFIX = "island-";
// A phone on a weak signal gets the kept page after this long.
const PAGE_TIMEOUT_MS = 4000;

self.addEventListener("install", () => self.skipWaiting());
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

// The build's files in its own cache, then no other build's cache.
async function keep({ version, files }) {
  const name = PREFIX + version;
  const cache = await caches.open(name);
  if (!(await cache.match("./"))) {
    // addAll keeps all of them or none; the page and the manifest must be this build's.
    await cache.addAll(files.map((file) => new Request(file, { cache: /\.[0-9a-f]{12}\./.test(file) ? "default" : "no-cache" })));
  }
  for (const other of await caches.keys()) if (other.startsWith(PREFIX) && other !== name) await caches.delete(other);
}

self.addEventListener("message", (event) => {
  if (!event.data || !event.data.keep) return;
  const reply = event.ports[0];
  event.waitUntil(keep(event.data.keep).then(
    () => reply && reply.postMessage({ kept: true }),
    (error) => reply && reply.postMessage({ kept: false, error: String(error && error.message || error) })));
});

async function pageFromNetwork(request) {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), PAGE_TIMEOUT_MS);
  try {
    return await fetch(request, { signal: abort.signal });
  } finally {
    clearTimeout(timer);
  }
}

// Whatever address the page is opened at (?seed=..., index.html), it is the kept page.
async function page(request) {
  try {
    return await pageFromNetwork(request);
  } catch (error) {
    const kept = await caches.match(new URL("./", self.registration.scope));
    if (kept) return kept;
    throw error;
  }
}

async function file(request) {
  return (await caches.match(request)) || fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(request.mode === "navigate" ? page(request) : file(request));
});
