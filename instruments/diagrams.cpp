#include "instruments/diagrams.h"

#include <cmath>
#include <string_view>

#include "instruments/readouts.h"
#include "instruments/texts.h"
#include "models/expansion_closed_form.h"
#include "models/galaxy_photon.h"

namespace orbivast {

namespace {

constexpr int kAxisColumn = kPlotLeft - 1;
constexpr int kTickLength = 4;
constexpr int kLabelGap = 3;
constexpr int kTitleGap = 24;  // below the x axis: room for the tick numbers
constexpr int kLegendLeft = kPlotLeft + kPlotWidth + 16;
constexpr int kLegendSwatch = 16;
constexpr int kLegendSwatchThickness = 3;
constexpr int kLegendRowSpacing = 16;
constexpr int kTurnMarkRadius = 4;
constexpr int kGalaxyDotHalfWidth = 1;  // a 3 x 3 square: at the start the galaxies lie 3.2 pixels apart
constexpr int kSelectedDotRadius = 3;

constexpr std::string_view kTimeTitle = QT_TRANSLATE_NOOP("Orbivast", "Zeit t (Zeiteinheiten)");
constexpr std::string_view kConformalTimeTitle =
    QT_TRANSLATE_NOOP("Orbivast", "konforme Zeit η (Zeiteinheiten, beim Start gemessen)");
constexpr std::string_view kProperDistanceTitle = QT_TRANSLATE_NOOP("Orbivast", "Eigenentfernung (Pixel)");
constexpr std::string_view kComovingDistanceTitle =
    QT_TRANSLATE_NOOP("Orbivast", "mitbewegte Entfernung (Pixel, beim Start gemessen)");

struct Axis {
    double low;
    double high;
    double tick;  // ticks at the multiples of this in [low, high]
};

struct PixelPoint {
    int x;
    int y;
};

// Maps values to the pixels of the plot area, in plot coordinates: (0, 0)
// is its top-left pixel.
// Far off the plot a point only needs to keep its side: lines towards it
// still leave the plot the way they should, and no conversion overflows.
// (The Hubble rate k/t has no bound as t nears 0; before a model's first
// scene its clock stands at 0.)
constexpr double kFarOffPlot = 1 << 15;

int PlotPixel(double offset) {
    if (!(offset > -kFarOffPlot)) return int(-kFarOffPlot);  // NaN has no side; it goes low
    if (offset > kFarOffPlot) return int(kFarOffPlot);
    return int(std::lrint(offset));
}

struct PlotScale {
    Axis across;
    Axis up;
    int height = kPlotHeight;  // of the plot area, in pixels

