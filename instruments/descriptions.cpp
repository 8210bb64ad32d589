/*
 * Picks the sentence that fits the scene and the moment, and lists its values as finished strings
 * in the order of the sentence's places. The figures come from the snapshot; the instrument state
 * adds the selected galaxy and what happened earlier, such as the photon's arrival or turn-around.
 * Filled then joins a text, translated or not, with its values, matching them by position alone,
 * so a sentence and its value list have to be changed together.
 */
#include "instruments/descriptions.h"

#include "instruments/texts.h"
#include "instruments/readouts.h"
#include "models/expansion_closed_form.h"

namespace orbivast {

namespace {

// Distances to whole pixels, times to a tenth: what a listener can take in.
constexpr int kDistanceDecimals = 0;
constexpr int kTimeDecimals = 1;
constexpr int kRateDecimals = 5;

// The macro only marks the text. The German wording is also the key to its translation, so a
// change here loses the translation until the translation files follow.
const char* const kChainStrip = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Galaxienkette zur Zeit %1: Die %2. Galaxie ist %3 Pixel vom Beobachter entfernt und entfernt sich mit "
    "%4 Pixel pro Zeiteinheit. Der Hubble-Radius liegt bei %5 Pixel.");
// This sentence and kPhotonInside number their places alike, which lets DescribeStrip fill either
// from one list.
const char* const kPhotonBeyond = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Photon zur Zeit %1: Es ist %2 Pixel vom Beobachter entfernt, jenseits des Hubble-Radius bei %3 Pixel, "
    "und wird vom Raum fortgetragen. Seine Galaxie ist %4 Pixel entfernt.");
const char* const kPhotonInside = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Photon zur Zeit %1: Es ist %2 Pixel vom Beobachter entfernt, innerhalb des Hubble-Radius bei %3 Pixel, "
    "und nähert sich. Seine Galaxie ist %4 Pixel entfernt.");
const char* const kPhotonStatic = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Photon im statischen Universum zur Zeit %1: Es ist %2 Pixel vom Beobachter entfernt und nähert sich mit "
    "Lichtgeschwindigkeit. Seine Galaxie ist %3 Pixel entfernt.");
const char* const kPhotonArrived = QT_TRANSLATE_NOOP(
    "Orbivast", "Das Photon hat den Beobachter zur Zeit %1 erreicht. Seine Galaxie ist jetzt %2 Pixel entfernt.");

const char* const kEventHorizon = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Der Ereignishorizont (violette Linie) liegt bei %1 Pixel: Licht, das eine Galaxie jenseits davon jetzt "
    "aussendet, erreicht den Beobachter nie.");

const char* const kSpaceTimeDiagram = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Raum-Zeit-Diagramm bis zur Zeit %1: die Weltlinien des Beobachters, der Galaxie und des Photons und in "
    "Rot der Hubble-Radius.");
const char* const kSpaceTimeTurned = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Raum-Zeit-Diagramm bis zur Zeit %1: die Weltlinien des Beobachters, der Galaxie und des Photons und in "
    "Rot der Hubble-Radius. Zur Zeit %2 hat der Hubble-Radius das Photon bei %3 Pixel überholt; dort kehrt "
    "es um.");
const char* const kHubbleDiagram = QT_TRANSLATE_NOOP(
    "Orbivast",
    "Hubble-Diagramm zur Zeit %1: Die Fluchtgeschwindigkeit der Galaxien wächst proportional zur Entfernung, "
    "auf einer Geraden mit der Steigung H = %2 pro Zeiteinheit.");

}  // namespace

Description DescribeStrip(const InstrumentState& state, const RunSnapshot& now, char decimalMark) {
    const Measurement m = Measure(TakeSample(now, state.selectedGalaxy), now.scene, now.expansion);
    auto number = [decimalMark](long double value, int decimals) {
        return FormatNumber(value, decimals, decimalMark);
    };
    const std::string time = number(m.time, kTimeDecimals);
    if (!IsPhotonScene(now.scene)) {
        return {kChainStrip,
                {time, std::to_string(m.galaxy), number(m.galaxyDistance, kDistanceDecimals),
                 number(m.recessionSpeed, 2), number(kLightSpeed / m.hubbleRate, kDistanceDecimals)}};
    }
    const std::string galaxy = number(m.galaxyDistance, kDistanceDecimals);
    // Arrival is tested before the motion, because a photon at distance 0 neither approaches nor
    // recedes.
    if (m.photonDistance <= 0) {
        // The snapshot may be later than the arrival, so the recorded time is preferred; the
        // snapshot's own time stands in when none was recorded.
        const long double arrivedAt = state.arrival ? state.arrival->time : m.time;
        return {kPhotonArrived, {number(arrivedAt, kTimeDecimals), galaxy}};
    }
    const std::string photon = number(m.photonDistance, kDistanceDecimals);
    // A rate of 0 must be caught before the division below, as there is no finite Hubble radius
    // then.
    if (m.hubbleRate == 0) return {kPhotonStatic, {time, photon, galaxy}};
    const std::string hubbleRadius = number(kLightSpeed / m.hubbleRate, kDistanceDecimals);
    // A positive speed means that the distance grows, so the photon is being carried away.
    return {m.photonSpeed > 0 ? kPhotonBeyond : kPhotonInside, {time, photon, hubbleRadius, galaxy}};
}

std::optional<Description> DescribeEventHorizon(const RunSnapshot& now, char decimalMark) {
    if (!IsPhotonScene(now.scene) || !Expands(now.scene)) return std::nullopt;
    const std::optional<long double> horizon = EventHorizonAt(now.expansion, now.time);
    if (!horizon) return std::nullopt;
    return Description{kEventHorizon, {FormatNumber(*horizon, kDistanceDecimals, decimalMark)}};
}

Description DescribeDiagram(const InstrumentState& state, const RunSnapshot& now, char decimalMark) {
    const std::string time = FormatNumber(now.time, kTimeDecimals, decimalMark);
    if (!IsPhotonScene(now.scene)) {
        return {kHubbleDiagram, {time, FormatNumber(HubbleRateIn(now.scene, now.expansion, now.time), kRateDecimals, decimalMark)}};
    }
    // The recorded turn-around counts only for the same scene and once the snapshot has reached
    // it: with a turn at 12.5, a snapshot at 12.4 still gets the plain sentence.
    if (state.turnAround && state.scene == now.scene && now.time >= state.turnAround->time) {
        return {kSpaceTimeTurned,
                {time, FormatNumber(state.turnAround->time, kTimeDecimals, decimalMark),
                 FormatNumber(state.turnAround->distance, kDistanceDecimals, decimalMark)}};
    }
    return {kSpaceTimeDiagram, {time}};
}

// One pass over `text`, so a % inside a value is never taken for a place. A translation may
// reorder the places: "%2 / %1" with the values a and b gives "b / a".
std::string Filled(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Just one digit from 1 to 9 is read, so "%10" is place 1 followed by a 0, while "%0" and
        // a % at the end are copied as they are.
        const bool place = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = place ? std::size_t(text[i + 1] - '1') : 0;
        if (place && index < values.size()) {
            filled += values[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace orbivast
