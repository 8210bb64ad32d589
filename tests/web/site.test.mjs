// The installable site (build/web/site), served as a school's web space
// serves it: its manifest names the app, its start and its icons; the
// service worker keeps the files, and with the network gone the page
// reloads, a lesson link included, and shows its first frame.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { launch } from "./browser.mjs";
import { serveFolder } from "./serve.mjs";

const siteDir = process.env.ORBIVAST_SITE ?? fileURLToPath(new URL("../../build/web/site/", import.meta.url));

let server;
let origin;
before(async () => {
  server = await serveFolder(siteDir);
  origin = server.origin;
});
after(() => server.close());

// A PNG's width and height, from its header.
const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

test("the manifest names the app, where it starts and its icons of 192 and 512 px", () => {
  const manifest = JSON.parse(readFileSync(join(siteDir, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.name, "Orbivast");
  assert.equal(manifest.start_url, "./");
  assert.equal(manifest.display, "standalone");
  const sizes = manifest.icons.map((icon) => {
    assert.deepEqual(pngSize(readFileSync(join(siteDir, icon.src))), icon.sizes.split("x").map(Number), icon.src);
    return icon.sizes;
  });
  assert.deepEqual(sizes.sort(), ["192x192", "512x512"]);
  const page = readFileSync(join(siteDir, "index.html"), "utf8");
  assert.match(page, /<link rel="manifest" href="manifest.webmanifest">/);
});

test("served, then offline: the page and a lesson link open from the files kept", async () => {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(`${origin}/`);
    // Installed, and in charge of the page (it claims the page it was installed from).
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30_000 });
    await browser.context.setOffline(true);
    await page.goto(`${origin}/?model=photon&location=subluminal`);
    await page.waitForFunction(() => document.documentElement.dataset.started !== undefined, null, { timeout: 30_000 });
    assert.equal(await page.evaluate(() => document.getElementById("RadioButton3").checked), true, "the lesson link's set-up");
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
