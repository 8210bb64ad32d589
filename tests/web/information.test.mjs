// The information pages as text, in every engine: on a phone, a laptop and
// a large screen, in German and English. A pupil reads them as text that
// reflows inside the width (no sideways scrolling, no text below 12 px),
// a screen reader finds headings, a list and formulas, the browser's search
// finds the terms they explain, the open page covers every other control,
// the second page says where the universe is chosen in the arrangement
// shown, and the language box translates the pages again.
import { test } from "node:test";
import assert from "node:assert/strict";
import { engine, launch, openPage, waitIdle } from "./browser.mjs";

const kSmallestText = 12;

// What the open information page shows, measured in the page: `id` is the
// text shown (Image2 or DarkEnergyPage).
function pageFaults(page, id) {
  return page.evaluate(([textId, smallest]) => {
    const faults = [];
    const panel = document.getElementById("Panel5");
    const text = document.getElementById(textId);
    const view = document.documentElement.clientWidth;
    const shown = (element) => element.getClientRects().length > 0;
    if (!shown(text)) return [`${textId} is not shown`];

    // Text a screen reader can walk: headings, a list, no picture.
    for (const [selector, least] of [["h2", 1], ["h3", 2], ["ul > li", 5]]) {
      const found = text.querySelectorAll(selector).length;
      if (found < least) faults.push(`${found} × ${selector} in ${textId}`);
    }
    if ([...panel.querySelectorAll("img")].some(shown)) faults.push("a picture on the information page");

    // Every line of text inside the view's width, and at least 12 px high:
    // on a phone all of the page, elsewhere its text (the buttons below it
    // keep the window's own sizes there).
    const stacked = document.getElementById("Form1").dataset.arrangement === "stacked";
    const walker = document.createTreeWalker(stacked ? panel : text, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!node.textContent.trim() || !shown(element)) continue;
      const style = getComputedStyle(element);
      // A screen reader's words, clipped to nothing, are not seen.
      if (style.clipPath !== "none") continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const scale = panel.getBoundingClientRect().width / panel.offsetWidth || 1;
      const size = parseFloat(style.fontSize) * scale;
      const words = `"${node.textContent.trim().slice(0, 30)}"`;
      if (size < smallest - 0.01) faults.push(`${words} set at ${size} px`);
      for (const line of range.getClientRects()) {
        if (line.left < -0.5 || line.right > view + 0.5) faults.push(`${words} from ${line.left} to ${line.right} px, outside ${view} px`);
      }
    }
    const page = document.documentElement;
    if (page.scrollWidth > page.clientWidth) faults.push(`the page scrolls sideways: ${page.scrollWidth} px wide`);

    // A fraction is set on a bar: its numerator above its denominator.
    const fraction = document.querySelector("#Image2 .fraction");
    if (textId === "Image2") {
      const over = fraction.querySelector(".numerator").getBoundingClientRect();
      const under = fraction.querySelector(".denominator").getBoundingClientRect();
      if (!(over.bottom <= under.top + 0.5) || parseFloat(getComputedStyle(fraction.querySelector(".numerator")).borderBottomWidth) === 0)
        faults.push(`the fraction is not set over a bar: ${JSON.stringify([over.top, over.bottom, under.top])}`);
    }

    // Nothing else of the window shows beside or below the page, nor above
    // it; what the window cuts off below its edge is not seen.
    const cover = panel.getBoundingClientRect();
    const form = document.getElementById("Form1");
    const edge = getComputedStyle(form).overflow === "visible" ? Infinity : form.getBoundingClientRect().bottom;
    for (const control of document.querySelectorAll("#Form1 .control")) {
      if (panel.contains(control) || control.id === "HelpOverlay" || !shown(control)) continue;
      const box = control.getBoundingClientRect();
      const r = { left: box.left, top: box.top, right: box.right, bottom: Math.min(box.bottom, edge) };
      if (r.right - r.left <= 0 || r.bottom - r.top <= 0) continue;
      const inside = r.left >= cover.left - 1 && r.top >= cover.top - 1 && r.right <= cover.right + 1 && r.bottom <= cover.bottom + 1;
      if (!inside) faults.push(`${control.id || control.className} at ${[r.left, r.top, r.right, r.bottom]} beside the page`);
      const [x, y] = [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
      if (x >= 0 && y >= 0 && x < innerWidth && y < innerHeight && !panel.contains(document.elementFromPoint(x, y)))
        faults.push(`${control.id || control.className} above the page`);
    }
    return faults;
  }, [id, kSmallestText]);
}

