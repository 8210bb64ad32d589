#include "models/light_cone.h"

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

void PlotLightConePoint(WindowPort& window, double photonX, const Extended& time) {
    const PlotPoint point = LightConePoint(window, photonX, time);
    window.PlotLightConePixel(int(point.px), int(point.py));
}

}  // namespace orbivast
