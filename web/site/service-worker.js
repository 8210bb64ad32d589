// Keeps the site's files so that the installed app opens without the
// network. The page is one file, so they are the page, its manifest and its
// icons. Each build has its own version: a new one replaces the files kept.
const kFilesKept = "orbivast-@ORBIVAST_SITE_VERSION@";
const kFiles = ["./", "index.html", "manifest.webmanifest", "orbivast-192.png", "orbivast-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kFilesKept).then((kept) => kept.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== kFilesKept).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept file first; a lesson link's options (after "?") open the same page.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept ?? fetch(event.request)));
});
