#include "commands/arrangement.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

#include "commands/controls.h"
#include "commands/front_end.h"
#include "commands/share.h"
#include "instruments/diagrams.h"

namespace orbivast {

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

Box ScaledPart::ScaledBox(const Box& designed) const {
    return {left, top, int(std::ceil(designed.width * scale)), int(std::ceil(designed.height * scale))};
}

int Arrangement::SmallestTextOf(std::string_view) const { return smallestText; }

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

// The key list (F1): over the instruments, as high as its rows need, and
// moved up where the client area ends sooner, so that every row is seen.
constexpr Box kHelpList{16, 472, 420, 280};

Box HelpListPlace(const TextHeightAt& textHeight, int width, int preferredTop, int clientHeight) {
    const int height = std::max(kHelpList.height, textHeight(ObjectName(Control::HelpOverlay), width));
    return {kHelpList.left, std::clamp(clientHeight - kMargin - height, kMargin, preferredTop), width, height};
}

// ---- designed: below the white frame ----

// The lesson notes' room above the instruments' row; more lines push the
// instruments down instead of covering them.
constexpr Box kLessonNotesPlace{16, 436, 860, 32};
// The universe box's label, above the box in the notes' room while there
// are none; below the notes where there are.
constexpr Box kUniverseLabelPlace{516, 446, 200, 20};
constexpr int kUniverseLabelGap = 2;
// The time bar and the jumps to the key moments above the caption, which
// takes more lines where it needs them.
constexpr Box kTimeBarPlace{16, 790, 270, 24};
constexpr Box kPreviousMomentPlace{292, 789, 104, 26};
constexpr Box kNextMomentPlace{402, 789, 104, 26};
constexpr Box kEventCaptionPlace{16, 818, 490, 34};
constexpr Box kStatusLinePlace{16, 856, 1009, kStatusLineHeight};

Arrangement Designed(const TextHeightAt& textHeight) {
    const int notesHeight = textHeight(ObjectName(Control::LessonNotes), kLessonNotesPlace.width);
    const int labelRoom = notesHeight > 0 ? kUniverseLabelPlace.height + kUniverseLabelGap : 0;
    const int push = std::max(0, notesHeight + labelRoom - kLessonNotesPlace.height);
    Box universeLabel = kUniverseLabelPlace;
    if (notesHeight > 0) universeLabel.top = kLessonNotesPlace.top + notesHeight + kUniverseLabelGap;
    const auto below = [push](Box place) {
        place.top += push;
        return place;
    };
    Arrangement arrangement;
    arrangement.kind = ArrangementKind::Designed;
    arrangement.places = {
        {ObjectName(Control::LanguageBox), {905, 436, 120, 24}},
        {ObjectName(Control::BeamerBox), {905, 466, 120, 22}},
        // Without notes their room holds the universe box's label.
        {ObjectName(Control::LessonNotes), {kLessonNotesPlace.left, kLessonNotesPlace.top, kLessonNotesPlace.width, notesHeight}},
        {ObjectName(Control::InstrumentsToggle), below({16, 472, 150, 22})},
        {ObjectName(Control::AutoPauseBox), below({176, 472, 220, 22})},
        {ObjectName(Control::StepButton), below({400, 470, 106, 26})},
        {ObjectName(Control::ReadoutPanel), below({16, 502, 490, 252})},
        {ObjectName(Control::CsvExportButton), below({16, 760, 136, 26})},
        {ObjectName(Control::PngExportButton), below({158, 760, 110, 26})},
        {ObjectName(Control::ShareButton), below({274, 760, 76, 26})},
        {ObjectName(Control::StepBackButton), below({356, 760, 150, 26})},
        {ObjectName(Control::TimeBar), below(kTimeBarPlace)},
        {ObjectName(Control::PreviousMomentButton), below(kPreviousMomentPlace)},
        {ObjectName(Control::NextMomentButton), below(kNextMomentPlace)},

        {ObjectName(kDiagrams[0]), below({516, 502, kDiagramWidth, kDiagramHeight})},
        {ObjectName(kDiagrams[1]), below({516, 502, kDiagramWidth, kDiagramHeight})},
        {ObjectName(Control::ComovingBox), below({516, 826, 250, 22})},
        {ObjectName(Control::ConformalBox), below({776, 826, 250, 22})},
        // The universe, above the diagram, clear of the language bar.
        {ObjectName(Control::UniverseLabel), universeLabel},
        {ObjectName(Control::UniverseBox), below({516, 470, 200, 24})},
        {ObjectName(Control::DarkEnergyLabel), below({722, 470, 82, 24})},
        {ObjectName(Control::DarkEnergySlider), below({806, 472, 92, 20})},
    };
    // A caption that needs more lines than its place (a wider font) takes
    // them, and the status line moves down below it.
    Box caption = below(kEventCaptionPlace);
    const int captionExtra =
        std::max(0, textHeight(ObjectName(Control::EventCaption), caption.width) - caption.height);
    caption.height += captionExtra;
    arrangement.places.push_back({ObjectName(Control::EventCaption), caption});
    // A long message wraps onto more lines below the first.
    Box status = below(kStatusLinePlace);
    status.top += captionExtra;
    status.height = std::max(status.height, textHeight(ObjectName(Control::StatusLine), status.width));
    arrangement.places.push_back({ObjectName(Control::StatusLine), status});
    arrangement.width = kDesignedClientWidth;
    arrangement.height = std::max(kDesignedClientHeight + push, status.Bottom() + kStatusLineGap);
    arrangement.places.push_back({ObjectName(Control::HelpOverlay),
                                  HelpListPlace(textHeight, kHelpList.width, below(kHelpList).top, arrangement.height)});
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
        {ObjectName(Control::StepBackButton), {kColumnLeft + 106 + kRowGap, top - 26 - kRowGap, 106, 26}},
        {ObjectName(Control::TimeBar), next(24)},
        {ObjectName(Control::PreviousMomentButton), [&] { Box b = next(26); b.width = 106; return b; }()},
        {ObjectName(Control::NextMomentButton), {kColumnLeft + 106 + kRowGap, top - 26 - kRowGap, 106, 26}},
        {ObjectName(Control::EventCaption), next(kColumnCaptionHeight)},
        {ObjectName(Control::UniverseLabel), next(18)},
        {ObjectName(Control::UniverseBox), next(24)},
    };
    const Box darkEnergyRow = next(24);
    arrangement.places.push_back(
        {ObjectName(Control::DarkEnergyLabel), {darkEnergyRow.left, darkEnergyRow.top, kDarkEnergyLabelWidth, darkEnergyRow.height}});
    arrangement.places.push_back({ObjectName(Control::DarkEnergySlider), right(darkEnergyRow, kDarkEnergyLabelWidth + kRowGap)});
    arrangement.places.push_back({ObjectName(Control::CsvExportButton), next(26)});
    arrangement.places.push_back({ObjectName(Control::PngExportButton), next(26)});
    arrangement.places.push_back({ObjectName(Control::ShareButton), next(26)});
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
    arrangement.places.push_back({ObjectName(Control::HelpOverlay),
                                  HelpListPlace(textHeight, kHelpList.width, kHelpList.top, std::min(availableHeight, height))});
    arrangement.width = kColumnLeft + column + kMargin;
    arrangement.height = height;
    return arrangement;
}

