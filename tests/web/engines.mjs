// The three browser engines behind one small page interface, so that a test
// is written once and runs in each. The engine comes from ORBIVAST_ENGINE:
//   chromium  Debian's /usr/bin/chromium, headless, through playwright-core;
//   firefox   Debian's /usr/bin/firefox-esr, headless, through WebDriver BiDi
//             (puppeteer-core);
//   webkit    WebKitGTK's MiniBrowser through WebKitGTK's own WebDriver
//             (WebKitWebDriver, selenium-webdriver), on a virtual display of
//             its own (Xvfb), since MiniBrowser has no headless mode.
// No browser is ever downloaded.
//
// Every page offers what the tests of all engines use, with Playwright's
// names and arguments: goto, evaluate(fn, arg), waitForFunction(fn, arg,
// { timeout }), click(selector), mouse.click(x, y), focus(selector), keyboard.press(key) with
// keys such as "S", "Escape", "Control+q", waitForTimeout(ms), screenshot()
// (a PNG of the view), on("pageerror" | "console", ...), isClosed() and
// close().
// Chromium's pages are Playwright's own and offer the rest of its interface.
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { Builder, By, Key } from "selenium-webdriver";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const kEngines = ["chromium", "firefox", "webkit"];
export const engine = process.env.ORBIVAST_ENGINE ?? "chromium";
if (!kEngines.includes(engine)) throw new Error(`ORBIVAST_ENGINE=${engine}: one of ${kEngines.join(", ")}`);

// Whether the engine's browser can be told which languages its user prefers.
// WebKitGTK takes them from the C library's locale, which a build machine
// often has only as "C"; pages there are asked for their language by the
// address instead (see withLanguage).
export const setsBrowserLanguage = engine !== "webkit";

const kDefaultViewport = { width: 1280, height: 900 };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `check` until it yields something true; `what` names it on a timeout.
async function pollUntil(check, timeout, what) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    await sleep(50);
  }
}

// ---- Chromium ----

