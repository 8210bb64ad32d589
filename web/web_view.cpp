#include "web/web_view.h"

#include <emscripten.h>

#include <algorithm>
#include <tuple>
#include <chrono>
#include <span>
#include <string>

#include "commands/front_end.h"
#include "commands/information_pages.h"
#include "commands/shortcuts.h"
#include "commands/translations.h"
#include "instruments/texts.h"
#include "web/information_html.h"
#include "web/page.h"
#include "instruments/measurement_csv.h"
#include "models/light_cone.h"

namespace orbivast {

namespace {

// The page's side of the view. Elements are found by their control's name.
// clang-format off
EM_JS(void, PageSetChecked, (const char* id, int checked), {
    document.getElementById(UTF8ToString(id)).checked = checked !== 0;
});
EM_JS(int, PageHidden, (const char* id), { return document.getElementById(UTF8ToString(id)).hidden ? 1 : 0; });
EM_JS(void, PageSetHidden, (const char* id, int hidden), {
    document.getElementById(UTF8ToString(id)).hidden = hidden !== 0;
});
// Whether a person can reach the control now: neither it nor a panel round it is hidden.
EM_JS(int, PageShown, (const char* id), {
    const element = document.getElementById(UTF8ToString(id));
    return element !== null && element.getClientRects().length > 0 ? 1 : 0;
});
EM_JS(void, PageFocus, (const char* id), { document.getElementById(UTF8ToString(id)).focus(); });
EM_JS(void, PageHandFocus, (const char* from, const char* to), {
    if (document.activeElement && document.activeElement.id === UTF8ToString(from)) {
        document.getElementById(UTF8ToString(to)).focus();
    }
});
EM_JS(void, PagePutImage, (const char* id, const unsigned char* rgba, int width, int height, int left, int top), {
    const canvas = document.getElementById(UTF8ToString(id));
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), left, top);
});
// The instruments. A check box's place is the box round it.
EM_JS(void, PageSetShown, (const char* id, int shown), {
    document.getElementById(UTF8ToString(id)).closest(".control").hidden = shown === 0;
});
EM_JS(void, PageSetText, (const char* id, const char* text), {
    document.getElementById(UTF8ToString(id)).textContent = UTF8ToString(text);
});
EM_JS(void, PageSetPlace, (const char* id, int left, int top, int width, int height), {
    const style = document.getElementById(UTF8ToString(id)).style;
    [style.left, style.top, style.width, style.height] = [left + "px", top + "px", width + "px", height + "px"];
    if (style.minWidth) style.minWidth = width + "px";
});
// A wrapping label stands on what is below it: its last line at its bottom.
EM_JS(void, PageSetWrapping, (const char* id, int wraps), {
    const style = document.getElementById(UTF8ToString(id)).style;
    [style.whiteSpace, style.display, style.alignItems] = wraps ? ["normal", "flex", "flex-end"] : ["", "", ""];
});
// A canvas's own pixels; its size on the page stays.
EM_JS(void, PageSetCanvasSize, (const char* id, int width, int height), {
    const canvas = document.getElementById(UTF8ToString(id));
    [canvas.width, canvas.height] = [width, height];
});
EM_JS(void, PageSetEnabled, (const char* id, int enabled), {
    document.getElementById(UTF8ToString(id)).disabled = enabled === 0;
});
EM_JS(void, PageShowTimeBar, (const char* id, int start, int value, int enabled, const char* text), {
    const bar = document.getElementById(UTF8ToString(id));
    [bar.min, bar.value, bar.disabled] = [start, value, enabled === 0];
    bar.setAttribute("aria-valuetext", UTF8ToString(text));
});
// Writes a diagram label in the page's font; alignments 0, 1, 2 are start, centre, end.
// A boxed label stands on white, one pixel wider on each side, as tall as the font.
EM_JS(void, PageDiagramLabel, (const char* id, const char* text, int x, int y, int across, int up, int rgb, int boxed), {
    const context = document.getElementById(UTF8ToString(id)).getContext("2d");
    context.font = "11px 'Liberation Sans', Arimo, Arial, sans-serif";
    context.textAlign = ["left", "center", "right"][across];
    context.textBaseline = ["top", "middle", "bottom"][up];
    const words = UTF8ToString(text);
    if (boxed) {
        const width = context.measureText(words).width;
        const left = x - [0, width / 2, width][across] - 1;
        const top = y - [0, 6.5, 13][up];
        context.fillStyle = "#ffffff";
        context.fillRect(Math.floor(left), Math.floor(top), Math.ceil(width) + 2, 13);
    }
    context.fillStyle = "#" + rgb.toString(16).padStart(6, "0");
    context.fillText(words, x, y);
});
// The decimal mark of the browser's language.
// The description a surface has from the page, in the language shown,
// followed by what it shows now; a language change puts the page's own back.
EM_JS(void, PageDescribe, (const char* id, const char* text), {
    document.getElementById(UTF8ToString(id)).setAttribute("aria-description", UTF8ToString(text));
});
EM_JS(void, PageBringIntoView, (const char* id), {
    document.getElementById(UTF8ToString(id)).scrollIntoView({ block: "nearest" });
});
EM_JS(void, PageDownload, (const char* name, const char* type, const char* bytes, int size), {
    Module.pageEvents.download(UTF8ToString(name), new Blob([HEAPU8.slice(bytes, bytes + size)], { type: UTF8ToString(type) }));
});
EM_JS(void, PageDownloadPicture, (const char* name, int width, int height, const char* strip, int stripLeft,
                                  int stripTop, const char* diagram, int diagramLeft, int diagramTop,
                                  const char* title, int titleLeft, int titleTop), {
    Module.pageEvents.downloadPicture(UTF8ToString(name), width, height,
                                      [[UTF8ToString(strip), stripLeft, stripTop], [UTF8ToString(diagram), diagramLeft, diagramTop]],
                                      [UTF8ToString(title), titleLeft, titleTop]);
});
EM_JS(void, PageShowEnd, (const char* message), { Module.pageEvents.end(UTF8ToString(message)); });
// Takes the oldest queued event: copies its control's name into `name` and
// its value into `*value`; 0 when none is queued.
EM_JS(int, PageTakeEvent, (char* name, int capacity, int* value), {
    const event = Module.pageEvents.queue.shift();
    if (event === undefined) return 0;
    stringToUTF8(event.name, name, capacity);
    HEAP32[value >> 2] = event.value | 0;
    return 1;
});
// One call of Refresh at the page's next display refresh, or soon where
// none come (a hidden tab); cancelled by PageCancelRefresh.
EM_JS(void, PageAskRefresh, (), { Module.pageEvents.askRefresh(); });
EM_JS(void, PageCancelRefresh, (), { Module.pageEvents.cancelRefresh(); });
// The marks that tests and measurements read on <html>: `data-idle` while
// the program waits for input with nothing to do until then, `data-started`
// when it first does.
EM_JS(void, PageMarkIdle, (int idle), {
    if (idle) document.documentElement.dataset.idle = "1"; else delete document.documentElement.dataset.idle;
});
EM_JS(void, PageMarkStarted, (), { document.documentElement.dataset.started = String(performance.now()); });
// clang-format on

