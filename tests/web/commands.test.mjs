// The run protocol on the paced page, by real clicks and keys: pause and
// resume, a page that waits for input asking the browser for nothing, a
// Start inside a run (and more than may nest), the information page during
// a run, Reset while paused, "Ende", and the keyboard.
import { test } from "node:test";
import assert from "node:assert/strict";
import { afterRefreshes, canvasPixels, comparePixels, freshPageForEachTest, isShown, launch, openPage, pendingCallbacks,
         referencePixels, waitIdle, waitStripMoves, watchCallbacks } from "./browser.mjs";

let page;
freshPageForEachTest((opened) => ({ page } = opened));

const isIdle = () => page.evaluate(() => document.documentElement.dataset.idle === "1");
const strip = () => canvasPixels(page, "PaintBox1");
const samePixels = (a, b) => a.length === b.length && a.every((value, i) => value === b[i]);

// Starts a run and, once it has moved the strip, clicks `id`.
async function clickDuringRun(id) {
  await page.click("#Button1");
  await waitStripMoves(page);
  await page.click(`#${id}`);
}

async function assertStartStrip() {
  const difference = comparePixels("start", await strip(), referencePixels("start"), 1000);
  assert.equal(difference, null, difference);
}

async function assertPauseShown(pauseShown) {
  assert.equal(await isShown(page, "Button4"), pauseShown, "Pause shown");
  assert.equal(await isShown(page, "Button5"), !pauseShown, "Weiter shown");
}

test("Pause holds the strip still and idle; Weiter moves it on", async () => {
  await clickDuringRun("Button4");
  await waitIdle(page, 5000);
  await assertPauseShown(false);
  const paused = await strip();
  await afterRefreshes(page, 10);
  assert.ok(samePixels(await strip(), paused), "the strip moved while paused");
  await page.click("#Button5");
  await assertPauseShown(true);
  await waitStripMoves(page);
  assert.equal(await isIdle(), false, "running again");
  assert.ok(!samePixels(await strip(), paused), "the strip did not move after Weiter");
});

// While it waits for input, the page leaves the machine alone: no display
// refresh and no timer is pending, however many refreshes go by; while a
// run goes on, its next refresh is.
const kWaitingMoments = [
  // moment                        how                                                             waits
  ["opened",                       async () => {},                                                  true],
  ["running",                      async () => { await page.click("#Button1"); await waitStripMoves(page); }, false],
  ["paused",                       async () => { await page.click("#Button4"); await waitIdle(page, 5000); }, true],
  ["continued",                    async () => { await page.click("#Button5"); await waitStripMoves(page); }, false],
  ["stopped by Reset",             async () => { await page.click("#Button6"); await waitIdle(page, 5000); }, true],
  ["running in a run",             async () => {
    await page.click("#Button1");
    await page.click("#Button1");
    await waitStripMoves(page);
  }, false],
  ["the inner run paused",         async () => { await page.click("#Button4"); await waitIdle(page, 5000); }, true],
];

test("a page that waits for input asks for no refresh and no timer; a running one for its next refresh", async () => {
  await watchCallbacks(page);
  for (const [moment, how, waits] of kWaitingMoments) {
    await how();
    if (waits) {
      assert.deepEqual(await pendingCallbacks(page), [], `${moment}: pending`);
      await afterRefreshes(page, 10);
      assert.deepEqual(await pendingCallbacks(page), [], `${moment}, 10 refreshes later: pending`);
      assert.equal(await isIdle(), true, `${moment}: marked idle`);
    } else {
      assert.ok((await pendingCallbacks(page)).includes("refresh"), `${moment}: its next refresh is pending`);
      assert.equal(await isIdle(), false, `${moment}: marked idle`);
    }
  }
});

test("Start during a run starts a nested run; Reset then ends both and shows the start", async () => {
  await clickDuringRun("Button1");
  await waitStripMoves(page);
  assert.equal(await isIdle(), false, "the nested run is running");
  await page.click("#Button6");
  await waitIdle(page, 5000);
  await assertPauseShown(true);
  await assertStartStrip();
});

