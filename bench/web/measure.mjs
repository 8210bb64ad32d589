// Measures the web edition in headless Chromium: the file's size, the time
// from opening the file to the first strip, the pace of a whole chain run
// at speed 100, and the browser's CPU use while a run is paused.
// Usage (from the repository): node bench/web/measure.mjs   (bench/web/run does it all)
import { readFileSync, readdirSync, statSync } from "node:fs";
import { launch, openPage, pagePath, waitIdle } from "../../tests/web/browser.mjs";

// A whole chain run at speed 100 (see BM_ChainRunHeadless in bench/README.md).
const kChainRunFrames = 22917;
const kPausedSeconds = 10;
const kClockTicksPerSecond = 100;  // Linux's USER_HZ

// CPU seconds used so far by each process of this browser (found by its
// profile), by process id, with its kind ("renderer", "gpu-process", ...).
function browserCpuSeconds(profile) {
  const processes = new Map();
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, "utf8");
      if (!command.includes(profile)) continue;
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      const kind = (command.match(/--type=([a-z-]+)/) ?? [null, "browser"])[1];
      processes.set(pid, { kind, seconds: (Number(fields[11]) + Number(fields[12])) / kClockTicksPerSecond });
    } catch { /* the process ended meanwhile */ }
  }
  return processes;
}

// Percent of one core each process used between two readings: the total
// and the busiest renderer (the page's own process).
function cpuPercent(before, after, seconds) {
  let total = 0;
  let busiestRenderer = 0;
  for (const [pid, { kind, seconds: used }] of after) {
    const delta = used - (before.get(pid)?.seconds ?? 0);
    total += delta;
    if (kind === "renderer") busiestRenderer = Math.max(busiestRenderer, delta);
  }
  return { total: (total / seconds) * 100, renderer: (busiestRenderer / seconds) * 100 };
}

const browser = await launch();
try {
  console.log(`file size: ${statSync(pagePath).size} bytes`);

  const { page, errors } = await openPage(browser.context);
  const firstStripMs = Number(await page.evaluate(() => document.documentElement.dataset.started));
  console.log(`opening the file to the first strip drawn: ${firstStripMs.toFixed(0)} ms`);

  // Timed in the page: from the program taking up "Start" to its waiting
  // for input again, as the page's idle mark shows them.
  const runTimes = page.evaluate(() => new Promise((resolve) => {
    const root = document.documentElement;
    let started = null;
    new MutationObserver(() => {
      if (!root.dataset.idle && started === null) started = performance.now();
      if (root.dataset.idle && started !== null) resolve(performance.now() - started);
    }).observe(root, { attributes: true, attributeFilter: ["data-idle"] });
  }));
  await page.click("#Button1");
  const seconds = (await runTimes) / 1000;
  const pace = kChainRunFrames / seconds;
  console.log(`pace: ${kChainRunFrames} frames in ${seconds.toFixed(3)} s = ${pace.toFixed(1)} frames/s ` +
              `(${((pace / 1000 - 1) * 100).toFixed(2)} % off 1000)`);

  await page.click("#Button1");
  await page.waitForTimeout(500);
  await page.click("#Button4");
  await waitIdle(page);
  await page.waitForTimeout(1000);
  const before = browserCpuSeconds(browser.profile);
  await new Promise((resolve) => setTimeout(resolve, kPausedSeconds * 1000));
  const paused = cpuPercent(before, browserCpuSeconds(browser.profile), kPausedSeconds);
  console.log(`CPU while paused, ${kPausedSeconds} s: the page's renderer ${paused.renderer.toFixed(2)} % ` +
              `of one core, the whole browser ${paused.total.toFixed(2)} %`);

  // The same browser with the page closed and a blank one open, for comparison.
  const blank = await browser.context.newPage();
  await page.close();
  await blank.waitForTimeout(1000);
  const blankBefore = browserCpuSeconds(browser.profile);
  await new Promise((resolve) => setTimeout(resolve, kPausedSeconds * 1000));
  const idle = cpuPercent(blankBefore, browserCpuSeconds(browser.profile), kPausedSeconds);
  console.log(`the same browser on a blank page, ${kPausedSeconds} s: renderer ${idle.renderer.toFixed(2)} %, ` +
              `whole browser ${idle.total.toFixed(2)} %`);
  if (errors.length) console.log(`page errors: ${errors.join("; ")}`);
} finally {
  await browser.close();
}