const char* const kSpeedBar = NameOf(Control::SpeedBar);
const char* const kStart = NameOf(Control::StartButton);
const char* const kStrip = NameOf(Control::Strip);
const char* const kPlot = NameOf(Control::LightConePlot);
constexpr Pixel kTransparent = 0x00000000u;
constexpr Pixel kTracePixel = ToPixel(kLightConeTraceColour);
constexpr int kLongestEventName = 32;
// How long a refresh may keep the program working while the commands want
// their clock at once (unpaced runs advance one frame a call): most of a
// 60 Hz refresh, leaving the browser time to draw and to take input.
constexpr auto kRefreshWork = std::chrono::milliseconds(12);

const char* const kEndMessage =
    QT_TRANSLATE_NOOP("Orbivast", "Orbivast ist beendet. Sie können dieses Fenster jetzt schließen.");

// Events of the page besides the controls'.
const char* const kLanguageBox = NameOf(Control::LanguageBox);
constexpr std::string_view kKeyPrefix = "Key:";
constexpr const char* kResize = "Resize";
constexpr const char* kFullScreen = "FullScreen";
const char* const kHelpOverlay = NameOf(Control::HelpOverlay);
const std::string_view kBeamerBox = NameOf(Control::BeamerBox);
const char* const kCsvExport = NameOf(Control::CsvExportButton);
const char* const kPngExport = NameOf(Control::PngExportButton);
const char* const kStepButton = NameOf(Control::StepButton);
const char* const kStepBackButton = NameOf(Control::StepBackButton);
const char* const kDarkEnergyLabel = NameOf(Control::DarkEnergyLabel);

// The two groups of choices: the model, and where the photon's galaxy is.