// Playwright adds --headless itself (headless: true).
const kChromiumFlags = [
  "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

async function launchChromium({ hasTouch, deviceScaleFactor, isMobile, locale, viewport }) {
  const profile = mkdtempSync(join(tmpdir(), "orbivast-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true, args: kChromiumFlags, viewport, locale, hasTouch, deviceScaleFactor, isMobile,
  });
  return {
    context,
    profile,
    newPage: () => context.newPage(),
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// ---- Firefox ----

// Playwright's key names as puppeteer's keyboard has them.
const kPuppeteerKeys = { Space: " " };
const puppeteerKey = (name) => kPuppeteerKeys[name] ?? name;

function puppeteerPage(page) {
  return {
    page,
    goto: (url) => page.goto(url),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitForFunction: (fn, arg, { timeout = 30_000 } = {}) =>
      page.waitForFunction(fn, { timeout, polling: 50 }, arg),
    click: (selector) => page.click(selector),
    mouse: { click: (x, y) => page.mouse.click(x, y) },
    focus: (selector) => page.focus(selector),
    keyboard: {
      async press(key) {
        const parts = key.split("+").map(puppeteerKey);
        const modifiers = parts.slice(0, -1);
        try {
          for (const modifier of modifiers) await page.keyboard.down(modifier);
          await page.keyboard.press(parts.at(-1));
          for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
        } catch (error) {
          // A key that closed the tab ("Ende") cannot be released in it.
          if (!page.isClosed()) throw error;
        }
      },
    },
    waitForTimeout: sleep,
    screenshot: async () => Buffer.from(await page.screenshot({ type: "png" })),
    on: (event, listener) => page.on(event, listener),
    isClosed: () => page.isClosed(),
    close: async () => { if (!page.isClosed()) await page.close(); },
  };
}

async function launchFirefox({ locale, viewport }) {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
    headless: true,
    defaultViewport: viewport,
    extraPrefsFirefox: { "intl.accept_languages": locale, "intl.locale.requested": locale },
  });
  return {
    rootPid: browser.process().pid,
    async newPage() { return puppeteerPage(await browser.newPage()); },
    close: () => browser.close(),
  };
}

// ---- WebKit ----

const kMiniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Starts a virtual display that picks its own free number; resolves with
// the process and its DISPLAY.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "2560x1600x24", "-nolisten", "tcp"],
                       { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    let number = "";
    xvfb.once("error", reject);
    xvfb.stdio[3].on("data", (chunk) => {
      number += chunk;
      if (number.includes("\n")) resolve({ xvfb, display: `:${number.trim()}` });
    });
    xvfb.once("exit", (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
}

// Playwright's key names as WebDriver's keys.
const kWebDriverKeys = {
  Escape: Key.ESCAPE, Enter: Key.ENTER, Space: " ", Tab: Key.TAB, Home: Key.HOME, End: Key.END,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, F1: Key.F1, F11: Key.F11,
  Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Meta: Key.META,
};
const webDriverKey = (name) => kWebDriverKeys[name] ?? name;

function webDriverPage(driver) {
  // WebDriver runs a script's body as a function and awaits a promise it
  // returns. WebKitWebDriver cannot pass a result holding NaN or Infinity
  // ("Could not parse script result"): the result crosses as JSON, such a
  // number as its name, which no test takes for a number.
  const evaluate = async (fn, arg) => {
    const json = await driver.executeScript(
      `return Promise.resolve((${fn}).call(null, arguments[0])).then((result) => result === undefined ? null :
         JSON.stringify(result, (key, value) => typeof value === "number" && !Number.isFinite(value) ? String(value) : value));`,
      arg ?? null);
    return json === null ? null : JSON.parse(json);
  };
  return {
    driver,
    goto: (url) => driver.get(url),
    evaluate,
    waitForFunction: (fn, arg, { timeout = 30_000 } = {}) =>
      pollUntil(() => evaluate(fn, arg), timeout, String(fn)),
    click: async (selector) => (await driver.findElement(By.css(selector))).click(),
    // Classic WebDriver moves the pointer to whole CSS pixels only.
    mouse: {
      click: (x, y) => driver.actions().move({ x: Math.round(x), y: Math.round(y) }).click().perform(),
    },
    focus: (selector) => evaluate((css) => document.querySelector(css).focus(), selector),
    keyboard: {
      async press(key) {
        const parts = key.split("+").map(webDriverKey);
        const modifiers = parts.slice(0, -1);
        let actions = driver.actions();
        for (const modifier of modifiers) actions = actions.keyDown(modifier);
        actions = actions.keyDown(parts.at(-1)).keyUp(parts.at(-1));
        for (const modifier of modifiers.reverse()) actions = actions.keyUp(modifier);
        await actions.perform();
      },
    },
    waitForTimeout: sleep,
    screenshot: async () => Buffer.from(await driver.takeScreenshot(), "base64"),
    // Classic WebDriver reports neither page errors nor the console.
    on() {},
    isClosed: () => false,
    close: async () => {},
  };
}

async function launchWebKit({ viewport }) {
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  const webDriver = spawn(process.env.WEBKIT_WEBDRIVER ?? "WebKitWebDriver", [`--port=${port}`],
                          { stdio: "ignore", env: { ...process.env, DISPLAY: display } });
  const stop = () => { webDriver.kill(); xvfb.kill(); };
  try {
    const driver = await pollUntil(async () => {
      try {
        return await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
          browserName: "MiniBrowser",
          "webkitgtk:browserOptions": { binary: process.env.MINIBROWSER ?? kMiniBrowser, args: ["--automation"] },
        }).build();
      } catch { return null; }
    }, 20_000, "WebKitWebDriver");
    // The window's size is its outside; the page gets what its frame leaves.
    await driver.manage().window().setRect({ x: 0, y: 0, ...viewport });
    const inside = await driver.executeScript("return [innerWidth, innerHeight];");
    await driver.manage().window().setRect({
      width: 2 * viewport.width - inside[0], height: 2 * viewport.height - inside[1],
    });
    return {
      // MiniBrowser and its web and network processes run below the driver.
      rootPid: webDriver.pid,
      // One session has one window: a new page replaces the one before.
      async newPage() {
        const page = webDriverPage(driver);
        page.close = () => driver.get("about:blank");
        return page;
      },
      async close() {
        try { await driver.quit(); } finally { stop(); }
      },
    };
  } catch (error) {
    stop();
    throw error;
  }
}

// A browser of the chosen engine with a fresh profile; close() ends it.
// `locale`: the languages the browser prefers (not in WebKit, see
// setsBrowserLanguage); `viewport`: the inside of its window, CSS pixels;
// `hasTouch`, `deviceScaleFactor`, `isMobile` (a mobile browser: it honours
// the page's `width=device-width` and lays out a page wider than the screen
// that wide): Chromium only; `use`: another engine
// than ORBIVAST_ENGINE's (the benchmark measures each in turn).
// The browser's processes are its `profile` folder's (Chromium: every one
// of them names it) or `rootPid` and the processes below it (Firefox: the
// browser's own; WebKit: WebKitWebDriver's).
export async function launchEngine({ hasTouch = false, deviceScaleFactor = 1, isMobile = false, locale = "de-DE",
                                     viewport = kDefaultViewport, use = engine } = {}) {
  if (!kEngines.includes(use)) throw new Error(`engine ${use}: one of ${kEngines.join(", ")}`);
  if (use !== "chromium" && (hasTouch || deviceScaleFactor !== 1 || isMobile)) {
    throw new Error(`${use}: touch, device scale factors and mobile browsers are tested in Chromium only`);
  }
  if (use === "firefox") return launchFirefox({ locale, viewport });
  if (use === "webkit") return launchWebKit({ viewport });
  return launchChromium({ hasTouch, deviceScaleFactor, isMobile, locale, viewport });
}

// `query` for a browser of `locale`: where the engine cannot prefer a
// language (WebKit here), the address asks for it, as a lesson link may.
export function withLanguage(query, locale) {
  if (setsBrowserLanguage || /[?&]language=/.test(query)) return query;
  const language = locale.split("-")[0];
  return `${query}${query ? "&" : "?"}language=${language}`;
}
