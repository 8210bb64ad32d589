#include "commands/arrangement.h"

#include <algorithm>
#include <cassert>

#include "commands/controls.h"
#include "instruments/diagrams.h"

namespace orbivast {

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

Box Arrangement::PlaceOf(std::string_view control) const {
    for (const auto& [name, place] : places) {
        if (name == control) return place;
    }
    assert(!"control not placed");
    return {};
}

namespace {

// Both diagrams stand in the same place; one shows at a time.
constexpr Control kDiagrams[] = {Control::SpaceTimeDiagram, Control::HubbleDiagram};

constexpr int kMargin = 8;
constexpr int kStatusLineHeight = 20;  // one line
constexpr int kStatusLineGap = 6;      // to the client area's bottom

// ---- designed: below the white frame ----

// The lesson notes' room above the instruments' row; more lines push the
// instruments down instead of covering them.
constexpr Box kLessonNotesPlace{16, 436, 860, 32};
constexpr Box kStatusLinePlace{16, 856, 1009, kStatusLineHeight};

Arrangement Designed(const TextHeightAt& textHeight) {
    const int notesHeight = textHeight(ObjectName(Control::LessonNotes), kLessonNotesPlace.width);
    const int push = std::max(0, notesHeight - kLessonNotesPlace.height);
    const auto below = [push](Box place) {
        place.top += push;
        return place;
    };
    Arrangement arrangement;
    arrangement.kind = ArrangementKind::Designed;
    arrangement.places = {
        {ObjectName(Control::LanguageBox), {905, 436, 120, 24}},
        {ObjectName(Control::BeamerBox), {905, 466, 120, 22}},
        {ObjectName(Control::LessonNotes), {kLessonNotesPlace.left, kLessonNotesPlace.top, kLessonNotesPlace.width,
                         notesHeight > 0 ? notesHeight : kLessonNotesPlace.height}},
        {ObjectName(Control::HelpOverlay), below({16, 472, 420, 280})},
        {ObjectName(Control::InstrumentsToggle), below({16, 472, 150, 22})},
        {ObjectName(Control::AutoPauseBox), below({176, 472, 220, 22})},
        {ObjectName(Control::StepButton), below({400, 470, 106, 26})},
        {ObjectName(Control::ReadoutPanel), below({16, 502, 490, 252})},
        {ObjectName(Control::CsvExportButton), below({16, 760, 160, 26})},
        {ObjectName(Control::PngExportButton), below({186, 760, 160, 26})},
        {ObjectName(Control::EventCaption), below({16, 790, 490, 62})},
        {ObjectName(kDiagrams[0]), below({516, 502, kDiagramWidth, kDiagramHeight})},
        {ObjectName(kDiagrams[1]), below({516, 502, kDiagramWidth, kDiagramHeight})},
        {ObjectName(Control::ComovingBox), below({516, 826, 250, 22})},
        {ObjectName(Control::ConformalBox), below({776, 826, 250, 22})},
        // The universe, above the diagram, clear of the language bar.
        {ObjectName(Control::UniverseBox), below({516, 470, 200, 24})},
        {ObjectName(Control::DarkEnergyLabel), below({722, 470, 82, 24})},
        {ObjectName(Control::DarkEnergySlider), below({806, 472, 92, 20})},
    };
    // A long message wraps onto more lines below the first.
    Box status = below(kStatusLinePlace);
    status.height = std::max(status.height, textHeight(ObjectName(Control::StatusLine), status.width));
    arrangement.places.push_back({ObjectName(Control::StatusLine), status});
    arrangement.width = kDesignedClientWidth;
    arrangement.height = std::max(kDesignedClientHeight + push, status.Bottom() + kStatusLineGap);
    return arrangement;
}

// ---- side column: a laptop's wide, low screen ----

constexpr int kColumnLeft = 1040;  // clear of the white frame and the light-cone panel
constexpr int kNarrowestColumn = 220;
constexpr int kWidestColumn = 320;
constexpr int kBelowFormTop = 436;
// Room for the longest caption at the narrowest column, wrapped, in
// German or English (11 lines of 12-px text).
constexpr int kColumnCaptionHeight = 160;
constexpr int kRowGap = 4;

bool SideColumnFits(int availableWidth) { return availableWidth >= kColumnLeft + kNarrowestColumn + kMargin; }

Arrangement SideColumn(int availableWidth, int availableHeight, const TextHeightAt& textHeight) {
    const int column = std::min(availableWidth - kColumnLeft - kMargin, kWidestColumn);
    Arrangement arrangement;
    arrangement.kind = ArrangementKind::SideColumn;
    int top = kMargin;
    // Places rows in the column, one under the other.
    const auto next = [&](int height) {
        const Box row{kColumnLeft, top, column, height};
        top += height + kRowGap;
        return row;
    };
    const Box languageRow = next(24);
    constexpr int kLanguageBoxWidth = 120;
    const auto right = [](Box row, int from) { return Box{row.left + from, row.top, row.width - from, row.height}; };
    constexpr int kDarkEnergyLabelWidth = 82;
    arrangement.places = {
        {ObjectName(Control::LanguageBox), {languageRow.left, languageRow.top, kLanguageBoxWidth, languageRow.height}},
        {ObjectName(Control::BeamerBox), right(languageRow, kLanguageBoxWidth + kMargin)},
        {ObjectName(Control::InstrumentsToggle), next(22)},
        {ObjectName(Control::AutoPauseBox), next(22)},
        {ObjectName(Control::StepButton), [&] { Box b = next(26); b.width = 106; return b; }()},
        {ObjectName(Control::EventCaption), next(kColumnCaptionHeight)},
        {ObjectName(Control::UniverseBox), next(24)},
    };
    const Box darkEnergyRow = next(24);
    arrangement.places.push_back(
        {ObjectName(Control::DarkEnergyLabel), {darkEnergyRow.left, darkEnergyRow.top, kDarkEnergyLabelWidth, darkEnergyRow.height}});
    arrangement.places.push_back({ObjectName(Control::DarkEnergySlider), right(darkEnergyRow, kDarkEnergyLabelWidth + kRowGap)});
    arrangement.places.push_back({ObjectName(Control::CsvExportButton), next(26)});
    arrangement.places.push_back({ObjectName(Control::PngExportButton), next(26)});
    arrangement.places.push_back({ObjectName(Control::ComovingBox), next(22)});
    arrangement.places.push_back({ObjectName(Control::ConformalBox), next(22)});
    arrangement.places.push_back({ObjectName(Control::LessonNotes), next(textHeight(ObjectName(Control::LessonNotes), column))});
    arrangement.places.push_back({ObjectName(Control::StatusLine), next(std::max(kStatusLineHeight, textHeight(ObjectName(Control::StatusLine), column)))});
    const int columnBottom = top - kRowGap;

    // Below the form: the readouts and the diagram, as high as the screen leaves them.
    const int diagramHeight =
        std::clamp(availableHeight - kBelowFormTop - kMargin, kSmallestDiagramHeight, kDiagramHeight);
    arrangement.places.push_back({ObjectName(Control::ReadoutPanel), {16, kBelowFormTop, 490, diagramHeight}});
    for (const Control diagram : kDiagrams)
        arrangement.places.push_back({ObjectName(diagram), {516, kBelowFormTop, kDiagramWidth, diagramHeight}});
    const int height = std::max(kBelowFormTop + diagramHeight, columnBottom) + kMargin;
    // The key list covers the instruments, in view however low the screen.
    constexpr Box kHelpList{16, 472, 420, 280};
    arrangement.places.push_back(
        {ObjectName(Control::HelpOverlay), {kHelpList.left, std::clamp(availableHeight - kMargin - kHelpList.height, kMargin, kHelpList.top),
                         kHelpList.width, kHelpList.height}});
    arrangement.width = kColumnLeft + column + kMargin;
    arrangement.height = height;
    return arrangement;
}

}  // namespace

Arrangement ArrangementFor(int availableWidth, int availableHeight, const TextHeightAt& textHeight,
                           bool informationPageShown) {
    const bool designedFits = availableWidth >= kDesignedClientWidth && availableHeight >= kDesignedClientHeight;
    Arrangement arrangement = designedFits || !SideColumnFits(availableWidth)
                                  ? Designed(textHeight)
                                  : SideColumn(availableWidth, availableHeight, textHeight);
    if (informationPageShown) arrangement.height = std::max(arrangement.height, kInformationPage.Bottom() + kMargin);
    return arrangement;
}

}  // namespace orbivast
