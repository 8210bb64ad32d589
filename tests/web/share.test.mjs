// "Teilen" on the page served from a school's web space: the QR code on
// screen, read by a code reader (zbar-tools), is the link shown, and the
// link opens the same set-up on another device.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { afterRefreshes, canvasPixels, launch, pagePath, waitIdle, waitTaken } from "./browser.mjs";
import { serveFolder } from "./serve.mjs";

let server;
before(async () => { server = await serveFolder(dirname(pagePath), basename(pagePath)); });
after(() => server.close());

// What a camera reads from the view: the one QR code in it.
function readCode(png) {
  const dir = mkdtempSync(join(tmpdir(), "orbivast-share-"));
  try {
    const file = join(dir, "view.png");
    writeFileSync(file, png);
    try {
      return execFileSync("zbarimg", ["--quiet", "--raw", file], { encoding: "utf8" }).trim();
    } catch {
      // Kept to be looked at: the view in which no code was found.
      const output = process.env.ORBIVAST_TEST_OUTPUT ?? tmpdir();
      mkdirSync(output, { recursive: true });
      writeFileSync(join(output, "share-unread.png"), png);
      return "(no code found in the view)";
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The set-up as the page's controls show it.
const setUpOf = (page) => page.evaluate(() => {
  const control = (id) => document.getElementById(id);
  return {
    checked: [...document.querySelectorAll("input[type=radio]")].filter((r) => r.checked).map((r) => r.id).sort(),
    universe: control("UniverseBox").value,
    darkEnergy: control("DarkEnergySlider").value,
    speed: control("ScrollBar1").value,
    lightCone: !control("Panel4").hidden,
    autoPause: control("AutoPauseBox").checked,
    time: control("TimeBar").getAttribute("aria-valuetext"),
    language: document.documentElement.lang,
  };
});

test("the code on screen is the link of the set-up shown, and the link opens it elsewhere", async () => {
  const browser = await launch();
  try {
    const teacher = await browser.context.newPage();
    const lesson = "?model=photon&location=subluminal&universe=lcdm&darkenergy=0.7&speed=150&lightcone=1" +
                   "&autopause=1&language=en&time=120";
    await teacher.goto(`${server.origin}/${basename(pagePath)}${lesson}`);
    await waitIdle(teacher);
    await teacher.click("#ShareButton");
    await waitTaken(teacher);
    const link = await teacher.evaluate(() => document.getElementById("ShareLink").textContent);
    assert.ok(link.startsWith(`${server.origin}/${basename(pagePath)}?`), link);
    const code = await teacher.evaluate(() => {
      const box = document.getElementById("ShareCode").getBoundingClientRect();
      return { width: box.width, height: box.height, top: box.top, bottom: box.bottom, viewHeight: innerHeight };
    });
    assert.ok(code.width >= 200 && code.height >= 200, `the code is ${code.width} x ${code.height} CSS px`);
    assert.ok(code.top >= 0 && code.bottom <= code.viewHeight, "the code is in view");
    // WebKitGTK's screenshot can be of a paint before the panel opened: the
    // view is taken once the page has been shown anew.
    await afterRefreshes(teacher, 2);
    assert.equal(readCode(await teacher.screenshot()), link);

    const shown = await setUpOf(teacher);
    const strip = await canvasPixels(teacher, "PaintBox1");
    await teacher.click("#CloseShareButton");
    await waitTaken(teacher);
    assert.equal(await teacher.evaluate(() => document.getElementById("SharePanel").hidden), true);

    // Another device (in WebKit's driver the same window, so after the teacher's checks).
    const pupil = await browser.context.newPage();
    await pupil.goto(link);
    await waitIdle(pupil);
    assert.deepEqual(await setUpOf(pupil), shown);
    assert.deepEqual(await canvasPixels(pupil, "PaintBox1"), strip, "the strips differ");
  } finally {
    await browser.close();
  }
});

// A page opened as a file has no address to share: the panel says so, with
// no code, and its words stand where the code would, not beside an empty square.
test("a page opened as a file says why it shows no code, in the code's place", async () => {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    await page.goto(pathToFileURL(pagePath).href);
    await waitIdle(page);
    await page.click("#ShareButton");
    await waitTaken(page);
    const seen = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      const code = document.getElementById("ShareCode");
      return { panel: box("SharePanel").left, note: box("ShareNote").left,
               codeShown: !code.hidden && code.getBoundingClientRect().width > 0,
               text: document.getElementById("ShareNote").textContent, link: document.getElementById("ShareLink").textContent };
    });
    assert.equal(seen.codeShown, false);
    assert.equal(seen.link, "");
    assert.ok(seen.text.length > 20, `the note says why: "${seen.text}"`);
    assert.ok(Math.abs(seen.note - seen.panel - 16) <= 1, `the note begins ${seen.note - seen.panel} px into the panel`);
  } finally {
    await browser.close();
  }
});
