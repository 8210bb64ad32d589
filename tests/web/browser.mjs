// Opens the web edition in a browser of the engine ORBIVAST_ENGINE names
// (see engines.mjs), as a fresh profile would.
import { launchEngine, withLanguage } from "./engines.mjs";
import { after, afterEach, before, beforeEach } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

export { engine } from "./engines.mjs";

// Where the web build puts things, unless the test run says otherwise.
const webBuild = fileURLToPath(new URL("../../build/web/", import.meta.url));
export const pagePath = resolve(process.env.ORBIVAST_PAGE ?? join(webBuild, "orbivast.html"));

// The language each browser's pages are opened for.
const localeOf = new WeakMap();

// A browser with a fresh profile; close() also removes the profile.
// `hasTouch`: the page sees a touch screen; `deviceScaleFactor`: device
// pixels per CSS pixel; `isMobile`: a mobile browser, which lays the page out
// at the device's width (all three Chromium only); `locale`: the browser's
// language, German unless a test asks for another; `viewport`: the inside
// of the browser's window. `context.newPage()` opens a page.
export async function launch({ hasTouch = false, deviceScaleFactor = 1, isMobile = false, locale = "de-DE",
                               viewport = { width: 1280, height: 900 } } = {}) {
  const browser = await launchEngine({ hasTouch, deviceScaleFactor, isMobile, locale, viewport });
  const context = browser.context ?? browser;
  localeOf.set(context, locale);
  return { context, profile: browser.profile, close: () => browser.close() };
}

// Opens the page from its file (as a double click would) and waits until the
// program is idle with its first strip drawn. `query` is the address's
// query string, e.g. "?pace=off". Every page error is collected in `errors`,
// every warning on the console in `warnings`.
export async function openPage(context, query = "") {
  const page = await context.newPage();
  const errors = [];
  const warnings = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
    if (message.type() === "warning") warnings.push(message.text());
  });
  await page.goto(pathToFileURL(pagePath).href + withLanguage(query, localeOf.get(context) ?? "de-DE"));
  await waitIdle(page);
  return { page, errors, warnings };
}

// Opens the page at `query` in a fresh browser launched with `options` (as
// launch takes them), hands { page, errors, warnings } to `use`, and closes
// the browser whatever happens.
export async function withFreshPage(options, query, use) {
  const browser = await launch(options);
  try {
    await use(await openPage(browser.context, query));
  } finally {
    await browser.close();
  }
}

// Waits until the program has taken every event the page queued for it (a
// key, a click): what the program does at once is then done and shown,
// because it takes the queue and draws before it returns to the browser.
export async function waitTaken(page, timeout = 5000) {
  await page.waitForFunction(() => Module.pageEvents.queue.length === 0, null, { timeout });
}

// Gives the page a view of `view` ({ width, height }), as turning a tablet
// round or resizing the browser's window does, and waits until the program
// has taken the resize.
export async function resizeView(page, view) {
  if (page.setViewportSize) {
    await page.setViewportSize(view);  // Chromium
  } else if (page.page) {
    await page.page.setViewport(view);  // Firefox
  } else {
    // WebKitGTK: the window's size is its outside; the page gets what its frame leaves.
    const inside = await page.evaluate(() => [innerWidth, innerHeight]);
    const outside = await page.driver.manage().window().getRect();
    await page.driver.manage().window().setRect({ width: outside.width + view.width - inside[0],
                                                  height: outside.height + view.height - inside[1] });
  }
  await page.waitForFunction((width) => innerWidth === width, view.width, { timeout: 10_000 });
  // The resize event may follow the new size by a refresh or two.
  await page.evaluate(() => new Promise((shown) => requestAnimationFrame(() => requestAnimationFrame(shown))));
  await waitTaken(page);
}

// Waits for `count` display refreshes of the page: as long as a run takes
// to show that many pictures, whatever the machine's clock says.
export async function afterRefreshes(page, count) {
  await page.evaluate((left) => new Promise((done) => {
    const next = () => (left-- > 0 ? requestAnimationFrame(next) : done());
    next();
  }), count);
}

// Waits until the strip shows another picture than it shows now: a run has
// moved it on.
export async function waitStripMoves(page, timeout = 10_000) {
  await page.evaluate(() => { window.stripBefore = document.querySelector("canvas[data-picks]").toDataURL(); });
  await page.waitForFunction(() => document.querySelector("canvas[data-picks]").toDataURL() !== window.stripBefore,
                             null, { timeout, polling: 50 });
}

