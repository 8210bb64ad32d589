// The page's side of Orbivast: it only queues the user's events and calls
// the program to take them, calls it at the display refreshes it asks for,
// and shows the language the program chooses; everything else is decided in
// the compiled program.
Module.pageEvents = (() => {
  const queue = [];
  const page = document.documentElement;
  let refreshRequest = 0;
  let refreshFallback = 0;

  // The program takes every queued event at once, or, while it is working,
  // before it returns; before it has started, when it is ready.
  function push(event) {
    if (page.dataset.ended) return;
    queue.push(event);
    if (Module.calledRun) Module._OrbivastTakeEvents();
  }

  function refreshed() {
    cancelRefresh();
    Module._OrbivastRefresh();
  }
  function cancelRefresh() {
    cancelAnimationFrame(refreshRequest);
    clearTimeout(refreshFallback);
  }

  for (const button of document.querySelectorAll("button")) {
    button.addEventListener("click", (event) => push({ name: button.id, value: event.shiftKey ? 1 : 0 }));
  }
  // A choice reports only its becoming checked, by click or arrow key.
  for (const choice of document.querySelectorAll("input[type=radio]")) {
    choice.addEventListener("change", () => { if (choice.checked) push({ name: choice.id }); });
  }
  for (const box of document.querySelectorAll("input[type=checkbox]")) {
    box.addEventListener("change", () => push({ name: box.id, value: box.checked ? 1 : 0 }));
  }
  for (const box of document.querySelectorAll("select")) {
    box.addEventListener("change", () => push({ name: box.id, value: box.selectedIndex }));
  }
  // Debian's emscripten 3.1.6 optimises only JavaScript without "?.", "??"
  // and destructuring in loops.
  // Keys are named as the program's shortcut table names them: "S", "Esc", "Ctrl+Q".
  const claimedKeys = new Set();
  const keyNames = { Escape: "Esc" };
  document.addEventListener("keydown", (event) => {
    const key = keyNames[event.key] || (event.key.length === 1 ? event.key.toUpperCase() : event.key);
    const modifiers = { Ctrl: event.ctrlKey, Alt: event.altKey, Shift: event.shiftKey, Meta: event.metaKey };
    const name = Object.keys(modifiers).filter((modifier) => modifiers[modifier]).concat(key).join("+");
    if (!claimedKeys.has(name)) return;
    event.preventDefault();
    push({ name: `Key:${name}`, value: event.repeat ? 1 : 0 });
  });
  addEventListener("resize", () => push({ name: "Resize" }));
  document.addEventListener("fullscreenchange", () => push({ name: "FullScreen", value: document.fullscreenElement ? 1 : 0 }));
  // A click on the strip, as the pixel it hit (y * width + x), however the strip is scaled.
  const strip = document.querySelector("canvas[data-picks]");
  // The pointer's place in the strip's box as shown: offsetX is rounded to
  // whole CSS pixels in some engines, which moves a click in a pixel's right
  // half to the next pixel.
  strip.addEventListener("click", (event) => {
    const box = strip.getBoundingClientRect();
    // The strip's own pixels, also where its canvas holds fewer (a narrow screen).
    const [width, height] = [strip.offsetWidth, strip.offsetHeight];
    const x = Math.min(width - 1, Math.floor(((event.clientX - box.left) * width) / box.width));
    const y = Math.min(height - 1, Math.floor(((event.clientY - box.top) * height) / box.height));
    push({ name: strip.id, value: y * width + x });
  });
  for (const bar of document.querySelectorAll("input[type=range]")) {
    bar.addEventListener("input", () => push({ name: bar.id, value: Number(bar.value) }));
    // The arrows move by the bar's single step, Page Up and Page Down by its
    // page step, as on the desktop; the bar itself steps by 1, so that it
    // holds values between its steps (Planck's 0.685) as the desktop's does.
    const steps = { PageUp: bar.dataset.pageStep, PageDown: -bar.dataset.pageStep,
                    ArrowRight: bar.dataset.singleStep, ArrowUp: bar.dataset.singleStep,
                    ArrowLeft: -bar.dataset.singleStep, ArrowDown: -bar.dataset.singleStep };
    bar.addEventListener("keydown", (event) => {
      const step = Number(steps[event.key] ?? 0);
      if (!step) return;
      event.preventDefault();
      bar.value = Number(bar.value) + step;
      bar.dispatchEvent(new Event("input"));
    });
  }

  function download(name, blob) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10_000);
  }

  return {
    queue,
    claimKeys(keys) { for (const key of keys) claimedKeys.add(key); },
    download,
    // Copies each canvas [id, left, top] into a white picture `width` x
    // `height` and writes the title [text, left, top] above them, as one PNG.
    downloadPicture(name, width, height, parts, title) {
      const picture = document.createElement("canvas");
      picture.width = width;
      picture.height = height;
      const context = picture.getContext("2d");
      context.fillStyle = "#ffffff";
      context.fillRect(0, 0, width, height);
      // Debian's emscripten reads no destructuring in a loop's head.
      for (const part of parts) context.drawImage(document.getElementById(part[0]), part[1], part[2]);
      context.font = "11px 'Liberation Sans', Arimo, Arial, sans-serif";
      context.textBaseline = "top";
      context.fillStyle = "#000000";
      context.fillText(title[0], title[1], title[2]);
      picture.toBlob((blob) => download(name, blob), "image/png");
    },
    // One call of the program at the next display refresh, or after 250 ms
    // where none come (a hidden page); the program asks for one at a time.
    askRefresh() {
      refreshRequest = requestAnimationFrame(refreshed);
      refreshFallback = setTimeout(refreshed, 250);
    },
    cancelRefresh,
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

// The languages the page carries: each one's texts, names and pictures.
Module.pageLanguages = (() => {
  const languages = JSON.parse(document.getElementById("Languages").textContent);
  const order = languages.order;
  const tables = languages.tables;
  let shown = tables[order[0]];
  return {
    order,
    // `languageBox`: the language box's id, which the program names.
    show(code, languageBox) {
      shown = tables[code];
      document.documentElement.lang = code;
      document.title = shown.title;
      for (const selector in shown.html) document.querySelector(selector).innerHTML = shown.html[selector];
      for (const selector in shown.attributes) {
        const element = document.querySelector(selector);
        const attributes = shown.attributes[selector];
        for (const name in attributes) {
          if (attributes[name]) element.setAttribute(name, attributes[name]); else element.removeAttribute(name);
        }
      }
      document.getElementById(languageBox).value = code;
    },
  };
})();
