#include "models/light_cone.h"

#include <algorithm>

#include "models/model_state.h"

namespace orbivast {

namespace {

// Each location has its own scale: the superluminal one is stretched across
// to show the photon's turn, so its observer (x = 0) lies far off the plot.
struct PlotScale {
    Choice location;
    Extended distanceScale;
    long observerColumn;
    Extended timeScale;
    long baseRow;
};

// Tried in this order; the last checked location wins.
const PlotScale kPlotScales[] = {
    {Choice::Superluminal, ExtendedFromDecimal("1.2"), -260, ExtendedFromDecimal("0.8"), 440},
    {Choice::StaticUniverse, ExtendedFromDecimal("0.42"), 18, ExtendedFromDecimal("1.4"), 510},
    {Choice::Subluminal, ExtendedFromDecimal("0.42"), 70, ExtendedFromDecimal("1.4"), 510},
};

}  // namespace

PlotPoint LightConePoint(const WindowPort& window, double photonX, const Extended& time) {
    PlotPoint point{0, 0};
    for (const PlotScale& scale : kPlotScales) {
        if (!window.IsChecked(scale.location)) continue;
        point.px = PixelRound(scale.distanceScale * photonX) + scale.observerColumn;
        point.py = scale.baseRow - PixelRound(scale.timeScale * time);
    }
    return point;
}

namespace {

// The plot's inside: 180 x 361, the time axis just left of column 0 and the
// distance axis just below row 360. A fitted path keeps off the far edges.
constexpr long double kFittedReach = 172;
constexpr long double kFittedHeight = 352;
constexpr long kBottomRow = 360;

// Round factors, largest first, as decimal constants rounded once.
constexpr const char* kRoundFactors[] = {"2",   "1.5", "1.2",  "1",    "0.8",  "0.6", "0.5",   "0.4",
                                         "0.3", "0.25", "0.2", "0.15", "0.12", "0.1", "0.08",  "0.06",
                                         "0.05", "0.04", "0.03", "0.025", "0.02", "0.015", "0.01"};

// The largest round factor that takes `span` into `room`; the smallest for a longer span.
Extended RoundFactorFor(long double span, long double room) {
    for (const char* factor : kRoundFactors) {
        const Extended value = ExtendedFromDecimal(factor);
        if (static_cast<long double>(value) * span <= room) return value;
    }
    return ExtendedFromDecimal(kRoundFactors[std::size(kRoundFactors) - 1]);
}

// Followed this long at most when looking for where a photon that never
// arrives is twice as far as at its start.
constexpr long double kLongestFollowed = 20000;

}  // namespace

LightConeScale FittedLightConeScale(const Expansion& expansion, bool expanding, double startX,
                                    const Extended& startTime) {
    const long double start = static_cast<long double>(startTime);
    const auto distanceAt = [&](long double time) {
        return expanding ? PhotonDistanceAt(expansion, startX, start, time) : startX - (time - start);
    };
    long double end = start + startX;  // the static universe: at the speed of light
    bool arrives = true;
    if (expanding) {
        if (const std::optional<long double> arrival = ArrivalTimeOf(expansion, startX, start)) {
            end = *arrival;
        } else {
            arrives = false;
            // Doubling the followed time until the photon is twice as far, then halving the step back to it.
            long double step = 1;
            while (distanceAt(start + step) < 2 * startX && step < kLongestFollowed) step *= 2;
            long double low = start, high = start + step;
            for (int i = 0; i < 40; ++i) {
                const long double middle = (low + high) / 2;
                (distanceAt(middle) < 2 * startX ? low : high) = middle;
            }
            end = high;
        }
    }
    const long double farthest = expanding ? FarthestPhotonDistance(expansion, startX, start, end) : startX;

    LightConeScale scale;
    scale.distanceScale = RoundFactorFor(farthest, kFittedReach);
    scale.observerColumn = 0;
    scale.timeScale = RoundFactorFor(end - start, kFittedHeight);
    scale.baseRow = kBottomRow + PixelRound(scale.timeScale * startTime);
    scale.endsAtObserver = arrives;
    return scale;
}

PlotPoint LightConePoint(const LightConeScale& scale, double photonX, const Extended& time) {
    return {PixelRound(scale.distanceScale * photonX) + scale.observerColumn,
            scale.baseRow - PixelRound(scale.timeScale * time)};
}

void PlotLightConePoint(WindowPort& window, double photonX, const Extended& time) {
    const PlotPoint point = LightConePoint(window, photonX, time);
    window.PlotLightConePixel(int(point.px), int(point.py));
}

}  // namespace orbivast
