// On a screen with two device pixels per CSS pixel, the strip and the
// light-cone diagram are scaled by whole pixels and never smoothed: in a
// screenshot every canvas pixel is a 2 x 2 block of exactly its colour.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { canvasPixels, launch, openPage, runSuperluminalWithLightCone, screenshotPixels, wholePixelFault } from "./browser.mjs";

const kScale = 2;

let browser;
let page;
before(async () => {
  browser = await launch({ deviceScaleFactor: kScale });
  ({ page } = await openPage(browser.context, "?pace=off"));
  // A trace on the diagram and a strip with discs and lines, by real clicks.
  await runSuperluminalWithLightCone(page);
});
after(async () => { await browser.close(); });

// Where the canvas is opaque (the trace is transparent where empty, and
// shows the axes picture through), each of its pixels must fill a whole
// block of the screenshot.
// The diagram first: closing it afterwards uncovers the strip's right end.
for (const [id, width, height] of [["PaintBox2", 180, 361], ["PaintBox1", 1000, 120]]) {
  test(`${id} is scaled by whole pixels without smoothing`, async () => {
    if (id === "PaintBox1") await page.click("#Button8");
    const source = await canvasPixels(page, id);
    const shot = await screenshotPixels(page, id);
    const { fault, opaque } = wholePixelFault(id, source, shot, width, height, kScale);
    assert.equal(fault, null, fault);
    assert.ok(opaque > 0, `${id} has opaque pixels to check`);
  });
}
