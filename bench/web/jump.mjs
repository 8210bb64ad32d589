// Measures the time bar's jumps in the longest run (a photon's, 95,000
// frames) in each browser engine: the photon's run is started and paused at
// once, then the bar is moved as a hand would move it, and each jump is
// timed in the page, from the bar's input event until the program returns
// (replay, strip, trace, readouts and diagrams drawn), and until the second
// display refresh after it (the jump painted).
//
// Usage (from the repository, after a web build): node bench/web/jump.mjs [page.html]
// Environment: ROUNDS (default 3), ENGINES as for measure.mjs.
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { pagePath } from "../../tests/web/browser.mjs";
import { kEngines, launchEngine } from "../../tests/web/engines.mjs";

const kRounds = Number(process.env.ROUNDS ?? 3);
const kEnginesMeasured = (process.env.ENGINES ?? kEngines.join(",")).split(",");
const kBarEnd = 200000;  // hundredths of a unit of model time

// The jumps, in order, each from where the one before left the run.
const kJumps = [
  ["to the end, first time", kBarEnd],
  ["back to the middle", kBarEnd / 2],
  ["back to the start", 0],
  ["to the end again", kBarEnd],
  ["back one unit", kBarEnd - 100],
];

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function waitInPage(page, condition, timeoutMs = 60_000) {
  const end = Date.now() + timeoutMs;
  while (!(await page.evaluate(condition))) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${condition}`);
    await sleep(20);
  }
}

async function measureJumps(engine, path) {
  const browser = await launchEngine({ viewport: { width: 1920, height: 1200 }, use: engine });
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(path).href);
    await waitInPage(page, () => document.documentElement.dataset.idle === "1");
    await page.click("#RadioButton2");
    await page.click("#Button1");
    await page.click("#Button4");
    await waitInPage(page, () => document.documentElement.dataset.idle === "1");
    const times = [];
    for (const [, value] of kJumps) {
      times.push(await page.evaluate((to) => {
        const bar = document.getElementById("TimeBar");
        const begin = performance.now();
        bar.value = to;
        bar.dispatchEvent(new Event("input"));
        const returned = performance.now() - begin;
        return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(
          () => done([returned, performance.now() - begin, bar.getAttribute("aria-valuetext")]))));
      }, value));
    }
    return times;
  } finally {
    await browser.close();
  }
}

const path = resolve(process.argv[2] ?? pagePath);
console.log(`${path}: jumps on the time bar in a photon's run; ms until the program returned / until painted`);
console.log(["round", "engine", ...kJumps.map(([name]) => name)].join("\t"));
for (let round = 1; round <= kRounds; ++round) {
  for (const engine of kEnginesMeasured) {
    const times = await measureJumps(engine, path);
    const cells = times.map(([returned, painted, text]) => `${returned.toFixed(1)} / ${painted.toFixed(1)} (${text})`);
    console.log([round, engine, ...cells].join("\t"));
  }
}