// ---- stacked: a tablet or a phone ----

// The parts of the original form that move and scale as a whole.
constexpr Control kFormParts[] = {Control::WhiteFrame,         Control::StripPanel,         Control::SubluminalMarker,
                                  Control::HubbleRadiusMarker, Control::SuperluminalMarker, Control::RunPanel,
                                  Control::LocationPanel,      Control::LightConePanel,     Control::InformationPage};
// A finger needs 44 px to hit a control.
constexpr int kTouchTarget = 44;
// The light-cone panel is a picture and grows as a whole, until its "X"
// (25 px) is as large as a finger needs, as far as the width allows.
constexpr int kCloseLightConeSize = 25;
// Text a pupil reads on a tablet held at arm's length.
constexpr int kTouchText = 13;

// The panels with the run's and the location's controls are laid out anew
// for a finger, not enlarged as blocks: each control as high as a finger
// needs and as wide as its words, in groups that stay together on a line
// (the model's choices, the run's buttons), as many groups on a line as
// the width holds. A control in a group's place of another (Pause and
// Weiter) shares it.
struct PanelItem {
    Control control;
    int width;
    int height = kTouchTarget;
    std::optional<Control> sharedBy = std::nullopt;
};
constexpr int kButtonWidth = 104;
const std::vector<std::vector<PanelItem>> kRunPanelGroups = {
    {{Control::ChainChoice, 150}, {Control::PhotonChoice, 176}},
    {{Control::StartButton, kButtonWidth}, {Control::ContinueButton, kButtonWidth, kTouchTarget, Control::PauseButton},
     {Control::ResetButton, kButtonWidth}},
    {{Control::SpeedCaption, 196, 20}, {Control::SpeedBar, 150}},
    {{Control::InformationButton, kButtonWidth}, {Control::EndButton, kButtonWidth}},
};
const std::vector<std::vector<PanelItem>> kLocationPanelGroups = {
    {{Control::LocationCaption, 200, 20}},
    {{Control::SubluminalChoice, 200}, {Control::SuperluminalChoice, 210}},
    {{Control::LightConeButton, 170}, {Control::StaticChoice, 220}},
};
constexpr int kPanelInset = 8;
// Its choices two to a line, the light cone's button beside the static universe.
constexpr int kLocationPanelWidth = 460;