const char* ArrangementName(ArrangementKind kind) {
    switch (kind) {
    case ArrangementKind::SideColumn: return "side-column";
    case ArrangementKind::Stacked: return "stacked";
    case ArrangementKind::Designed: break;
    }
    return "designed";
}

// The controls the commands show and hide.
constexpr Control kShownByTheCommands[] = {Control::HubbleRadiusMarker, Control::SuperluminalMarker,
                                           Control::SubluminalMarker,   Control::LocationPanel,
                                           Control::LightConePanel,     Control::InformationPage,
                                           Control::PauseButton,        Control::ContinueButton,
                                           Control::DarkEnergyPage,     Control::DarkEnergyPageButton,
                                           Control::FirstPageButton};

void FillTransparent(Bitmap& bitmap) {
    std::fill(bitmap.Data(), bitmap.Data() + bitmap.Width() * bitmap.Height(), kTransparent);
}

// Puts the part `area` of `bitmap` in its place on the canvas. Our pixels
// are 0xAARRGGBB words; the page wants R, G, B, A bytes.
void PutImageArea(const char* id, const Bitmap& bitmap, PixelRect area, std::vector<unsigned char>& rgba) {
    area = ClipToBitmap(area, bitmap);
    if (area.Empty()) return;
    const int width = area.right - area.left;
    rgba.resize(std::size_t(width) * std::size_t(area.bottom - area.top) * 4);
    unsigned char* out = rgba.data();
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* pixel = &bitmap.At(area.left, y);
        for (int x = 0; x < width; ++x, out += 4) {
            out[0] = (pixel[x] >> 16) & 0xFF;
            out[1] = (pixel[x] >> 8) & 0xFF;
            out[2] = pixel[x] & 0xFF;
            out[3] = pixel[x] >> 24;
        }
    }
    PagePutImage(id, rgba.data(), width, area.bottom - area.top, area.left, area.top);
}

void PutImage(const char* id, const Bitmap& bitmap, std::vector<unsigned char>& rgba) {
    PutImageArea(id, bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, rgba);
}

void WriteLabel(const char* id, const DiagramLabel& label) {
    const int rgb = int(((label.colour & 0xFF) << 16) | (label.colour & 0xFF00) | ((label.colour >> 16) & 0xFF));
    PageDiagramLabel(id, label.text.c_str(), label.x, label.y, int(label.horizontal), int(label.vertical), rgb,
                     label.boxed ? 1 : 0);
}


// Where a diagram label's text may reach, at most: no glyph of the page's
// 11-pixel font is wider than its size, and a character takes at least a byte.
PixelRect LabelReach(const DiagramLabel& label, std::size_t textBytes) {
    constexpr int kFontSize = 11;
    constexpr int kMargin = 2;
    const int width = int(textBytes) * kFontSize;
    const auto start = [](int anchor, int extent, Align align) {
        if (align == Align::Centre) return anchor - extent / 2;
        if (align == Align::End) return anchor - extent;
        return anchor;
    };
    const int left = start(label.x, width, label.horizontal) - kMargin;
    const int top = start(label.y, kFontSize, label.vertical) - kFontSize / 2 - kMargin;
    return {left, top, left + width + 2 * kMargin, top + 2 * kFontSize + 2 * kMargin};
}

}  // namespace

WebView::WebView()
    : trace_(kLightConePlotWidth, kLightConePlotHeight) {
    // The page starts as the form describes it; from here on this view
    // holds what is shown and the page follows it.
    for (const Control control : kShownByTheCommands) visible_[int(control)] = PageHidden(NameOf(control)) == 0;
    FillTransparent(trace_);
}

void WebView::SetVisible(Control control, bool visible) {
    const bool changed = visible_[int(control)] != visible;
    visible_[int(control)] = visible;
    PageSetHidden(NameOf(control), visible ? 0 : 1);
    // Each changes the room the arrangement needs: stacked, the page is as
    // high as the text it shows.
    if (control == Control::InformationPage || (control == Control::DarkEnergyPage && changed) ||
        (control == Control::LightConePanel && changed))
        Arrange();
}

void WebView::Present(const Bitmap& frame) {
    presented_ = &frame;
    presentedChanged_ = true;
}

void WebView::PlotLightConePixel(int px, int py) {
    if (!trace_.Contains(px, py)) return;
    trace_.At(px, py) = kTracePixel;
    traceChanged_ = true;
}

void WebView::ShowPictureLabels(const PictureLabels& labels) {
    // Written over the pictures: changed, both are put again before them.
    presentedChanged_ = presentedChanged_ || labels.strip != pictureLabels_.strip;
    traceChanged_ = traceChanged_ || labels.lightCone != pictureLabels_.lightCone;
    pictureLabels_ = labels;
}

