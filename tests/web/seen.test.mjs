// What a pupil sees on a full-HD screen, in German and English, in the
// normal view and in Beamer contrast: no two texts overlap, every text lies
// inside its control and the view, and every text stands out from the pixels
// behind it by at least 4.5 : 1. Checked at start-up (the chain) and after a
// whole photon run with its readouts, diagram and a lesson note; on a
// laptop's browser window also at each auto-pause, where the strip, the run
// controls, the caption and the diagram must all be in view without scrolling.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { canvasPixels, engine, launch, openPage, resizeView, screenshotPixels, waitIdle } from "./browser.mjs";
import { contrastFaults, layoutFaults, visibleTexts } from "./seen.mjs";

const kView = { width: 1920, height: 1080 };
const kBackRowText = 16;

let browser;
before(async () => { browser = await launch({ viewport: kView }); });
after(async () => { await browser.close(); });

// A photon run to its end, from a lesson link with one bad value, so that
// the note naming it shows too.
const kPhotonLesson = "model=photon&location=far&speed=200&lightcone=1&pace=off";

const kScenes = [
  // scene                                          query            runs  shows
  ["at start-up",                                   "",              false, ["Button1", "HubbleDiagram"]],
  ["after a photon run, with a lesson note",        kPhotonLesson,   true,  ["LessonNotes", "SpaceTimeDiagram"]],
];

// Opens the scene at `query` in `language` and runs it if it runs.
async function openScene(query, language, runs) {
  const opened = await openPage(browser.context, "?" + [query, `language=${language}`].filter(Boolean).join("&"));
  if (runs) {
    await opened.page.click("#Button1");
    await waitIdle(opened.page, 300_000);
  }
  return opened;
}

// The faults of what `page` shows now in a view of `view`, named; `shows` must be among it.
async function seenFaults(page, shows, view = kView) {
  for (const id of shows) {
    assert.ok(await page.evaluate((shown) => document.getElementById(shown).getClientRects().length > 0, id),
              `${id} is shown`);
  }
  const texts = await visibleTexts(page);
  const faults = [...layoutFaults(texts, view), ...await contrastFaults(page, texts, await page.screenshot())];
  return { faults, message: `${faults.length} faults among ${texts.length} texts:\n${faults.join("\n")}` };
}

