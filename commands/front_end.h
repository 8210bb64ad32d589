// What every front end decides the same way: which language to speak, which
// control a key presses, how far a zoom may scale the window, and which
// controls set a prepared lesson up.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/arrangement.h"
#include "commands/controls.h"
#include "commands/lesson_options.h"
#include "commands/shortcuts.h"
#include "models/universe.h"

namespace orbivast {

// The program's own language, spoken when no preferred one is.
inline constexpr std::string_view kProgramLanguage = "de";

// The first of the user's languages (tags such as "en-GB", "de_AT", most
// preferred first) that the program speaks (codes such as "en"), else German.
std::string PreferredLanguage(const std::vector<std::string>& preferredTags,
                              const std::vector<std::string>& spoken);

// How `language` ("de", "en") writes a decimal fraction: 0,5 or 0.5.
char DecimalMarkOf(std::string_view language);

// The language a lesson asks for; empty when it leaves the choice to the
// system or the browser.
std::string_view LessonLanguageCode(LessonLanguage language);

// Where the keyboard is, in both front ends: a ring round the control that
// has the focus, `width` pixels wide and `gap` pixels from it, wide enough
// to be seen from the back of a room, in a colour clear on the window's
// greys, white and teal (0xRRGGBB).
struct FocusRingLook {
    int width;
    int gap;
    unsigned rgb;
};
inline constexpr FocusRingLook kFocusRing{3, 1, 0xFFC828};

// Whether a key may press a control: only while a person could click it,
// shown and not covered by the information page.
inline bool KeyCanPress(bool controlShown, bool informationPageShown, bool controlOnInformationPage) {
    return controlShown && (!informationPageShown || controlOnInformationPage);
}

// Whether `key` shows or hides the key list: F1 always; Esc only to close it,
// and then it does nothing else.
inline bool KeyTogglesHelp(std::string_view key, bool helpShown) {
    return key == kHelpKey || (helpShown && key == kCloseHelpKey);
}

// How much a zoom scales a window of `width` x `height` CSS pixels to fit
// `availableWidth` x `availableHeight`, on a screen of `devicePixelRatio`
// device pixels per CSS pixel: the largest scale at which each of the
// window's pixels covers a whole block of at least 2 x 2 device pixels;
// where not even that fits, the plain fit, which front ends show pixel by
// pixel without smoothing, so that a projector's screen is filled.
double FitScale(double availableWidth, double availableHeight, double width, double height,
                double devicePixelRatio);

// The dark-energy fraction as shown beside its slider ("ΩΛ = 0,685"):
// two decimals on the slider's steps, three for Planck's value between them.
std::string DarkEnergyText(int permille, char decimalMark);

// The controls to press, in order, to set `setup`'s model, location and
// light cone up as a teacher would by hand; the speed and the language are
// set directly.
std::vector<Control> LessonPresses(const LessonSetup& setup);

// One step of setting a lesson up: a button or choice to press, or a check
// box to set to `on` (also while it is hidden, as with the instruments off).
struct LessonStep {
    Control control;
    bool on = true;
    friend bool operator==(const LessonStep&, const LessonStep&) = default;
};

// Every step a front end takes for `setup` after its language and speed, in
// this order: the Beamer box, LessonPresses, the instruments, pausing at the
// key moments. Full screen comes last, by the front end's own means.
std::vector<LessonStep> LessonSteps(const LessonSetup& setup);

// Where the readout panel, `panelWidth` x `panelHeight`, shows its `row`th
// row (0 the top one) of `rows`, in the panel's pixels: the label from the
// left, the value right-aligned beside it (a wider panel gives both more
// room), or below it where the panel is narrower than designed (a phone),
// the label then wrapping onto a second line and standing on its value
// (its last line right above it), the next row a gap further down. Rows stand closer together
// when more than the usual number must fit in the panel.
inline constexpr int kReadoutPanelWidth = 490;
inline constexpr int kReadoutPanelHeight = 252;
struct ReadoutRowPlace {
    int top, height;  // the label's top; the value's height, one line
    int labelLeft, labelWidth, labelHeight;
    bool labelWraps;
    int valueTop, valueLeft, valueWidth;
};
// `textSize`: the rows' text in pixels where it is larger than designed
// (Beamer), 0 for the designed size.
ReadoutRowPlace PlaceOfReadoutRow(int row, int rows = 0, int panelHeight = kReadoutPanelHeight,
                                  int panelWidth = kReadoutPanelWidth, int textSize = 0);
// Which of the instruments' controls show: all of them while
// "Messinstrumente" is on, the space-time diagram and its view boxes in a
// photon scene, the Hubble diagram with the chain; none while it is off.
struct ControlShown {
    Control control;
    bool shown;
};
std::vector<ControlShown> InstrumentControlsShown(bool instrumentsShown, Choice scene);
// The diagram that shows `scene`.
Control DiagramFor(Choice scene);

// The picture "Bild speichern" writes: the strip as shown, the diagram
// shown now below it at the left, on white. Each part is a copy of what
// the front end shows, `width` x `height` as it is shown there.
struct PicturePart {
    Control control;
    Box place;
};
// Above both, a line in black that says what the picture shows; each front
// end writes `title` there in its 11-pixel sans font, from `titlePlace`'s
// top left.
struct SavedPictureLayout {
    int width, height;
    PicturePart strip, diagram;
    std::string title;
    Box titlePlace;
};
inline constexpr int kPictureTitleHeight = 20;
SavedPictureLayout SavedPicture(Choice scene, int diagramWidth, int diagramHeight, std::string title = {});

// What a saved picture shows: the model, the universe with its ΩΛ, the
// photon's galaxy's distance and the model time, in one line in the
// language of `translate`.
struct PictureSubject {
    Choice scene;
    Universe universe;
    double startX;  // the photon model's galaxy
    long double time;
};
std::string PictureTitle(const PictureSubject& subject, char decimalMark,
                         const std::function<std::string(const char* german)>& translate);

// The panel's title ("Messwerte") across its top, for the rows' `textSize`
// (0 as designed).
inline constexpr std::string_view kReadoutTitleName = "ReadoutTitle";
inline constexpr Box PlaceOfReadoutTitle(int panelWidth, int textSize = 0) {
    constexpr int kInset = 8;
    constexpr int kDesignedHeight = 18;
    constexpr int kRoomAroundText = 5;
    return {kInset, 4, panelWidth - 2 * kInset, textSize > 0 ? textSize + kRoomAroundText : kDesignedHeight};
}
// How high a readout panel `panelWidth` wide must be to hold `rows` rows
// without drawing them closer together.
int ReadoutPanelHeightFor(int rows, int panelWidth, int textSize = 0);

// The control that `key` ("S", "Esc", "Ctrl+Q") presses now: the first of
// its controls for which `canPress(name)` holds; empty for none.
template <typename CanPress>
std::string_view ControlForKey(std::string_view key, CanPress canPress) {
    for (const ControlRow& row : kControls) {
        if (!row.key.empty() && row.key == key && canPress(row.objectName)) return row.objectName;
    }
    return {};
}

}  // namespace orbivast
