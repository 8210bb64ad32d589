// The page's side of Orbivast: it only queues the user's events for the
// program's event pump and wakes the pump; everything else is decided in
// the compiled program.
Module.pageEvents = (() => {
  const queue = [];
  let wake = null;
  const page = document.documentElement;

  function push(event) {
    if (page.dataset.ended) return;
    queue.push(event);
    if (wake) { const resume = wake; wake = null; resume(); }
  }

  for (const button of document.querySelectorAll("button")) {
    button.addEventListener("click", () => push({ name: button.id }));
  }
  // A choice reports only its becoming checked, by click or arrow key.
  for (const choice of document.querySelectorAll("input[type=radio]")) {
    choice.addEventListener("change", () => { if (choice.checked) push({ name: choice.id }); });
  }
  for (const bar of document.querySelectorAll("input[type=range]")) {
    bar.addEventListener("input", () => push({ name: bar.id, value: Number(bar.value) }));
    // Page Up and Page Down move by the bar's own page step, as on the desktop.
    bar.addEventListener("keydown", (event) => {
      const direction = { PageUp: 1, PageDown: -1 }[event.key];
      if (!direction) return;
      event.preventDefault();
      bar.value = Number(bar.value) + direction * Number(bar.dataset.pageStep);
      bar.dispatchEvent(new Event("input"));
    });
  }

  return {
    queue,
    // Resolves when an event is queued; the page is idle meanwhile.
    next() {
      if (!page.dataset.started) page.dataset.started = String(performance.now());
      if (queue.length) return Promise.resolve();
      page.dataset.idle = "1";
      return new Promise((resolve) => { wake = resolve; }).then(() => { delete page.dataset.idle; });
    },
    // Resolves at the next display refresh (or soon, where a hidden page
    // gets none).
    refresh() {
      return new Promise((resolve) => {
        requestAnimationFrame(resolve);
        setTimeout(resolve, 250);
      });
    },
    end(message) {
      page.dataset.ended = "1";
      document.getElementById("Form1").hidden = true;
      const notice = document.getElementById("EndNotice");
      notice.textContent = message;
      notice.hidden = false;
      window.close();
    },
  };
})();
