#include "models/light_cone.h"

#include "models/model_state.h"

namespace orbivast {

namespace {

// Each location has its own scale: the superluminal one is stretched across
// to show the photon's turn, so its observer (x = 0) lies far off the plot.
struct PlotScale {
    Choice location;
    long double distanceScale;
    long observerColumn;
    long double timeScale;
    long baseRow;
};

// Tried in this order; the last checked location wins.
constexpr PlotScale kPlotScales[] = {
    {Choice::Superluminal, 1.2L, -260, 0.8L, 440},
    {Choice::StaticUniverse, 0.42L, 18, 1.4L, 510},
    {Choice::Subluminal, 0.42L, 70, 1.4L, 510},
};

}  // namespace

PlotPoint LightConePoint(const WindowPort& window, double photonX, long double time) {
    PlotPoint point{0, 0};
    for (const PlotScale& scale : kPlotScales) {
        if (!window.IsChecked(scale.location)) continue;
        point.px = PixelRound(scale.distanceScale * photonX) + scale.observerColumn;
        point.py = scale.baseRow - PixelRound(scale.timeScale * time);
    }
    return point;
}

void PlotLightConePoint(WindowPort& window, double photonX, long double time) {
    const PlotPoint point = LightConePoint(window, photonX, time);
    window.PlotLightConePixel(int(point.px), int(point.py));
}

}  // namespace orbivast
