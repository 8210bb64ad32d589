// The zoom (Z, and with full screen F11): the window scaled to fit the
// browser's by whole blocks of device pixels where they fit, so the strip and the diagram never blur;
// the same key again shows the window as made.
import { test } from "node:test";
import assert from "node:assert/strict";
import { canvasPixels, runSuperluminalWithLightCone, screenshotPixels, waitTaken, wholePixelFault, withFreshPage } from "./browser.mjs";

const kScreens = [
  // name                                      key    viewport       ratio  device pixels a canvas pixel
  ["a large screen doubles every pixel",       "F11", [2200, 1900],  1,     2],
  ["a screen at 150 % doubles every pixel",    "F11", [1600, 1400],  1.5,   2],
  ["a dense screen triples every pixel",       "Z",   [1600, 1400],  2,     3],
];

for (const [name, key, [width, height], deviceScaleFactor, blockSize] of kScreens) {
  test(name, () => withFreshPage({ deviceScaleFactor, viewport: { width, height } }, "?pace=off", async ({ page, errors }) => {
    await runSuperluminalWithLightCone(page);
    await page.keyboard.press(key);
    await page.waitForFunction((size) => {
      const box = document.getElementById("PaintBox1").getBoundingClientRect();
      return Math.abs(box.width * devicePixelRatio - 1000 * size) < 0.01;
    }, blockSize, { timeout: 5000 });
    const form = await page.$eval("#Form1", (element) => element.getBoundingClientRect().toJSON());
    assert.ok(form.right <= width && form.bottom <= height, `the window fits: ${JSON.stringify(form)}`);
    for (const [id, canvasWidth, canvasHeight] of [["PaintBox2", 180, 361], ["PaintBox1", 1000, 120]]) {
      if (id === "PaintBox1") await page.keyboard.press("X");  // the diagram covers the strip's end
      await waitTaken(page);
      const { fault, opaque } = wholePixelFault(id, await canvasPixels(page, id), await screenshotPixels(page, id),
                                                canvasWidth, canvasHeight, blockSize);
      assert.equal(fault, null, fault);
      assert.ok(opaque > 0, `${id} has opaque pixels to check`);
    }
    assert.equal(await page.evaluate(() => document.fullscreenElement !== null), key === "F11", "full screen with F11 only");
    await page.keyboard.press(key);
    await page.waitForFunction(() => document.getElementById("Form1").style.transform === "", null, { timeout: 5000 });
    assert.deepEqual(errors, []);
  }));
}

// Where the window has no room to show the page larger (a laptop), "Z"
// says so on the status line instead of doing nothing.
test("Z says why where it cannot enlarge", () => withFreshPage({ viewport: { width: 1366, height: 768 } }, "?pace=off", async ({ page, errors }) => {
  await page.keyboard.press("Z");
  await page.waitForFunction(() => document.getElementById("StatusLine").textContent.startsWith("Z vergrößert nicht"),
                             null, { timeout: 5000 });
  const form = await page.$eval("#Form1", (element) => element.getBoundingClientRect().toJSON());
  assert.ok(form.right <= 1366 && form.bottom <= 768, `nothing cut off: ${JSON.stringify(form)}`);
  assert.deepEqual(errors, []);
}));
