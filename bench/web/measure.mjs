// Measures the web edition in a headless browser at 1920 x 1200: the file's
// size, the time from opening the file to the first strip, the CPU of the
// whole browser (every process of its tree) while a chain run goes on at
// the default speed with the instruments shown and hidden and while it is
// paused, and the pace of a whole chain run at speed 100.
//
// Usage (from the repository): node bench/web/measure.mjs [page.html ...]
// With several pages (say this build's and an older one's), each round
// measures each page in turn, so that they share the machine's load; the
// ratios of one run are what to compare on a shared machine.
// Environment: ROUNDS (default 2), SECONDS per CPU measurement (default 5),
// PACE=0 leaves out the whole run,
// BROWSER: chromium (default, by Playwright) or firefox (Firefox ESR by
// puppeteer-core over WebDriver BiDi; puppeteer-core must be installed in
// tests/web, FIREFOX names another binary).
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launch, pagePath } from "../../tests/web/browser.mjs";

// A whole chain run at speed 100 (see BM_ComposeChainFrame in bench/README.md).
const kChainRunFrames = 22917;
const kRounds = Number(process.env.ROUNDS ?? 2);
const kSeconds = Number(process.env.SECONDS ?? 5);
const kSettleMs = 1000;  // after a change, before measuring
const kClockTicksPerSecond = 100;  // Linux's USER_HZ
const kViewport = { width: 1920, height: 1200 };
const kBrowser = process.env.BROWSER ?? "chromium";
const kMeasurePace = process.env.PACE !== "0";

