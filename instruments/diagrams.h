// The two live plots, drawn into bitmaps so that every front end shows the
// same pixels: the space-time diagram of a photon run and the Hubble
// diagram of the galaxy chain. The code has no font: axis titles, tick
// numbers and legend entries come as labels with the pixel each belongs at,
// for the front end to write in its own font.
//
// Layout of both pictures: the plot area's columns kPlotLeft ..
// kPlotLeft + kPlotWidth and rows kPlotTop .. kPlotTop + kPlotHeight (both
// ends included) hold the data (a picture of another height than
// kDiagramHeight gives the plot the rows its margins leave: PlotHeightOf), lowest values at the bottom left; the axes
// run just outside it, on the column left of it and the row below it, with
// ticks outwards. The legend stands right of the plot.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "instruments/observation.h"
#include "models/light_cone.h"

namespace orbivast {

inline constexpr int kDiagramWidth = 520;
inline constexpr int kDiagramHeight = 320;
inline constexpr int kPlotLeft = 56;
inline constexpr int kPlotTop = 32;
inline constexpr int kPlotWidth = 320;
inline constexpr int kPlotHeight = 240;
// The lowest picture whose plot still holds the longest legend.
inline constexpr int kSmallestDiagramHeight = 200;

// 0x00BBGGRR, as the raster layer spells colours.
inline constexpr Color kAxisColour = 0x808080;
inline constexpr Color kPhotonColour = kLightConeTraceColour;  // as in the light cone
inline constexpr Color kGalaxyWorldlineColour = 0x808000;       // teal: the photon has the blue
inline constexpr Color kParticleHorizonColour = 0x008000;  // green
inline constexpr Color kPreviousRunColour = 0xB0B0B0;      // the last earlier run's photon, in grey
// The runs before it, each in a grey of another tint, so that the legend
// tells them apart: the one before the last first.
inline constexpr Color kOlderRunColours[] = {0xC8A0A0, 0xA0C0A0, 0xA0A0C8, 0xC0C0A0, 0xC0A0C0};
// The colour of earlier run `index` of `count` (oldest 0).
inline constexpr Color EarlierRunColour(std::size_t index, std::size_t count) {
    const std::size_t age = count - 1 - index;
    return age == 0 ? kPreviousRunColour : kOlderRunColours[(age - 1) % std::size(kOlderRunColours)];
}

// Curves' width in pixels: a projector's back row needs them wider.
inline constexpr int kLineWidth = 1;
inline constexpr int kBeamerLineWidth = 3;

// Where a label's text stands relative to its pixel: Start puts the text's
// left (or top) edge there, Centre its middle, End its right (or bottom) edge.
enum class Align { Start, Centre, End };

struct DiagramLabel {
    std::string text;  // German, UTF-8
    int x = 0;
    int y = 0;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;
    Color colour = kBlack;
    // On a white box of its own size, where lines of the picture cross its place.
    bool boxed = false;

    bool operator==(const DiagramLabel&) const = default;
};

// A diagram keeps the height of its picture when drawn again: the front
// end chooses it (kSmallestDiagramHeight .. kDiagramHeight) for the space there is.
struct Diagram {
    Bitmap picture{kDiagramWidth, kDiagramHeight};
    std::vector<DiagramLabel> labels;
};

// The plot area's height in a picture `pictureHeight` high: kPlotHeight in
// one of kDiagramHeight, the margins for titles and tick numbers kept.
inline constexpr int PlotHeightOf(int pictureHeight) { return pictureHeight - (kDiagramHeight - kPlotHeight); }

// The photon run observed so far in state.spaceTimeView: distance across
// (proper or comoving), time or conformal time upwards: the observer's,
// the galaxy's and the photon's worldlines, the Hubble radius c/H(t) in red
// and the point where it overtook the photon; in universes other than the
// original also the event and particle horizons; earlier runs' photons in
// grey. Draws nothing but a blank picture while the state holds no photon run.
void DrawSpaceTimeDiagram(const InstrumentState& state, Diagram& diagram);

// The chain's galaxies on the strip at `now`, recession speed against
// distance, on the line v = H d; the selected galaxy in red.
void DrawHubbleDiagram(const InstrumentState& state, const RunSnapshot& now, Diagram& diagram);

}  // namespace orbivast