// Lays `groups` out in a panel `width` wide and places each control in the
// panel's pixels; returns how high the panel is.
int LayOutPanel(Arrangement& arrangement, const std::vector<std::vector<PanelItem>>& groups, int width) {
    const int inner = width - 2 * kPanelInset;
    struct Line {
        std::vector<std::pair<PanelItem, int>> items;  // with their left
        int right = 0;
        int height = 0;
    };
    std::vector<Line> lines(1);
    const auto add = [&](const PanelItem& item) {
        Line& line = lines.back();
        const int itemWidth = std::min(item.width, inner);
        const int left = line.items.empty() ? 0 : line.right + kMargin;
        line.items.push_back({{item.control, itemWidth, item.height, item.sharedBy}, left});
        line.right = left + itemWidth;
        line.height = std::max(line.height, item.height);
    };
    const auto fits = [&](int width) { return lines.back().items.empty() || lines.back().right + kMargin + width <= inner; };
    for (const auto& group : groups) {
        int groupWidth = -kMargin;
        for (const PanelItem& item : group) groupWidth += kMargin + item.width;
        if (!fits(groupWidth)) lines.emplace_back();
        for (const PanelItem& item : group) {
            if (!fits(std::min(item.width, inner))) lines.emplace_back();
            add(item);
        }
    }
    int top = kPanelInset;
    for (const Line& line : lines) {
        for (const auto& [item, left] : line.items) {
            // A lower control (a caption) stands in the middle of its line.
            const Box place{kPanelInset + left, top + (line.height - item.height) / 2, item.width, item.height};
            arrangement.places.push_back({ObjectName(item.control), place});
            if (item.sharedBy) arrangement.places.push_back({ObjectName(*item.sharedBy), place});
        }
        top += line.height + kMargin;
    }
    return top - kMargin + kPanelInset;
}

// The controls a stacked panel places anew, to be given their designed places back.
std::vector<Control> ControlsOf(const std::vector<std::vector<PanelItem>>& groups) {
    std::vector<Control> controls;
    for (const auto& group : groups) {
        for (const PanelItem& item : group) {
            controls.push_back(item.control);
            if (item.sharedBy) controls.push_back(*item.sharedBy);
        }
    }
    return controls;
}

// The readout rows of the fullest panel: a photon's with both horizons.
constexpr int kMostReadoutRows = 13;
constexpr int kStackedCaptionHeight = 90;  // the longest caption at a phone's width
// From this width the run's controls and the caption stand side by side,
// as the diagram and the readouts do (a tablet held wide); the run's panel
// then holds its choices, its buttons and the speed with "Info" and "Ende"
// on three lines.
constexpr int kTwoColumnWidth = 1000;
constexpr int kRunPanelBesideCaption = 600;
constexpr int kStackedReadoutWidth = 700;
constexpr int kStepWidth = 150;  // "Einzelschritt", "Schritt zurück" and the moments' jumps
constexpr int kTimeBarWidth = 300;

// Places boxes left to right, starting a new row where the next does not fit.
class Flow {
public:
    Flow(int left, int width, int top) : left_(left), width_(width), x_(left), y_(top), rowBottom_(top) {}

