// Where Chromium spends the time bar's forward jumps across new frames: the
// longest run (a photon's, 95,000 frames) is jumped to its end and back to
// its start a few times, at another speed each time, under the DevTools
// profiler, and the page's main thread is listed by function (names need a
// build linked with --profiling-funcs).
// Usage (from the repository): node bench/web/jump_profile.mjs [page.html]   Chromium only.
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launch, pagePath, waitIdle } from "../../tests/web/browser.mjs";
import { printSelfTime, selfTimeByFunction } from "./self_time.mjs";

const kJumps = Number(process.env.JUMPS ?? 6);
const path = process.argv[2] ? resolve(process.argv[2]) : pagePath;
const browser = await launch({ viewport: { width: 1920, height: 1200 } });
try {
  const page = await browser.context.newPage();
  await page.goto(pathToFileURL(path).href);
  await waitIdle(page);
  await page.click("#RadioButton2");
  await page.click("#Button1");
  await page.click("#Button4");
  await waitIdle(page);
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  const took = await page.evaluate((jumps) => {
    const bar = document.getElementById("TimeBar");
    const times = [];
    const speed = document.getElementById("ScrollBar1");
    for (let i = 0; i < jumps; ++i) {
      // Another speed each time: the frames are new, none taken up from before.
      speed.value = 100 + (i % 2);
      speed.dispatchEvent(new Event("input"));
      speed.dispatchEvent(new Event("change"));
      for (const to of [bar.max, 0]) {
        const begin = performance.now();
        bar.value = to;
        bar.dispatchEvent(new Event("input"));
        if (to !== 0) times.push(performance.now() - begin);
      }
    }
    return times;
  }, kJumps);
  const { profile } = await cdp.send("Profiler.stop");
  console.log(`forward jumps to the end, ms: ${took.map((t) => t.toFixed(0)).join(" ")}`);
  printSelfTime(selfTimeByFunction(profile), profile.samples.length, 40);
} finally {
  await browser.close();
}