void WebView::ClearLightCone() {
    FillTransparent(trace_);
    traceChanged_ = true;
}

void WebView::FocusStart() { PageFocus(kStart); }

void WebView::HandFocus(Control from, Control to) { PageHandFocus(NameOf(from), NameOf(to)); }


void WebView::Announce(const std::string& text) {
    page::Announce(text.c_str());
    Arrange();
}

void WebView::ClearAnnouncement() {
    page::ClearAnnouncement();
    Arrange();
}

void WebView::CloseWindow() {
    DrawIfChanged();
    PageShowEnd(commands_->Translated(kEndMessage).c_str());
}

// ---- language, lessons, keys and zoom ----

void WebView::ShowStartLanguageAndKeys() {
    UseLanguage(PreferredLanguage(page::BrowserLanguages(), page::Languages()));
    std::string keys;
    for (const std::string_view own : {kHelpKey, kFullScreenKey, kZoomKey}) (keys += own) += ' ';
    for (const ControlRow& control : kControls) {
        if (!control.key.empty()) (keys += control.key) += ' ';
    }
    page::ClaimKeys(keys);
    Arrange();
}

void WebView::ApplyLesson(const LessonOptions& lesson) {
    lesson_ = lesson;
    ShowLessonNotes();
    const LessonSetup& setup = lesson.setup;
    // A language the page does not carry leaves the browser's choice.
    const std::vector<std::string> spoken = page::Languages();
    const std::string code(LessonLanguageCode(setup.language));
    if (std::find(spoken.begin(), spoken.end(), code) != spoken.end()) UseLanguage(code);
    commands_->SpeedChange(setup.speed);
    // Through the controls, as a teacher would set them up by hand.
    for (const LessonStep& step : LessonSteps(setup)) {
        if (step.control == Control::BeamerBox) {
            if (step.on != beamer_) SetBeamer(step.on);
        } else if (const std::optional<Switch> which = SwitchNamed(NameOf(step.control))) {
            commands_->SwitchChange(*which, step.on);
        } else {
            Deliver(NameOf(step.control), 0);
        }
    }
    if (commands_) commands_->ApplyLessonUniverse(setup);
    if (commands_) commands_->ApplyLessonTime(setup);
    if (setup.fullScreen) ToggleFullScreen();
}

void WebView::ShowLessonNotes() {
    std::string notes;
    const auto translate = [this](const char* german) { return commands_->Translated(german); };
    for (const std::string& line : LessonMessages(lesson_, translate)) notes += (notes.empty() ? "" : "\n") + line;
    page::ShowLessonNotes(notes);
    Arrange();
}

void WebView::ShowInformationPages(std::optional<ArrangementKind> arrangement) {
    informationPagesFor_ = arrangement;
    const auto translate = [this](const char* german) {
        return TranslationOf(commands_ ? commands_->Language() : kProgramLanguage, kInformationPagesContext, german);
    };
    page::SetHtml(NameOf(Control::GalaxiesPage), InformationPageHtml(GalaxiesPageText(translate)));
    page::SetHtml(NameOf(Control::DarkEnergyPage),
                  InformationPageHtml(DarkEnergyPageText(arrangement.value_or(ArrangementKind::Designed), translate)));
}

void WebView::UseLanguage(const std::string& code) {
    // Every text the commands hand over from now on is in it.
    if (commands_) commands_->SetLanguage(code);
    page::ShowLanguage(code);
    ShowInformationPages(informationPagesFor_);
    // Translations are longer or shorter.
    Arrange();
    if (!lesson_.problems.empty()) ShowLessonNotes();
    descriptions_.clear();
    // The diagram's words are drawn into its picture: Display below draws it whole again.
    // The instruments' texts and the descriptions follow at once, in a run or at rest.
    if (commands_) {
        commands_->Display();
        // The language's table wrote the universe box's entries and the
        // fraction's text afresh.
        texts_.erase(kDarkEnergyLabel);
        ShowUniverse(commands_->ChosenUniverse());
    }
}

void WebView::ShowUniverse(const Universe& universe) {
    page::SetControlValue(NameOf(Control::UniverseBox), UniverseBoxEntry(universe.kind));
    page::SetControlValue(NameOf(Control::DarkEnergySlider), universe.darkEnergyPermille);
    SetText(kDarkEnergyLabel, DarkEnergyText(universe.darkEnergyPermille, commands_->DecimalMark()));
}