    // `atLeast`: the least left it may have in its row.
    Box Next(int width, int height, int atLeast = 0) {
        if (x_ > left_ && std::max(x_, atLeast) + width > left_ + width_) NewRow();
        const Box place{std::max(x_, atLeast), y_, width, height};
        x_ = place.Right() + kMargin;
        rowBottom_ = std::max(rowBottom_, place.Bottom());
        return place;
    }
    void NewRow() {
        if (x_ == left_) return;
        x_ = left_;
        y_ = rowBottom_ + kMargin;
    }
    // A new row below `bottom` too (what another flow placed beside this one).
    void NewRowBelow(int bottom) {
        NewRow();
        rowBottom_ = std::max(rowBottom_, bottom);
        y_ = std::max(y_, bottom + kMargin);
    }
    int Bottom() const { return rowBottom_; }

private:
    int left_, width_;
    int x_, y_, rowBottom_;
};

// A tablet or a phone: what a paused run must show together comes first,
// so that it is in view without scrolling (the strip, the run's buttons,
// why it paused, the diagram); then the location's choice and the light
// cone, then the switches. Held wide, a tablet puts two things side by side.
Arrangement Stacked(int availableWidth, const TextHeightAt& textHeight, const DesignedPlaceOf& formParts,
                    bool lightConePanelShown) {
    const int width = availableWidth - 2 * kMargin;
    const bool twoColumns = width >= kTwoColumnWidth;
    const int runWidth = twoColumns ? kRunPanelBesideCaption : width;
    Arrangement arrangement;
    arrangement.kind = ArrangementKind::Stacked;
    arrangement.smallestText = kTouchText;
    Flow flow(kMargin, width, kMargin);
    const auto part = [&](Control control, double scale, int atLeast = 0) {
        const std::string_view name = ObjectName(control);
        const Box designed = formParts(name);
        const Box place =
            flow.Next(int(std::ceil(designed.width * scale)), int(std::ceil(designed.height * scale)), atLeast);
        arrangement.scaledParts.push_back({name, place.left, place.top, scale});
    };
    const auto place = [&](Control control, int placeWidth, int placeHeight) {
        arrangement.places.push_back({ObjectName(control), flow.Next(std::min(placeWidth, width), placeHeight)});
    };
    // A panel laid out anew: its own size, unscaled.
    const auto panel = [&](Control control, const std::vector<std::vector<PanelItem>>& groups, int panelWidth) {
        const Box box = flow.Next(panelWidth, LayOutPanel(arrangement, groups, panelWidth));
        arrangement.places.push_back({ObjectName(control), box});
        arrangement.scaledParts.push_back({ObjectName(control), box.left, box.top});
        return box;
    };

    // The frame only marks the form's edge where it stands whole.
    arrangement.scaledParts.push_back({ObjectName(Control::WhiteFrame), 0, 0, 1, false});
    const Box strip = formParts(ObjectName(Control::StripPanel));
    const double stripScale = std::min(1.0, double(width) / strip.width);
    part(Control::StripPanel, stripScale);
    flow.NewRow();
    // The markers below the places on the strip they name, as far as they stay apart.
    for (const Control marker : {Control::SubluminalMarker, Control::HubbleRadiusMarker, Control::SuperluminalMarker})
        part(marker, 1, kMargin + int(std::lround((formParts(ObjectName(marker)).left - strip.left) * stripScale)));
    flow.NewRow();
    if (const int notes = textHeight(ObjectName(Control::LessonNotes), width); notes > 0) {
        place(Control::LessonNotes, width, notes);
        flow.NewRow();
    } else {
        arrangement.places.push_back({ObjectName(Control::LessonNotes), {kMargin, kMargin, width, 0}});
    }
    const Box run = panel(Control::RunPanel, kRunPanelGroups, runWidth);
    // Right beside or below the run's buttons, so that an auto-pause shows why it stopped.
    if (twoColumns) {
        const int captionWidth = width - runWidth - kMargin;
        place(Control::EventCaption, captionWidth,
              std::max(run.height, textHeight(ObjectName(Control::EventCaption), captionWidth)));
    } else {
        flow.NewRow();
        place(Control::EventCaption, width, kStackedCaptionHeight);
    }
    flow.NewRow();

    // A diagram is a picture of its designed size, scaled down where the screen is narrower.
    const double diagramScale = std::min(1.0, double(width) / kDiagramWidth);
    const Box diagram = flow.Next(int(std::ceil(kDiagramWidth * diagramScale)), int(std::ceil(kDiagramHeight * diagramScale)));
    for (const Control picture : kDiagrams) {
        arrangement.places.push_back({ObjectName(picture), {diagram.left, diagram.top, kDiagramWidth, kDiagramHeight}});
        arrangement.scaledParts.push_back({ObjectName(picture), diagram.left, diagram.top, diagramScale});
    }
    // The run's steps and time bar beside the diagram where the width
    // leaves room for them (a tablet held wide), else below it.
    const int roomBeside = width - diagram.width - kMargin;
    Flow beside(diagram.Right() + kMargin, roomBeside, diagram.top);
    Flow& timeFlow = roomBeside >= kTimeBarWidth ? beside : flow;
    if (&timeFlow == &flow) flow.NewRow();
    const auto placeInTime = [&](Control control, int placeWidth) {
        arrangement.places.push_back({ObjectName(control), timeFlow.Next(std::min(placeWidth, width), kTouchTarget)});
    };
    // The steps, the time bar and the moments' jumps, each on a line of its own.
    placeInTime(Control::StepButton, kStepWidth);
    placeInTime(Control::StepBackButton, kStepWidth);
    timeFlow.NewRow();
    placeInTime(Control::TimeBar, kTimeBarWidth);
    timeFlow.NewRow();
    placeInTime(Control::PreviousMomentButton, kStepWidth);
    placeInTime(Control::NextMomentButton, kStepWidth);
    flow.NewRowBelow(beside.Bottom());
    const int readoutWidth = std::min(width, kStackedReadoutWidth);
    place(Control::ReadoutPanel, readoutWidth, ReadoutPanelHeightFor(kMostReadoutRows, readoutWidth));
    flow.NewRow();

    panel(Control::LocationPanel, kLocationPanelGroups, std::min(width, kLocationPanelWidth));
    // Closed, the light-cone panel leaves no gap; it opens where it is seen.
    if (lightConePanelShown) {
        const Box designed = formParts(ObjectName(Control::LightConePanel));
        const double scale = std::min(double(kTouchTarget) / kCloseLightConeSize, double(width) / designed.width);
        part(Control::LightConePanel, scale);
        // Its "X" as large as a finger needs, in the panel's top right corner.
        const Box close = formParts(ObjectName(Control::CloseLightConeButton));
        const int side = std::max(close.width, int(std::ceil(kTouchTarget / scale)));
        arrangement.places.push_back({ObjectName(Control::CloseLightConeButton), {close.Right() - side, close.top, side, side}});
    } else {
        arrangement.scaledParts.push_back({ObjectName(Control::LightConePanel), kMargin, kMargin});
    }
    flow.NewRow();

    place(Control::LanguageBox, 130, kTouchTarget);
    place(Control::BeamerBox, 120, kTouchTarget);
    place(Control::InstrumentsToggle, 200, kTouchTarget);
    place(Control::AutoPauseBox, 240, kTouchTarget);
    flow.NewRow();
    place(Control::UniverseLabel, 100, kTouchTarget);
    place(Control::UniverseBox, 230, kTouchTarget);
    place(Control::DarkEnergyLabel, 90, kTouchTarget);
    place(Control::DarkEnergySlider, 180, kTouchTarget);
    flow.NewRow();
    place(Control::ComovingBox, 250, kTouchTarget);
    place(Control::ConformalBox, 250, kTouchTarget);
    place(Control::CsvExportButton, 180, kTouchTarget);
    place(Control::PngExportButton, 180, kTouchTarget);
    place(Control::ShareButton, 120, kTouchTarget);
    flow.NewRow();
    place(Control::StatusLine, width, std::max(kStatusLineHeight, textHeight(ObjectName(Control::StatusLine), width)));

    arrangement.places.push_back(
        {ObjectName(Control::HelpOverlay), HelpListPlace(textHeight, std::min(kHelpList.width, width - kMargin), kMargin, 0)});
    // The information page is text that reflows in the width (PlaceTheInformationPage).
    arrangement.scaledParts.push_back({ObjectName(Control::InformationPage), kMargin, kMargin});
    arrangement.width = availableWidth;
    arrangement.height = flow.Bottom() + kMargin;
    return arrangement;
}

