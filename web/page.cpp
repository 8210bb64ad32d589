/*
 * Bridges the C++ program to the browser page: small JavaScript bodies read or change the DOM, and
 * thin C++ functions wrap them with standard strings and control names. Texts going out are passed
 * as zero-terminated UTF-8 that the JavaScript decodes during the call, so no pointer has to
 * outlive it. Texts coming in are copied into a buffer that TextOfPage sizes, and lists arrive
 * joined by spaces for Words to split. Nothing is remembered on the C++ side; what must last
 * between calls, such as designed font sizes, is kept on the elements themselves.
 */
#include "web/page.h"

#include <emscripten.h>

#include <algorithm>

#include "commands/controls.h"

namespace orbivast::page {

namespace {

// clang-format off
// Each copies a text of the page into `out` (at most `capacity` bytes with
// the closing zero) and returns its whole length in bytes.
EM_JS(int, PageCopyQuery, (char* out, int capacity), {
    stringToUTF8(location.search, out, capacity);
    return lengthBytesUTF8(location.search);
});
EM_JS(int, PageCopyAddress, (char* out, int capacity), {
    stringToUTF8(location.href, out, capacity);
    return lengthBytesUTF8(location.href);
});
// Falls back to the single preferred language where the list is absent or empty. Language tags
// contain no spaces, so a space can separate them until Words takes them apart.
EM_JS(int, PageCopyBrowserLanguages, (char* out, int capacity), {
    const tags = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language]).join(" ");
    stringToUTF8(tags, out, capacity);
    return lengthBytesUTF8(tags);
});
// The order matters beyond display: the language box reports an entry's index, and
// WebView::Deliver looks that index up in this same list.
EM_JS(int, PageCopyLanguages, (char* out, int capacity), {
    const codes = Module.pageLanguages.order.join(" ");
    stringToUTF8(codes, out, capacity);
    return lengthBytesUTF8(codes);
});
EM_JS(void, PageShowLanguage, (const char* code, const char* languageBox), {
    Module.pageLanguages.show(UTF8ToString(code), UTF8ToString(languageBox));
});
EM_JS(void, PageAnnounce, (const char* id, const char* text), {
    document.getElementById(UTF8ToString(id)).textContent = UTF8ToString(text);
});
EM_JS(void, PageShowLessonNotes, (const char* id, const char* text), {
    const notes = document.getElementById(UTF8ToString(id));
    notes.textContent = UTF8ToString(text);
    notes.style.height = "auto";
    notes.hidden = notes.textContent === "";
    for (const line of notes.textContent.split("\n")) if (line) console.warn(line);
});
EM_JS(void, PageSetSpeedBar, (const char* id, int position), { document.getElementById(UTF8ToString(id)).value = position; });
// For a select, `value` is the entry's index from 0, not the value attribute of an option; any
// other control takes the number as its own value.
EM_JS(void, PageSetControlValue, (const char* id, int value), {
    const control = document.getElementById(UTF8ToString(id));
    if (control.tagName === "SELECT") control.selectedIndex = value; else control.value = value;
});
EM_JS(void, PageClaimKeys, (const char* keys), {
    Module.pageEvents.claimKeys(UTF8ToString(keys).split(" "));
});
// `what` indexes the array below, so its order must stay that of the enum Measure. The form's
// offset sizes ignore CSS transforms, so a zoom already applied by PageScaleForm does not feed
// back into the next measurement.
EM_JS(double, PageMeasure, (int what), {
    const form = document.getElementById("Form1");
    // The layout viewport: what a mobile browser lays out at device width.
    // Its innerWidth grows with content wider than that, and so cannot say
    // how much room there is.
    const view = document.documentElement;
    return [view.clientWidth, view.clientHeight, form.offsetWidth, form.offsetHeight, devicePixelRatio][what];
});
// Lays the element out at the trial width, reads the height that results, then puts the inline
// styles back. An element that is not displayed has no layout and also gives 0, so a panel must be
// shown before it is measured.
EM_JS(int, PageTextHeight, (const char* id, int width), {
    const element = document.getElementById(UTF8ToString(id));
    if (element.textContent === "") return 0;
    const [oldWidth, oldHeight] = [element.style.width, element.style.height];
    [element.style.width, element.style.height] = [width + "px", "auto"];
    // The layout's height, not the zoomed one on the screen.
    const height = element.offsetHeight;
    [element.style.width, element.style.height] = [oldWidth, oldHeight];
    return height;
});
EM_JS(void, PagePlaceControl, (const char* id, int left, int top, int width, int height), {
    const element = document.getElementById(UTF8ToString(id));
    const style = element.closest(".control").style;
    [style.left, style.top, style.width] = [left + "px", top + "px", width + "px"];
    // A text that sets its own height (the notes, the key list) keeps doing so.
    if (style.height !== "auto") style.height = height + "px";
    if (element.tagName === "CANVAS" && (element.width !== width || element.height !== height)) {
        // Assigning a canvas's width or height clears it, even when the number is unchanged. The
        // comparison above therefore keeps the picture when only the position moves; after a real
        // change of size the caller has to draw again.
        [element.width, element.height] = [width, height];
    }
});
// The designed place of a part of the form: as the page was made, before any move.
EM_JS(int, PageDesignedPlace, (const char* id, int which), {
    const element = document.getElementById(UTF8ToString(id)).closest(".control");
    return Number(element.dataset.designed.split(" ")[which]);
});
// Hides through the inline display style, whereas WebView hides controls through the `hidden`
// attribute. The two are independent, so showing a part here does not undo the other.
EM_JS(void, PagePlacePart, (const char* id, int left, int top, double scale, int shown), {
    const style = document.getElementById(UTF8ToString(id)).closest(".control").style;
    [style.left, style.top] = [left + "px", top + "px"];
    style.transformOrigin = "0 0";
    style.transform = scale === 1 ? "" : "scale(" + scale + ")";
    style.display = shown ? "" : "none";
});
// Every text of the control `id` at least `size` px high; 0 gives each its own size back.
EM_JS(void, PageSetSmallestText, (const char* id, int size), {
    const control = document.getElementById(UTF8ToString(id)).closest(".control");
    const texts = [control].concat(Array.from(control.querySelectorAll("*")));
    for (let i = 0; i < texts.length; ++i) {
        const element = texts[i];
        // Compared with undefined because an empty string is a valid remembered value: it means
        // the element had no inline size and takes its size from the style sheet or its parent.
        if (element.dataset.designedFontSize === undefined) element.dataset.designedFontSize = element.style.fontSize;
        // Back to the designed size before measuring, so an earlier enlargement does not count. A
        // 9 px text raised to 14 and then asked for at least 12 returns to 9 here and ends at 12,
        // not 14.
        element.style.fontSize = element.dataset.designedFontSize;
        // The control comes first and its descendants follow in document order, so a child that
        // inherits its size is measured after its parent was raised and often needs no size of its
        // own.
        if (size && parseFloat(getComputedStyle(element).fontSize) < size) element.style.fontSize = size + "px";
    }
});
// The size set here is the unscaled one that PageMeasure later reads for the zoom, so a new size
// calls for the zoom to be worked out again.
EM_JS(void, PageSizeForm, (int width, int height, const char* arrangement, int cutOffBelow), {
    const form = document.getElementById("Form1");
    [form.style.width, form.style.height] = [width + "px", height + "px"];
    // Clipped, not a scroll box: focusing a control must not scroll the window inside the page.
    form.style.overflow = cutOffBelow ? "clip" : "";
    form.dataset.arranged = "1";
    form.dataset.arrangement = UTF8ToString(arrangement);
});
EM_JS(void, PageSetHtml, (const char* id, const char* html), {
    document.getElementById(UTF8ToString(id)).innerHTML = UTF8ToString(html);
});
EM_JS(void, PageScaleForm, (double scale), {
    document.getElementById("Form1").style.transform = scale === 1 ? "" : "scale(" + scale + ")";
});
EM_JS(void, PageRequestFullScreen, (int on), {
    const page = document.documentElement;
    // A refusal leaves the page as it is; the zoom still fits the window.
    if (on && !document.fullscreenElement && page.requestFullscreen) page.requestFullscreen().catch(() => {});
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
});
// clang-format on