// Each scene is seen in the normal view, then in Beamer contrast, which
// the B key switches at once, without a new run, then zoomed to the
// screen as on a projector (Z).
for (const [scene, query, runs, shows] of kScenes) {
  for (const language of ["de", "en"]) {
    test(`${scene}, ${language}: every text readable, inside its control and apart from the others`, async (t) => {
      const { page, errors } = await openScene(query, language, runs);
      await t.test("normal view", async () => {
        const { faults, message } = await seenFaults(page, shows);
        assert.deepEqual(faults, [], message);
      });
      await t.test("Beamer", async () => {
        await page.keyboard.press("B");
        await page.waitForFunction(() => document.getElementById("BeamerBox").checked, null, { timeout: 10_000 });
        const { faults, message } = await seenFaults(page, shows);
        assert.deepEqual(faults, [], message);
        // Read from the back of the room: a full-HD screen shows them in larger
        // text, as large as the screen shows them (enlarged with the window).
        const small = await page.evaluate((least) => {
          const form = document.getElementById("Form1");
          const enlarged = form.getBoundingClientRect().width / form.offsetWidth;
          return Array.from(document.querySelectorAll("#ReadoutPanel *, #EventCaption"))
            .filter((element) => element.getClientRects().length > 0 && element.textContent.trim() !== "" &&
                                 parseFloat(getComputedStyle(element).fontSize) * enlarged < least)
            .map((element) => element.id);
        }, kBackRowText);
        assert.deepEqual(small, [], "readouts or caption below 16 px under Beamer");
      });
      await t.test("Beamer, zoomed to the screen", async () => {
        await page.keyboard.press("Z");
        await page.waitForFunction(() => document.getElementById("Form1").style.transform !== "", null,
                                   { timeout: 10_000 });
        const { faults, message } = await seenFaults(page, shows);
        assert.deepEqual(faults, [], message);
        await page.keyboard.press("Z");
      });
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
}

// The diagrams' labels are drawn into their pictures: the words of the
// English diagram must differ from the German one's, pixel for pixel the
// same scene otherwise.
const kDiagrams = [
  // diagram              scene query     runs
  ["HubbleDiagram",       "",             false],
  ["SpaceTimeDiagram",    kPhotonLesson,  true],
];

for (const [diagram, sceneQuery, runs] of kDiagrams) {
  test(`${diagram} speaks the language shown`, async () => {
    const pictures = {};
    for (const language of ["de", "en"]) {
      const { page } = await openScene(sceneQuery, language, runs);
      pictures[language] = await canvasPixels(page, diagram);
      await page.close();
    }
    const differing = pictures.de.filter((value, i) => value !== pictures.en[i]).length;
    assert.ok(differing > 0, `the English ${diagram} is the German one, pixel for pixel`);
  });
}

// The inside of a browser window on a 1366 x 768 and a 1280 x 800 laptop,
// under the browser's tabs and address bar and the system's task bar.
const kLaptopViews = [
  // name               view
  ["1366 x 768 laptop", { width: 1366, height: 650 }],
  ["1280 x 800 laptop", { width: 1280, height: 690 }],
];

// What must be in view together at an auto-pause: the strip, the buttons a
// pause leaves to press, why the run stopped and the diagram.
const kSeenAtAPause = ["PaintBox1", "Button1", "Button5", "Button6", "EventCaption", "SpaceTimeDiagram"];

// The boxes of `ids` as laid out, and how far the page could scroll.
function layout(page, ids) {
  return page.evaluate((names) => ({
    boxes: Object.fromEntries(names.map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [id, { x: r.left, y: r.top, width: r.width, height: r.height }];
    })),
    scrollWidth: document.documentElement.scrollWidth,
    scrollHeight: document.documentElement.scrollHeight,
  }), ids);
}

const within = (inner, view) => inner.x >= 0 && inner.y >= 0 && inner.width > 0 &&
  inner.x + inner.width <= view.width && inner.y + inner.height <= view.height;
const apart = (a, b) => a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;

// An unpaced run at full speed, which pauses at the turn, at the arrival
// and where the Hubble radius then overtakes the galaxy, and waits idle
// there as a paced one does.
const kAutoPausingRun = "model=photon&location=superluminal&speed=200&autopause=1&language=de&pace=off";
const kPauses = [
  // pause                   its caption says
  ["the turn",               /nimmt seine Entfernung ab/],
  ["the arrival",            /rotverschoben/],
  ["the galaxy overtaken",   /überholt die Galaxie/],
];

// Waits until the run has paused with a caption that matches `caption`.
async function waitForPause(page, caption) {
  await page.waitForFunction((source) => new RegExp(source).test(document.getElementById("EventCaption").textContent),
                             caption.source, { timeout: 120_000 });
  await waitIdle(page, 10_000);
}

for (const [name, view] of kLaptopViews) {
  test(`${name}: the strip, the run controls, the caption and the diagram in view at every auto-pause`, async () => {
    const laptop = await launch({ viewport: view });
    try {
      const { page, errors } = await openPage(laptop.context, "?" + kAutoPausingRun);
      const startFaults = layoutFaults(await visibleTexts(page), view);
      assert.deepEqual(startFaults, [], `at start-up:\n${startFaults.join("\n")}`);
      await page.click("#Button1");
      for (const [pause, caption] of kPauses) {
        await waitForPause(page, caption);
        const seen = await layout(page, kSeenAtAPause);
        for (const id of kSeenAtAPause) {
          assert.ok(within(seen.boxes[id], view), `at ${pause}, ${id} at ${JSON.stringify(seen.boxes[id])} is out of view`);
          for (const other of kSeenAtAPause) {
            if (id < other) assert.ok(apart(seen.boxes[id], seen.boxes[other]), `at ${pause}, ${id} overlaps ${other}`);
          }
        }
        assert.ok(seen.scrollWidth <= view.width, `at ${pause} the page scrolls sideways: ${seen.scrollWidth} px wide`);
        assert.ok(seen.scrollHeight <= view.height, `at ${pause} the page scrolls: ${seen.scrollHeight} px high`);
        const { faults, message } = await seenFaults(page, ["EventCaption", "StatusLine"], view);
        assert.deepEqual(faults, [], `at ${pause}: ${message}`);
        if (pause === kPauses[0][0]) {
          // For a person to look at.
          const output = process.env.ORBIVAST_TEST_OUTPUT ?? tmpdir();
          mkdirSync(output, { recursive: true });
          writeFileSync(join(output, `laptop_${view.width}x${view.height}_${engine}.png`), await page.screenshot());
        }
        await page.click("#Button5");
      }
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      await laptop.close();
    }
  });
}

// The status line at a pause stays inside the window: a caption repeated
// there used to run on as one line 1718 px wide, and the page scrolled sideways.
test("the status line at a pause stays inside the window", async () => {
  const { page, errors } = await openPage(browser.context, "?" + kAutoPausingRun);
  await page.click("#Button1");
  await waitForPause(page, kPauses[0][1]);
  const seen = await layout(page, ["StatusLine", "Form1"]);
  assert.notEqual(await page.evaluate(() => document.getElementById("StatusLine").textContent), "");
  assert.ok(seen.boxes.StatusLine.x + seen.boxes.StatusLine.width <= seen.boxes.Form1.x + seen.boxes.Form1.width,
            `the status line ${JSON.stringify(seen.boxes.StatusLine)} leaves the window`);
  assert.ok(seen.scrollWidth <= kView.width, `the page scrolls sideways: ${seen.scrollWidth} px wide`);
  const faults = layoutFaults(await visibleTexts(page), kView).filter((fault) => fault.startsWith("StatusLine"));
  assert.deepEqual(faults, [], faults.join("\n"));
  assert.deepEqual(errors, []);
  await page.close();
});

// Three problems with a lesson's link used to lie over the instruments'
// row, so that a click on "Messinstrumente" reached the notes instead.
test("a lesson's notes leave the instruments' switch clickable", async () => {
  const { page, errors } = await openPage(browser.context,
    "?speed=x&beamer=maybe&model=galaxy&location=far&language=de");
  const hit = await page.evaluate(() => {
    const notes = document.getElementById("LessonNotes");
    const toggle = document.getElementById("InstrumentsToggle");
    const r = toggle.getBoundingClientRect();
    const found = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { lines: notes.textContent.split("\n").length, found: found?.closest("[id]")?.id,
             wrapper: toggle.closest(".control") === found?.closest(".control") };
  });
  assert.ok(hit.lines >= 3, `${hit.lines} lines of notes`);
  assert.ok(hit.wrapper, `a click on the switch reaches ${hit.found}`);
  const before = await page.evaluate(() => document.getElementById("InstrumentsToggle").checked);
  await page.click("#InstrumentsToggle");
  await page.waitForFunction((was) => document.getElementById("InstrumentsToggle").checked !== was, before,
                             { timeout: 10_000 });
  const faults = layoutFaults(await visibleTexts(page), kView);
  assert.deepEqual(faults, [], faults.join("\n"));
  assert.deepEqual(errors, []);
  await page.close();
});

// Tablets and a phone, held either way: the page fits the width (no
// sideways scrolling), every text stays apart, inside its control and
// readable, no text is smaller than 13 px (as the arrangement for touch
// screens sets them), and on a tablet every button,
// list and switch is at least 40 px high for a finger. Checked at the
// first auto-pause, whose caption is among the longest. The page may scroll
// down; everything on it is checked, not only the first screen.
// Chromium shows each as the device's own browser would (mobile, touch,
// its device pixels); the other engines as a desktop window of that size.
const kTouchViews = [
  // name                 view                              for a finger  language  device pixels
  ["tablet, landscape",   { width: 1024, height: 768 },    true,         "de",     2],
  ["tablet, portrait",    { width: 768, height: 1024 },    true,         "de",     2],
  ["phone",               { width: 390, height: 844 },     true,         "en",     3],
];
const kSmallestText = 13;
const kTurnOnATablet = "model=photon&location=superluminal&speed=200&autopause=1&lightcone=1&beamer=maybe&pace=off";
const kTouchTarget = 44;

// The visible controls a finger presses, with their boxes; the text sizes in use.
function touchControls(page) {
  return page.evaluate(() => {
    const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible";
    const targets = Array.from(document.querySelectorAll("button, select, input[type=checkbox], input[type=radio]"))
      .filter(shown)
      .map((element) => {
        // A check box or a choice is pressed by its whole line, box and words.
        const target = element.matches("input") ? element.closest(".control, .choice") ?? element : element;
        const r = target.getBoundingClientRect();
        return { id: element.id, height: r.height, width: r.width };
      });
    const textSizes = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!node.textContent.trim() || element.closest("script, style") || !shown(element)) continue;
      const scale = element.getBoundingClientRect().height / element.offsetHeight || 1;
      textSizes.push({ id: element.closest("[id]")?.id, size: parseFloat(getComputedStyle(element).fontSize) * scale });
    }
    return { targets, textSizes };
  });
}

