// The light-cone diagram: the photon's path with distance across and time
// upwards, one point per frame on a 180 x 361 plot.
#pragma once

#include "models/extended.h"
#include "models/universe.h"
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

// A scale of the plot: column = round(distanceScale x) + observerColumn,
// row = baseRow - round(timeScale t).
struct LightConeScale {
    Extended distanceScale;
    long observerColumn;
    Extended timeScale;
    long baseRow;
    // Whether the path it was fitted to ends on the observer's axis (at the
    // plot's top left) rather than twice as far as it began (top right).
    bool endsAtObserver = true;
};

// For a set-up other than the three built-in locations in the original
// universe, whose scales would put the path off the plot: a scale that
// holds the photon's whole path, from its emission at `startTime` at
// `startX` to its arrival (or to twice its start's distance, where it never
// arrives), the observer on the time axis. Both factors are round numbers
// (2, 1.5, 1.2, 1, 0.8, ... 0.01), the largest that fit, so that a class can
// read the scale and every machine chooses the same one.
LightConeScale FittedLightConeScale(const Expansion& expansion, bool expanding, double startX,
                                    const Extended& startTime);

PlotPoint LightConePoint(const LightConeScale& scale, double photonX, const Extended& time);

// Sets the trace pixel of (photonX, time); points off the plot are dropped.
void PlotLightConePoint(WindowPort& window, double photonX, const Extended& time);

}  // namespace orbivast