constexpr int kFirstGuess = 256;

// Copies once into a guessed buffer and a second time only if the text did not fit. A text of 300
// bytes is cut off at first, but the returned 300 makes the buffer 301 bytes for the second copy;
// the last resize then drops the closing zero.
template <typename Copy>
std::string TextOfPage(Copy copy) {
    std::string text(kFirstGuess, '\0');
    const int length = copy(text.data(), int(text.size()));
    // Equality is already too long, since the closing zero needs a byte: 255 bytes fit into 256,
    // 256 do not.
    if (length >= int(text.size())) {
        text.resize(std::size_t(length) + 1);
        copy(text.data(), int(text.size()));
    }
    text.resize(std::size_t(length));
    return text;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        // Without the clamp, a last word with no space after it would give npos, and npos + 1
        // wraps to 0 and starts the loop over. In "en-US de" the words end at 5 and 8, and `at`
        // becomes 6, then 9, which ends the loop.
        const std::size_t space = std::min(text.find(' ', at), text.size());
        // Skips the empty pieces that leading or doubled spaces leave, so an empty text gives an
        // empty list.
        if (space > at) words.push_back(text.substr(at, space - at));
        at = space + 1;
    }
    return words;
}

enum Measure { kViewWidth, kViewHeight, kFormWidth, kFormHeight, kDevicePixelRatio };

}  // namespace