// Waits until the program waits for input: between runs or paused.
export async function waitIdle(page, timeout = 120_000) {
  await page.waitForFunction(() => document.documentElement.dataset.idle === "1", null, { timeout, polling: 50 });
}

// From now on, keeps count of what the page has asked the browser to call
// back and is still waiting for: display refreshes (requestAnimationFrame),
// timers (setTimeout) and repeating timers (setInterval), each until it is
// called or cancelled. pendingCallbacks then lists them by kind.
export async function watchCallbacks(page) {
  await page.evaluate(() => {
    const pending = new Map();
    window.orbivastPendingCallbacks = pending;
    // Timers and repeating timers share their numbers: either clear ends either.
    const kinds = [
      // ask                      cancel                  numbers    kind               called once
      ["requestAnimationFrame",   "cancelAnimationFrame", "refresh", "refresh",         true],
      ["setTimeout",              "clearTimeout",         "timer",   "timer",           true],
      ["setInterval",             "clearInterval",        "timer",   "repeating timer", false],
    ];
    for (const [ask, cancel, numbers, kind, once] of kinds) {
      const asked = window[ask];
      const cancelled = window[cancel];
      window[ask] = function (callback, ...rest) {
        const call = once ? function (...args) { pending.delete(`${numbers} ${id}`); return callback.apply(this, args); } : callback;
        const id = asked.call(window, call, ...rest);
        pending.set(`${numbers} ${id}`, kind);
        return id;
      };
      window[cancel] = function (id) {
        pending.delete(`${numbers} ${id}`);
        return cancelled.call(window, id);
      };
    }
  });
}

// The kinds of callback the page waits for now (see watchCallbacks), sorted.
export function pendingCallbacks(page) {
  return page.evaluate(() => [...window.orbivastPendingCallbacks.values()].sort());
}

// The canvas's pixels as R, G, B, A bytes.
export async function canvasPixels(page, id) {
  const base64 = await page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    // Base64 crosses to the test far faster than a list of numbers.
    let binary = "";
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(binary);
  }, id);
  return new Uint8Array(Buffer.from(base64, "base64"));
}

// A picture written by the desktop's reference run (raw R, G, B, A bytes).
export function referencePixels(name) {
  const directory = process.env.ORBIVAST_REFERENCE ?? join(webBuild, "tests/web/reference");
  return new Uint8Array(readFileSync(join(directory, `${name}.rgba`)));
}

// Compares two R, G, B, A pictures of `width` pixels a row. On a
// difference, writes both and a diff (differing pixels red) as raw RGBA
// files and returns a message naming the first differing pixel and them.
export function comparePixels(name, actual, expected, width) {
  if (actual.length !== expected.length) {
    return `${name}: ${actual.length / 4} pixels, expected ${expected.length / 4}`;
  }
  let first = -1;
  let count = 0;
  const diff = new Uint8Array(actual.length);
  for (let i = 0; i < actual.length; i += 4) {
    const same = actual[i] === expected[i] && actual[i + 1] === expected[i + 1] &&
                 actual[i + 2] === expected[i + 2] && actual[i + 3] === expected[i + 3];
    diff.set(same ? [255, 255, 255, 255] : [255, 0, 0, 255], i);
    if (!same) { count++; if (first < 0) first = i / 4; }
  }
  if (count === 0) return null;
  const output = process.env.ORBIVAST_TEST_OUTPUT ?? tmpdir();
  mkdirSync(output, { recursive: true });
  for (const [suffix, bytes] of [["actual", actual], ["expected", expected], ["diff", diff]]) {
    writeFileSync(join(output, `${name}.${suffix}.rgba`), bytes);
  }
  const [x, y] = [first % width, Math.floor(first / width)];
  const at = (p) => Array.from(p.subarray(first * 4, first * 4 + 4)).join(",");
  return `${name}: ${count} pixels differ, first at (${x}, ${y}): ${at(actual)} instead of ${at(expected)}; ` +
         `actual, expected and diff (${width} px wide, RGBA) written to ${output}/${name}.*.rgba. ` +
         "The expected picture is the desktop's own, so a difference is a fault of the page, not a change to accept.";
}

// The text of the element `selector` finds, as the DOM holds it.
export function textOf(page, selector) {
  return page.evaluate((css) => document.querySelector(css).textContent, selector);
}

// Whether a person can see the control now.
export function isShown(page, id) {
  return page.evaluate((controlId) => document.getElementById(controlId).getClientRects().length > 0, id);
}