    int Column(double x) const { return PlotPixel((x - across.low) / (across.high - across.low) * kPlotWidth); }
    int Row(double y) const { return height - PlotPixel((y - up.low) / (up.high - up.low) * height); }
    int AxisRow() const { return kPlotTop + height + 1; }
    PixelPoint At(double x, double y) const { return {Column(x), Row(y)}; }
};

// The axes of each photon location, wide enough for the photon's path and
// long enough for its arrival. Proper distance and time share one scale,
// so that light in a static universe runs at 45 degrees. The conformal
// view has comoving distance across, wide enough that the conformal time
// on the same scale reaches the photon's arrival.
struct SpaceTimeAxes {
    Choice scene;
    Axis proper;
    Axis comoving;
    Axis time;
    Axis conformalAcross;
};

constexpr SpaceTimeAxes kSpaceTimeAxes[] = {
    {Choice::Subluminal, {0, 200, 50}, {0, 200, 50}, {100, 250, 50}, {0, 200, 50}},
    {Choice::Superluminal, {0, 1200, 200}, {0, 400, 100}, {100, 1000, 100}, {0, 400, 100}},
    {Choice::StaticUniverse, {0, 400, 100}, {0, 400, 100}, {100, 400, 50}, {0, 400, 100}},
};

constexpr Axis kDistanceOnStrip{0, kStripWidth, 200};
constexpr Axis kRecessionSpeed{0, 5, 1};

std::vector<double> TickValues(const Axis& axis) {
    std::vector<double> ticks;
    for (double v = std::ceil(axis.low / axis.tick) * axis.tick; v <= axis.high; v += axis.tick)
        ticks.push_back(v);
    return ticks;
}

void AddLabel(Diagram& diagram, std::string_view text, int x, int y, Align horizontal, Align vertical,
              Color colour = kBlack) {
    diagram.labels.push_back({std::string(text), x, y, horizontal, vertical, colour});
}

// The axes, their ticks, tick numbers and titles.
void DrawAxes(Diagram& diagram, const PlotScale& scale, std::string_view acrossTitle,
              std::string_view upTitle) {
    Canvas canvas(diagram.picture);
    canvas.SetPenColor(kAxisColour);
    canvas.MoveTo(kAxisColumn, kPlotTop);
    const int axisRow = scale.AxisRow();
    canvas.LineTo(kAxisColumn, axisRow);
    canvas.LineTo(kPlotLeft + kPlotWidth + 1, axisRow);
    for (double v : TickValues(scale.across)) {
        const int x = kPlotLeft + scale.Column(v);
        canvas.MoveTo(x, axisRow + 1);
        canvas.LineTo(x, axisRow + 1 + kTickLength);
        AddLabel(diagram, FormatNumber(v, 0, ','), x, axisRow + kTickLength + kLabelGap, Align::Centre,
                 Align::Start);
    }
    for (double v : TickValues(scale.up)) {
        const int y = kPlotTop + scale.Row(v);
        canvas.MoveTo(kAxisColumn - kTickLength, y);
        canvas.LineTo(kAxisColumn, y);
        AddLabel(diagram, FormatNumber(v, 0, ','), kAxisColumn - kTickLength - kLabelGap, y, Align::End,
                 Align::Centre);
    }
    AddLabel(diagram, acrossTitle, kPlotLeft + kPlotWidth / 2, axisRow + kTitleGap, Align::Centre,
             Align::Start);
    AddLabel(diagram, upTitle, kAxisColumn, kPlotTop - kLabelGap - kTickLength, Align::Start, Align::End);
}

// A legend entry: a swatch of the curve's colour, wide enough to tell the
// colours apart at the back of a room, and its name in black, which any
// colour of curve could not be read in.
void AddLegendEntry(Diagram& diagram, int entry, std::string_view text, Color colour) {
    const int y = kPlotTop + entry * kLegendRowSpacing;
    Canvas canvas(diagram.picture);
    canvas.SetPenColor(colour);
    for (int row = y - kLegendSwatchThickness / 2; row <= y + kLegendSwatchThickness / 2; ++row) {
        canvas.MoveTo(kLegendLeft, row);
        canvas.LineTo(kLegendLeft + kLegendSwatch, row);
    }
    AddLabel(diagram, text, kLegendLeft + kLegendSwatch + kLabelGap, y, Align::Start, Align::Centre);
}

// A line through all points, the last one included, `width` pixels wide
// (a square pen, so that steep and flat stretches look alike).
void DrawPolyline(Canvas& canvas, const std::vector<PixelPoint>& points, Color colour, int width = kLineWidth) {
    if (points.empty()) return;
    canvas.SetPenColor(colour);
    const int from = -(width - 1) / 2;
    for (int dy = from; dy < from + width; ++dy) {
        for (int dx = from; dx < from + width; ++dx) {
            canvas.MoveTo(points.front().x + dx, points.front().y + dy);
            for (const PixelPoint& p : points) canvas.LineTo(p.x + dx, p.y + dy);
            canvas.SetPixel(points.back().x + dx, points.back().y + dy, colour);
        }
    }
}

void DrawSquare(Canvas& canvas, PixelPoint centre, int halfWidth, Color colour) {
    canvas.SetPenColor(colour);
    for (int y = centre.y - halfWidth; y <= centre.y + halfWidth; ++y) {
        canvas.MoveTo(centre.x - halfWidth, y);
        canvas.LineTo(centre.x + halfWidth + 1, y);
    }
}

void DrawDot(Canvas& canvas, PixelPoint centre, int radius, Color colour) {
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(colour);
    canvas.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

void DrawDiamond(Canvas& canvas, PixelPoint centre, int radius, Color colour) {
    canvas.SetPenColor(colour);
    canvas.MoveTo(centre.x, centre.y - radius);
    canvas.LineTo(centre.x + radius, centre.y);
    canvas.LineTo(centre.x, centre.y + radius);
    canvas.LineTo(centre.x - radius, centre.y);
    canvas.LineTo(centre.x, centre.y - radius);
}

void DrawSquareOutline(Canvas& canvas, PixelPoint centre, int radius, Color colour) {
    canvas.SetPenColor(colour);
    canvas.MoveTo(centre.x - radius, centre.y - radius);
    canvas.LineTo(centre.x + radius, centre.y - radius);
    canvas.LineTo(centre.x + radius, centre.y + radius);
    canvas.LineTo(centre.x - radius, centre.y + radius);
    canvas.LineTo(centre.x - radius, centre.y - radius);
}

void DrawCross(Canvas& canvas, PixelPoint centre, int radius, Color colour) {
    canvas.SetPenColor(colour);
    canvas.MoveTo(centre.x - radius, centre.y - radius);
    canvas.LineTo(centre.x + radius + 1, centre.y + radius + 1);
    canvas.MoveTo(centre.x + radius, centre.y - radius);
    canvas.LineTo(centre.x - radius - 1, centre.y + radius + 1);
}

void StartPicture(Diagram& diagram) {
    diagram.picture = Bitmap(kDiagramWidth, diagram.picture.Height());
    diagram.labels.clear();
}

const SpaceTimeAxes* AxesOf(Choice scene) {
    for (const SpaceTimeAxes& axes : kSpaceTimeAxes) {
        if (axes.scene == scene) return &axes;
    }
    return nullptr;
}

// 1, 2 or 5 times a power of ten, so that `span` gets at most this many ticks.
constexpr double kMostTicks = 7;
double TickFor(double span) {
    double tick = 1;
    while (span / tick > kMostTicks) {
        for (double step : {2.0, 2.5, 2.0}) {
            tick *= step;
            if (span / tick <= kMostTicks) break;
        }
    }
    return tick;
}

Axis AxisFrom(double low, double high) {
    const double tick = TickFor(high - low);
    return {std::floor(low / tick) * tick, std::ceil(high / tick) * tick, tick};
}

// Conformal time from `start` upwards over a plot `height` pixels high, on
// the scale of `across`, so that light runs at 45 degrees.
Axis ConformalTimeAxis(const Axis& across, double start, int height) {
    const double span = (across.high - across.low) * height / kPlotWidth;
    return {start, start + span, TickFor(span)};
}

constexpr long double kArrivalRoom = 1.1;
constexpr double kDistanceRoom = 1.2;

// Axes for a run the fixed ones were not made for: another universe or a
// placed galaxy, or earlier runs that reach past them. They reach a little
// past the photon's arrival (or a while when it never arrives) and across
// the farthest it gets and the horizons at the start, and hold every
// earlier run up to its last key moment and the galaxy's horizon crossings.
SpaceTimeAxes AxesFor(const InstrumentState& state) {
    const long double runStart = static_cast<long double>(state.expansion.startTime);
    long double start = runStart;
    long double end = std::min(
        state.expectedArrival ? runStart + kArrivalRoom * (*state.expectedArrival - runStart) : runStart + kNeverArrivingFollowedFor,
        static_cast<long double>(kEndTime));
    const double startX = state.photonStartX;
    double horizon = 0;
    if (Expands(state.scene)) {
        horizon = double(HubbleRadiusAt(state.expansion, runStart));
        if (const auto event = EventHorizonAt(state.expansion, runStart)) horizon = std::max(horizon, double(*event));
    }
    double properReach = std::max(state.farthestExpected, horizon);
    double comovingReach = std::max(startX, horizon);
    long double conformalEnd = ConformalClockIn(state.scene, state.expansion, end);
    // A horizon crossing of the galaxy passed after the photon's journey
    // (in the original universe the Hubble radius overtakes a far galaxy
    // long after the arrival) widens the axes to show its mark.
    for (const GalaxyMoment& moment : state.galaxyMoments) {
        end = std::max(end, moment.at.time);
        properReach = std::max(properReach, moment.galaxyX);
    }
    for (const EarlierRun& earlier : state.previousRuns) {
        start = std::min(start, earlier.startTime);
        end = std::max(end, earlier.endTime);
        properReach = std::max(properReach, earlier.properReach);
        comovingReach = std::max(comovingReach, earlier.comovingReach);
        conformalEnd = std::max(conformalEnd, earlier.conformalEnd);
    }
    const Axis time = AxisFrom(double(start), double(end));
    comovingReach *= kDistanceRoom;
    const double conformalReach = double(conformalEnd) - time.low;
    return {state.scene, AxisFrom(0, properReach * kDistanceRoom), AxisFrom(0, comovingReach), time,
            AxisFrom(0, std::max(comovingReach, conformalReach * kPlotWidth / kPlotHeight))};
}

// Whether the fixed axes hold every earlier run up to its last key moment,
// and every horizon crossing of the galaxy passed so far.
bool HoldEarlierRuns(const SpaceTimeAxes& axes, const InstrumentState& state) {
    // A mark less than half a pixel past the plot's edge still shows on it.
    const double halfAPixel = (axes.proper.high - axes.proper.low) / kPlotWidth / 2;
    for (const GalaxyMoment& moment : state.galaxyMoments) {
        if (moment.at.time > axes.time.high || moment.galaxyX > axes.proper.high + halfAPixel) return false;
    }
    for (const EarlierRun& earlier : state.previousRuns) {
        if (earlier.startTime < axes.time.low || earlier.endTime > axes.time.high ||
            earlier.properReach > axes.proper.high || earlier.comovingReach > axes.comoving.high)
            return false;
    }
    return true;
}

PlotScale ScaleOf(const SpaceTimeAxes& axes, SpaceTimeView view, int height) {
    switch (view) {
        case SpaceTimeView::ComovingDistance: return {axes.comoving, axes.time, height};
        case SpaceTimeView::ConformalTime:
            return {axes.conformalAcross, ConformalTimeAxis(axes.conformalAcross, axes.time.low, height), height};
        default: return {axes.proper, axes.time, height};
    }
}

// Where the proper distance `proper` at the time of `s` goes in `view`.
PixelPoint PointOnPlot(const PlotScale& scale, SpaceTimeView view, long double proper, const Sample& s) {
    const long double across = view == SpaceTimeView::ProperDistance ? proper : proper / s.stretch;
    const long double up = view == SpaceTimeView::ConformalTime ? s.conformalTime : s.time;
    return scale.At(double(across), double(up));
}

bool HasFixedAxes(const InstrumentState& state) {
    return IsOriginalUniverse(state.expansion) && state.photonStartX == BuiltInStartX(state.scene);
}

// The samples a diagram shows: the log and the latest observation after it.
std::vector<Sample> ObservedSamples(const InstrumentState& state) {
    std::vector<Sample> samples = state.log;
    if (state.latest && (samples.empty() || state.latest->time > samples.back().time)) {
        samples.push_back(*state.latest);
        AddClosedFormValues(state, samples.back());
    }
    return samples;
}

template <class DistanceOf>
std::vector<PixelPoint> Worldline(const std::vector<Sample>& samples, const PlotScale& scale, SpaceTimeView view,
                                  DistanceOf distanceOf) {
    std::vector<PixelPoint> points;
    points.reserve(samples.size());
    for (const Sample& s : samples) points.push_back(PointOnPlot(scale, view, distanceOf(s), s));
    return points;
}


// An earlier run's log up to its last key moment, and the sample after it,
// so that its line reaches the moment.
std::vector<Sample> UntilItsEnd(const EarlierRun& run) {
    auto end = run.log.begin();
    while (end != run.log.end() && end->time < run.endTime) ++end;
    if (end != run.log.end()) ++end;
    return {run.log.begin(), end};
}

// The universe of an earlier run, briefly, for the legend.
std::string_view UniverseName(const EarlierRun& run) {
    if (!Expands(run.scene)) return QT_TRANSLATE_NOOP("Orbivast", "statisch");
    switch (run.expansion.kind) {
        case UniverseKind::MatterAndDarkEnergy: return QT_TRANSLATE_NOOP("Orbivast", "Materie + Λ");
        case UniverseKind::DarkEnergy: return QT_TRANSLATE_NOOP("Orbivast", "de Sitter");
        case UniverseKind::Radiation: return QT_TRANSLATE_NOOP("Orbivast", "Strahlung");
        case UniverseKind::Matter: break;
    }
    return QT_TRANSLATE_NOOP("Orbivast", "Materie");
}

}  // namespace

void DrawSpaceTimeDiagram(const InstrumentState& state, Diagram& diagram) {
    StartPicture(diagram);
    const SpaceTimeAxes* fixedAxes = AxesOf(state.scene);
    if (!fixedAxes || !state.latest) return;
    const SpaceTimeAxes axes =
        HasFixedAxes(state) && HoldEarlierRuns(*fixedAxes, state) ? *fixedAxes : AxesFor(state);
    const SpaceTimeView view = state.spaceTimeView;
    const bool expanding = Expands(state.scene);
    const bool horizons = expanding && !IsOriginalUniverse(state.expansion);
    const Expansion& expansion = state.expansion;
    const PlotScale scale = ScaleOf(axes, view, PlotHeightOf(diagram.picture.Height()));
    const std::vector<Sample> samples = ObservedSamples(state);
    const auto photonOf = [](const Sample& s) { return s.photonX; };
    const int width = state.beamer ? kBeamerLineWidth : kLineWidth;

    // Curves are drawn on the plot area alone, which clips them to it.
    Bitmap plot(kPlotWidth + 1, scale.height + 1);
    Canvas canvas(plot);
    for (std::size_t i = 0; i < state.previousRuns.size(); ++i) {
        const EarlierRun& earlier = state.previousRuns[i];
        DrawPolyline(canvas, Worldline(UntilItsEnd(earlier), scale, view, photonOf),
                     EarlierRunColour(i, state.previousRuns.size()), width);
    }
    if (expanding) {
        // The original's line, as it has always been drawn: c t / k.
        const auto hubbleRadius = [&](const Sample& s) {
            return IsOriginalUniverse(expansion) ? HubbleRadius(s.time) : HubbleRadiusAt(expansion, s.time);
        };
        DrawPolyline(canvas, Worldline(samples, scale, view, hubbleRadius), kRed, width);
    }
    const bool hasEventHorizon = horizons && EventHorizonAt(expansion, state.latest->time);
    const bool hasParticleHorizon = horizons && ParticleHorizonAt(expansion, state.latest->time);
    if (hasEventHorizon) {
        DrawPolyline(canvas, Worldline(samples, scale, view,
                                       [](const Sample& s) { return s.eventHorizon; }),
                     kEventHorizonColour, width);
    }
    if (hasParticleHorizon) {
        DrawPolyline(canvas, Worldline(samples, scale, view,
                                       [](const Sample& s) { return s.particleHorizon; }),
                     kParticleHorizonColour, width);
    }
    DrawPolyline(canvas, Worldline(samples, scale, view, [](const Sample&) { return 0.0L; }), kBlack, width);
    DrawPolyline(canvas, Worldline(samples, scale, view, [](const Sample& s) { return s.galaxyX; }),
                 kGalaxyWorldlineColour, width);
    DrawPolyline(canvas, Worldline(samples, scale, view, photonOf), kPhotonColour, width);
    Canvas(diagram.picture).Draw(kPlotLeft, kPlotTop, plot);

    DrawAxes(diagram, scale, view == SpaceTimeView::ProperDistance ? kProperDistanceTitle : kComovingDistanceTitle,
             view == SpaceTimeView::ConformalTime ? kConformalTimeTitle : kTimeTitle);
    AddLegendEntry(diagram, 0, QT_TRANSLATE_NOOP("Orbivast", "Beobachter"), kBlack);
    AddLegendEntry(diagram, 1, QT_TRANSLATE_NOOP("Orbivast", "Galaxie"), kGalaxyWorldlineColour);
    AddLegendEntry(diagram, 2, QT_TRANSLATE_NOOP("Orbivast", "Photon"), kPhotonColour);
    int entry = 3;
    if (expanding) AddLegendEntry(diagram, entry++, QT_TRANSLATE_NOOP("Orbivast", "Hubble-Radius c/H"), kRed);
    if (hasEventHorizon) AddLegendEntry(diagram, entry++, QT_TRANSLATE_NOOP("Orbivast", "Ereignishorizont"), kEventHorizonColour);
    if (hasParticleHorizon)
        AddLegendEntry(diagram, entry++, QT_TRANSLATE_NOOP("Orbivast", "Teilchenhorizont"), kParticleHorizonColour);
    // The key moments the diagram marks at their points, each named in the
    // legend: a name beside the point would lie across the curves that meet
    // there. The photon's turn, then the galaxy's horizon crossings.
    struct Mark {
        void (*draw)(Canvas&, PixelPoint, int, Color);
        const char* name;
        std::vector<PixelPoint> at;
    };
    const auto pointOf = [&](const Crossing& crossing, double distance) {
        Sample then;
        then.time = crossing.time;
        then.stretch = crossing.stretch;
        then.conformalTime = ConformalClockIn(state.scene, expansion, crossing.time);
        const PixelPoint point = PointOnPlot(scale, view, distance, then);
        return PixelPoint{kPlotLeft + point.x, kPlotTop + point.y};
    };
    std::vector<Mark> marks;
    if (state.turnAround) {
        marks.push_back({DrawDiamond, QT_TRANSLATE_NOOP("Orbivast", "Umkehr: D = c/H"),
                         {pointOf(*state.turnAround, state.turnAround->distance)}});
    }
    Mark hubble{DrawSquareOutline, QT_TRANSLATE_NOOP("Orbivast", "Galaxie: d = c/H"), {}};
    Mark event{DrawCross, QT_TRANSLATE_NOOP("Orbivast", "Galaxie am Ereignishorizont"), {}};
    // The galaxy may cross long after the photon's path the axes were made
    // for: a mark off the plot is left out, not drawn over the axes.
    const auto onPlot = [&](PixelPoint p) {
        return p.x >= kPlotLeft && p.x <= kPlotLeft + kPlotWidth && p.y >= kPlotTop && p.y <= kPlotTop + scale.height;
    };
    for (const GalaxyMoment& moment : state.galaxyMoments) {
        Mark& mark = moment.moment == KeyMoment::GalaxyCrossesEventHorizon ? event : hubble;
        if (const PixelPoint point = pointOf(moment.at, moment.galaxyX); onPlot(point)) mark.at.push_back(point);
    }
    for (Mark* mark : {&hubble, &event}) {
        if (!mark->at.empty()) marks.push_back(*mark);
    }

    // Each earlier run by its universe and its galaxy's distance, the latest
    // first, as many as the picture has rows for.
    const int lastRow =
        (diagram.picture.Height() - kPlotTop - kLegendRowSpacing / 2) / kLegendRowSpacing - int(marks.size());
    for (std::size_t i = state.previousRuns.size(); i-- > 0 && entry <= lastRow;) {
        const EarlierRun& earlier = state.previousRuns[i];
        AddLegendEntry(diagram, entry, UniverseName(earlier), EarlierRunColour(i, state.previousRuns.size()));
        AddLabel(diagram, FormatNumber(earlier.startX, 0, ',') + " px", kDiagramWidth - kLabelGap,
                 kPlotTop + entry * kLegendRowSpacing, Align::End, Align::Centre);
        ++entry;
    }

    Canvas picture(diagram.picture);
    for (const Mark& mark : marks) {
        for (const PixelPoint& at : mark.at) mark.draw(picture, at, kTurnMarkRadius, kBlack);
        const int y = kPlotTop + entry * kLegendRowSpacing;
        mark.draw(picture, {kLegendLeft + kLegendSwatch / 2, y}, kTurnMarkRadius, kBlack);
        AddLabel(diagram, mark.name, kLegendLeft + kLegendSwatch + kLabelGap, y, Align::Start, Align::Centre);
        ++entry;
    }
}

void DrawHubbleDiagram(const InstrumentState& state, const RunSnapshot& now, Diagram& diagram) {
    StartPicture(diagram);
    const PlotScale scale{kDistanceOnStrip, kRecessionSpeed, PlotHeightOf(diagram.picture.Height())};
    const long double hubbleRate = HubbleRateIn(now.scene, now.expansion, now.time);

    Bitmap plot(kPlotWidth + 1, scale.height + 1);
    Canvas canvas(plot);
    std::optional<PixelPoint> selected;
    for (std::size_t i = 0; i < now.galaxyX.size(); ++i) {
        const double d = now.galaxyX[i];
        const int column = PixelColumn(d);
        if (column < 0 || column >= kStripWidth) continue;
        const PixelPoint dot = scale.At(d, double(hubbleRate * d));
        if (int(i) + 1 == state.selectedGalaxy) selected = dot;
        DrawSquare(canvas, dot, kGalaxyDotHalfWidth, kBlue);
    }
    // The law over the galaxies, so that it shows even where they crowd;
    // the selected galaxy last, so that nothing covers it.
    DrawPolyline(
        canvas, {scale.At(0, 0), scale.At(kDistanceOnStrip.high, double(hubbleRate * kDistanceOnStrip.high))},
        kAxisColour, state.beamer ? kBeamerLineWidth : kLineWidth);
    if (selected) DrawDot(canvas, *selected, kSelectedDotRadius, kRed);
    Canvas(diagram.picture).Draw(kPlotLeft, kPlotTop, plot);

    DrawAxes(diagram, scale, QT_TRANSLATE_NOOP("Orbivast", "Entfernung d (Pixel)"), QT_TRANSLATE_NOOP("Orbivast", "Fluchtgeschwindigkeit v (Pixel/Zeiteinheit)"));
    AddLegendEntry(diagram, 0, QT_TRANSLATE_NOOP("Orbivast", "Galaxien"), kBlue);
    AddLegendEntry(diagram, 1, QT_TRANSLATE_NOOP("Orbivast", "ausgewählte Galaxie"), kRed);
    AddLegendEntry(diagram, 2, "v = H·d", kAxisColour);
}

}  // namespace orbivast