// ---- Beamer on a large screen: the side column, enlarged to fill the screen ----

// The side column at its narrowest: the form, its column and the
// instruments below, in about the proportions of a projector's picture
// (16:9), enlarged by 1.5 on a full-HD one, so that the readouts' 11 px
// come out larger than 16.
constexpr int kProjectorRoomWidth = kColumnLeft + kNarrowestColumn + kMargin;
// A class reads it from the back of the room where it comes out at least
// this much larger; on a smaller screen Beamer changes the strip only.
constexpr double kSmallestProjectorScale = 1.2;

std::optional<Arrangement> Projector(int availableWidth, int availableHeight, const TextHeightAt& textHeight) {
    const double scale = double(availableWidth) / kProjectorRoomWidth;
    if (scale < kSmallestProjectorScale) return std::nullopt;
    Arrangement arrangement = SideColumn(kProjectorRoomWidth, int(availableHeight / scale), textHeight);
    if (arrangement.height * kSmallestProjectorScale > availableHeight) return std::nullopt;
    arrangement.zoomToFill = true;
    return arrangement;
}

// The form's parts where the form was designed; pictures where they are placed.
void KeepTheFormAsDesigned(Arrangement& arrangement, const DesignedPlaceOf& formParts) {
    for (const Control control : kFormParts) {
        const Box designed = formParts(ObjectName(control));
        arrangement.scaledParts.push_back({ObjectName(control), designed.left, designed.top});
    }
    // The panels a stacked page lays out anew, and their controls, as designed.
    for (const Control moved : {Control::RunPanel, Control::LocationPanel, Control::CloseLightConeButton})
        arrangement.places.push_back({ObjectName(moved), formParts(ObjectName(moved))});
    for (const auto* groups : {&kRunPanelGroups, &kLocationPanelGroups}) {
        for (const Control control : ControlsOf(*groups))
            arrangement.places.push_back({ObjectName(control), formParts(ObjectName(control))});
    }
    for (const Control picture : kDiagrams) {
        const Box place = arrangement.PlaceOf(ObjectName(picture));
        arrangement.scaledParts.push_back({ObjectName(picture), place.left, place.top});
    }
}

