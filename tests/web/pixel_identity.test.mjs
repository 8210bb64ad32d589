// A whole superluminal photon run at speed 200 with the light cone open,
// set up with real clicks and keys: the last strip and the light-cone trace
// must be the desktop's, pixel for pixel. Unpaced (?pace=off) to be quick.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { canvasPixels, comparePixels, launch, openPage, referencePixels, runSuperluminalWithLightCone } from "./browser.mjs";

let browser;
let page;
let errors;
before(async () => {
  browser = await launch();
  ({ page, errors } = await openPage(browser.context, "?pace=off"));
  await runSuperluminalWithLightCone(page);
});
after(async () => { await browser.close(); });

test("the speed bar reached 200 by keyboard", async () => {
  assert.equal(await page.evaluate(() => document.getElementById("ScrollBar1").value), "200");
});

test("the last strip is the desktop's", async () => {
  const difference = comparePixels("strip", await canvasPixels(page, "PaintBox1"), referencePixels("strip"), 1000);
  assert.equal(difference, null, difference);
});

test("the light-cone trace is the desktop's", async () => {
  const difference = comparePixels("trace", await canvasPixels(page, "PaintBox2"), referencePixels("trace"), 180);
  assert.equal(difference, null, difference);
});

test("the run raised no page error", () => { assert.deepEqual(errors, []); });
