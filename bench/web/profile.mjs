// Where Chromium spends a running lesson: first the CPU of each thread of
// each of the browser's processes over a few seconds of a chain run with
// the instruments shown; then, over as many seconds more, the page's main
// thread by function (the DevTools profiler samples the page's JavaScript
// and WebAssembly; "(program)" is the renderer's work outside them: style,
// layout, paint).
// Usage (from the repository): node bench/web/profile.mjs [page.html]   Chromium only.
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launch, pagePath, waitIdle } from "../../tests/web/browser.mjs";
import { browserProcesses, threadCpuSeconds } from "./processes.mjs";
import { printSelfTime, selfTimeByFunction } from "./self_time.mjs";

const kSeconds = Number(process.env.SECONDS ?? 4);
const path = process.argv[2] ? resolve(process.argv[2]) : pagePath;
const browser = await launch({ viewport: { width: 1920, height: 1200 } });
try {
  const page = await browser.context.newPage();
  await page.goto(pathToFileURL(path).href);
  await waitIdle(page);
  const cdp = await browser.context.newCDPSession(page);
  await page.click("#Button1");
  await page.waitForTimeout(1000);
  // Measured before the profiler starts, which costs the main thread time of its own.
  const processes = browserProcesses(browser);
  const before = threadCpuSeconds(processes);
  await page.waitForTimeout(kSeconds * 1000);
  const threads = [...threadCpuSeconds(processes)]
    .map(([thread, seconds]) => [thread, (100 * (seconds - (before.get(thread) ?? 0))) / kSeconds])
    .filter(([, percent]) => percent >= 0.5).sort((a, b) => b[1] - a[1]);
  console.log(`CPU by thread over ${kSeconds} s, % of one core (threads from 0.5 %): ` +
              threads.map(([thread, percent]) => `${thread} ${percent.toFixed(1)}`).join(", "));
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
  await cdp.send("Profiler.start");
  await page.waitForTimeout(kSeconds * 1000);
  const { profile } = await cdp.send("Profiler.stop");
  const hits = selfTimeByFunction(profile);
  const total = profile.samples.length;
  // The same, grouped: the program's WebAssembly (its functions are unnamed
  // in a release build), the renderer's own work outside script ("(program)":
  // style, layout, paint), the idle main thread, and the rest (the page's
  // JavaScript and the browser APIs it calls).
  const groups = new Map();
  for (const [name, count] of hits) {
    const group = name.startsWith("wasm-function") ? "WebAssembly" : name.startsWith("(") ? name : "JavaScript and browser APIs";
    groups.set(group, (groups.get(group) ?? 0) + count);
  }
  console.log("grouped: " + [...groups].sort((a, b) => b[1] - a[1])
    .map(([group, count]) => `${group} ${((100 * count) / total).toFixed(1)} %`).join(", "));
  console.log(`${path}: ${total} samples over ${kSeconds} s of a chain run, instruments shown; self time by function:`);
  printSelfTime(hits, total, 25);
} finally {
  await browser.close();
}
