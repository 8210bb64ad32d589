// The instruments on the page, by real clicks: the switch that hides them,
// a photon run that pauses at its key moments with a caption, a single
// step, and the measurement log as a download.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { freshPageForEachTest, isShown, waitIdle } from "./browser.mjs";

let page;
// Paced, as a pupil sees it: only a paced page waits idle while paused.
freshPageForEachTest((opened) => ({ page } = opened));

const kInstruments = ["ReadoutPanel", "HubbleDiagram", "StepButton", "StepBackButton", "TimeBar",
  "PreviousMomentButton", "NextMomentButton", "AutoPauseBox", "EventCaption",
  "CsvExportButton", "PngExportButton"];
const text = (id) => page.evaluate((elementId) => document.getElementById(elementId).textContent, id);
const number = async (id) => Number((await text(id)).replace(",", "."));

async function shownInstruments() {
  const shown = [];
  for (const id of kInstruments) if (await isShown(page, id)) shown.push(id);
  return shown;
}

test("Messinstrumente hides every instrument and brings them back", async () => {
  assert.deepEqual(await shownInstruments(), kInstruments, "shown at the start");
  await page.click("#InstrumentsToggle");
  await waitIdle(page, 5000);
  assert.deepEqual(await shownInstruments(), [], "hidden");
  assert.equal(await isShown(page, "InstrumentsToggle"), true, "the switch stays");
  await page.click("#InstrumentsToggle");
  await waitIdle(page, 5000);
  assert.deepEqual(await shownInstruments(), kInstruments, "shown again");
});

test("A photon run pauses at the turn and at the arrival with a caption; Einzelschritt moves one frame", async () => {
  await page.click("#RadioButton2");
  await page.click("#RadioButton4");
  await page.click("#AutoPauseBox");
  // Full speed: the turn comes after about 3.5 s, the arrival after about 17 s.
  await page.focus("#ScrollBar1");
  for (let i = 0; i < 10; ++i) await page.keyboard.press("PageUp");
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "SpaceTimeDiagram"), true, "the space-time diagram takes the Hubble diagram's place");
  assert.equal(await isShown(page, "HubbleDiagram"), false);
  assert.equal(await page.isDisabled("#StepButton"), true, "Einzelschritt before the run");
  assert.equal(await page.isDisabled("#StepBackButton"), true, "Schritt zurück before the run");

  await page.click("#Button1");
  await page.waitForFunction(() => /nimmt seine Entfernung ab/.test(document.getElementById("EventCaption").textContent),
    null, { timeout: 60_000 });
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "Button5"), true, "paused: Weiter shown");
  assert.match(await text("EventCaption"), /nimmt seine Entfernung ab/);
  assert.equal(await text("StatusLine"), "Der Lauf hält an einem wichtigen Moment an.", "the pause is announced, not the caption again");
  assert.equal(await page.evaluate(() => document.getElementById("EventCaption").getAttribute("aria-live")), "polite",
               "the caption speaks for itself");

  assert.equal(await page.isDisabled("#StepButton"), false, "Einzelschritt while paused");
  const step = async (modifiers, button = "#StepButton") => {
    const shownBefore = await text("ReadoutTime");
    const before = await number("ReadoutTime");
    await page.click(button, { modifiers });
    await page.waitForFunction((t) => document.getElementById("ReadoutTime").textContent !== t, shownBefore,
      { timeout: 5000 });
    await waitIdle(page, 5000);
    assert.equal(await isShown(page, "Button5"), true, "still paused after the step");
    return { before, after: await number("ReadoutTime") };
  };
  const frame = await step(["Shift"]);
  assert.ok(Math.abs(frame.after - frame.before - 0.04) < 0.006,
            `Shift: one frame of 0.04 at full speed, not ${frame.after - frame.before}`);
  assert.equal(await page.isDisabled("#StepBackButton"), false, "Schritt zurück while paused");
  const back = await step(["Shift"], "#StepBackButton");
  assert.equal(back.after, frame.before, "Shift: Schritt zurück takes the frame back");
  await step(["Shift"]);
  const unit = await step([]);
  const next = Math.floor(unit.before + 0.005) + 1;  // the readout is rounded to 0.01
  assert.ok(unit.after >= next - 0.005 && unit.after < next + 0.04 + 0.006,
            `on to the next whole unit ${next}, not ${unit.after}`);

  await page.click("#Button5");
  await page.waitForFunction(() => /rotverschoben/.test(document.getElementById("EventCaption").textContent),
    null, { timeout: 60_000 });
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "Button5"), true, "paused at the arrival");
  assert.notEqual(await text("ReadoutRedshift"), "–", "the redshift is measured on arrival");
});

// Starts a photon run from `location` and pauses it once the model time
// shown has reached `time`.
async function pausePhotonRunAt(location, time) {
  await page.click("#RadioButton2");
  await page.click(location);
  await page.click("#Button1");
  await page.waitForFunction((t) => parseFloat(document.getElementById("ReadoutTime").textContent.replace(",", ".")) >= t,
                             time, { timeout: 30_000 });
  await page.click("#Button4");
  await waitIdle(page, 5000);
}

