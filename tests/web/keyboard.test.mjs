// Keyboard and screen readers on the page: every shortcut presses its
// control only while a person could click it, F1 shows the keys, the focus
// stays visible and moves between Pause and Weiter, and (in Chromium) the
// accessibility tree names every control and holds the live regions.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { canvasPixels, comparePixels, engine, isShown, launch, openPage, referencePixels, waitIdle, waitTaken } from "./browser.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const isIdle = (page) => page.evaluate(() => document.documentElement.dataset.idle === "1");
const checked = (id) => (page) => page.evaluate((choice) => document.getElementById(choice).checked, id);
const shown = (id) => (page) => isShown(page, id);
const not = (check) => async (page) => !(await check(page));
const running = not(isIdle);
// A reset stops the run after its frame, at the next display refresh: the
// page is idle once that has come.
const becomesIdle = (page) => page.waitForFunction(() => document.documentElement.dataset.idle === "1", null,
                                                   { timeout: 5000, polling: 20 }).then(() => true, () => false);

// One person's session by keyboard alone; each step's check must hold
// after its key. Unpaced, a run would end before a key could pause it.
const kSteps = [
  // step                                   key        check
  ["2 chooses Galaxie + Photon",            "2",       checked("RadioButton2")],
  ["3 chooses inside the Hubble radius",    "3",       checked("RadioButton3")],
  ["L opens the light cone",                "L",       shown("Panel4")],
  ["X closes it",                           "X",       not(shown("Panel4"))],
  ["X again changes nothing",               "X",       not(shown("Panel4"))],
  ["S starts a run",                        "S",       running],
  ["P pauses it",                           "P",       shown("Button5")],
  ["P again continues it",                  "P",       shown("Button4")],
  ["R resets",                              "R",       becomesIdle],
  ["I opens the information page",          "I",       shown("Panel5")],
  ["S does nothing under the page",         "S",       isIdle],
  ["1 does nothing under the page",         "1",       checked("RadioButton2")],
  ["Esc goes back",                         "Escape",  not(shown("Panel5"))],
  ["1 chooses the chain",                   "1",       checked("RadioButton1")],
  ["the locations went with the model",     "4",       not(checked("RadioButton4"))],
  ["B turns the Beamer contrast on",        "B",       checked("BeamerBox")],
  ["B again turns it off",                  "B",       not(checked("BeamerBox"))],
];

