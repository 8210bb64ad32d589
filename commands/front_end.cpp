/*
 * Answers the front ends' shared questions as plain values: nothing here draws, presses a control
 * or keeps state. A lesson's setup turns into an ordered list of steps, with LessonPresses
 * supplying the middle of LessonSteps. The readout geometry is split in two: PlaceOfReadoutRow
 * squeezes rows into a given height, and ReadoutPanelHeightFor gives the height at which no
 * squeeze is needed. Both use the same line height and the same test for a narrow panel, so a
 * change to one has to be carried into the other.
 */
#include "commands/front_end.h"

#include <algorithm>
#include <cmath>

#include "commands/form_view.h"
#include "instruments/descriptions.h"
#include "instruments/observation.h"
#include "instruments/readouts.h"
#include "instruments/texts.h"
#include "scene/scene.h"

namespace orbivast {

namespace {

// "en-GB" and "en_GB" both speak "en".
std::string PrimaryLanguage(std::string_view tag) {
    // A tag without a separator gives npos here, and substr then keeps it whole.
    std::string code(tag.substr(0, tag.find_first_of("-_")));
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return code;
}

}  // namespace

std::string PreferredLanguage(const std::vector<std::string>& preferredTags,
                              const std::vector<std::string>& spoken) {
    // The user's order decides, not the order of `spoken`. The codes in `spoken` must be
    // lowercase, since they are compared with a lowercased code.
    for (const std::string& tag : preferredTags) {
        const std::string code = PrimaryLanguage(tag);
        if (std::find(spoken.begin(), spoken.end(), code) != spoken.end()) return code;
    }
    return std::string(kProgramLanguage);
}

char DecimalMarkOf(std::string_view language) { return language == "en" ? '.' : ','; }

std::string_view LessonLanguageCode(LessonLanguage language) {
    switch (language) {
        case LessonLanguage::German:
            return "de";
        case LessonLanguage::English:
            return "en";
        case LessonLanguage::FromSystem:
            return {};
    }
    // Reached only by a value outside the enumeration; the switch has no default, so that a
    // compiler can point out a new language left unhandled.
    return {};
}

double FitScale(double availableWidth, double availableHeight, double width, double height,
                double devicePixelRatio) {
    // The smaller ratio wins, so that neither side of the window runs off the screen.
    const double fit = std::min(availableWidth / width, availableHeight / height);
    // A block of one device pixel would waste up to half the screen (a fit
    // of 1.9 shown at 1); blocks of 1 or 2 device pixels, mixed, look even
    // at classroom distance and never blur.
    constexpr double kSmallestWholeBlock = 2;
    // Counts in device pixels and divides back into CSS pixels: a fit of 1.3 at a ratio of 2 gives
    // 2.6, floored to 2, so the scale is 1.0. A fit of 1.9 at a ratio of 1 floors to 1 and stays
    // 1.9.
    const double wholeDevicePixels = std::floor(fit * devicePixelRatio);
    return wholeDevicePixels >= kSmallestWholeBlock ? wholeDevicePixels / devicePixelRatio : fit;
}

std::string DarkEnergyText(int permille, char decimalMark) {
    const int decimals = permille % kDarkEnergySliderStep == 0 ? 2 : 3;
    return "ΩΛ = " + FormatNumber(permille / static_cast<long double>(kDarkEnergyPermilleMax), decimals, decimalMark);
}

std::vector<Control> LessonPresses(const LessonSetup& setup) {
    // The chain needs no press, and a location or light cone set along with it is ignored.
    if (setup.model != LessonModel::GalaxyPhoton) return {};
    // The location's choices show only once the model is chosen.
    std::vector<Control> presses{Control::PhotonChoice, ControlOf(kLocationChoices[int(setup.location)])};
    if (setup.lightConeOpen) presses.push_back(Control::LightConeButton);
    return presses;
}

std::vector<LessonStep> LessonSteps(const LessonSetup& setup) {
    std::vector<LessonStep> steps{{Control::BeamerBox, setup.beamer}};
    // `on` keeps its default of true for these presses.
    for (const Control control : LessonPresses(setup)) steps.push_back({control});
    steps.push_back({Control::InstrumentsToggle, setup.instrumentsShown});
    steps.push_back({Control::AutoPauseBox, setup.autoPause});
    return steps;
}

namespace {

constexpr int kFirstReadoutTop = 26;  // below the panel's title
constexpr int kReadoutRowHeight = 17;
constexpr int kReadoutLabelLeft = 8;
constexpr int kReadoutLabelWidth = 330;
constexpr int kReadoutValueWidth = 144;  // room for "innerhalb des Hubble-Radius"
constexpr int kReadoutValueIndent = 16;  // under its label, on a narrow panel
// A narrow panel's row: a label of up to two lines, standing on its value
// on the third, and a gap to the next row's label, so that a value is seen
// with its own label, not the next.
constexpr int kLinesBelow = 3;
constexpr int kGapBelow = 8;

bool ValueBelowLabel(int panelWidth) { return panelWidth < kReadoutPanelWidth; }
// A line of text with room above and below it.
int ReadoutLineHeight(int textSize) { return textSize > 0 ? textSize + 5 : kReadoutRowHeight; }

}  // namespace

std::vector<ControlShown> InstrumentControlsShown(bool instrumentsShown, Choice scene) {
    const bool photon = IsPhotonScene(scene);
    // Hidden controls are listed too, with `shown` false, so that a caller can hide what an
    // earlier scene had shown.
    std::vector<ControlShown> shown;
    for (const Control control : {Control::ReadoutPanel, Control::StepButton, Control::StepBackButton, Control::TimeBar,
                                  Control::PreviousMomentButton, Control::NextMomentButton, Control::AutoPauseBox,
                                  Control::EventCaption, Control::CsvExportButton, Control::PngExportButton})
        shown.push_back({control, instrumentsShown});
    for (const Control control : {Control::SpaceTimeDiagram, Control::ComovingBox, Control::ConformalBox})
        shown.push_back({control, instrumentsShown && photon});
    // Must pick the same diagram as DiagramFor, which places it in the saved picture.
    shown.push_back({Control::HubbleDiagram, instrumentsShown && !photon});
    return shown;
}

Control DiagramFor(Choice scene) {
    return IsPhotonScene(scene) ? Control::SpaceTimeDiagram : Control::HubbleDiagram;
}

ReadoutRowPlace PlaceOfReadoutRow(int row, int rows, int panelHeight, int panelWidth, int textSize) {
    const bool below = ValueBelowLabel(panelWidth);
    const int linesPerRow = below ? kLinesBelow : 1;
    const int gap = below ? kGapBelow : 0;
    // The designed panel has 252 - 26 = 226 pixels for rows: 13 rows get 226 / 13 = 17 and keep
    // the designed height, 14 rows get 16 and close up. In a narrow panel the gap comes off first
    // and three lines share the rest. The default of 0 rows counts as one, which avoids a division
    // by zero.
    const int line = std::min(ReadoutLineHeight(textSize),
                              ((panelHeight - kFirstReadoutTop) / std::max(rows, 1) - gap) / linesPerRow);
    const int top = kFirstReadoutTop + row * (line * linesPerRow + gap);
    if (!below) {
        // Labels are the longer texts: they get three quarters of any extra width.
        const int extra = panelWidth - kReadoutPanelWidth;
        const int labelWidth = kReadoutLabelWidth + extra * 3 / 4;
        // The value takes what the label's rounded share leaves, so no pixel is lost: of 5 extra
        // pixels the label gets 3 and the value 2. At any width the value ends 8 pixels from the
        // right edge, as in 8 + 330 + 144 = 482 of 490.
        return {top, line, kReadoutLabelLeft, labelWidth, line, false,
                top, kReadoutLabelLeft + labelWidth, kReadoutValueWidth + extra - extra * 3 / 4};
    }
    const int labelWidth = panelWidth - 2 * kReadoutLabelLeft;
    // The label keeps two lines even when its text needs one, so the value's place does not depend
    // on the text.
    const int labelHeight = (kLinesBelow - 1) * line;
    return {top, line, kReadoutLabelLeft, labelWidth, labelHeight, true,
            top + labelHeight, kReadoutLabelLeft + kReadoutValueIndent, labelWidth - kReadoutValueIndent};
}

int ReadoutPanelHeightFor(int rows, int panelWidth, int textSize) {
    const bool below = ValueBelowLabel(panelWidth);
    // The last term is a margin at the bottom. 14 designed rows need 26 + 14 * 17 + 8 = 272
    // pixels; on a narrow panel a row takes 3 * 17 + 8 = 59.
    return kFirstReadoutTop + rows * (ReadoutLineHeight(textSize) * (below ? kLinesBelow : 1) + (below ? kGapBelow : 0)) +
           kReadoutLabelLeft;
}

SavedPictureLayout SavedPicture(Choice scene, int diagramWidth, int diagramHeight, std::string title) {
    constexpr int kTitleInset = 4;
    // A diagram wider than the strip widens the picture, and the title with it, instead of being
    // cut off.
    const int width = std::max(kStripWidth, diagramWidth);
    return {width,
            kPictureTitleHeight + kStripHeight + diagramHeight,
            {Control::Strip, {0, kPictureTitleHeight, kStripWidth, kStripHeight}},
            {DiagramFor(scene), {0, kPictureTitleHeight + kStripHeight, diagramWidth, diagramHeight}},
            std::move(title),
            {kTitleInset, kTitleInset, width - 2 * kTitleInset, kPictureTitleHeight - kTitleInset}};
}

std::string PictureTitle(const PictureSubject& subject, char decimalMark,
                         const std::function<std::string(const char* german)>& translate) {
    // Indexed by UniverseBoxEntry, so the order must stay that of the universe box's entries. The
    // macro only marks the texts; the lookup happens when one is used.
    static constexpr const char* kUniverses[] = {
        QT_TRANSLATE_NOOP("Orbivast", "Universum: nur Materie"),
        QT_TRANSLATE_NOOP("Orbivast", "Universum: Materie + dunkle Energie"),
        QT_TRANSLATE_NOOP("Orbivast", "Universum: nur dunkle Energie (de Sitter)"),
        QT_TRANSLATE_NOOP("Orbivast", "Universum: nur Strahlung"),
    };
    const bool photon = IsPhotonScene(subject.scene);
    std::string title = translate(photon ? QT_TRANSLATE_NOOP("Orbivast", "Modell: Galaxie + Photon")
                                         : QT_TRANSLATE_NOOP("Orbivast", "Modell: Galaxienkette"));
    if (subject.scene == Choice::StaticUniverse)
        title += " (" + translate(QT_TRANSLATE_NOOP("Orbivast", "statisches Universum")) + ")";
    title += " · " + translate(kUniverses[UniverseBoxEntry(subject.universe.kind)]);
    title += " · " + DarkEnergyText(subject.universe.darkEnergyPermille, decimalMark);
    // The distance belongs to the photon model alone; for the chain the title goes straight on to
    // the time.
    if (photon) {
        title += " · " + Filled(translate(QT_TRANSLATE_NOOP("Orbivast", "Entfernung der Galaxie: %1 px")),
                                {FormatNumber(subject.startX, 0, decimalMark)});
    }
    return title + " · t = " + FormatNumber(subject.time, 2, decimalMark);
}

}  // namespace orbivast
