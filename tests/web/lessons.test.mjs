// A prepared lesson from the page's address: the link sets the model, the
// location, the speed and the light cone up as a teacher would by hand; a
// bad value is named in the page and on the console, and its option keeps
// its default.
import { test } from "node:test";
import assert from "node:assert/strict";
import { canvasPixels, comparePixels, referencePixels, waitIdle, withFreshPage } from "./browser.mjs";

// Opens the page at `query` in a fresh German browser and hands it to `check`.
const withPage = (query, check) =>
  withFreshPage({}, query, ({ page, warnings, errors }) => check(page, warnings, errors));

test("a lesson link sets up the desktop's reference run, which then runs as on the desktop", async () => {
  await withPage("?model=photon&location=superluminal&speed=200&lightcone=1&pace=off", async (page, warnings, errors) => {
    const state = await page.evaluate(() => ({
      photon: document.getElementById("RadioButton2").checked,
      superluminal: document.getElementById("RadioButton4").checked,
      speed: document.getElementById("ScrollBar1").value,
      lightConeShown: !document.getElementById("Panel4").hidden,
      notesShown: !document.getElementById("LessonNotes").hidden,
    }));
    assert.deepEqual(state, { photon: true, superluminal: true, speed: "200", lightConeShown: true, notesShown: false });
    await page.click("#Button1");
    await waitIdle(page, 300_000);
    for (const [name, id, width] of [["strip", "PaintBox1", 1000], ["trace", "PaintBox2", 180]]) {
      const difference = comparePixels(`lesson_${name}`, await canvasPixels(page, id), referencePixels(name), width);
      assert.equal(difference, null, difference);
    }
    assert.deepEqual(warnings, []);
    assert.deepEqual(errors, []);
  });
});

test("the example link of the README sets the subluminal galaxy up", async () => {
  await withPage("?model=photon&location=subluminal&speed=150&lightcone=1", async (page) => {
    const state = await page.evaluate(() => [
      document.getElementById("RadioButton3").checked, document.getElementById("ScrollBar1").value,
      document.getElementById("Panel4").hidden]);
    assert.deepEqual(state, [true, "150", false]);
  });
});

test("a lesson link with time= opens the run paused at that model time", async () => {
  await withPage("?model=photon&location=subluminal&lightcone=1&time=237", async (page, warnings, errors) => {
    await waitIdle(page, 60_000);
    const state = await page.evaluate(() => ({
      continueShown: !document.getElementById("Button5").hidden,
      time: document.getElementById("ReadoutTime").textContent,
      stepBack: !document.getElementById("StepBackButton").disabled,
    }));
    // The first frame at or past 237, at speed 100 a frame of 0.02.
    assert.match(state.time, /^237,0[0-2]$/);
    assert.deepEqual({ ...state, time: undefined }, { continueShown: true, time: undefined, stepBack: true });
    assert.deepEqual(warnings, []);
    assert.deepEqual(errors, []);
  });
});

const kBadValues = [
  // name                          query                              message pieces                               default kept
  ["speed out of range",           "?speed=500",                      ["speed", "„500“", "1 bis 200"],             ["#ScrollBar1", "value", "100"]],
  ["unknown model",                "?model=galaxy",                   ["model", "„galaxy“", "chain", "photon"],    ["#RadioButton1", "checked", true]],
  ["unknown location",             "?model=photon&location=far",      ["location", "„far“", "subluminal"],         ["#RadioButton4", "checked", true]],
  ["unknown parameter",            "?colour=red",                     ["Unbekannter Parameter", "„colour“"],       ["#RadioButton1", "checked", true]],
];

for (const [name, query, pieces, [selector, property, expected]] of kBadValues) {
  test(`${name} is named in the page and on the console, and the default stays`, async () => {
    await withPage(query, async (page, warnings, errors) => {
      assert.equal(await page.isVisible("#LessonNotes"), true, "the notes show");
      const notes = await page.textContent("#LessonNotes");
      for (const piece of pieces) assert.ok(notes.includes(piece), `"${piece}" missing in: ${notes}`);
      assert.ok(warnings.some((warning) => warning === notes), `console: ${warnings.join(" | ")}`);
      assert.equal(await page.$eval(selector, (element, key) => element[key], property), expected);
      assert.deepEqual(errors, []);
    });
  });
}

test("the page's own ?pace=off is no lesson option and draws no message", async () => {
  await withPage("?pace=off", async (page, warnings) => {
    assert.equal(await page.isVisible("#LessonNotes"), false);
    assert.deepEqual(warnings, []);
  });
});

// The boxes a lesson sets, in the order both front ends take: the Beamer
// box, the model's controls, the instruments, then pausing at key moments,
// which is set even while the instruments hide it.
const kSwitches = [
  // name                                    query                                       Beamer  instruments  pause
  ["pausing with the instruments hidden",    "?instruments=0&autopause=1",               false,  false,       true],
  ["Beamer with the instruments",            "?beamer=1&model=photon&autopause=1",       true,   true,        true],
  ["the defaults",                           "?model=photon",                            false,  true,        false],
];

for (const [name, query, beamer, instruments, pause] of kSwitches) {
  test(`a lesson sets its boxes: ${name}`, async () => {
    await withPage(query, async (page, warnings, errors) => {
      const boxes = await page.evaluate(() => ["BeamerBox", "InstrumentsToggle", "AutoPauseBox"].map(
        (id) => document.getElementById(id).checked));
      assert.deepEqual(boxes, [beamer, instruments, pause]);
      assert.equal(await page.isVisible("#AutoPauseBox"), instruments, "the pause box shows with the instruments");
      assert.deepEqual(warnings, []);
      assert.deepEqual(errors, []);
    });
  });
}
