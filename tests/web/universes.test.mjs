// Another universe on the page, by real input: the universe box and the
// dark-energy slider, a click on the strip that places the galaxy beyond
// the event horizon, and a run that pauses where its photon has doubled
// its distance without ever coming nearer; the lesson link that sets the
// same up; and the information's second page, on dark energy.
import { test } from "node:test";
import assert from "node:assert/strict";
import { engine, isShown, textOf, waitIdle, withFreshPage } from "./browser.mjs";

let page;
// Opens the page at `query`, unpaced to be quick, in a fresh German browser
// for `check`, which finds it in `page`; the page must raise no error.
const withPage = (query, check) =>
  withFreshPage({}, `?${[query, "pace=off"].filter(Boolean).join("&")}`, async (opened) => {
    page = opened.page;
    await check();
    assert.deepEqual(opened.errors, [], "page errors");
  });

const kNeverArrives = /Dieses Photon kommt nie an/;
const kDoubled = /doppelt so weit entfernt wie beim Start/;
const caption = () => textOf(page, "#EventCaption");
const valueOf = (id) => page.evaluate((elementId) => document.getElementById(elementId).value, id);
// The universe box's entry, counted from 0 as the box lists them.
const universeEntry = () => page.evaluate(() => document.getElementById("UniverseBox").selectedIndex);

// A click in the middle of the strip: 500 pixels out, far beyond the event
// horizon (172 pixels at the start with Planck's dark energy).
async function placeGalaxyBeyondTheHorizon() {
  await page.click("#PaintBox1");
  await waitIdle(page, 5000);
  assert.match(await caption(), kNeverArrives, "said as soon as the galaxy is placed");
}

// Runs with the pauses at key moments until the photon has doubled its distance.
async function runUntilTheDistanceHasDoubled({ pausesTicked = false } = {}) {
  if (!pausesTicked) await page.click("#AutoPauseBox");
  await page.click("#Button1");
  await page.waitForFunction((pattern) => new RegExp(pattern).test(document.getElementById("EventCaption").textContent),
    kDoubled.source, { timeout: 90_000 });
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "Button5"), true, "paused: Weiter shown");
}

test("the universe box, the slider and a click on the strip give a photon that never arrives", () => withPage("", async () => {
  await page.click("#RadioButton2");
  await waitIdle(page, 5000);
  await page.focus("#UniverseBox");
  await page.keyboard.press("ArrowDown");
  await waitIdle(page, 5000);
  assert.equal(await universeEntry(), 1, "Materie + dunkle Energie");
  assert.equal(await valueOf("DarkEnergySlider"), "685", "Planck's dark energy");
  assert.equal(await textOf(page, "#DarkEnergyLabel"), "ΩΛ = 0,685");

  await page.focus("#DarkEnergySlider");
  await page.keyboard.press("ArrowRight");
  await waitIdle(page, 5000);
  const moved = Number(await valueOf("DarkEnergySlider"));
  assert.ok(moved > 685 && moved <= 700, `one step more dark energy, not ${moved}`);
  assert.notEqual(await textOf(page, "#DarkEnergyLabel"), "ΩΛ = 0,685", "the label follows the slider");

  await placeGalaxyBeyondTheHorizon();
  await runUntilTheDistanceHasDoubled();
}));

const kLesson = "universe=lcdm&model=photon&distance=160&autopause=1";
test("the lesson link sets up dark energy, the photon, its galaxy and the pauses", () => withPage(kLesson, async () => {
  assert.equal(await universeEntry(), 1, "Materie + dunkle Energie");
  assert.equal(await valueOf("DarkEnergySlider"), "685");
  assert.equal(await page.evaluate(() => document.getElementById("RadioButton2").checked), true, "the photon");
  assert.equal(await page.evaluate(() => document.getElementById("AutoPauseBox").checked), true, "pauses");
  assert.doesNotMatch(await caption(), kNeverArrives, "from 160 pixels, inside the event horizon, it arrives");

  await placeGalaxyBeyondTheHorizon();
  await runUntilTheDistanceHasDoubled({ pausesTicked: true });
}));

// A pointer in the right half of pixel 70 places the galaxy at 70, not 71,
// and the location's name says that it starts inside the Hubble radius; so
// does a lesson's distance.
test("a click places the galaxy at the pixel pointed at, named by where it starts", () => withPage("", async () => {
  await page.click("#RadioButton2");
  await waitIdle(page, 5000);
  const box = await page.evaluate(() => {
    const { left, top } = document.getElementById("PaintBox1").getBoundingClientRect();
    return { left, top };
  });
  // Only Chromium delivers a pointer between CSS pixels here (Firefox's events
  // come rounded to whole pixels, WebKit's driver points at whole ones):
  // elsewhere the pixel's left edge.
  const inPixel = (x) => x + (engine === "chromium" ? 0.6 : 0);
  await page.mouse.click(box.left + inPixel(70), box.top + 10);
  await waitIdle(page, 5000);
  assert.equal(await textOf(page, "#ReadoutGalaxyDistance"), "70,00");
  const checked = () => page.evaluate(() => ["RadioButton3", "RadioButton4"].filter((id) => document.getElementById(id).checked));
  assert.deepEqual(await checked(), ["RadioButton3"], "v < c: inside the Hubble radius");
  await page.mouse.click(box.left + inPixel(400), box.top + 10);
  await waitIdle(page, 5000);
  assert.equal(await textOf(page, "#ReadoutGalaxyDistance"), "400,00");
  assert.deepEqual(await checked(), ["RadioButton4"], "v > c: beyond it");
}));

test("a lesson's distance inside the Hubble radius chooses v < c", () => withPage("model=photon&distance=70", async () => {
  assert.equal(await page.evaluate(() => document.getElementById("RadioButton3").checked), true);
  assert.equal(await textOf(page, "#ReadoutGalaxyDistance"), "70,00");
}));

test("the information page turns to its second page on dark energy and back", () => withPage("", async () => {
  await page.click("#Button2");
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "DarkEnergyPage"), false, "the first page first");
  await page.click("#DarkEnergyPageButton");
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "DarkEnergyPage"), true);
  assert.equal(await isShown(page, "DarkEnergyPageButton"), false);
  const [first, second] = await page.evaluate(() =>
    [document.getElementById("Image2").textContent, document.getElementById("DarkEnergyPage").textContent]);
  assert.notEqual(second, first, "a text of its own");
  await page.click("#FirstPageButton");
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "DarkEnergyPage"), false);
  assert.equal(await isShown(page, "DarkEnergyPageButton"), true);
}));
