// Measures the web edition in each browser engine at 1920 x 1200: the
// file's size, the time from opening the file to the first strip, the CPU
// of the whole browser (every process of its tree) while a chain run goes
// on at the default speed with the instruments shown and hidden and while
// it is paused, and the pace of a whole chain run at speed 100 with the
// display refreshes it waited for.
//
// Usage (from the repository): node bench/web/measure.mjs [page.html ...]
// With several pages (say this build's and an older one's), each round
// measures each page in turn in each engine, so that they share the
// machine's load; the ratios of one run are what to compare on a shared
// machine.
// Each round also measures the floor (bench/web/floor.html): a page that
// only puts a changing picture of the strip's size on a canvas at every
// refresh, what showing the strip costs in that engine before anything of
// the program's.
// Environment: ROUNDS (default 2), SECONDS per CPU measurement (default 5),
// PACE=0 leaves out the whole run, ENGINES: which of chromium, firefox and
// webkit, comma-separated (default all three; tests/web/engines.mjs
// launches them: Chromium and Firefox headless, WebKitGTK's MiniBrowser on
// a virtual display of its own, which is not counted).
import { readFileSync, statSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { pagePath } from "../../tests/web/browser.mjs";
import { kEngines, launchEngine } from "../../tests/web/engines.mjs";
import { browserCpuPercent, browserProcesses, describeCpu } from "./processes.mjs";

// A whole chain run at speed 100 (see BM_ComposeChainFrame in bench/README.md).
const kChainRunFrames = 22917;
const kRounds = Number(process.env.ROUNDS ?? 2);
const kSeconds = Number(process.env.SECONDS ?? 5);
const kSettleMs = 1000;  // after a change, before measuring
const kViewport = { width: 1920, height: 1200 };
const kEnginesMeasured = (process.env.ENGINES ?? kEngines.join(",")).split(",");
const kMeasurePace = process.env.PACE !== "0";
const kFloorPage = new URL("floor.html", import.meta.url).pathname;

// A fresh browser of `engine` with a fresh profile: { page, tree, close },
// where `tree` picks the browser's processes from a process table.
async function openBrowser(engine) {
  const browser = await launchEngine({ viewport: kViewport, use: engine });
  const page = await browser.newPage();
  return { page, tree: (table) => browserProcesses(browser, table), close: () => browser.close() };
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Waits until `condition` holds in the page (both drivers' pages evaluate alike).
async function waitInPage(page, condition, timeoutMs = 120_000, pollMs = 20) {
  const end = Date.now() + timeoutMs;
  while (!(await page.evaluate(condition))) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${condition}`);
    await sleep(pollMs);
  }
}
const waitIdle = (page) => waitInPage(page, () => document.documentElement.dataset.idle === "1");

// The floor page's CPU, as the program's page is measured while running.
async function measureFloor(engine) {
  const browser = await openBrowser(engine);
  try {
    await browser.page.goto(pathToFileURL(kFloorPage).href);
    await waitIdle(browser.page);
    await sleep(kSettleMs);
    return await browserCpuPercent(browser, kSeconds);
  } finally {
    await browser.close();
  }
}

async function clickAndWaitRunning(page, id) {
  await page.click(id);
  await waitInPage(page, () => document.documentElement.dataset.idle !== "1");
}

// One round of every measurement of the page at `path` in `engine`.
async function measurePage(engine, path) {
  const browser = await openBrowser(engine);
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
      figures[key] = await browserCpuPercent(browser, kSeconds);
      await page.click("#Button6");
      await waitIdle(page);
    }
    await page.click("#InstrumentsToggle");

    await clickAndWaitRunning(page, "#Button1");
    await sleep(500);
    await page.click("#Button4");
    await waitIdle(page);
    await sleep(kSettleMs);
    figures.paused = await browserCpuPercent(browser, kSeconds);
    // "Reset" alone would leave the paused run waiting, and the next
    // "Start" would run inside it: the paused run would then go on from
    // where it was after the new one ended, and the timed run would be
    // nearly two runs long. "Weiter" first, so that "Reset" ends it.
    await clickAndWaitRunning(page, "#Button5");
    await page.click("#Button6");
    await waitIdle(page);

    figures.errors = errors;
    if (!kMeasurePace) return figures;
    figures.pace = await timeWholeRun(page);
    return figures;
  } finally {
    await browser.close();
  }
}

// A whole chain run, timed in the page: from the program taking up
// "Start" to its waiting for input again, as the page's idle mark shows
// them; and the display refreshes the run waited for (the program asks the
// page for a call at the next one whenever it wants its clock, and returns
// to the browser until then), with the time it waited. Returns frames/s,
// refreshes/s, frames a refresh, the share of the run the program was not
// waiting, the median wait and the number of waits longer than 100 ms.
async function timeWholeRun(page) {
  await page.evaluate(() => {
    const root = document.documentElement;
    const run = { start: null, end: null, waitsMs: [] };
    window.orbivastTimedRun = run;
    const events = Module.pageEvents;
    if (events.refresh) {
      // A build from before the program returned to the browser between
      // refreshes: it awaited each refresh inside the program.
      const refresh = events.refresh;
      events.refresh = function () {
        const asked = performance.now();
        return refresh.call(this).then(() => { run.waitsMs.push(performance.now() - asked); });
      };
    }
    let asked = null;
    const askRefresh = events.askRefresh;
    events.askRefresh = function () {
      asked = performance.now();
      return askRefresh.call(this);
    };
    // The page calls the program's export by name at each refresh. The
    // export replaces itself with the module's own function at its first
    // call, so the timing wrapper stands in front of whatever is assigned.
    let refresh = Module._OrbivastRefresh;
    Object.defineProperty(Module, "_OrbivastRefresh", {
      configurable: true,
      get: () => function () {
        if (asked !== null) run.waitsMs.push(performance.now() - asked);
        asked = null;
        return refresh.apply(this, arguments);
      },
      set: (assigned) => { refresh = assigned; },
    });
    new MutationObserver(() => {
      if (!root.dataset.idle && run.start === null) run.start = performance.now();
      if (root.dataset.idle && run.start !== null && run.end === null) run.end = performance.now();
    }).observe(root, { attributes: true, attributeFilter: ["data-idle"] });
  });
  await page.click("#Button1");
  // Polled, not awaited in the page: WebDriver gives up on a script after 30 s.
  await waitInPage(page, () => window.orbivastTimedRun.end !== null, 600_000, 500);
  const run = await page.evaluate(() => window.orbivastTimedRun);
  const seconds = (run.end - run.start) / 1000;
  const waits = run.waitsMs.sort((a, b) => a - b);
  return {
    framesPerSecond: kChainRunFrames / seconds,
    refreshesPerSecond: waits.length / seconds,
    framesPerRefresh: kChainRunFrames / waits.length,
    busyPercent: 100 * (1 - waits.reduce((sum, wait) => sum + wait, 0) / 1000 / seconds),
    medianWaitMs: waits[Math.floor(waits.length / 2)],
    // The frames due after a wait this long are dropped (kSlotsBehindBeforeRestart).
    waitsOver100Ms: waits.filter((wait) => wait > 100).length,
  };
}

function loadAverage() {
  return readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");
}

const pages = process.argv.length > 2 ? process.argv.slice(2).map((p) => resolve(p)) : [pagePath];
console.log(`${kEnginesMeasured.join(", ")} at ${kViewport.width} x ${kViewport.height}, ${kSeconds} s per CPU figure, ` +
            `${kRounds} rounds, pages measured in turn; CPU in % of one core, whole browser; ` +
            "pace: frames/s of a whole chain run, display refreshes/s, frames a refresh, % of the run not waiting, " +
            "the waits for a refresh");
for (const path of pages) console.log(`${path}: ${statSync(path).size} bytes`);
const header = ["round", "engine", "page", "load avg", "first frame ms", "shown %", "hidden %", "paused %", "pace"];
console.log(header.join("\t"));
for (let round = 1; round <= kRounds; ++round) {
  for (const engine of kEnginesMeasured) {
    for (const path of pages) {
      const load = loadAverage();
      const f = await measurePage(engine, path);
      const pace = f.pace ? `${f.pace.framesPerSecond.toFixed(1)}/s, ${f.pace.refreshesPerSecond.toFixed(1)} refreshes/s, ` +
                            `${f.pace.framesPerRefresh.toFixed(1)} a refresh, busy ${f.pace.busyPercent.toFixed(1)} %, ` +
                            `median wait ${f.pace.medianWaitMs.toFixed(1)} ms, ${f.pace.waitsOver100Ms} waits over 100 ms` : "-";
      console.log([round, engine, path, load, f.firstFrameMs.toFixed(0), describeCpu(f.shown), describeCpu(f.hidden),
                   describeCpu(f.paused), pace].join("\t"));
      if (f.errors.length) console.log(`page errors: ${f.errors.join("; ")}`);
    }
    console.log([round, engine, "floor", loadAverage(), "-", describeCpu(await measureFloor(engine)), "-", "-", "-"].join("\t"));
  }
}
