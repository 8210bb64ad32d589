// The page in the browser's language and switched by the language box while
// a run goes on: texts, names, tooltips, the information page, the picture
// with words and the announcements follow; switching back restores the
// German page exactly.
import { test } from "node:test";
import assert from "node:assert/strict";
import { isShown, waitIdle, withFreshPage } from "./browser.mjs";

// What a person reads and a screen reader says, the information page's
// text and the picture with words.
function pageWords(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    return {
      lang: document.documentElement.lang,
      box: byId("LanguageBox").value,
      quit: byId("Button3").textContent,
      resume: byId("Button5").textContent,
      chain: document.querySelector("label[for=RadioButton1]").textContent,
      speedLabel: byId("Label5").textContent,
      startName: byId("Button1").getAttribute("aria-label"),
      startDescription: byId("Button1").getAttribute("aria-description"),
      quitTooltip: byId("Button3").title,
      stripName: byId("PaintBox1").getAttribute("aria-label"),
      informationText: byId("Image2").textContent,
      axesPicture: byId("Image3").src,
    };
  });
}

// Chooses a language in the box as a person would, with the arrow keys.
async function chooseLanguage(page, code) {
  await page.focus("#LanguageBox");
  const codes = await page.$$eval("#LanguageBox option", (options) => options.map((o) => o.value));
  const current = codes.indexOf(await page.inputValue("#LanguageBox"));
  const wanted = codes.indexOf(code);
  assert.ok(wanted >= 0, `no ${code} in the language box`);
  for (let i = current; i !== wanted; i += Math.sign(wanted - current)) {
    await page.keyboard.press(wanted > current ? "ArrowDown" : "ArrowUp");
  }
  await page.waitForFunction((lang) => document.documentElement.lang === lang, code, { timeout: 10_000 });
}

const kGerman = { lang: "de", box: "de", quit: "Ende", resume: "Weiter", chain: "Galaxienkette",
                  speedLabel: "Simulationsgeschwindigkeit", startName: "Start", quitTooltip: "Ende (Strg+Q)",
                  stripName: "Raumstreifen" };
const kEnglish = { lang: "en", box: "en", quit: "Quit", resume: "Continue", chain: "Galaxy chain",
                   speedLabel: "Simulation speed", startName: "Start", quitTooltip: "Quit (Ctrl+Q)",
                   stripName: "Strip of space" };

function assertWords(words, expected, what) {
  for (const [key, value] of Object.entries(expected)) assert.equal(words[key], value, `${what}: ${key}`);
}

const kStartLanguages = [
  // name                                 browser  query               expected
  ["a German browser gets German",        "de-DE", "",                 kGerman],
  ["an English browser gets English",     "en-US", "",                 kEnglish],
  ["a British browser gets English",      "en-GB", "",                 kEnglish],
  ["a French browser gets German",        "fr-FR", "",                 kGerman],
  ["?language=en overrides German",       "de-DE", "?language=en",     kEnglish],
  ["?language=de overrides English",      "en-US", "?language=de",     kGerman],
];

for (const [name, locale, query, expected] of kStartLanguages) {
  test(name, () => withFreshPage({ locale }, query, async ({ page, errors }) => {
    assertWords(await pageWords(page), expected, name);
    assert.deepEqual(errors, []);
  }));
}

test("the language box switches while a run goes on, pictures included, and back", () => withFreshPage({}, "", async ({ page, errors }) => {
  const german = await pageWords(page);
  assertWords(german, kGerman, "at start");
  await page.click("#Button1");
  await chooseLanguage(page, "en");
  const english = await pageWords(page);
  assertWords(english, kEnglish, "switched");
  assert.notEqual(english.startDescription, german.startDescription, "the description is translated");
  assert.notEqual(english.informationText, german.informationText, "the information page is translated");
  assert.notEqual(english.axesPicture, german.axesPicture, "the axes' words are redrawn");
  assert.equal(await isShown(page, "Button4"), true, "the run goes on: Pause shown");
  assert.equal(await page.evaluate(() => document.documentElement.dataset.idle), undefined, "the run goes on");

  // The run's end is announced in the language shown.
  await page.click("#Button6");
  await waitIdle(page, 10_000);
  assert.equal(await page.textContent("#StatusLine"), "The run was stopped.");

  await chooseLanguage(page, "de");
  assert.deepEqual(await pageWords(page), german, "back to German");
  assert.deepEqual(errors, []);
}));