// The contrast of every text on a page `height` px high, one screen after
// the other (not every engine takes a picture of the whole page); screens
// overlap by more than a line, so that each line is whole on one of them.
async function contrastFaultsScreenByScreen(page, height) {
  const faults = new Set();
  const screen = await page.evaluate(() => innerHeight);
  const kOverlap = 60;
  for (let top = 0; top < height; top += screen - kOverlap) {
    // Two display refreshes: WebKit paints a scroll only then.
    await page.evaluate((y) => new Promise((painted) => {
      scrollTo(0, y);
      requestAnimationFrame(() => requestAnimationFrame(painted));
    }), top);
    const onScreen = (await visibleTexts(page))
      .map((text) => ({ ...text, lines: text.lines.filter((line) => line.y >= 0 && line.y + line.height <= screen) }))
      .filter((text) => text.lines.length > 0);
    for (const fault of await contrastFaults(page, onScreen, await page.screenshot())) faults.add(fault);
  }
  return [...faults];
}

for (const [name, view, forAFinger, language, devicePixels] of kTouchViews) {
  test(`${name} (${view.width} x ${view.height}), ${language}: fits the width, readable, large enough to touch`, async () => {
    const mobile = engine === "chromium";
    const device = await launch({ viewport: view, hasTouch: mobile, isMobile: mobile,
                                  deviceScaleFactor: mobile ? devicePixels : 1 });
    try {
      // Paused at the turn, with its long caption, and a lesson note naming a bad value.
      const { page, errors } = await openPage(device.context, `?${kTurnOnATablet}&language=${language}`);
      await page.click("#Button1");
      await page.waitForFunction(() => document.getElementById("Button5").getClientRects().length > 0 &&
                                       document.getElementById("EventCaption").textContent !== "",
                                 null, { timeout: 120_000 });
      await waitIdle(page, 10_000);
      if (forAFinger) {
        // Why the run stopped is on the first screen, with the strip, "Weiter" and the diagram.
        const kAtAPause = ["PaintBox1", "Button5", "EventCaption", "SpaceTimeDiagram"];
        const seen = await layout(page, kAtAPause);
        // The engine's own window where it keeps one wider (WebKitGTK's).
        const shown = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
        for (const id of kAtAPause)
          assert.ok(within(seen.boxes[id], shown), `${id} at ${JSON.stringify(seen.boxes[id])} is out of view`);
      }
      // WebKitGTK's test browser keeps its window at least 447 px wide
      // inside; the page fits the width it gets: the window's inside less
      // a scroll bar, where the engine's scroll bars take room (Firefox).
      const whole = await page.evaluate(() => ({ window: innerWidth, view: document.documentElement.clientWidth,
                                                 width: document.documentElement.scrollWidth,
                                                 height: document.documentElement.scrollHeight }));
      assert.ok(whole.window <= Math.max(view.width, 447), `the window is ${whole.window} px wide inside`);
      assert.ok(whole.width <= whole.view, `the page scrolls sideways: ${whole.width} px wide in ${whole.view}`);
      const strip = (await layout(page, ["PaintBox1"])).boxes.PaintBox1;
      assert.ok(strip.width >= Math.min(1000, whole.view - 20), `the strip is ${strip.width} px wide`);
      const texts = await visibleTexts(page);
      const faults = [...layoutFaults(texts, { width: whole.view, height: whole.height }),
                      ...await contrastFaultsScreenByScreen(page, whole.height)];
      assert.deepEqual(faults, [], `${faults.length} faults among ${texts.length} texts:\n${faults.join("\n")}`);
      await page.evaluate(() => scrollTo(0, 0));
      const { targets, textSizes } = await touchControls(page);
      const small = textSizes.filter((text) => text.size < kSmallestText - 0.01);
      assert.deepEqual(small, [], `texts below ${kSmallestText} px`);
      if (forAFinger) {
        const tiny = targets.filter((target) => Math.min(target.width, target.height) < kTouchTarget - 0.5);
        assert.deepEqual(tiny, [], "controls too small for a finger");
      }
      const output = process.env.ORBIVAST_TEST_OUTPUT ?? tmpdir();
      mkdirSync(output, { recursive: true });
      // The first screen, as the pupil sees it on opening the page.
      writeFileSync(join(output, `touch_${view.width}x${view.height}_${engine}.png`), await page.screenshot());
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      await device.close();
    }
  });
}

