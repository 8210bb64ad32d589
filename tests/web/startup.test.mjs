// The page at start-up: which controls show, their texts, the speed, the
// focus and the chain's initial strip, as on the desktop.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { canvasPixels, comparePixels, isShown, launch, openPage, referencePixels, textOf } from "./browser.mjs";

let browser;
let page;
let errors;
before(async () => {
  browser = await launch();
  ({ page, errors } = await openPage(browser.context));
});
after(async () => { await browser.close(); });

const kControls = [
  // id              shown   text
  ["Button1",        true,   "Start"],
  ["Button4",        true,   "Pause"],
  ["Button5",        false,  "Weiter"],
  ["Button6",        true,   "Reset"],
  ["Button2",        true,   "Info"],
  ["Button3",        true,   "Ende"],
  ["Label5",         true,   "Simulationsgeschwindigkeit"],
  ["Panel2",         false,  null],
  ["Label4",         false,  "Standort der Galaxie"],
  ["Button9",        false,  "Lichtkegel"],
  ["Panel4",         false,  null],
  ["Button8",        false,  "X"],
  ["Panel5",         false,  null],
  ["Button7",        false,  "zurück"],
  ["Label1",         false,  "          v = c  (Hubble-Radius)"],
  ["Label2",         false,  "v > c"],
  ["Label3",         false,  "v < c"],
  ["PaintBox1",      true,   null],
  ["Image1",         true,   null],
];

for (const [id, shown, text] of kControls) {
  test(`${id} is ${shown ? "shown" : "hidden"}${text === null ? "" : ` and reads "${text}"`}`, async () => {
    assert.equal(await isShown(page, id), shown, `${id} shown`);
    if (text !== null) assert.equal(await textOf(page, `#${id}`), text);
  });
}

const kChoices = [
  // id              label                                        checked
  ["RadioButton1",   "Galaxienkette",                             true],
  ["RadioButton2",   "Galaxie + Photon",                          false],
  ["RadioButton3",   "v < c  ( subluminar )",                     false],
  ["RadioButton4",   "v > c  ( superluminar )",                   true],
  ["RadioButton5",   "Lichtausbreitung im statischen Universum",  false],
];

for (const [id, label, checked] of kChoices) {
  test(`${id} "${label}" starts ${checked ? "checked" : "unchecked"}`, async () => {
    assert.equal(await page.evaluate((choice) => document.getElementById(choice).checked, id), checked);
    assert.equal(await textOf(page, `label[for=${id}]`), label);
  });
}

test("the speed bar stands at 100 of 1 to 200", async () => {
  const bar = await page.evaluate(() => {
    const e = document.getElementById("ScrollBar1");
    return [e.type, e.min, e.max, e.value];
  });
  assert.deepEqual(bar, ["range", "1", "200", "100"]);
});

test("Start has the keyboard focus", async () => {
  assert.equal(await page.evaluate(() => document.activeElement.id), "Button1");
});

test("the strip shows the chain's initial scene, pixel for pixel as on the desktop", async () => {
  const difference = comparePixels("start", await canvasPixels(page, "PaintBox1"), referencePixels("start"), 1000);
  assert.equal(difference, null, difference);
});

test("the window title is Orbivast and nothing went wrong", async () => {
  assert.equal(await page.evaluate(() => document.title), "Orbivast");
  assert.deepEqual(errors, []);
});