void WebView::ShowShare(const ShareView& share) {
    const char* const panel = NameOf(Control::SharePanel);
    PageSetHidden(panel, !share.shown);
    const bool opened = share.shown && !shareShown_;
    shareShown_ = share.shown;
    if (!share.shown) return;
    SetText(NameOf(Control::ShareNote), share.note);
    SetText(NameOf(Control::ShareLink), share.link);
    const char* const code = NameOf(Control::ShareCode);
    const Bitmap none(1, 1, kWhite);
    const Bitmap& picture = share.code ? *share.code : none;
    PageSetCanvasSize(code, picture.Width(), picture.Height());
    PutImage(code, picture, rgba_);
    PageSetHidden(code, !share.code);
    // Without a link (a page opened as a file) the words take the code's place.
    if (share.code.has_value() != shareCode_) {
        shareCode_ = share.code.has_value();
        Arrange();
    }
    // The page links to itself: the desktop's field and command line are not here.
    for (const Control desktops : {Control::ShareAddressLabel, Control::ShareAddress, Control::CopyCommandLineButton})
        PageSetHidden(NameOf(desktops), !share.addressShown);
    // Opened from far down a phone's page, the panel comes into view.
    if (opened) PageBringIntoView(panel);
}

void WebView::ShowSpeed(int position) { page::SetSpeedBar(position); }

void WebView::ShowSwitch(Switch which, bool on) {
    // Set as the box is, shown or hidden with the instruments.
    PageSetChecked(NameOf(which), on ? 1 : 0);
}

void WebView::SetBeamer(bool on) {
    PageSetChecked(std::string(kBeamerBox).c_str(), on ? 1 : 0);
    beamer_ = on;
    commands_->SetStripContrast(on ? StripContrast::Beamer : StripContrast::Screen);
    Arrange();  // larger readouts where there is room for them
}

void WebView::PressKey(std::string_view key) {
    if (KeyTogglesHelp(key, helpShown_)) {
        helpShown_ = !helpShown_;
        PageSetHidden(kHelpOverlay, helpShown_ ? 0 : 1);
        if (helpShown_) Arrange();  // measured now that it is shown
    } else if (key == kFullScreenKey) {
        ToggleFullScreen();
    } else if (key == kZoomKey) {
        SetZoomed(!zoomed_);
        // A zoom that fits the page into a smaller window is no enlargement.
        if (zoomed_) commands_->ZoomedBy(zoomScale_);
    } else {
        const std::optional<Control> control = commands_->ControlForKey(key);
        // A key presses a check box as a click does: it turns it over.
        if (control == Control::BeamerBox) {
            SetBeamer(!beamer_);
        } else if (control) {
            Deliver(ObjectName(*control), 0);
        }
    }
}

void WebView::ToggleFullScreen() {
    fullScreen_ = !fullScreen_;
    page::RequestFullScreen(fullScreen_);
    SetZoomed(fullScreen_);
}

void WebView::SetZoomed(bool zoomed) {
    zoomed_ = zoomed;
    ApplyZoom();
}

void WebView::Arrange() {
    const page::ZoomRoom room = page::MeasureZoomRoom();
    const Arrangement arrangement = ArrangementFor(
        int(room.width), int(room.height),
        [](std::string_view control, int width) { return page::TextHeight(std::string(control), width); },
        ShownNow{.informationPage = visible_[int(Control::InformationPage)],
                 .lightConePanel = visible_[int(Control::LightConePanel)],
                 .beamer = beamer_,
                 .shareCode = shareCode_},
        [](std::string_view part) { return page::DesignedPlace(std::string(part)); });
    if (arrangement.kind != informationPagesFor_) {
        // The second information page says where the universe's controls
        // stand; the text it sets is measured again.
        ShowInformationPages(arrangement.kind);
        Arrange();
        return;
    }
    for (const auto& [name, place] : arrangement.places) {
        page::PlaceControl(std::string(name), place.left, place.top, place.width, place.height);
        page::SetSmallestText(std::string(name), arrangement.SmallestTextOf(name));
    }
    for (const ScaledPart& part : arrangement.scaledParts) {
        page::PlacePart(std::string(part.name), part.left, part.top, part.scale, part.shown);
        if (part.name == ObjectName(Control::StripPanel)) stripScale_ = part.scale;
    }
    ShowStripInScreenPixels();
    page::SizeForm(arrangement.width, arrangement.height, ArrangementName(arrangement.kind), arrangement.cutOffBelow);
    if (arrangement.zoomToFill != zoomToFill_) {
        zoomToFill_ = arrangement.zoomToFill;
        ApplyZoom();
    }
    const Box readouts = arrangement.PlaceOf(ObjectName(Control::ReadoutPanel));
    const int readoutText = arrangement.SmallestTextOf(ObjectName(Control::ReadoutPanel));
    if (readouts != readoutPanel_ || readoutText != readoutText_) {
        readoutPanel_ = readouts;
        readoutText_ = readoutText;
        rowsPlaced_ = -1;  // placed anew at the display below
        const Box title = PlaceOfReadoutTitle(readouts.width, readoutText);
        PageSetPlace(std::string(kReadoutTitleName).c_str(), title.left, title.top, title.width, title.height);
        if (commands_) commands_->Display();
    }
    // A canvas of another size was cleared; the diagram comes whole.
    if (commands_) {
        commands_->SetDiagramHeight(arrangement.PlaceOf(ObjectName(Control::SpaceTimeDiagram)).height);
        commands_->SetShareCodeSide(arrangement.PlaceOf(ObjectName(Control::ShareCode)).width);
    }
}