// ---- the information page, over everything else while it is shown ----

// The page's own parts: its two texts (one shown at a time), its buttons
// and the credit line.
constexpr Control kPageTexts[] = {Control::GalaxiesPage, Control::DarkEnergyPage};
constexpr Control kPageParts[] = {Control::GalaxiesPage,    Control::DarkEnergyPage,  Control::BackButton,
                                  Control::DarkEnergyPageButton, Control::FirstPageButton, Control::CreditLine};

Box Union(const Box& a, const Box& b) {
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// Stacked, the page takes the screen's width: its text reflows there, as
// high as it sets, with the buttons and the credit line below it; each
// part's place is inside the page. Returns how high the page's content is.
int PlaceThePartsOfAStackedPage(Arrangement& arrangement, int pageWidth, const TextHeightAt& textHeight) {
    const int textWidth = pageWidth - 2 * kMargin;
    int textRows = 0;
    // Only the text shown sets a height.
    for (const Control text : kPageTexts) textRows = std::max(textRows, textHeight(ObjectName(text), textWidth));
    Flow flow(kMargin, textWidth, kMargin);
    const Box text = flow.Next(textWidth, textRows);
    for (const Control page : kPageTexts) arrangement.places.push_back({ObjectName(page), text});
    flow.NewRow();
    constexpr int kBackWidth = 130;
    constexpr int kTurnWidth = 200;  // "Mehr: dunkle Energie" and "Seite 1: Galaxien" share a place
    arrangement.places.push_back({ObjectName(Control::BackButton), flow.Next(kBackWidth, kTouchTarget)});
    const Box turn = flow.Next(kTurnWidth, kTouchTarget);
    arrangement.places.push_back({ObjectName(Control::DarkEnergyPageButton), turn});
    arrangement.places.push_back({ObjectName(Control::FirstPageButton), turn});
    flow.NewRow();
    constexpr int kCreditWidth = 200;
    constexpr int kCreditHeight = 20;
    arrangement.places.push_back(
        {ObjectName(Control::CreditLine), flow.Next(std::min(kCreditWidth, textWidth), kCreditHeight)});
    return flow.Bottom() + kMargin;
}

// The page covers every place of the arrangement in the client area, the
// key list's excepted, so that nothing of what it stopped shows beside or
// below it; a key presses nothing under it. Where the form's parts move
// (Stacked) it takes the width and the client area ends with it, and its
// parts are placed anew; elsewhere they keep their designed places, which
// a front end that moves them is given back.
void PlaceTheInformationPage(Arrangement& arrangement, const TextHeightAt& textHeight,
                             const DesignedPlaceOf& formParts) {
    Box page;
    if (arrangement.kind == ArrangementKind::Stacked) {
        // The client area ends with the page: the long column of controls
        // below it is cut off rather than scrolled through as grey.
        page = {kMargin, kMargin, arrangement.width - 2 * kMargin, 0};
        page.height = PlaceThePartsOfAStackedPage(arrangement, page.width, textHeight);
        arrangement.height = page.Bottom();
        arrangement.cutOffBelow = true;
    } else {
        arrangement.height = std::max(arrangement.height, kInformationPage.Bottom() + kMargin);
        page = kInformationPage;
        for (const auto& [name, place] : arrangement.places) {
            if (name != ObjectName(Control::HelpOverlay)) page = Union(page, place);
        }
        if (formParts) {
            for (const Control part : kPageParts) arrangement.places.push_back({ObjectName(part), formParts(ObjectName(part))});
        }
    }
    arrangement.places.push_back({ObjectName(Control::InformationPage), page});
}

}  // namespace

