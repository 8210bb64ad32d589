// On a screen with two device pixels per CSS pixel, the strip and the
// light-cone diagram are scaled by whole pixels and never smoothed: in a
// screenshot every canvas pixel is a 2 x 2 block of exactly its colour.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { canvasPixels, launch, openPage, runSuperluminalWithLightCone } from "./browser.mjs";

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

// The screenshot of a control at device resolution, as R, G, B, A bytes,
// decoded by the browser itself.
async function screenshotPixels(id) {
  const png = await page.locator(`#${id}`).screenshot({ scale: "device" });
  // Drawn on a scratch canvas of the page, to read it as the canvas is read.
  await page.evaluate(async (base64) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${base64}`;
    await picture.decode();
    const canvas = document.createElement("canvas");
    canvas.id = "ScreenshotScratch";
    canvas.hidden = true;
    [canvas.width, canvas.height] = [picture.width, picture.height];
    canvas.getContext("2d").drawImage(picture, 0, 0);
    document.getElementById("ScreenshotScratch")?.remove();
    document.body.append(canvas);
  }, png.toString("base64"));
  return canvasPixels(page, "ScreenshotScratch");
}

// Where the canvas is opaque (the trace is transparent where empty, and
// shows the axes picture through), each of its pixels must fill a whole
// block of the screenshot.
// The diagram first: closing it afterwards uncovers the strip's right end.
for (const [id, width, height] of [["PaintBox2", 180, 361], ["PaintBox1", 1000, 120]]) {
  test(`${id} is scaled by whole pixels without smoothing`, async () => {
    if (id === "PaintBox1") await page.click("#Button8");
    const source = await canvasPixels(page, id);
    const shot = await screenshotPixels(id);
    assert.equal(shot.length, width * height * kScale * kScale * 4, "screenshot size");
    let opaque = 0;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const s = (y * width + x) * 4;
        if (source[s + 3] !== 255) continue;
        opaque++;
        for (let dy = 0; dy < kScale; dy++) {
          for (let dx = 0; dx < kScale; dx++) {
            const d = ((y * kScale + dy) * width * kScale + x * kScale + dx) * 4;
            const same = shot[d] === source[s] && shot[d + 1] === source[s + 1] && shot[d + 2] === source[s + 2];
            if (!same) {
              assert.fail(`${id} pixel (${x}, ${y}) is ${source.slice(s, s + 3)} but device pixel ` +
                          `(${x * kScale + dx}, ${y * kScale + dy}) is ${shot.slice(d, d + 3)}`);
            }
          }
        }
      }
    }
    assert.ok(opaque > 0, `${id} has opaque pixels to check`);
  });
}
