// What the strip and the diagrams show now, in one or two sentences for
// screen-reader users. A description is a German sentence with the places
// %1, %2, ... for its values, so a front end translates the sentence first
// and then fills in the values, formatted with its language's decimal mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instruments/observation.h"
#include "instruments/texts.h"

namespace orbivast {

struct Description {
    const char* text = "";            // German, marked for translation, with %1 ... %9
    std::vector<std::string> values;  // already formatted
};

// The strip at `now`: where the chain's selected galaxy is, or where the
// photon is, how it moves, and where the Hubble radius is.
Description DescribeStrip(const InstrumentState& state, const RunSnapshot& now, char decimalMark);

// The event horizon on the strip of a photon run, in a universe that has one.
std::optional<Description> DescribeEventHorizon(const RunSnapshot& now, char decimalMark);

// The diagram shown beside the strip at `now`: the space-time diagram of
// a photon run or the Hubble diagram of the chain.
Description DescribeDiagram(const InstrumentState& state, const RunSnapshot& now, char decimalMark);

// What each surface is, which a screen reader hears before what it shows now.
inline constexpr const char* kStripOwnDescription = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Der expandierende Raum: der Beobachter am linken Rand, Gitterlinien und Galaxien, die mit dem Raum "
    "auseinanderrücken.");
inline constexpr const char* kSpaceTimeOwnDescription =
    QT_TRANSLATE_NOOP("Orbivast", "Die Entfernung nach rechts, die Zeit nach oben.");
inline constexpr const char* kHubbleOwnDescription =
    QT_TRANSLATE_NOOP("Orbivast", "Die Entfernung der Galaxien nach rechts, ihre Fluchtgeschwindigkeit nach oben.");

// `text` with each %n replaced by values[n - 1]; a place without a value
// is left as it stands.
std::string Filled(std::string_view text, const std::vector<std::string>& values);

}  // namespace orbivast
