// The readouts ("Messwerte"): the quantities a run is measured by, each with
// the name the front ends give its field, a German label with its unit and
// its value at one instant. The same quantities are the columns of the
// exported measurement log.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "instruments/observation.h"

namespace orbivast {

// Everything the readouts show at one instant, in model units (pixels,
// units of model time, c = 1 pixel per unit of time).
struct Measurement {
    Choice scene = Choice::GalaxyChain;
    long double time = 0;
    long double stretch = 1;
    long double hubbleRate = 0;
    int galaxy = 0;  // the chain's selected galaxy
    long double galaxyDistance = 0;
    long double recessionSpeed = 0;  // H d
    long double photonDistance = 0;
    long double photonSpeed = 0;  // dD/dt = H D - c
    // Known once the photon has reached the observer.
    std::optional<long double> travelTime;
    std::optional<long double> redshift;          // 1 + z measured on the run's grid
    std::optional<long double> redshiftExpected;  // 1 + z from the closed form of the expansion law
    // Proper distances; none: no event horizon, or an infinite particle horizon.
    std::optional<long double> eventHorizon;
    std::optional<long double> particleHorizon;
};

// The expansion defaults to the original universe's.
Measurement Measure(const Sample& sample, Choice scene, const Expansion& expansion = {});

// A value as shown: a number, a word, or nothing yet.
using Cell = std::variant<std::monostate, long double, std::string_view>;

struct Quantity {
    std::string_view name;   // object name in the window, element id on the web page
    std::string_view label;  // German, with the unit
    int decimals;
    Cell (*read)(const Measurement&);
    // A quantity of the photon itself: once it has arrived, it has no value
    // of its own any more, and the readouts hold the one it had on arrival
    // under this label instead.
    std::string_view labelAfterArrival{};
};

// Whether `q` is the photon's own, with no value after its arrival.
inline bool EndsWithTheArrival(const Quantity& q) { return !q.labelAfterArrival.empty(); }

// The quantities logged once per unit of model time in `scene`; the
// horizons only in universes other than the original.
std::span<const Quantity> LoggedQuantities(Choice scene, const Expansion& expansion = {});

// A number with `decimals` places and `decimalMark`, whatever the process's
// C locale; no sign on a value that rounds to zero; "–" for an infinite or
// undefined value.
std::string FormatNumber(long double value, int decimals, char decimalMark);

// The text of a cell; `unknown` stands for a value not known yet.
std::string FormatCell(const Cell& cell, int decimals, char decimalMark, std::string_view unknown);

struct Readout {
    std::string_view name;
    std::string_view label;
    std::string value;  // "–" while not known
};

// The readouts of the run at `now`: the logged quantities of its scene and,
// in the photon model, the photon's travel time and redshift once it has
// arrived; from then on the photon's own quantities hold their values at the
// arrival, labelled as such.
// Numbers are written with `decimalMark`, the reader's language's.
// The quantities known once the photon has arrived: its travel time and
// 1 + z, measured and from the closed form.
std::span<const Quantity> ArrivalQuantities();

// The photon's arrival in the run `state` observed last (which must have
// one): the run's quantities then, with the travel time and 1 + z.
Measurement MeasuredArrival(const InstrumentState& state);

std::vector<Readout> Readouts(const InstrumentState& state, const RunSnapshot& now, char decimalMark = ',');

}  // namespace orbivast
