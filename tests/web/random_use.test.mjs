// Long seeded random sequences of a person's commands on the paced page:
// clicks on every control a person can reach, arrow keys on the choices and
// the speed bar, at random moments of runs, nested runs and pauses. After
// every command the page must show what the commands imply; at the end
// every run must end. A failure names the seed and the last commands.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { afterRefreshes, canvasPixels, comparePixels, launch, openPage, reachableOf, referencePixels, shownOf, waitIdle } from "./browser.mjs";

const kCases = [
  // name                 seed        commands  ending
  ["released_a",          20240611,   300,      "release"],
  ["released_b",          7,          300,      "release"],
  ["ende",                271828,     200,      "ende"],
];

const kCommands = [
  // control          action         weight
  ["Button1",         "click",       8],
  ["Button4",         "click",       6],
  ["Button5",         "click",       8],
  ["Button6",         "click",       4],
  ["Button2",         "click",       2],
  ["Button7",         "click",       6],
  ["Button9",         "click",       3],
  ["Button8",         "click",       3],
  ["RadioButton1",    "click",       2],
  ["RadioButton2",    "click",       3],
  ["RadioButton3",    "click",       2],
  ["RadioButton4",    "click",       2],
  ["RadioButton5",    "click",       2],
  ["RadioButton1",    "arrows",      1],
  ["RadioButton3",    "arrows",      1],
  ["ScrollBar1",      "arrows",      2],
];
const kControls = [...new Set(kCommands.map(([control]) => control))];
// A command reaches the program's pump within one display refresh; the
// next one follows after up to kMoreRefreshes more, so that commands fall
// at random moments of runs and pauses.
const kMoreRefreshes = 4;

// A small seeded generator (mulberry32), so a seed replays its commands.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function pick(next, choices) {
  let left = next() * choices.reduce((sum, [, , weight]) => sum + weight, 0);
  for (const choice of choices) { left -= choice[2]; if (left < 0) return choice; }
  return choices[choices.length - 1];
}

async function pageState(page) {
  return page.evaluate((ids) => {
    const shown = (id) => document.getElementById(id).getClientRects().length > 0;
    const checked = (id) => document.getElementById(id).checked;
    return {
      shown: Object.fromEntries(ids.map((id) => [id, shown(id)])),
      checked: Object.fromEntries([1, 2, 3, 4, 5].map((n) => [`RadioButton${n}`, checked(`RadioButton${n}`)])),
    };
  }, ["Button4", "Button5", "Panel2", "Panel4", "Panel5"]);
}

function checkInvariants(state) {
  const { shown, checked } = state;
  assert.ok(shown.Button4 !== shown.Button5, "exactly one of Pause and Weiter is shown");
  assert.equal(shown.Panel2, checked.RadioButton2, "the location panel shows exactly with Galaxie + Photon");
  assert.ok(!shown.Panel4 || shown.Panel2, "the light-cone panel shows only with the location panel");
  const count = (ids) => ids.filter((id) => checked[id]).length;
  assert.equal(count(["RadioButton1", "RadioButton2"]), 1, "one model is chosen");
  assert.equal(count(["RadioButton3", "RadioButton4", "RadioButton5"]), 1, "one location is chosen");
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

for (const [name, seed, commands, ending] of kCases) {
  test(`${name} (seed ${seed}, ${commands} commands, ending: ${ending})`, { timeout: 600_000 }, async () => {
    const { page, errors } = await openPage(browser.context);
    const next = random(seed);
    const history = [];
    const where = () => `seed ${seed}, last commands: ${history.slice(-8).join(", ")}`;
    try {
      for (let i = 0; i < commands; i++) {
        const reachable = new Set(await reachableOf(page, kControls));
        const [control, action] = pick(next, kCommands.filter(([id]) => reachable.has(id)));
        if (action === "click") {
          await page.click(`#${control}`, { timeout: 5000 });
        } else {
          await page.focus(`#${control}`);
          await page.keyboard.press(next() < 0.5 ? "ArrowLeft" : "ArrowRight");
        }
        history.push(`${control} ${action}`);
        await afterRefreshes(page, 1 + Math.floor(next() * kMoreRefreshes));
        try {
          checkInvariants(await pageState(page));
        } catch (error) {
          error.message += ` (${where()})`;
          throw error;
        }
        assert.deepEqual(errors, [], where());
      }
      if (ending === "ende") {
        await page.click("#Button3", { timeout: 5000 }).catch(async () => {
          await page.click("#Button7");  // the information page covers "Ende"
          await page.click("#Button3");
        });
        await page.waitForSelector("#EndNotice", { state: "visible", timeout: 5000 });
      } else {
        // Release any pause and stop the runs, as a person would.
        const shown = new Set(await shownOf(page, ["Button5", "Panel5"]));
        if (shown.has("Panel5")) await page.click("#Button7");
        if (shown.has("Button5")) await page.click("#Button5");
        await page.click("#Button6");
        await waitIdle(page, 10_000);
        const state = await pageState(page);
        checkInvariants(state);
        assert.ok(state.shown.Button4, `Pause shown after the end (${where()})`);
        if (state.checked.RadioButton1) {
          const difference = comparePixels(`${name}-end`, await canvasPixels(page, "PaintBox1"),
                                           referencePixels("start"), 1000);
          assert.equal(difference, null, `${difference} (${where()})`);
        }
      }
      assert.deepEqual(errors, [], where());
    } finally {
      await page.close();
    }
  });
}