test("S held down: more Starts during a run than runs may nest keep the page alive; Reset then ends every run", async () => {
  // Runs nest up to their bound (250) and the innermost one restarts from
  // then on, so every Start past the bound takes the same path; the bound
  // keeps what the waiting runs hold bounded.
  const kStarts = 350;
  await page.click("#Button1");
  await page.keyboard.type("s".repeat(kStarts));
  await waitStripMoves(page);
  assert.equal(await isIdle(), false, "a run is still going");
  await page.click("#Button6");
  await waitIdle(page, 20_000);
  await assertPauseShown(true);
  await assertStartStrip();
});

test("Info during a run stops it and shows the page; zurück hides it and resets", async () => {
  await clickDuringRun("Button2");
  await waitIdle(page, 5000);
  assert.equal(await isShown(page, "Panel5"), true, "information page shown");
  assert.equal(await isShown(page, "Image2"), true, "information picture shown");
  await page.click("#Button7");
  assert.equal(await isShown(page, "Panel5"), false, "information page hidden");
  await waitIdle(page, 5000);
  await assertStartStrip();
});

test("Reset while paused shows the start and Pause again", async () => {
  await clickDuringRun("Button4");
  await waitIdle(page, 5000);
  await page.click("#Button6");
  await assertPauseShown(true);
  await assertStartStrip();
});

for (const [name, pauseFirst] of [["during a run", false], ["while paused", true]]) {
  test(`Ende ${name} ends the program and says so`, async () => {
    if (pauseFirst) {
      await clickDuringRun("Button4");
      await page.click("#Button3");
    } else {
      await clickDuringRun("Button3");
    }
    await page.waitForSelector("#EndNotice", { state: "visible", timeout: 5000 });
    assert.match(await page.textContent("#EndNotice"), /beendet/);
    assert.equal(await isShown(page, "Form1"), false, "the window's controls are gone");
  });
}

test("keyboard: Space on Start runs, Tab reaches Pause, Space pauses", async () => {
  await page.keyboard.press("Space");
  await waitStripMoves(page);
  assert.equal(await isIdle(), false, "running");
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Button4");
  await page.keyboard.press("Space");
  await waitIdle(page, 5000);
  await assertPauseShown(false);
});

test("keyboard: the speed bar moves by 1 with arrows and by 10 with Page Up and Page Down", async () => {
  await page.focus("#ScrollBar1");
  const speed = () => page.$eval("#ScrollBar1", (e) => Number(e.value));
  const kKeys = [
    // key          speed after
    ["ArrowRight",  101],
    ["PageUp",      111],
    ["PageDown",    101],
    ["PageDown",    91],
    ["ArrowLeft",   90],
    ["End",         200],
    ["PageUp",      200],
    ["Home",        1],
    ["PageDown",    1],
  ];
  for (const [key, expected] of kKeys) {
    await page.keyboard.press(key);
    assert.equal(await speed(), expected, `after ${key}`);
  }
});

test("keyboard: an arrow key on the model choice switches to Galaxie + Photon", async () => {
  await page.focus("#RadioButton1");
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.isChecked("#RadioButton2"), true);
  await page.waitForFunction(() => document.getElementById("Panel2").getClientRects().length > 0,
                             null, { timeout: 5000 });
  await page.keyboard.press("ArrowLeft");
  await page.waitForFunction(() => document.getElementById("Panel2").getClientRects().length === 0,
                             null, { timeout: 5000 });
  await assertStartStrip();
});

test("touch: a tap starts and pauses; the speed bar follows a dragging finger", async () => {
  const touchBrowser = await launch({ hasTouch: true });
  try {
    const { page: touchPage, errors: touchErrors } = await openPage(touchBrowser.context);
    await touchPage.tap("#Button1");
    await waitStripMoves(touchPage);
    await touchPage.tap("#Button4");
    await waitIdle(touchPage, 5000);
    assert.equal(await isShown(touchPage, "Button5"), true, "Weiter shown after tapping Pause");

    const bar = await touchPage.locator("#ScrollBar1").boundingBox();
    const y = bar.y + bar.height / 2;
    const touch = await touchPage.context().newCDPSession(touchPage);
    const finger = (type, x) => touch.send("Input.dispatchTouchEvent",
                                           { type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
    await finger("touchStart", bar.x + bar.width / 2);
    for (let step = 1; step <= 10; step++) await finger("touchMove", bar.x + bar.width / 2 + step * bar.width / 10);
    await finger("touchEnd");
    assert.equal(await touchPage.$eval("#ScrollBar1", (e) => e.value), "200");
    assert.deepEqual(touchErrors, []);
  } finally {
    await touchBrowser.close();
  }
});