// A fresh browser with a fresh profile: { page, profile, close }.
async function openBrowser() {
  if (kBrowser === "chromium") {
    const browser = await launch({ viewport: kViewport });
    return { page: await browser.context.newPage(), profile: browser.profile, close: () => browser.close() };
  }
  const fromTests = createRequire(new URL("../../tests/web/package.json", import.meta.url));
  const puppeteer = (await import(pathToFileURL(fromTests.resolve("puppeteer-core")).href)).default;
  const profile = mkdtempSync(join(tmpdir(), "orbivast-firefox-"));
  const browser = await puppeteer.launch({
    browser: "firefox", executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr", headless: true,
    userDataDir: profile, defaultViewport: kViewport,
  });
  return {
    page: await browser.newPage(), profile,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Waits until `condition` holds in the page (both drivers' pages evaluate alike).
async function waitInPage(page, condition, timeoutMs = 120_000) {
  const end = Date.now() + timeoutMs;
  while (!(await page.evaluate(condition))) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${condition}`);
    await sleep(20);
  }
}
const waitIdle = (page) => waitInPage(page, () => document.documentElement.dataset.idle === "1");

// Every process on the machine: parent and CPU seconds used so far.
function processTable() {
  const table = new Map();
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      const command = readFileSync(`/proc/${pid}/cmdline`, "utf8");
      table.set(pid, { parent: fields[1], command,
                       seconds: (Number(fields[11]) + Number(fields[12])) / kClockTicksPerSecond });
    } catch { /* the process ended meanwhile */ }
  }
  return table;
}

// The kind of a browser process: "renderer", "gpu-process", ... in
// Chromium, "tab", "gpu", ... in Firefox (its content processes name their
// kind last), or "browser" for the main one.
function processKind(command) {
  if (command.includes("-contentproc")) return command.split(/[\0 ]/).filter(Boolean).pop();
  return (command.match(/--type=([a-z-]+)/) ?? [null, "browser"])[1];
}

// CPU seconds used so far by the browser started with `profile` and every
// process below it, by process id, with its kind.
function browserCpuSeconds(profile) {
  const table = processTable();
  const tree = new Set([...table].filter(([, p]) => p.command.includes(profile)).map(([pid]) => pid));
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, p] of table) {
      if (!tree.has(pid) && tree.has(p.parent)) {
        tree.add(pid);
        grown = true;
      }
    }
  }
  return new Map([...tree].map((pid) => [pid, { kind: processKind(table.get(pid).command),
                                                 seconds: table.get(pid).seconds }]));
}

// Percent of one core the browser used over `seconds` from now: in all
// (`total`) and by kind of process.
async function browserCpuPercent(profile, seconds) {
  const before = browserCpuSeconds(profile);
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const after = browserCpuSeconds(profile);
  const percent = { total: 0 };
  for (const [pid, { kind, seconds: used }] of after) {
    const share = ((used - (before.get(pid)?.seconds ?? 0)) / seconds) * 100;
    percent.total += share;
    percent[kind] = (percent[kind] ?? 0) + share;
  }
  return percent;
}

// "12.3 (renderer 8.1, gpu-process 2.0, browser 2.2)"
function describeCpu(percent) {
  const parts = Object.entries(percent).filter(([kind]) => kind !== "total")
    .map(([kind, share]) => `${kind} ${share.toFixed(1)}`);
  return `${percent.total.toFixed(1)} (${parts.join(", ")})`;
}

async function clickAndWaitRunning(page, id) {
  await page.click(id);
  await waitInPage(page, () => document.documentElement.dataset.idle !== "1");
}

// One round of every measurement of the page at `path`.
async function measurePage(path) {
  const browser = await openBrowser();
  try {
    const page = browser.page;
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(pathToFileURL(path).href);
    await waitIdle(page);
    const figures = { firstFrameMs: Number(await page.evaluate(() => document.documentElement.dataset.started)) };

    // A chain run at the default speed, the instruments shown (as the page opens), then hidden.
    for (const [key, toggle] of [["shown", false], ["hidden", true]]) {
      if (toggle) await page.click("#InstrumentsToggle");
      await clickAndWaitRunning(page, "#Button1");
      await sleep(kSettleMs);
      figures[key] = await browserCpuPercent(browser.profile, kSeconds);
      await page.click("#Button6");
      await waitIdle(page);
    }
    await page.click("#InstrumentsToggle");

    await clickAndWaitRunning(page, "#Button1");
    await sleep(500);
    await page.click("#Button4");
    await waitIdle(page);
    await sleep(kSettleMs);
    figures.paused = await browserCpuPercent(browser.profile, kSeconds);
    await page.click("#Button6");
    await waitIdle(page);

    figures.errors = errors;
    if (!kMeasurePace) return figures;
    // Timed in the page: from the program taking up "Start" to its waiting
    // for input again, as the page's idle mark shows them.
    const runTime = page.evaluate(() => new Promise((done) => {
      const root = document.documentElement;
      let started = null;
      new MutationObserver(() => {
        if (!root.dataset.idle && started === null) started = performance.now();
        if (root.dataset.idle && started !== null) done(performance.now() - started);
      }).observe(root, { attributes: true, attributeFilter: ["data-idle"] });
    }));
    await page.click("#Button1");
    figures.pace = kChainRunFrames / ((await runTime) / 1000);
    return figures;
  } finally {
    await browser.close();
  }
}

function loadAverage() {
  return readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");
}

const pages = process.argv.length > 2 ? process.argv.slice(2).map((p) => resolve(p)) : [pagePath];
console.log(`${kBrowser} headless ${kViewport.width} x ${kViewport.height}, ${kSeconds} s per CPU figure, ` +
            `${kRounds} rounds, pages measured in turn; CPU in % of one core, whole browser`);
for (const path of pages) console.log(`${path}: ${statSync(path).size} bytes`);
const header = ["round", "page", "load avg", "first frame ms", "shown %", "hidden %", "paused %", "pace frames/s"];
console.log(header.join("\t"));
for (let round = 1; round <= kRounds; ++round) {
  for (const path of pages) {
    const load = loadAverage();
    const f = await measurePage(path);
    console.log([round, path, load, f.firstFrameMs.toFixed(0), describeCpu(f.shown), describeCpu(f.hidden),
                 describeCpu(f.paused), f.pace?.toFixed(1) ?? "-"].join("\t"));
    if (f.errors.length) console.log(`page errors: ${f.errors.join("; ")}`);
  }
}