void WebView::ApplyZoom() {
    const page::ZoomRoom room = page::MeasureZoomRoom();
    const bool zoom = zoomed_ || zoomToFill_;
    zoomScale_ = zoom ? FitScale(room.width, room.height, room.formWidth, room.formHeight, room.devicePixelRatio) : 1;
    page::ScaleForm(zoomScale_);
    ShowStripInScreenPixels();
}

void WebView::ShowStripInScreenPixels() {
    const double screenPixels = stripScale_ * zoomScale_ * page::MeasureZoomRoom().devicePixelRatio;
    const auto shown = [screenPixels](int pixels) {
        return screenPixels < 1 ? std::max(1, int(std::lround(pixels * screenPixels))) : pixels;
    };
    if (shown(kStripWidth) == stripWidth_ && shown(kStripHeight) == stripHeight_) return;
    stripWidth_ = shown(kStripWidth);
    stripHeight_ = shown(kStripHeight);
    PageSetCanvasSize(kStrip, stripWidth_, stripHeight_);
    presentedChanged_ = true;  // a canvas of another size is cleared
}

void WebView::PutStrip(int width, int height) {
    if (width == kStripWidth && height == kStripHeight) {
        PutImage(kStrip, *presented_, rgba_);
    } else {
        PutImage(kStrip, ReducedKeepingLines(*presented_, width, height), rgba_);
    }
    // In a canvas of fewer pixels, each name at its place there, its text as large.
    for (DiagramLabel label : pictureLabels_.strip) {
        label.x = label.x * width / kStripWidth;
        label.y = label.y * height / kStripHeight;
        WriteLabel(kStrip, label);
    }
}

// ---- the runs' clock and the calls from the page ----

void WebView::WakeUpAt(std::optional<FramePacer::Clock::time_point> when) {
    wakeAt_ = when;
    // The page wakes only at display refreshes: a time between two of them
    // is kept for the next, where Refresh compares it with the clock.
    if (when && !refreshAsked_) PageAskRefresh();
    if (!when && refreshAsked_) PageCancelRefresh();
    refreshAsked_ = when.has_value();
}

void WebView::ReadyForInput() {
    PageMarkStarted();
    busy_ = false;
    ReturnToBrowser();
}

void WebView::TakeEvents() {
    if (busy_) return;
    ReturnToBrowser();
}

void WebView::Refresh() {
    refreshAsked_ = false;
    if (busy_) {
        WakeUpAt(wakeAt_);
        return;
    }
    busy_ = true;
    // AdvanceRuns asks for its next call each time; one that is due at
    // once again (an unpaced run's next frame) comes within this refresh.
    const FramePacer::Clock::time_point until = Now() + kRefreshWork;
    for (FramePacer::Clock::time_point now = Now(); wakeAt_ && *wakeAt_ <= now && now < until; now = Now()) {
        commands_->AdvanceRuns();
    }
    // Not yet due: the refresh after this one.
    if (wakeAt_ && !refreshAsked_) WakeUpAt(wakeAt_);
    busy_ = false;
    ReturnToBrowser();
}

void WebView::ReturnToBrowser() {
    busy_ = true;
    // Events that came while the program worked wait in the queue until here.
    char name[kLongestEventName];
    int value = 0;
    while (PageTakeEvent(name, sizeof name, &value)) Deliver(name, value);
    DrawIfChanged();
    busy_ = false;
    const bool idle = !refreshAsked_ && commands_ != nullptr && !commands_->Ended();
    if (idle != idleMarked_) PageMarkIdle(idle ? 1 : 0);
    idleMarked_ = idle;
}

