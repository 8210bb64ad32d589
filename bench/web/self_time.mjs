// Self time by function from a DevTools CPU profile (Profiler.stop): the
// sample count of each function, named as the profiler names it, or by its
// script's file where it has no name.
export function selfTimeByFunction(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const hits = new Map();
  for (const id of profile.samples) {
    const frame = byId.get(id).callFrame;
    const name = frame.functionName || `(${frame.url.split("/").pop() || "anonymous"})`;
    hits.set(name, (hits.get(name) ?? 0) + 1);
  }
  return hits;
}

// Prints the `count` functions with the most self time, as a share of all samples.
export function printSelfTime(hits, total, count) {
  for (const [name, samples] of [...hits].sort((a, b) => b[1] - a[1]).slice(0, count))
    console.log(`${((100 * samples) / total).toFixed(1).padStart(6)} %  ${name}`);
}
