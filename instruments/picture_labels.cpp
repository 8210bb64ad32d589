#include "instruments/picture_labels.h"

#include <cmath>
#include <cstddef>

#include "instruments/descriptions.h"
#include "instruments/readouts.h"
#include "instruments/texts.h"
#include "models/galaxy_photon.h"

namespace orbivast {

namespace {

constexpr const char* kEventHorizonName = QT_TRANSLATE_NOOP("Orbivast", "Ereignishorizont");
constexpr const char* kStartName = QT_TRANSLATE_NOOP("Orbivast", "Start");
constexpr const char* kScaleTitle = QT_TRANSLATE_NOOP("Orbivast", "Maßstab:");
constexpr const char* kScaleAcross = QT_TRANSLATE_NOOP("Orbivast", "100 px Entfernung → %1 px");
constexpr const char* kScaleUp = QT_TRANSLATE_NOOP("Orbivast", "100 Zeiteinheiten → %1 px");

// No character of an 11-pixel sans font is wider than this on average over
// a word; a label that would run past the strip's edge goes to the other
// side of its line.
constexpr int kWidestCharacter = 7;
// Clear of the line beside it: the event horizon's is 4 pixels wide
// (columns x - 2 .. x + 1), the start line 1.
constexpr int kGapBesideLine = 4;
constexpr int kStripTopRow = 2;
constexpr int kStripBottomRow = kStripHeight - 3;

// The scale stands below the plot's top rows, which the light-cone
// panel's close button covers at the right, its lines 13 pixels apart.
constexpr int kScaleTop = 20;
constexpr int kScaleLineSpacing = 13;
constexpr int kScaleInset = 4;

int CharacterCount(const std::string& utf8) {
    int count = 0;
    for (const char ch : utf8) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return count;
}

// A label beside the line at column `x`: right of it, or left where it
// would run off the strip.
DiagramLabel BesideLine(std::string text, int x, int y, Align vertical, Color colour) {
    const int width = CharacterCount(text) * kWidestCharacter;
    const bool fitsRight = x + kGapBesideLine + width < kStripWidth;
    return {std::move(text), fitsRight ? x + kGapBesideLine : x - kGapBesideLine, y,
            fitsRight ? Align::Start : Align::End, vertical, colour, true};
}

bool OnStrip(int column) { return column >= 0 && column < kStripWidth; }

// The factor as the number of plot pixels 100 units take: 80 for 0.8.
std::string PerHundred(const Extended& factor, char decimalMark) {
    // The round factors take at most one decimal there (2.5 for 0.025).
    const long tenths = std::lround(static_cast<long double>(factor) * 1000);
    return FormatNumber(tenths / 10.0L, tenths % 10 == 0 ? 0 : 1, decimalMark);
}

}  // namespace

std::vector<DiagramLabel> StripLabels(Choice scene, const ModelState& models, const LabelText& translate) {
    std::vector<DiagramLabel> labels;
    if (!IsPhotonScene(scene)) return labels;
    const int horizon = PixelColumn(models.EventHorizonX);
    if (models.EventHorizonX > 0 && OnStrip(horizon))
        labels.push_back(BesideLine(translate(kEventHorizonName), horizon, kStripTopRow, Align::Start, kEventHorizonColour));
    const int start = PixelColumn(models.StartX);
    if (models.StartX != BuiltInStartX(scene) && OnStrip(start))
        labels.push_back(BesideLine(translate(kStartName), start, kStripBottomRow, Align::End, kBlue));
    return labels;
}

std::vector<DiagramLabel> LightConeScaleLabels(const std::optional<LightConeScale>& scale, char decimalMark,
                                               const LabelText& translate) {
    std::vector<DiagramLabel> labels;
    if (!scale) return labels;
    // An arriving path ends at the top left, one that never arrives at the top right.
    const bool right = scale->endsAtObserver;
    const int x = right ? kLightConePlotWidth - kScaleInset : kScaleInset;
    const Align side = right ? Align::End : Align::Start;
    const std::string lines[] = {translate(kScaleTitle),
                                 Filled(translate(kScaleAcross), {PerHundred(scale->distanceScale, decimalMark)}),
                                 Filled(translate(kScaleUp), {PerHundred(scale->timeScale, decimalMark)})};
    for (std::size_t i = 0; i < std::size(lines); ++i)
        labels.push_back({lines[i], x, kScaleTop + int(i) * kScaleLineSpacing, side, Align::Start, kBlack});
    return labels;
}

}  // namespace orbivast