std::string Query() { return TextOfPage(PageCopyQuery); }
std::string Address() { return TextOfPage(PageCopyAddress); }
std::vector<std::string> BrowserLanguages() { return Words(TextOfPage(PageCopyBrowserLanguages)); }
std::vector<std::string> Languages() { return Words(TextOfPage(PageCopyLanguages)); }

void ShowLanguage(const std::string& code) { PageShowLanguage(code.c_str(), NameOf(Control::LanguageBox)); }

void Announce(const char* text) { PageAnnounce(NameOf(Control::StatusLine), text); }
void ClearAnnouncement() { PageAnnounce(NameOf(Control::StatusLine), ""); }

void ShowLessonNotes(const std::string& text) { PageShowLessonNotes(NameOf(Control::LessonNotes), text.c_str()); }
void SetSpeedBar(int position) { PageSetSpeedBar(NameOf(Control::SpeedBar), position); }
void SetControlValue(const char* id, int value) { PageSetControlValue(id, value); }
void ClaimKeys(const std::string& keys) { PageClaimKeys(keys.c_str()); }

ZoomRoom MeasureZoomRoom() {
    return {PageMeasure(kViewWidth), PageMeasure(kViewHeight), PageMeasure(kFormWidth),
            PageMeasure(kFormHeight), PageMeasure(kDevicePixelRatio)};
}

int TextHeight(const std::string& id, int width) { return PageTextHeight(id.c_str(), width); }
void PlaceControl(const std::string& id, int left, int top, int width, int height) {
    PagePlaceControl(id.c_str(), left, top, width, height);
}
// Reads the four numbers from the part's data-designed attribute, one call each. The enclosing
// .control element must carry that attribute, as the JavaScript splits it without checking.
Box DesignedPlace(const std::string& id) {
    const auto measure = [&id](int which) { return PageDesignedPlace(id.c_str(), which); };
    return {measure(0), measure(1), measure(2), measure(3)};
}
void PlacePart(const std::string& id, int left, int top, double scale, bool shown) {
    DesignedPlace(id);  // kept before the first move
    PagePlacePart(id.c_str(), left, top, scale, shown ? 1 : 0);
}
void SetSmallestText(const std::string& id, int size) { PageSetSmallestText(id.c_str(), size); }
void SizeForm(int width, int height, const char* arrangement, bool cutOffBelow) {
    PageSizeForm(width, height, arrangement, cutOffBelow ? 1 : 0);
}
// The string is parsed as markup and replaces the element's whole content, so plain text must be
// escaped beforehand, as InformationPageHtml does.
void SetHtml(const std::string& id, const std::string& html) { PageSetHtml(id.c_str(), html.c_str()); }
void ScaleForm(double scale) { PageScaleForm(scale); }
// Returns before the browser has decided, and no result comes back to the caller.
void RequestFullScreen(bool on) { PageRequestFullScreen(on ? 1 : 0); }

}  // namespace orbivast::page