// Finds `words` with the browser's own search; whether they were found on
// the information page's text `id`.
function searchFinds(page, words, id) {
  return page.evaluate(([text, textId]) => {
    getSelection().removeAllRanges();
    const found = window.find(text, false, false, true);
    return found && document.getElementById(textId).contains(getSelection().anchorNode);
  }, [words, id]);
}

// The terms the second page explains, as a pupil would search for them.
const kTerms = {
  de: ["Eigenentfernung", "mitbewegte Entfernung", "konforme Zeit"],
  en: ["Proper distance", "Comoving distance", "Conformal time"],
};

const kViews = [
  // name         view                            device pixels  language  where the universe is chosen
  ["a phone",     { width: 390, height: 844 },    3,             "de",     /^Weiter unten, unter dem Streifen/],
  ["a phone",     { width: 390, height: 844 },    3,             "en",     /^Further down, below the strip/],
  ["a laptop",    { width: 1366, height: 768 },   1,             "de",     /^Rechts neben dem Rahmen/],
  ["full HD",     { width: 1920, height: 1080 },  1,             "en",     /^Below the frame/],
];

for (const [name, view, devicePixels, language, universeChosen] of kViews) {
  test(`${name} (${view.width} x ${view.height}), ${language}: both pages are text that fits and covers the window`, async () => {
    // Chromium as the device's own browser; the others as a window of that size.
    const mobile = engine === "chromium" && devicePixels > 1;
    const device = await launch({ viewport: view, hasTouch: mobile, isMobile: mobile,
                                  deviceScaleFactor: mobile ? devicePixels : 1 });
    try {
      const { page, errors } = await openPage(device.context, `?language=${language}`);
      await page.click("#Button2");
      await waitIdle(page, 5000);
      assert.deepEqual(await pageFaults(page, "Image2"), [], "first page");

      await page.click("#DarkEnergyPageButton");
      await waitIdle(page, 5000);
      assert.deepEqual(await pageFaults(page, "DarkEnergyPage"), [], "second page");
      for (const term of kTerms[language]) {
        assert.equal(await searchFinds(page, term, "DarkEnergyPage"), true, `the search finds "${term}"`);
      }
      const points = await page.evaluate(() =>
        [...document.querySelectorAll("#DarkEnergyPage li")].map((point) => point.textContent));
      assert.equal(points.filter((point) => universeChosen.test(point)).length, 1,
                   `where the universe is chosen: ${universeChosen}`);
      assert.deepEqual(errors, []);
    } finally {
      await device.close();
    }
  });
}

test("the language box translates both pages while they are open, and back", async () => {
  const device = await launch({ viewport: { width: 1366, height: 768 } });
  try {
    const { page, errors } = await openPage(device.context, "?language=de");
    const pages = () => page.evaluate(() =>
      ["Image2", "DarkEnergyPage"].map((id) => document.getElementById(id).textContent));
    // As the box reports a choice; it lies under the open page.
    const choose = (code) => page.evaluate((language) => {
      const box = document.getElementById("LanguageBox");
      box.value = language;
      box.dispatchEvent(new Event("change"));
    }, code);
    await page.click("#Button2");
    await waitIdle(page, 5000);
    const german = await pages();
    await choose("en");
    await page.waitForFunction(() => document.documentElement.lang === "en", null, { timeout: 10_000 });
    const english = await pages();
    for (const i of [0, 1]) {
      assert.notEqual(english[i], german[i], `page ${i + 1} is translated`);
      assert.ok(english[i].length > 0, `page ${i + 1} has text`);
    }
    await choose("de");
    await page.waitForFunction(() => document.documentElement.lang === "de", null, { timeout: 10_000 });
    assert.deepEqual(await pages(), german, "back to German");
    assert.deepEqual(errors, []);
  } finally {
    await device.close();
  }
});