void WebView::DrawIfChanged() {
    // Whole: a frame of a run moves grid lines and galaxies across the
    // whole strip, and putting only the changed places measured no cheaper.
    if (presentedChanged_ && presented_) PutStrip(stripWidth_, stripHeight_);
    if (traceChanged_) {
        PutImage(kPlot, trace_, rgba_);
        for (const DiagramLabel& label : pictureLabels_.lightCone) WriteLabel(kPlot, label);
    }
    presentedChanged_ = false;
    traceChanged_ = false;
}

void WebView::Deliver(std::string_view name, int value) {
    if (commands_ == nullptr || commands_->Ended()) return;
    if (name == kSpeedBar) {
        commands_->SpeedChange(value);
        return;
    }
    if (name == kLanguageBox) {
        const std::vector<std::string> languages = page::Languages();
        if (value >= 0 && value < int(languages.size())) UseLanguage(languages[std::size_t(value)]);
        return;
    }
    if (name.starts_with(kKeyPrefix)) {
        // As on the desktop, a held key presses once.
        if (value == 0) PressKey(name.substr(kKeyPrefix.size()));
        return;
    }
    if (name == kResize) {
        Arrange();
        ApplyZoom();
        return;
    }
    if (name == kFullScreen) {
        // Leaving full screen by the browser's own key ends the zoom too.
        if (value == 0 && fullScreen_) ToggleFullScreen();
        return;
    }
    if (name == kBeamerBox) {
        SetBeamer(value != 0);
        return;
    }
    if (name == NameOf(Control::UniverseBox)) {
        commands_->UniverseBoxChange(value);
        return;
    }
    if (name == NameOf(Control::DarkEnergySlider)) {
        commands_->DarkEnergySliderChange(value);
        return;
    }
    if (name == NameOf(Control::TimeBar)) {
        commands_->TimeBarChange(value);
        return;
    }
    const std::string id(name);
    if (!PageShown(id.c_str())) return;
    if (name == kStrip) {
        // The page packs the pixel as y * width + x.
        commands_->StripClick(value % kStripWidth, value / kStripWidth);
        return;
    }
    if (name == kCsvExport) {
        DownloadMeasurements();
        return;
    }
    if (name == kPngExport) {
        DownloadPicture();
        return;
    }
    if (const std::optional<Switch> which = SwitchNamed(name)) {
        commands_->SwitchChange(*which, value != 0);
        return;
    }
    // A button's value says whether Shift was held.
    commands_->Click(name, value != 0);
}

void WebView::ShowChoice(Choice choice) {
    for (const Choice member : IsModelChoice(choice) ? std::span<const Choice>(kModelChoices) : kLocationChoices)
        PageSetChecked(NameOf(member), member == choice ? 1 : 0);
}

}  // namespace orbivast