// ---- "Teilen": the link and its code over the form ----

// Over the white frame, the code as high as the frame; stacked, at the
// top of the page, the code as wide as the page allows.
constexpr Box kSharePanelRoom{8, 8, 1017, 417};
constexpr int kLargestStackedCode = 360;

void PlaceTheSharePanel(Arrangement& arrangement, bool withAddress, bool withCode) {
    const bool stacked = arrangement.kind == ArrangementKind::Stacked;
    const int width = stacked ? arrangement.width - 2 * kMargin : kSharePanelRoom.width;
    const int controlHeight = stacked ? kTouchTarget : 26;
    const int codeSide = !withCode ? 0
                         : stacked ? std::min(kLargestStackedCode, width - 2 * kShareMargin)
                                   : kSharePanelRoom.height - 2 * kShareMargin;
    const SharePanelLayout layout = LayOutSharePanel(width, codeSide, controlHeight, withAddress);
    const Box panel{kSharePanelRoom.left, kSharePanelRoom.top, width,
                    stacked ? layout.height : std::max(layout.height, kSharePanelRoom.height)};
    const std::pair<Control, Box> parts[] = {
        {Control::SharePanel, panel}, {Control::ShareCode, layout.code}, {Control::ShareNote, layout.note},
        {Control::ShareLink, layout.link}, {Control::CloseShareButton, layout.close},
    };
    for (const auto& [control, place] : parts) arrangement.places.push_back({ObjectName(control), place});
    if (withAddress) {
        const std::pair<Control, Box> addressParts[] = {{Control::ShareAddressLabel, layout.addressLabel},
                                                        {Control::ShareAddress, layout.address},
                                                        {Control::CopyCommandLineButton, layout.commandLine}};
        for (const auto& [control, place] : addressParts) arrangement.places.push_back({ObjectName(control), place});
    }
    arrangement.height = std::max(arrangement.height, panel.Bottom() + kMargin);
}

Arrangement ArrangementFor(int availableWidth, int availableHeight, const TextHeightAt& textHeight,
                           const ShownNow& shown, const DesignedPlaceOf& formParts) {
    const bool designedFits = availableWidth >= kDesignedClientWidth && availableHeight >= kDesignedClientHeight;
    const bool tooNarrow = availableWidth < kDesignedClientWidth;
    Arrangement arrangement;
    if (tooNarrow && formParts) {
        arrangement = Stacked(availableWidth, textHeight, formParts, shown.lightConePanel);
    } else {
        const std::optional<Arrangement> projector =
            shown.beamer ? Projector(availableWidth, availableHeight, textHeight) : std::nullopt;
        arrangement = projector                                     ? *projector
                      : designedFits || !SideColumnFits(availableWidth) ? Designed(textHeight)
                                                                       : SideColumn(availableWidth, availableHeight, textHeight);
        if (formParts) KeepTheFormAsDesigned(arrangement, formParts);
    }
    PlaceTheSharePanel(arrangement, shown.shareAddress, shown.shareCode);
    if (shown.informationPage) PlaceTheInformationPage(arrangement, textHeight, formParts);
    return arrangement;
}

}  // namespace orbivast
