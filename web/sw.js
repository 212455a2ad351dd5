// The web build's service worker: it keeps the page's files, so a second visit plays with no network. Each
// build names its own store after its files' digest, and the new worker drops the stores of older builds.
const STORE = 'plummet-@DIGEST@';
const FILES = ['./', 'plummet.html', 'plummet.js', 'plummet.wasm', 'plummet.data', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  // From the browser's own cache where the first visit left the files: nothing is downloaded twice.
  const requests = FILES.map((file) => new Request(file, { cache: 'force-cache' }));
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((stores) => Promise.all(stores.filter((s) => s !== STORE).map((s) => caches.delete(s))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(STORE)
    .then((store) => store.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