namespace orbivast {

// ---- the instruments ----

bool WebView::SetText(const std::string& id, const std::string& text) {
    auto [place, added] = texts_.try_emplace(id, text);
    if (!added && place->second == text) return false;
    place->second = text;
    PageSetText(id.c_str(), text.c_str());
    return true;
}

void WebView::SetShown(const std::string& id, bool shown) {
    auto [place, added] = shown_.try_emplace(id, shown);
    if (!added && place->second == shown) return;
    place->second = shown;
    PageSetShown(id.c_str(), shown ? 1 : 0);
}

void WebView::ShowDiagram(const char* id, const InstrumentDisplay& display) {
    const Diagram& diagram = *display.diagram;
    // The labels are written on the canvas: a change that reaches one of them
    // draws the whole diagram again, so that no label is written twice.
    bool whole = display.diagramWhole;
    for (const DiagramLabel& label : diagram.labels) {
        whole = whole || !Intersection(display.diagramChanged, LabelReach(label, label.text.size())).Empty();
    }
    if (!whole) {
        PutImageArea(id, diagram.picture, display.diagramChanged, rgba_);
        return;
    }
    PutImage(id, diagram.picture, rgba_);
    for (const DiagramLabel& label : diagram.labels) WriteLabel(id, label);
}

void WebView::ShowInstruments(const InstrumentDisplay& display) {
    DescribeSurfaces(display);
    for (const auto& [control, shown] : InstrumentControlsShown(display.shown, display.scene))
        SetShown(NameOf(control), shown);
    if (!display.shown) return;

    ShowDiagram(NameOf(DiagramFor(display.scene)), display);
    std::vector<std::string> listed;
    for (const ShownReadout& readout : display.readouts) {
        const std::string name(readout.name);
        const std::string label = name + "Label";
        const int row = int(listed.size());
        const int rows = int(display.readouts.size());
        if (const auto shownAt = rowOf_.find(name); shownAt == rowOf_.end() || shownAt->second != row || rows != rowsPlaced_) {
            rowOf_[name] = row;
            const ReadoutRowPlace place = PlaceOfReadoutRow(row, rows, readoutPanel_.height, readoutPanel_.width, readoutText_);
            PageSetPlace(label.c_str(), place.labelLeft, place.top, place.labelWidth, place.labelHeight);
            PageSetWrapping(label.c_str(), place.labelWraps ? 1 : 0);
            PageSetPlace(name.c_str(), place.valueLeft, place.valueTop, place.valueWidth, place.height);
        }
        SetText(label, readout.label);
        SetText(name, readout.value);
        SetShown(label, true);
        SetShown(name, true);
        listed.push_back(name);
    }
    rowsPlaced_ = int(display.readouts.size());
    for (auto& [name, row] : rowOf_) {
        if (std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
        SetShown(name, false);
        SetShown(name + "Label", false);
    }
    if (SetText(NameOf(Control::EventCaption), display.caption)) Arrange();  // a caption of more lines takes them
    if (stepEnabled_ != display.stepEnabled) {
        stepEnabled_ = display.stepEnabled;
        PageSetEnabled(kStepButton, stepEnabled_ ? 1 : 0);
    }
    if (stepBackEnabled_ != display.stepBackEnabled) {
        stepBackEnabled_ = display.stepBackEnabled;
        PageSetEnabled(kStepBackButton, stepBackEnabled_ ? 1 : 0);
    }
    for (const auto& [control, enabled, shown] : {std::tuple{Control::PreviousMomentButton, display.previousMomentEnabled, &previousMomentEnabled_},
                                                  std::tuple{Control::NextMomentButton, display.nextMomentEnabled, &nextMomentEnabled_}}) {
        if (*shown == enabled) continue;
        *shown = enabled;
        PageSetEnabled(NameOf(control), enabled ? 1 : 0);
    }
    if (timeBar_ != display.timeBar) {
        timeBar_ = display.timeBar;
        PageShowTimeBar(NameOf(Control::TimeBar), timeBar_.start, timeBar_.value, timeBar_.enabled ? 1 : 0,
                        timeBar_.valueText.c_str());
    }
}

void WebView::DescribeSurfaces(const InstrumentDisplay& display) {
    // What a screen reader reads for the strip and the diagrams, finished by the commands.
    const auto describe = [this](const char* id, const std::string& text) {
        std::string& shown = descriptions_[id];
        if (shown == text) return;
        shown = text;
        PageDescribe(id, text.c_str());
    };
    describe(kStrip, display.stripText);
    describe(NameOf(Control::SpaceTimeDiagram), display.spaceTimeText);
    describe(NameOf(Control::HubbleDiagram), display.hubbleText);
}

void WebView::DownloadPicture() {
    DrawIfChanged();
    // The picture holds the strip's own pixels, also where the screen shows fewer.
    const bool reduced = stripWidth_ != kStripWidth || stripHeight_ != kStripHeight;
    if (reduced && presented_) {
        PageSetCanvasSize(kStrip, kStripWidth, kStripHeight);
        PutStrip(kStripWidth, kStripHeight);
    }
    const SavedPictureLayout layout = commands_->PictureLayout();
    PageDownloadPicture(kPictureFileName, layout.width, layout.height, NameOf(layout.strip.control),
                        layout.strip.place.left, layout.strip.place.top, NameOf(layout.diagram.control),
                        layout.diagram.place.left, layout.diagram.place.top, layout.title.c_str(),
                        layout.titlePlace.left, layout.titlePlace.top);
    if (reduced && presented_) {
        PageSetCanvasSize(kStrip, stripWidth_, stripHeight_);
        PutStrip(stripWidth_, stripHeight_);
    }
}

void WebView::DownloadMeasurements() {
    // Titles, words and numbers in the language shown, with the separator a
    // spreadsheet in that language reads.
    const std::string csv = MeasurementCsv(commands_->Instruments(), CsvStyleFor(commands_->DecimalMark()), [this](const char* german) { return commands_->Translated(german); });
    PageDownload(commands_->Translated(kMeasurementFileName).c_str(), "text/csv;charset=utf-8", csv.data(), int(csv.size()));
}

}  // namespace orbivast