test("every shortcut presses its control only while it can be clicked", async () => {
  const { page, errors } = await openPage(browser.context);
  for (const [step, key, check] of kSteps) {
    await page.keyboard.press(key);
    // The program takes keys at its next turn; a step holds once it has.
    await waitTaken(page);
    assert.equal(await check(page), true, step);
  }
  await page.keyboard.press("Control+q");
  // Firefox lets a page close a tab that has shown nothing else, and this
  // one does; elsewhere the page stays and says that the program has ended.
  if (!page.isClosed()) {
    await page.waitForFunction(() => document.documentElement.dataset.ended === "1", null, { timeout: 5000 });
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test("F1 shows every key with what it does, and hides it again", async () => {
  const { page } = await openPage(browser.context);
  const helpShown = (shown) => page.waitForFunction(
    (wanted) => (document.getElementById("HelpOverlay").getClientRects().length > 0) === wanted, shown, { timeout: 5000 });
  await page.keyboard.press("F1");
  await helpShown(true);
  const rows = await page.evaluate(() => Array.from(document.querySelectorAll("#HelpOverlay tr"), (tr) => tr.textContent));
  for (const expected of ["SStart", "PPause", "PWeiter", "RReset", "IInfo", "Esczurück", "Strg+QEnde", "F11Vollbild",
                          "BBeamer", "ZZoom: alles so groß, wie das Fenster erlaubt"]) {
    assert.ok(rows.includes(expected), `${expected} missing in ${rows.join(", ")}`);
  }
  assert.equal(await page.evaluate(() => document.getElementById("Button3").title), "Ende (Strg+Q)",
               "the tooltip shows the key as a German keyboard labels it");
  await page.keyboard.press("F1");
  await helpShown(false);
  await page.close();
});

test("Esc closes the key list before it leaves the information page", async () => {
  const { page } = await openPage(browser.context);
  const shown = (id, wanted) => page.waitForFunction(
    ([id, wanted]) => (document.getElementById(id).getClientRects().length > 0) === wanted, [id, wanted], { timeout: 5000 });
  await page.keyboard.press("i");
  await shown("Panel5", true);
  await page.keyboard.press("F1");
  await shown("HelpOverlay", true);
  await page.keyboard.press("Escape");
  await shown("HelpOverlay", false);
  assert.equal(await page.evaluate(() => document.getElementById("Panel5").getClientRects().length > 0), true,
               "the same Esc also left the information page");
  await page.keyboard.press("Escape");
  await shown("Panel5", false);
  await page.close();
});

test("Space and Enter on Pause and Weiter keep the focus on the one shown", async () => {
  const { page, errors } = await openPage(browser.context);
  await page.keyboard.press("Enter");  // on "Start", which has the focus
  await page.waitForFunction(() => !document.documentElement.dataset.idle, null, { timeout: 5000 });
  await page.focus("#Button4");
  const focused = () => page.evaluate(() => document.activeElement.id);
  for (const [press, nowShown] of [["Space", "Button5"], ["Space", "Button4"], ["Enter", "Button5"], ["Enter", "Button4"]]) {
    await page.keyboard.press(press);
    await page.waitForFunction((id) => !document.getElementById(id).hidden, nowShown, { timeout: 5000 });
    assert.equal(await focused(), nowShown, `${press}: the focus follows to ${nowShown}`);
  }
  assert.equal(await isIdle(page), false, "still running after pausing and continuing twice");
  // WebKitGTK on a bare virtual display (no window manager) never has an
  // active window, so it draws no focus there at all.
  if (engine !== "webkit") {
    const ring = await page.evaluate(() => {
      const style = getComputedStyle(document.getElementById("Button4"));
      return [style.outlineStyle, parseFloat(style.outlineWidth), parseFloat(style.outlineOffset), style.outlineColor];
    });
    assert.notEqual(ring[0], "none", "the focus is visible");
    // As the window draws it: 3 px wide, 1 px from the control, amber.
    assert.deepEqual(ring.slice(1), [3, 1, "rgb(255, 200, 40)"], "the window's focus ring");
  }
  await page.click("#Button6");
  await waitIdle(page, 10_000);
  assert.deepEqual(errors, []);
  await page.close();
});

// Chromium's accessibility tree: role and name of every shown node.
async function accessibleNodes(page) {
  const client = await page.context().newCDPSession(page);
  const { nodes } = await client.send("Accessibility.getFullAXTree");
  await client.detach();
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value,
    name: node.name?.value ?? "",
    description: node.description?.value ?? "",
    live: node.properties?.find((property) => property.name === "live")?.value.value,
  }));
}

const kAccessible = [
  // role        name                                         description starts
  ["button",     "Start",                                     "Startet die Animation"],
  ["button",     "Pause",                                     "Hält die laufende"],
  ["button",     "Reset",                                     "Zeigt die Anfangsszene"],
  ["button",     "Info",                                      "Öffnet die Informationsseite"],
  ["button",     "Ende",                                      "Beendet das Programm"],
  ["button",     "Lichtkegel",                                "Öffnet das Lichtkegel-Diagramm"],
  ["button",     "Lichtkegel schließen",                      "Schließt das Lichtkegel-Diagramm"],
  ["radio",      "Galaxienkette",                             "Modell: eine Kette"],
  ["radio",      "Galaxie + Photon",                          "Modell: eine Galaxie"],
  ["radio",      "v < c (subluminar)",                        "Die Galaxie startet innerhalb"],
  ["radio",      "v > c (superluminar)",                      "Die Galaxie startet jenseits"],
  ["radio",      "Lichtausbreitung im statischen Universum",  "Zum Vergleich"],
  ["slider",     "Simulationsgeschwindigkeit",                "Schrittweite der Modellzeit"],
  ["combobox",   "Sprache",                                   ""],
  ["checkbox",   "Beamer",                                    "Zeichnet den Streifen für den Projektor"],
  ["image",      "Raumstreifen",                              "Der expandierende Raum"],
  ["image",      "Lichtkegel-Diagramm",                       "Weg des Photons"],
];