// Turning a tablet round, or widening a narrow browser window, gives the
// stacked page's parts back their designed places, sizes and text.
test("a narrow page widened shows the designed window again", async () => {
  const kWide = { width: 1920, height: 1080 };
  const kParts = ["PaintBox1", "Panel3", "Button1", "RadioButton2", "Panel2", "ReadoutPanel", "ReadoutTime",
                  "EventCaption", "SpaceTimeDiagram", "LanguageBox", "Label1", "Shape1"];
  const seenIn = async (page) => page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const element = document.getElementById(id);
    const r = element.getBoundingClientRect();
    return [id, [r.left, r.top, r.width, r.height, getComputedStyle(element).fontSize].join(" ")];
  })), kParts);
  const query = "?" + kPhotonLesson + "&language=de";
  const designed = await seenIn((await openPage(browser.context, query)).page);
  const device = await launch({ viewport: { width: 768, height: 1024 } });
  try {
    const { page, errors } = await openPage(device.context, query);
    const stacked = await seenIn(page);
    assert.notDeepEqual(stacked, designed, "the narrow page was not stacked");
    await resizeView(page, kWide);
    assert.deepEqual(await seenIn(page), designed);
    assert.deepEqual(errors, []);
  } finally {
    await device.close();
  }
});

// A strip shown narrower than its 1000 pixels at one device pixel per CSS
// pixel (an upright tablet, a phone's width in a desktop browser) keeps
// every line: as many grid columns, the galaxy's and the Hubble radius's
// lines and grid rows as the strip has, none dropped between two pixels.
const kLineCounts = (pixels, width, height) => {
  const dark = (x, y) => {
    const i = (y * width + x) * 4;
    return pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 250;
  };
  const runs = (count, at) => {
    let found = 0;
    for (let i = 0; i < count; ++i) if (at(i) && (i === 0 || !at(i - 1))) ++found;
    return found;
  };
  // Along a line near the top, clear of the discs; down a column near the left edge, clear of the lines.
  const row = Math.round(height * 0.1);
  const column = Math.max(1, Math.round(width * 0.005));
  return { columns: runs(width, (x) => dark(x, row)), rows: runs(height, (y) => dark(column, y)) };
};
for (const width of [768, 390]) {
  test(`the strip at ${width - 16} CSS px keeps its lines`, async () => {
    const query = "?model=photon&location=superluminal&pace=off";
    const { page: whole } = await openPage(browser.context, query);
    const expected = kLineCounts(await canvasPixels(whole, "PaintBox1"), 1000, 120);
    await whole.close();
    const device = await launch({ viewport: { width, height: 900 } });
    try {
      const { page, errors } = await openPage(device.context, query);
      await waitIdle(page, 10_000);
      const box = await page.evaluate(() => {
        const r = document.getElementById("PaintBox1").getBoundingClientRect();
        return { width: Math.round(r.width * devicePixelRatio), height: Math.round(r.height * devicePixelRatio) };
      });
      assert.ok(box.width < 1000, `the strip is ${box.width} device pixels wide`);
      const seen = kLineCounts(await screenshotPixels(page, "PaintBox1"), box.width, box.height);
      assert.deepEqual(seen, expected, `${box.width} x ${box.height} device pixels`);
      assert.deepEqual(errors, []);
    } finally {
      await device.close();
    }
  });
}
