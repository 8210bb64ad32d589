// Opens the web edition in headless Chromium, as a fresh profile would.
import { chromium } from "playwright-core";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

export const pagePath = resolve(process.env.ORBIVAST_PAGE ?? "../../build/web/orbivast.html");

// Playwright adds --headless itself (headless: true).
const kFlags = [
  "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

// A browser with a fresh profile; close() also removes the profile.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "orbivast-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: kFlags,
    viewport: { width: 1280, height: 900 },
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page from its file (as a double click would) and waits until the
// program is idle with its first strip drawn. `query` is the address's
// query string, e.g. "?pace=off". Every page error is collected in `errors`.
export async function openPage(context, query = "") {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  await page.goto(pathToFileURL(pagePath).href + query);
  await waitIdle(page);
  return { page, errors };
}

// Waits until the program waits for input: between runs or paused.
export async function waitIdle(page, timeout = 120_000) {
  await page.waitForFunction(() => document.documentElement.dataset.idle === "1", null, { timeout, polling: 50 });
}

// The canvas's pixels as R, G, B, A bytes.
export async function canvasPixels(page, id) {
  const bytes = await page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    return Array.from(data);
  }, id);
  return Uint8Array.from(bytes);
}