// The ids of the given controls that are shown now.
export function shownOf(page, ids) {
  return page.evaluate((controlIds) =>
    controlIds.filter((id) => document.getElementById(id).getClientRects().length > 0), ids);
}

// Sets the speed bar as a person would with the keyboard: Home, then the
// right arrow until it reaches `speed`.
export async function setSpeed(page, speed) {
  await page.focus("#ScrollBar1");
  await page.keyboard.press("Home");
  for (let position = 1; position < speed; position++) await page.keyboard.press("ArrowRight");
}

// The ids of the given controls a person can click now: shown, and not
// covered at their centre by another control (the information page covers
// most of the window).
export function reachableOf(page, ids) {
  return page.evaluate((controlIds) => controlIds.filter((id) => {
    const element = document.getElementById(id);
    const box = element.getBoundingClientRect();
    if (box.width === 0) return false;
    const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
    return hit !== null && (hit === element || element.contains(hit) || hit.htmlFor === id);
  }), ids);
}

// Runs the desktop's reference run by real clicks and keys: "Galaxie +
// Photon", superluminal, speed 200, light cone open; returns when it ended.
// Open the page unpaced ("?pace=off") to be quick.
export async function runSuperluminalWithLightCone(page) {
  await page.click("#RadioButton2");
  await page.click("#RadioButton4");
  await setSpeed(page, 200);
  await page.click("#Button9");
  await page.click("#Button1");
  await waitIdle(page, 300_000);
}

// What the screen shows of a control, at device resolution, as R, G, B, A
// bytes, decoded by the browser itself. Cut from a screenshot of the whole
// view at the control's device pixels: a zoomed control may start at a
// fraction of a CSS pixel but always at a whole device pixel. The control
// must be in view.
export async function screenshotPixels(page, id) {
  const png = await page.screenshot({ scale: "device" });
  // Drawn on a scratch canvas of the page, to read it as the canvas is read.
  await page.evaluate(async ([controlId, base64]) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${base64}`;
    await picture.decode();
    const box = document.getElementById(controlId).getBoundingClientRect();
    const [x, y, width, height] = [box.x, box.y, box.width, box.height].map((v) => Math.round(v * devicePixelRatio));
    const canvas = document.createElement("canvas");
    canvas.id = "ScreenshotScratch";
    canvas.hidden = true;
    [canvas.width, canvas.height] = [width, height];
    canvas.getContext("2d").drawImage(picture, x, y, width, height, 0, 0, width, height);
    document.getElementById("ScreenshotScratch")?.remove();
    document.body.append(canvas);
  }, [id, png.toString("base64")]);
  return canvasPixels(page, "ScreenshotScratch");
}

// Checks that each opaque pixel of a canvas (`source`, `width` x `height`)
// fills a whole `scale` x `scale` block of its screenshot (`shot`) with
// exactly its colour. Returns the first fault as a message, or null; and
// how many pixels were checked.
export function wholePixelFault(id, source, shot, width, height, scale) {
  if (shot.length !== width * height * scale * scale * 4) {
    return { fault: `${id}: screenshot has ${shot.length / 4} pixels, expected ${width * height * scale * scale}`, opaque: 0 };
  }
  let opaque = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const s = (y * width + x) * 4;
      if (source[s + 3] !== 255) continue;
      opaque++;
      for (let dy = 0; dy < scale; dy++) {
        for (let dx = 0; dx < scale; dx++) {
          const d = ((y * scale + dy) * width * scale + x * scale + dx) * 4;
          if (shot[d] !== source[s] || shot[d + 1] !== source[s + 1] || shot[d + 2] !== source[s + 2]) {
            return { fault: `${id} pixel (${x}, ${y}) is ${source.slice(s, s + 3)} but device pixel ` +
                            `(${x * scale + dx}, ${y * scale + dy}) is ${shot.slice(d, d + 3)}`, opaque };
          }
        }
      }
    }
  }
  return { fault: null, opaque };
}

// For a test file whose tests each want a fresh page: one browser for the
// file, and before each test a page opened at `query` and handed to `take`
// ({ page, errors, warnings }); after it, the page must have had no errors
// and is closed.
export function freshPageForEachTest(take, query = "") {
  let browser;
  let opened;
  before(async () => { browser = await launch(); });
  after(async () => { await browser.close(); });
  beforeEach(async () => {
    opened = await openPage(browser.context, query);
    take(opened);
  });
  afterEach(async () => {
    assert.deepEqual(opened.errors, [], "page errors");
    await opened.page.close();
  });
}
