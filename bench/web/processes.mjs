// The processes and threads of a browser under measurement, and the CPU
// they use, from Linux's /proc.
import { readFileSync, readdirSync } from "node:fs";

const kClockTicksPerSecond = 100;  // Linux's USER_HZ

// Fields of a /proc stat line after the name: [state, parent, ...]; the
// name (in brackets) may itself hold spaces and brackets.
function statOf(path) {
  const line = readFileSync(path, "utf8");
  const close = line.lastIndexOf(")");
  const fields = line.slice(close + 2).split(" ");
  return { name: line.slice(line.indexOf("(") + 1, close), parent: fields[1],
           seconds: (Number(fields[11]) + Number(fields[12])) / kClockTicksPerSecond };
}

// Every process on the machine: parent, command line and CPU seconds used so far.
export function processTable() {
  const table = new Map();
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const { parent, seconds } = statOf(`/proc/${pid}/stat`);
      table.set(pid, { parent, seconds, command: readFileSync(`/proc/${pid}/cmdline`, "utf8") });
    } catch { /* the process ended meanwhile */ }
  }
  return table;
}

// The kind of a browser process: "renderer", "gpu-process", ... in
// Chromium, "tab", "gpu", ... in Firefox (its content processes name their
// kind last), else the program's name ("chromium", "firefox-esr",
// "MiniBrowser", "WebKitWebProcess", ...).
export function processKind(command) {
  if (command.includes("-contentproc")) return command.split(/[\0 ]/).filter(Boolean).pop();
  const type = command.match(/--type=([a-z-]+)/);
  return type ? type[1] : command.split("\0")[0].split("/").pop();
}

// The processes `roots` of `table` and every process below them.
function withDescendants(table, roots) {
  const tree = new Set(roots.filter((pid) => table.has(pid)));
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, p] of table) {
      if (!tree.has(pid) && tree.has(p.parent)) {
        tree.add(pid);
        grown = true;
      }
    }
  }
  return tree;
}

// The process ids of a browser that tests/web/engines.mjs launched: those
// that name its `profile` folder (Chromium), or its `rootPid` (Firefox's
// browser, WebKit's WebDriver), with every process below them.
export function browserProcesses(browser, table = processTable()) {
  const roots = browser.profile
    ? [...table].filter(([, p]) => p.command.includes(browser.profile)).map(([pid]) => pid)
    : [String(browser.rootPid)];
  return withDescendants(table, roots);
}

// CPU seconds used so far by each thread of the processes `pids`, keyed
// "process kind / thread name" and summed over threads of one name.
export function threadCpuSeconds(pids) {
  const table = processTable();
  const seconds = new Map();
  for (const pid of pids) {
    if (!table.has(pid)) continue;
    const kind = processKind(table.get(pid).command);
    let tasks = [];
    try { tasks = readdirSync(`/proc/${pid}/task`); } catch { continue; }
    for (const tid of tasks) {
      try {
        const thread = statOf(`/proc/${pid}/task/${tid}/stat`);
        const key = `${kind} / ${thread.name}`;
        seconds.set(key, (seconds.get(key) ?? 0) + thread.seconds);
      } catch { /* the thread ended meanwhile */ }
    }
  }
  return seconds;
}

// CPU seconds used so far by each process of the browser, by process id, with its kind.
function browserCpuSeconds(browser) {
  const table = processTable();
  return new Map([...browser.tree(table)].map((pid) => [pid, { kind: processKind(table.get(pid).command),
                                                                seconds: table.get(pid).seconds }]));
}

// Percent of one core the browser used over `seconds` from now: in all
// (`total`) and by kind of process.
export async function browserCpuPercent(browser, seconds) {
  const before = browserCpuSeconds(browser);
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const after = browserCpuSeconds(browser);
  const percent = { total: 0 };
  for (const [pid, { kind, seconds: used }] of after) {
    const share = ((used - (before.get(pid)?.seconds ?? 0)) / seconds) * 100;
    percent.total += share;
    percent[kind] = (percent[kind] ?? 0) + share;
  }
  return percent;
}

// "12.3 (renderer 8.1, gpu-process 2.0, browser 2.2)"
export function describeCpu(percent) {
  const parts = Object.entries(percent).filter(([kind]) => kind !== "total")
    .map(([kind, share]) => `${kind} ${share.toFixed(1)}`);
  return `${percent.total.toFixed(1)} (${parts.join(", ")})`;
}
