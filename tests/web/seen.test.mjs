// What a pupil sees on a full-HD screen, in German and English, in the
// normal view and in Beamer contrast: no two texts overlap, every text lies
// inside its control and the view, and every text stands out from the pixels
// behind it by at least 4.5 : 1. Checked at start-up (the chain) and after a
// whole photon run with its readouts, diagram and a lesson note.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { canvasPixels, launch, openPage, waitIdle } from "./browser.mjs";
import { contrastFaults, layoutFaults, visibleTexts } from "./seen.mjs";

const kView = { width: 1920, height: 1080 };

let browser;
before(async () => { browser = await launch({ viewport: kView }); });
after(async () => { await browser.close(); });

// A photon run to its end, from a lesson link with one bad value, so that
// the note naming it shows too.
const kPhotonLesson = "model=photon&location=far&speed=200&lightcone=1&pace=off";

const kScenes = [
  // scene                                          query            runs  shows
  ["at start-up",                                   "",              false, ["Button1", "HubbleDiagram"]],
  ["after a photon run, with a lesson note",        kPhotonLesson,   true,  ["LessonNotes", "SpaceTimeDiagram"]],
];

// Opens the scene at `query` in `language` and runs it if it runs.
async function openScene(query, language, runs) {
  const opened = await openPage(browser.context, "?" + [query, `language=${language}`].filter(Boolean).join("&"));
  if (runs) {
    await opened.page.click("#Button1");
    await waitIdle(opened.page, 300_000);
  }
  return opened;
}

// The faults of what `page` shows now, named; `shows` must be among it.
async function seenFaults(page, shows) {
  for (const id of shows) {
    assert.ok(await page.evaluate((shown) => document.getElementById(shown).getClientRects().length > 0, id),
              `${id} is shown`);
  }
  const texts = await visibleTexts(page);
  const faults = [...layoutFaults(texts, kView), ...await contrastFaults(page, texts, await page.screenshot())];
  return { faults, message: `${faults.length} faults among ${texts.length} texts:\n${faults.join("\n")}` };
}

// Each scene is seen in the normal view, then in Beamer contrast, which
// the B key switches at once, without a new run.
for (const [scene, query, runs, shows] of kScenes) {
  for (const language of ["de", "en"]) {
    test(`${scene}, ${language}: every text readable, inside its control and apart from the others`, async (t) => {
      const { page, errors } = await openScene(query, language, runs);
      await t.test("normal view", async () => {
        const { faults, message } = await seenFaults(page, shows);
        assert.deepEqual(faults, [], message);
      });
      await t.test("Beamer", async () => {
        await page.keyboard.press("B");
        await page.waitForFunction(() => document.getElementById("BeamerBox").checked, null, { timeout: 10_000 });
        const { faults, message } = await seenFaults(page, shows);
        assert.deepEqual(faults, [], message);
      });
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
}

// The diagrams' labels are drawn into their pictures: the words of the
// English diagram must differ from the German one's, pixel for pixel the
// same scene otherwise.
const kDiagrams = [
  // diagram              scene query     runs
  ["HubbleDiagram",       "",             false],
  ["SpaceTimeDiagram",    kPhotonLesson,  true],
];

for (const [diagram, sceneQuery, runs] of kDiagrams) {
  test(`${diagram} speaks the language shown`, async () => {
    const pictures = {};
    for (const language of ["de", "en"]) {
      const { page } = await openScene(sceneQuery, language, runs);
      pictures[language] = await canvasPixels(page, diagram);
      await page.close();
    }
    const differing = pictures.de.filter((value, i) => value !== pictures.en[i]).length;
    assert.ok(differing > 0, `the English ${diagram} is the German one, pixel for pixel`);
  });
}