test("The time bar takes a running run to its start and a hundred units on, paused, and says its time", async () => {
  assert.equal(await page.isDisabled("#TimeBar"), true, "at rest");
  await page.click("#RadioButton2");
  await page.click("#RadioButton3");
  await page.click("#Button1");
  await page.waitForFunction(() => parseFloat(document.getElementById("ReadoutTime").textContent.replace(",", ".")) >= 20,
                             null, { timeout: 30_000 });
  const bar = () => page.evaluate(() => {
    const element = document.getElementById("TimeBar");
    return { value: Number(element.value), min: Number(element.min), spoken: element.getAttribute("aria-valuetext") };
  });
  await page.focus("#TimeBar");
  await page.keyboard.press("Home");
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "Button5"), true, "the bar paused the run");
  const start = await bar();
  assert.ok(start.value >= start.min && start.value < start.min + 20, `at the run's first frame, not ${start.value}`);
  assert.match(start.spoken, /^t = \d+,\d\d$/);
  assert.equal(start.spoken, `t = ${await text("ReadoutTime")}`, "the time the readout shows");

  await page.keyboard.press("PageUp");
  await waitIdle(page, 5000);
  const on = await bar();
  assert.ok(on.value >= start.min + 10000 && on.value < start.min + 10020, `a hundred units on, not ${on.value}`);
  assert.equal(on.spoken, `t = ${await text("ReadoutTime")}`);
  assert.equal(await isShown(page, "Button5"), true, "still paused");
});

test("Moment ▶ and ◀ Moment take a run to its key moments, paused, with their captions", async () => {
  await page.click("#RadioButton2");
  await page.click("#RadioButton4");
  assert.equal(await page.isDisabled("#NextMomentButton"), true, "at rest");
  await page.click("#Button1");
  const jump = async (button, caption) => {
    await page.click(button);
    await page.waitForFunction((pattern) => new RegExp(pattern).test(document.getElementById("EventCaption").textContent),
                               caption.source, { timeout: 10_000 });
    await waitIdle(page, 5000);
    assert.equal(await isShown(page, "Button5"), true, `paused after ${button}`);
    return number("ReadoutTime");
  };
  const turn = await jump("#NextMomentButton", /nimmt seine Entfernung ab/);
  const arrival = await jump("#NextMomentButton", /rotverschoben/);
  assert.ok(arrival > turn, `the arrival at ${arrival} after the turn at ${turn}`);
  assert.equal(await page.isDisabled("#PreviousMomentButton"), false);
  assert.equal(await jump("#PreviousMomentButton", /nimmt seine Entfernung ab/), turn, "back at the turn");
});

test("Messreihe speichern downloads the run's log as CSV", async () => {
  // Some units of model time, so that the log has rows.
  await pausePhotonRunAt("#RadioButton3", 120);
  const time = await number("ReadoutTime");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#CsvExportButton")]);
  assert.equal(download.suggestedFilename(), "messreihe.csv");
  const bytes = readFileSync(await download.path());
  assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], "UTF-8 byte order mark");
  const rows = bytes.subarray(3).toString("utf8").split("\r\n").filter((row) => row !== "");
  const separator = rows[0]["Zeit t (Zeiteinheiten)".length];
  assert.ok(separator === ";" || separator === ",", `separator ${separator}`);
  assert.ok(rows[0].startsWith("Zeit t (Zeiteinheiten)"), rows[0]);
  const decimal = separator === ";" ? "," : ".";
  const timeOf = (row) => Number(row.split(separator)[0].replace(decimal, "."));
  assert.equal(rows[1].split(separator)[0], `100${decimal}00`);
  // One row per unit of model time, up to the time shown (which is rounded to 0.01).
  const last = timeOf(rows[rows.length - 1]);
  assert.ok(last <= time + 0.005 && last > time - 1 - 0.005, `last row at ${last}, paused at ${time}`);
  assert.equal(rows.length - 1, last - 100 + 1, "a row for every unit from 100");

  // In English the file is offered under an English name.
  await page.selectOption("#LanguageBox", "en");
  const [english] = await Promise.all([page.waitForEvent("download"), page.click("#CsvExportButton")]);
  assert.equal(english.suggestedFilename(), "measurements.csv");
});

test("Bild speichern downloads a title line, the strip and the diagram below it, as shown", async () => {
  await pausePhotonRunAt("#RadioButton4", 110);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#PngExportButton")]);
  assert.equal(download.suggestedFilename(), "orbivast.png");
  const png = readFileSync(await download.path()).toString("base64");
  // The picture read back in the page, part by part against the canvases shown.
  const seen = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const picture = document.createElement("canvas");
    picture.width = image.width;
    picture.height = image.height;
    const context = picture.getContext("2d");
    context.drawImage(image, 0, 0);
    const sameAs = (id, top) => {
      const shown = document.getElementById(id);
      const own = shown.getContext("2d").getImageData(0, 0, shown.width, shown.height).data;
      const copied = context.getImageData(0, top, shown.width, shown.height).data;
      return own.every((value, i) => value === copied[i]);
    };
    const strip = document.getElementById("PaintBox1");
    const titleHeight = 20;
    // The title's ink: pixels of the line above the strip that are not white.
    const title = context.getImageData(0, 0, image.width, titleHeight).data;
    let ink = 0;
    for (let i = 0; i < title.length; i += 4) ink += title[i] < 128 ? 1 : 0;
    return { width: image.width, height: image.height, stripHeight: strip.height, titleHeight, titleInk: ink,
             diagramHeight: document.getElementById("SpaceTimeDiagram").height,
             strip: sameAs("PaintBox1", titleHeight), diagram: sameAs("SpaceTimeDiagram", titleHeight + strip.height) };
  }, png);
  assert.equal(seen.width, 1000);
  assert.equal(seen.height, seen.titleHeight + seen.stripHeight + seen.diagramHeight);
  assert.ok(seen.titleInk > 200, `a title line is written above the strip (${seen.titleInk} dark pixels)`);
  assert.ok(seen.strip, "the strip is the one shown");
  assert.ok(seen.diagram, "the space-time diagram, below the strip, is the one shown");
});
