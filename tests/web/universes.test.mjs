// Another universe on the page, by real input: the universe box and the
// dark-energy slider, a click on the strip that places the galaxy beyond
// the event horizon, and a run that pauses where its photon has doubled
// its distance without ever coming nearer; the lesson link that sets the
// same up; and the information's second page, on dark energy.
import { test } from "node:test";
import assert from "node:assert/strict";
import { engine, isShown, setSpeed, textOf, waitIdle, withFreshPage } from "./browser.mjs";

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

// A placed galaxy with dark energy: the violet event-horizon line is named
// on the strip, and the light cone, on a scale fitted to the photon's path,
// says that scale; the original's own set-up has neither.
const kFittedLesson = "universe=lcdm&model=photon&distance=160&lightcone=1";
// Pixels written over the picture in the canvas `id` inside [left, right) x
// [top, bottom): those that differ from the pixel `below` rows lower, where
// the strip's upright lines look the same, no rule of its background runs
// (rows 1, 30, 60, 90, 118) and no label stands.
const writtenPixelsIn = (id, left, right, top, bottom, below) => page.evaluate(([canvasId, box]) => {
  const context = document.getElementById(canvasId).getContext("2d");
  const [x, width, y, height, shift] = [box[0], box[1] - box[0], box[2], box[3] - box[2], box[4]];
  const at = context.getImageData(x, y, width, height).data;
  const under = context.getImageData(x, y + shift, width, height).data;
  let written = 0;
  for (let i = 0; i < at.length; i += 4) written += [0, 1, 2, 3].some((channel) => at[i + channel] !== under[i + channel]) ? 1 : 0;
  return written;
}, [id, [left, right, top, bottom, below]]);
// Pixels of black text on the light cone's trace canvas inside [left, right)
// x [top, bottom): drawn, and not the trace's blue.
const textOnTheLightCone = (left, right, top, bottom) => page.evaluate((box) => {
  const context = document.getElementById("PaintBox2").getContext("2d");
  const at = context.getImageData(box[0], box[2], box[1] - box[0], box[3] - box[2]).data;
  let text = 0;
  for (let i = 0; i < at.length; i += 4) text += at[i + 3] > 0 && at[i + 2] < 128 ? 1 : 0;
  return text;
}, [left, right, top, bottom]);
// The event horizon's column on the strip: its violet line's middle in row 60.
const horizonColumn = () => page.evaluate(() => {
  const canvas = document.getElementById("PaintBox1");
  const row = canvas.getContext("2d").getImageData(0, 60, canvas.width, 1).data;
  const violet = [];
  for (let x = 0; x < canvas.width; ++x) if (row[4 * x] === 0x90 && row[4 * x + 1] === 0 && row[4 * x + 2] === 0xd0) violet.push(x);
  return violet.length ? Math.round((violet[0] + violet[violet.length - 1]) / 2) : -1;
});

test("dark energy names the event horizon on the strip and the light cone its scale", () => withPage(kFittedLesson, async () => {
  const column = await horizonColumn();
  assert.ok(column > 160 && column < 200, `the violet line beyond the galaxy, at ${column}`);
  assert.ok(await writtenPixelsIn("PaintBox1", column + 4, column + 100, 2, 17, 40) > 30, "its name right of it, in the top rows");

  await setSpeed(page, 200);
  await page.click("#Button1");
  await page.waitForFunction(() => document.getElementById("Button4").hidden === false, null, { timeout: 10_000 });
  await page.click("#Button4");
  await waitIdle(page, 5000);
  // The scale in the plot's top right, which an arriving photon's path leaves free.
  assert.ok(await textOnTheLightCone(60, 180, 20, 60) > 100, "the scale written in the light cone");
}));

test("the original's own set-up writes nothing on the strip or the light cone", () => withPage("model=photon&lightcone=1", async () => {
  assert.equal(await writtenPixelsIn("PaintBox1", 0, 1000, 2, 17, 40), 0, "no name on the strip");
  await setSpeed(page, 200);
  await page.click("#Button1");
  await page.waitForFunction(() => document.getElementById("Button4").hidden === false, null, { timeout: 10_000 });
  await page.click("#Button4");
  await waitIdle(page, 5000);
  assert.equal(await textOnTheLightCone(60, 180, 20, 60), 0, "no scale in the light cone");
}));
