// The web page as the commands see it. The page's controls are HTML
// elements; their state (checked choices, speed, visibility) lives here and
// is mirrored to the page. The page's JavaScript only queues the user's
// events and calls in when it has (TakeEvents) and at the display refreshes
// the view asks for (Refresh); each call returns to the browser when done,
// so the page never waits inside the program.
#pragma once

#include <array>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "commands/arrangement.h"
#include "commands/form_commands.h"
#include "commands/front_end.h"
#include "commands/form_view.h"
#include "commands/lesson_options.h"

namespace orbivast {

class WebView : public FormView, public RunClock {
public:
    WebView();

    void Attach(FormCommands& commands) { commands_ = &commands; }

    void ShowSpeed(int position) override;
    void SetVisible(Control control, bool visible) override;
    void Present(const Bitmap& frame) override;
    void PlotLightConePixel(int px, int py) override;
    void ClearLightCone() override;
    void ShowPictureLabels(const PictureLabels& labels) override;
    void FocusStart() override;
    void HandFocus(Control from, Control to) override;
    void Announce(const std::string& text) override;
    void ClearAnnouncement() override;
    void CloseWindow() override;
    void WakeUpAt(std::optional<FramePacer::Clock::time_point> when) override;
    void ShowSwitch(Switch which, bool on) override;
    void ShowInstruments(const InstrumentDisplay& display) override;
    void ShowChoice(Choice choice) override;
    void ShowUniverse(const Universe& universe) override;
    void ShowShare(const ShareView& share) override;

    // Delivers one user event: a click on a button or a choice, or the speed
    // bar's new position (`value`). Events on hidden controls are dropped.
    // Also the Beamer box (`value` 1 for checked), the language box's
    // choice (`value` its index), a key ("Key:S",
    // `value` 1 for a held key's repeat), and the browser window's "Resize"
    // and "FullScreen" (`value` 1 for entered, 0 for left).
    void Deliver(std::string_view name, int value);

    // Speaks the first of the browser's languages that the page carries,
    // and lets the shortcut keys reach the program.
    void ShowStartLanguageAndKeys();
    // Sets the window up for a prepared lesson, after FormActivate, and
    // shows what was wrong with its options.
    void ApplyLesson(const LessonOptions& lesson);

    // The calls from the page. Each returns to the browser once the program
    // waits again, with every event it queued meanwhile taken and what
    // changed drawn.
    // Set-up is done: the program takes input from now on.
    void ReadyForInput();
    // The page queued events: delivers them all. While the program is
    // already working (set-up, a refresh, an event's handler), they stay
    // queued, and that call takes them before it returns.
    void TakeEvents();
    // The display refresh asked for by WakeUpAt: the runs' frames that fell due.
    void Refresh();

private:
    // Draws what changed since the last refresh; called before every return
    // to the browser, so the page shows the last presented frame.
    void DrawIfChanged();
    // Before a return to the browser: takes the events queued meanwhile,
    // draws, and marks whether the program now waits for input alone.
    void ReturnToBrowser();
    bool Shown(std::string_view name) const;
    void PressKey(std::string_view key);
    // Full screen comes with the zoom, and goes with it.
    void ToggleFullScreen();
    void SetZoomed(bool zoomed);
    // Fits the window to the browser's while zoomed; as made otherwise.
    void ApplyZoom();
    // Places the controls around the form for the browser window's inside
    // and the texts' heights now.
    void Arrange();
    // The strip in projector contrast, and the box that says so.
    void SetBeamer(bool on);
    // Shows the page in `code`, one of page::Languages().
    void UseLanguage(const std::string& code);
    // Writes the information pages' text in the language shown, the second
    // page's for `arrangement` (none: before the first arrangement).
    void ShowInformationPages(std::optional<ArrangementKind> arrangement);
    // What was wrong with the lesson's options, in the language shown.
    void ShowLessonNotes();
    // Sets a switch as a person would, by its box.
    void DescribeSurfaces(const InstrumentDisplay& display);
    // The instruments' page side, changed only where it differs.
    // Sets the text of `id`; whether it changed.
    bool SetText(const std::string& id, const std::string& text);
    void SetShown(const std::string& id, bool shown);
    // The diagram of `display`, whole or only where it changed.
    void ShowDiagram(const char* id, const InstrumentDisplay& display);
    // "Messreihe speichern…" and "Bild speichern…": downloads.
    void DownloadMeasurements();
    void DownloadPicture();
    // The strip's canvas in as many pixels as the screen shows it with,
    // where that is fewer than its own (a narrow screen at one device pixel
    // per CSS pixel), so that the browser does not drop lines sampling it.
    void ShowStripInScreenPixels();
    // The strip and its names in a canvas of `width` x `height`.
    void PutStrip(int width, int height);

    FormCommands* commands_ = nullptr;
    std::array<bool, kControlCount> visible_{};  // indexed by Control
    std::map<std::string, std::string> texts_;  // as the page shows them, by element id
    std::map<std::string, bool> shown_;
    std::map<std::string, int> rowOf_;  // the readouts' rows as placed, by element id
    int rowsPlaced_ = 0;                // how many rows the panel held then
    Box readoutPanel_{0, 0, kReadoutPanelWidth, kReadoutPanelHeight};  // as arranged
    int readoutText_ = 0;  // the rows' text size, as arranged; 0 as designed
    bool stepEnabled_ = false;
    bool stepBackEnabled_ = false;
    bool previousMomentEnabled_ = false;
    bool nextMomentEnabled_ = false;
    TimeBarView timeBar_{.start = 0, .value = 0, .enabled = false, .valueText = "-"};  // differs from any shown

    // The strip's presented frame; it stays as presented until the next one.
    const Bitmap* presented_ = nullptr;
    double stripScale_ = 1;  // as arranged
    double zoomScale_ = 1;
    int stripWidth_ = kStripWidth;  // the canvas's pixels
    int stripHeight_ = kStripHeight;
    Bitmap trace_;
    std::vector<unsigned char> rgba_;  // scratch for drawing, R, G, B, A
    bool helpShown_ = false;
    bool zoomed_ = false;      // by Z or full screen
    bool zoomToFill_ = false;  // Beamer on a large screen, as arranged
    bool fullScreen_ = false;
    bool beamer_ = false;
    bool presentedChanged_ = false;
    bool traceChanged_ = false;
    PictureLabels pictureLabels_;  // written over the strip and the trace after each is put
    // The runs' clock: when the commands want AdvanceRuns, and whether the
    // page was asked for a refresh to call it at.
    std::optional<FramePacer::Clock::time_point> wakeAt_;
    bool refreshAsked_ = false;
    // The program is working (setting up until ReadyForInput, at a refresh,
    // delivering events): a call from the page leaves its events queued.
    bool busy_ = true;
    bool idleMarked_ = false;  // as the page's mark shows it
    bool shareShown_ = false;  // as the page shows it
    bool shareCode_ = true;    // the share panel shows a code, as arranged
    // The descriptions the page's surfaces carry, by element id.
    std::map<std::string, std::string> descriptions_;
    LessonOptions lesson_;  // what the address asked for, and what was wrong with it
    // The arrangement the information pages' text was written for.
    std::optional<ArrangementKind> informationPagesFor_;
};

}  // namespace orbivast
