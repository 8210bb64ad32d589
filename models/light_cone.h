// The light-cone diagram: the photon's path with distance across and time
// upwards, one point per frame on a 180 x 361 plot.
#pragma once

#include "models/extended.h"
#include "models/window_port.h"

namespace orbivast {

// Plot pixel of a photon position and model time for the checked location.
struct PlotPoint {
    long px;
    long py;
    bool operator==(const PlotPoint&) const = default;
};
// The trace's colour; the instruments draw the photon in it too, so that a
// class sees one photon in both plots.
inline constexpr Color kLightConeTraceColour = kBlue;

PlotPoint LightConePoint(const WindowPort& window, double photonX, const Extended& time);

// Sets the trace pixel of (photonX, time); points off the plot are dropped.
void PlotLightConePoint(WindowPort& window, double photonX, const Extended& time);

}  // namespace orbivast