// The accessibility tree is read through Chromium's own protocol.
test("the accessibility tree names and describes every control and holds the live regions",
     { skip: engine !== "chromium" && "reads Chromium's accessibility tree" }, async () => {
  const { page } = await openPage(browser.context, "?model=photon&lightcone=1&pace=off");
  const nodes = await accessibleNodes(page);
  for (const [role, name, description] of kAccessible) {
    const node = nodes.find((candidate) => candidate.role === role && candidate.name === name);
    assert.ok(node, `no ${role} "${name}" in the tree`);
    assert.ok(node.description.startsWith(description), `${role} "${name}" is described as "${node.description}"`);
  }
  // Two texts speak their changes: the status line and the key moment's caption.
  const status = nodes.filter((node) => node.role === "status");
  assert.equal(status.length, 2, "two status regions");
  for (const region of status) assert.equal(region.live, "polite");

  // What Announce says reaches the tree.
  await page.click("#Button1");
  await waitIdle(page, 300_000);
  const spoken = (await accessibleNodes(page)).filter((node) => node.role === "StaticText").map((node) => node.name);
  assert.ok(spoken.includes("Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht."), `said: ${spoken.join(" | ")}`);

  // The strip and the diagram say what they show now, after their own description.
  const described = async (name) => (await accessibleNodes(page)).find((node) => node.role === "image" && node.name === name);
  const strip = await described("Raumstreifen");
  assert.ok(strip.description.startsWith("Der expandierende Raum"), strip.description);
  assert.match(strip.description, /Das Photon hat den Beobachter zur Zeit \d+,\d erreicht\./);
  assert.doesNotMatch(strip.description, /Galaxienkette/, "a sentence of the scene before");
  const diagram = await described("Raum-Zeit-Diagramm");
  assert.match(diagram.description, /hat der Hubble-Radius das Photon bei \d+ Pixel überholt/);
  // In English, at once, with decimal points.
  await page.selectOption("#LanguageBox", "en");
  await page.waitForFunction(() => document.getElementById("PaintBox1").getAttribute("aria-description").includes("reached"),
                             null, { timeout: 5000 });
  const english = await described("Strip of space");
  assert.ok(english, "the strip is named in English");
  assert.match(english.description, /The photon reached the observer at time \d+\.\d\./);
  await page.close();
});

test("B and a click on the Beamer box draw the strip for a projector, and back", async () => {
  const { page, errors } = await openPage(browser.context);
  const startDifference = async () => comparePixels("beamer", await canvasPixels(page, "PaintBox1"), referencePixels("start"), 1000);
  for (const [turnOn, turnOff] of [[() => page.keyboard.press("B"), () => page.keyboard.press("B")],
                                   [() => page.click("#BeamerBox"), () => page.click("label[for=BeamerBox]")]]) {
    await turnOn();
    await page.waitForFunction(() => document.getElementById("BeamerBox").checked, null, { timeout: 5000 });
    await waitTaken(page);
    assert.notEqual(await startDifference(), null, "the strip is drawn for the projector");
    await turnOff();
    await page.waitForFunction(() => !document.getElementById("BeamerBox").checked, null, { timeout: 5000 });
    await waitTaken(page);
    const difference = await startDifference();
    assert.equal(difference, null, difference);
  }
  assert.deepEqual(errors, []);
  await page.close();
});
