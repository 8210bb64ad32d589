// What a person sees of the page, checked from the laid-out boxes and the
// screen's pixels rather than from the program's own numbers: every visible
// text as the browser laid it out (a box per line, from the DOM's text
// ranges), the control it belongs to, and its contrast against the pixels
// actually behind it in a screenshot.

// Pixels of slack for a box's edge: fonts round their line boxes.
const kSlack = 1;
// WCAG's least contrast for normal text.
export const kLeastContrast = 4.5;

// Every text node a person can see now, with the boxes of its lines (from
// the first to the last word of each) and of
// the control it stands in (the nearest element of class "control": a
// button, a label, a check box with its caption), in CSS pixels of the view.
export function visibleTexts(page) {
  return page.evaluate(() => {
    const box = (r) => ({ x: r.left, y: r.top, width: r.width, height: r.height });
    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      // A select draws its choice itself; scripts and options are no text on screen.
      if (!node.textContent.trim() || element.closest("script, style, select")) continue;
      const style = getComputedStyle(element);
      if (style.visibility !== "visible" || Number(style.opacity) === 0) continue;
      // Each line's box holds its words; spaces a wrapped line leaves
      // hanging at its end draw nothing.
      const lineOf = new Map();
      for (const word of node.textContent.matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(node, word.index);
        range.setEnd(node, word.index + word[0].length);
        for (const r of range.getClientRects()) {
          if (r.width === 0 || r.height === 0) continue;
          const key = `${Math.round(r.top)}:${Math.round(r.height)}`;
          const line = lineOf.get(key);
          lineOf.set(key, line ? { left: Math.min(line.left, r.left), right: Math.max(line.right, r.right), top: r.top,
                                   height: r.height }
                               : { left: r.left, right: r.right, top: r.top, height: r.height });
        }
      }
      const lines = [...lineOf.values()].map((l) => ({ x: l.left, y: l.top, width: l.right - l.left, height: l.height }));
      if (lines.length === 0) continue;
      const control = element.closest(".control") ?? element;
      const named = element.closest("[id]") ?? control;
      texts.push({
        name: `${named.id || control.id} "${node.textContent.trim().slice(0, 30)}"`,
        lines,
        control: box(control.getBoundingClientRect()),
        // A control that cannot be used now may be greyed out (WCAG 1.4.3).
        inactive: element.closest(":disabled") !== null,
      });
    }
    return texts;
  });
}

function inside(inner, outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

function overlap(a, b) {
  const across = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);
  const down = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y);
  return across > kSlack && down > kSlack;
}

const round = (r) => `${Math.round(r.x)},${Math.round(r.y)} ${Math.round(r.width)}x${Math.round(r.height)}`;

// The layout faults among `texts` in a view of `view` ({ width, height }):
// two texts that overlap, a text outside its control, a text outside the view.
export function layoutFaults(texts, view) {
  const faults = [];
  const screen = { x: 0, y: 0, ...view };
  for (const [i, text] of texts.entries()) {
    for (const line of text.lines) {
      if (!inside(line, text.control)) faults.push(`${text.name} at ${round(line)} leaves its control at ${round(text.control)}`);
      if (!inside(line, screen)) faults.push(`${text.name} at ${round(line)} leaves the view`);
      for (const other of texts.slice(i + 1)) {
        const hit = other.lines.find((otherLine) => overlap(line, otherLine));
        if (hit) faults.push(`${text.name} at ${round(line)} overlaps ${other.name} at ${round(hit)}`);
      }
    }
  }
  return faults;
}

// The contrast of each line of `texts` (but those of inactive controls) in
// the screenshot `png`: the most
// common colour in the line's box is taken as what is behind the text, the
// pixel that differs most from it as the text's colour. Returns the lines
// below kLeastContrast as messages.
export async function contrastFaults(page, texts, png) {
  const boxes = texts.filter((text) => !text.inactive)
    .flatMap((text) => text.lines.map((line) => ({ name: text.name, line })));
  const ratios = await page.evaluate(async ({ base64, lines }) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${base64}`;
    await picture.decode();
    const canvas = document.createElement("canvas");
    [canvas.width, canvas.height] = [picture.naturalWidth, picture.naturalHeight];
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(picture, 0, 0);
    const scale = picture.naturalWidth / innerWidth;
    const luminance = (rgb) => {
      const [r, g, b] = rgb.map((c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const contrast = (a, b) => { const [l, d] = [luminance(a), luminance(b)].sort((x, y) => y - x); return (l + 0.05) / (d + 0.05); };
    return lines.map(({ x, y, width, height }) => {
      const [left, top] = [Math.floor(x * scale), Math.floor(y * scale)];
      const [right, bottom] = [Math.ceil((x + width) * scale), Math.ceil((y + height) * scale)];
      if (left < 0 || top < 0 || right > canvas.width || bottom > canvas.height) return null;
      const data = context.getImageData(left, top, right - left, bottom - top).data;
      const counts = new Map();
      for (let i = 0; i < data.length; i += 4) {
        const key = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        counts.set(key, (counts.get(key) ?? 0) + 1);
      }
      const behind = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
      const rgb = (key) => [(key >> 16) & 255, (key >> 8) & 255, key & 255];
      let most = 1;
      let text = behind;
      for (const key of counts.keys()) {
        const ratio = contrast(rgb(key), rgb(behind));
        if (ratio > most) [most, text] = [ratio, key];
      }
      return { ratio: most, behind: rgb(behind), text: rgb(text) };
    });
  }, { base64: png.toString("base64"), lines: boxes.map((box) => box.line) });
  const faults = [];
  ratios.forEach((measured, i) => {
    if (measured === null) return;  // not wholly in the view, reported as such
    if (measured.ratio < kLeastContrast) {
      faults.push(`${boxes[i].name} at ${round(boxes[i].line)}: contrast ${measured.ratio.toFixed(2)}:1, ` +
                  `rgb(${measured.text}) on rgb(${measured.behind})`);
    }
  });
  return faults;
}
