/*
 * Turns one moment of a run into rows of text, each a name, a label and a formatted value. Measure
 * derives the physical quantities from a Sample and the universe it was taken in; constant tables
 * of Quantity entries then say which of them a scene shows, and each entry's reader picks a Cell
 * that FormatCell writes out. Readouts runs this whole path for the current frame. MeasuredArrival
 * stops at the numbers, taken at the moment the photon arrived. The instruments' state is only
 * read here, and the arrival steps need state.arrival to be set before they are called.
 */
#include "instruments/readouts.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "instruments/texts.h"
#include "models/expansion_closed_form.h"

namespace orbivast {

namespace {

constexpr std::string_view kUnknown = "–";

// H is 0 in the static universe. The word is chosen before dividing, because an infinite quotient
// would be formatted as the dash for an unknown value.
Cell HubbleRadiusCell(const Measurement& m) {
    if (m.hubbleRate == 0) return std::string_view(QT_TRANSLATE_NOOP("Orbivast", "unendlich"));
    return kLightSpeed / m.hubbleRate;
}

// The distance is tested first: at D = 0 the speed is -c, so the sign alone would report an
// arrived photon as still coming nearer. A speed of exactly 0, at the turning point, counts as
// decreasing.
Cell PhotonMotion(const Measurement& m) {
    // The photon always flies towards us at c; what a reader sees change is its distance.
    if (m.photonDistance <= 0) return std::string_view(QT_TRANSLATE_NOOP("Orbivast", "ist 0: angekommen"));
    return std::string_view(m.photonSpeed > 0 ? QT_TRANSLATE_NOOP("Orbivast", "wächst") : QT_TRANSLATE_NOOP("Orbivast", "nimmt ab"));
}

// Uses the same sign test as PhotonMotion, so the two rows cannot contradict each other before
// arrival. A photon exactly at c / H counts as inside, and so does an arrived one, whose speed is
// -c.
Cell PhotonRegion(const Measurement& m) {
    // H D > c exactly where D exceeds c / H; there the photon recedes.
    return std::string_view(m.photonSpeed > 0 ? QT_TRANSLATE_NOOP("Orbivast", "jenseits des Hubble-Radius") : QT_TRANSLATE_NOOP("Orbivast", "innerhalb des Hubble-Radius"));
}

Cell EventHorizonCell(const Measurement& m) {
    if (!m.eventHorizon) return std::string_view(QT_TRANSLATE_NOOP("Orbivast", "keiner"));
    return *m.eventHorizon;
}

// An empty value means the opposite of what it means for the event horizon: here the horizon has
// no limit, there none exists.
Cell ParticleHorizonCell(const Measurement& m) {
    if (!m.particleHorizon) return std::string_view(QT_TRANSLATE_NOOP("Orbivast", "unendlich"));
    return *m.particleHorizon;
}

// An empty cell is left for FormatCell to fill with the caller's text for unknown values, so the
// arrival rows show a dash until there is an arrival.
Cell Known(const std::optional<long double>& value) {
    if (!value) return std::monostate();
    return *value;
}

// Entries used by both scene lists are defined once, so that name, label and decimals agree
// between them. The order is name, label, decimals, reader and, for the photon's own rows, a
// second label used once it has arrived.
constexpr Quantity kTime{"ReadoutTime", QT_TRANSLATE_NOOP("Orbivast", "Zeit t (Zeiteinheiten)"), 2,
                         [](const Measurement& m) -> Cell { return m.time; }};
constexpr Quantity kStretch{"ReadoutStretch", QT_TRANSLATE_NOOP("Orbivast", "Dehnung des Raums seit dem Start a(t)/a(t₀)"), 4,
                            [](const Measurement& m) -> Cell { return m.stretch; }};
constexpr Quantity kHubbleRate{"ReadoutHubbleRate", QT_TRANSLATE_NOOP("Orbivast", "Hubble-Parameter H (1/Zeiteinheit)"), 6,
                               [](const Measurement& m) -> Cell { return m.hubbleRate; }};
constexpr Quantity kHubbleRadius{"ReadoutHubbleRadius", QT_TRANSLATE_NOOP("Orbivast", "Hubble-Radius c/H (Pixel)"), 1, HubbleRadiusCell};
constexpr Quantity kGalaxyDistance{"ReadoutGalaxyDistance", QT_TRANSLATE_NOOP("Orbivast", "Entfernung d der Galaxie (Pixel)"), 2,
                                   [](const Measurement& m) -> Cell { return m.galaxyDistance; }};
constexpr Quantity kRecessionSpeed{"ReadoutRecessionSpeed",
                                   QT_TRANSLATE_NOOP("Orbivast", "Fluchtgeschwindigkeit v = H·d (Pixel/Zeiteinheit)"), 4,
                                   [](const Measurement& m) -> Cell { return m.recessionSpeed; }};

constexpr Quantity kEventHorizon{"ReadoutEventHorizon", QT_TRANSLATE_NOOP("Orbivast", "Ereignishorizont (Pixel)"), 1, EventHorizonCell};
constexpr Quantity kParticleHorizon{"ReadoutParticleHorizon", QT_TRANSLATE_NOOP("Orbivast", "Teilchenhorizont (Pixel)"), 1,
                                    ParticleHorizonCell};
// Last in each list, so that the original universe leaves them out.
constexpr std::size_t kHorizonQuantityCount = 2;

constexpr Quantity kChainQuantities[] = {
    kTime,
    kStretch,
    kHubbleRate,
    kHubbleRadius,
    {"ReadoutGalaxyNumber", QT_TRANSLATE_NOOP("Orbivast", "Ausgewählte Galaxie (Nummer)"), 0,
     [](const Measurement& m) -> Cell { return (long double)m.galaxy; }},
    kGalaxyDistance,
    kRecessionSpeed,
    {"ReadoutSpeedRatio", QT_TRANSLATE_NOOP("Orbivast", "v/c"), 4,
     [](const Measurement& m) -> Cell { return m.recessionSpeed / kLightSpeed; }},
    {"ReadoutHubbleRatio", QT_TRANSLATE_NOOP("Orbivast", "v/d (1/Zeiteinheit)"), 6,
     [](const Measurement& m) -> Cell {
         // With d = 0 the quotient would be 0 / 0. For any other distance the row gives H back,
         // since v was computed as H·d.
         if (m.galaxyDistance == 0) return std::monostate();
         return m.recessionSpeed / m.galaxyDistance;
     }},
    kEventHorizon,
    kParticleHorizon,
};

// The galaxy and horizon entries carry no arrival label: these rows go on following the run after
// the photon's rows have stopped.
constexpr Quantity kPhotonQuantities[] = {
    kTime,
    kStretch,
    kHubbleRate,
    kHubbleRadius,
    {"ReadoutPhotonDistance", QT_TRANSLATE_NOOP("Orbivast", "Entfernung D des Photons (Pixel)"), 2,
     [](const Measurement& m) -> Cell { return m.photonDistance; },
     QT_TRANSLATE_NOOP("Orbivast", "Entfernung D des Photons bei der Ankunft (Pixel)")},
    {"ReadoutPhotonSpeed", QT_TRANSLATE_NOOP("Orbivast", "Geschwindigkeit des Photons dD/dt = H·D − c (Pixel/Zeiteinheit)"), 4,
     [](const Measurement& m) -> Cell { return m.photonSpeed; },
     QT_TRANSLATE_NOOP("Orbivast", "dD/dt = H·D − c bei der Ankunft (Pixel/Zeiteinheit)")},
    {"ReadoutPhotonMotion", QT_TRANSLATE_NOOP("Orbivast", "Die Entfernung D …"), 0, PhotonMotion,
     QT_TRANSLATE_NOOP("Orbivast", "Die Entfernung D bei der Ankunft …")},
    {"ReadoutPhotonRegion", QT_TRANSLATE_NOOP("Orbivast", "Lage des Photons"), 0, PhotonRegion,
     QT_TRANSLATE_NOOP("Orbivast", "Lage des Photons bei der Ankunft")},
    kGalaxyDistance,
    kRecessionSpeed,
    kEventHorizon,
    kParticleHorizon,
};

constexpr Quantity kArrivalQuantities[] = {
    {"ReadoutTravelTime", QT_TRANSLATE_NOOP("Orbivast", "Laufzeit des Photons (Zeiteinheiten)"), 2,
     [](const Measurement& m) { return Known(m.travelTime); }},
    {"ReadoutRedshift", QT_TRANSLATE_NOOP("Orbivast", "Rotverschiebung 1 + z = a(t_Ankunft)/a(t_Aussendung), gemessen"), 4,
     [](const Measurement& m) { return Known(m.redshift); }},
    {"ReadoutRedshiftExpected", QT_TRANSLATE_NOOP("Orbivast", "1 + z nach dem Expansionsgesetz des Modells"), 4,
     [](const Measurement& m) { return Known(m.redshiftExpected); }},
};

// The scene is compared because the state may still hold the arrival of a run in another scene.
// The time is compared because a snapshot can lie before the recorded arrival: with an arrival at
// 350, one at 340 has not arrived yet.
bool HasArrived(const InstrumentState& state, const RunSnapshot& now) {
    return state.arrival && state.scene == now.scene && now.time >= state.arrival->time;
}

// With `atArrival`, the photon's own quantities as they were on its arrival,
// under their labels for that; every other one as `m` has it.
void AppendReadouts(std::vector<Readout>& readouts, std::span<const Quantity> quantities, const Measurement& m,
                    char decimalMark, const Measurement* atArrival = nullptr) {
    for (const Quantity& q : quantities) {
        // One flag picks both the label and the measurement, so a label naming the arrival cannot
        // stand beside a value that is still running.
        const bool held = atArrival && EndsWithTheArrival(q);
        readouts.push_back({q.name, held ? q.labelAfterArrival : q.label,
                            FormatCell(q.read(held ? *atArrival : m), q.decimals, decimalMark, kUnknown)});
    }
}

// The galaxy's number and distance stay at the Sample's defaults of 0, and so does the recession
// speed. A caller must fill these in, as MeasuredArrival does, or read only the photon's
// quantities, as Readouts does.
Measurement MeasureAtArrival(const Crossing& arrival, Choice scene, const Expansion& expansion) {
    Sample sample;
    sample.time = arrival.time;
    sample.stretch = arrival.stretch;
    sample.photonX = 0;  // arriving is reaching distance zero; the crossing's own may round beside it
    return Measure(sample, scene, expansion);
}

}  // namespace

Measurement Measure(const Sample& sample, Choice scene, const Expansion& expansion) {
    Measurement m;
    m.scene = scene;
    m.time = sample.time;
    m.stretch = sample.stretch;
    // H comes from the expansion law at the sample's time, while the stretch is the one measured
    // on the grid.
    m.hubbleRate = HubbleRateIn(scene, expansion, sample.time);
    // The horizons are worked out afresh instead of being copied from the sample, where 0 stands
    // for none; here an empty value does.
    if (Expands(scene)) {
        m.eventHorizon = EventHorizonAt(expansion, sample.time);
        m.particleHorizon = ParticleHorizonAt(expansion, sample.time);
    }
    m.galaxy = sample.galaxy;
    m.galaxyDistance = sample.galaxyX;
    m.recessionSpeed = m.hubbleRate * m.galaxyDistance;
    m.photonDistance = sample.photonX;
    // Positive means receding. At twice the Hubble radius H·D is 2c and the distance grows at c;
    // at half of it, it shrinks at c / 2.
    m.photonSpeed = m.hubbleRate * m.photonDistance - kLightSpeed;
    return m;
}

std::span<const Quantity> LoggedQuantities(Choice scene, const Expansion& expansion) {
    const std::span<const Quantity> quantities = IsPhotonScene(scene) ? std::span<const Quantity>(kPhotonQuantities)
                                                                      : std::span<const Quantity>(kChainQuantities);
    // Cuts by count, not by name, so both lists must end with the horizon entries: the photon list
    // goes from 12 rows to 10, the chain's from 11 to 9.
    if (IsOriginalUniverse(expansion)) return quantities.first(quantities.size() - kHorizonQuantityCount);
    return quantities;
}

std::string FormatNumber(long double value, int decimals, char decimalMark) {
    // An infinite or undefined value (H = k / t at t = 0) means nothing to a reader.
    if (!std::isfinite(value)) return std::string(kUnknown);
    // A stream in the classic locale writes the same digits whatever locale
    // the program runs in; the web's C++ library has no floating to_chars.
    std::ostringstream digits;
    digits.imbue(std::locale::classic());
    digits << std::fixed << std::setprecision(decimals) << double(value);
    std::string text = digits.str();
    // Drops the sign of a number that rounded to zero: -0.004 with two decimals gives "-0.00" and
    // becomes "0.00", while -0.006 stays "-0.01". This has to come before the decimal mark is
    // replaced, since a comma is not among the characters searched for and would keep the sign.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    if (const auto point = text.find('.'); point != std::string::npos) text[point] = decimalMark;
    return text;
}

std::string FormatCell(const Cell& cell, int decimals, char decimalMark, std::string_view unknown) {
    if (const auto* number = std::get_if<long double>(&cell)) {
        // Tested here as well, because FormatNumber would answer with its own dash instead of the
        // caller's `unknown`.
        if (!std::isfinite(*number)) return std::string(unknown);
        return FormatNumber(*number, decimals, decimalMark);
    }
    // Words pass through as the German source text; no translation happens here.
    if (const auto* word = std::get_if<std::string_view>(&cell)) return std::string(*word);
    return std::string(unknown);
}

std::span<const Quantity> ArrivalQuantities() { return kArrivalQuantities; }

namespace {

// What the photon's arrival measured: its travel time and 1 + z.
void AddArrival(Measurement& m, const InstrumentState& state) {
    // Reads the arrival without testing for it, so callers must know there is one. A photon sent
    // at 100 that arrives at 350 travelled for 250.
    m.travelTime = state.arrival->time - state.startTime;
    // The grid measures the stretch since the start, when the photon left its galaxy.
    m.redshift = state.arrival->stretch;
    m.redshiftExpected = state.expectedStretch;
}

}  // namespace

// Requires a recorded arrival. The galaxy's values are filled in afterwards, because
// MeasureAtArrival knows only the photon.
Measurement MeasuredArrival(const InstrumentState& state) {
    Measurement m = MeasureAtArrival(*state.arrival, state.scene, state.expansion);
    // A galaxy that started at 300 pixels stands at 750 when space has stretched by 2.5.
    m.galaxyDistance = state.photonStartX * state.arrival->stretch;  // the galaxy moves with the grid
    // Has to be computed again, since Measure worked it out from a galaxy distance of 0.
    m.recessionSpeed = m.hubbleRate * m.galaxyDistance;
    AddArrival(m, state);
    return m;
}

std::vector<Readout> Readouts(const InstrumentState& state, const RunSnapshot& now, char decimalMark) {
    std::vector<Readout> readouts;
    const std::span<const Quantity> logged = LoggedQuantities(now.scene, now.expansion);
    if (now.startTime <= 0) {
        // Every scene starts its clock after the big bang; before the first
        // one there is nothing to measure yet.
        for (const Quantity& q : logged) readouts.push_back({q.name, q.label, std::string(kUnknown)});
        // The arrival rows are listed here too, so a scene has the same rows in the same order
        // before and after its run begins.
        if (IsPhotonScene(now.scene)) {
            for (const Quantity& q : kArrivalQuantities) readouts.push_back({q.name, q.label, std::string(kUnknown)});
        }
        return readouts;
    }
    Measurement m = Measure(TakeSample(now, state.selectedGalaxy), now.scene, now.expansion);
    const bool arrived = IsPhotonScene(now.scene) && HasArrived(state, now);
    if (arrived) {
        // Kept apart from `m`, which goes on describing the present moment for the galaxy and
        // horizon rows.
        const Measurement atArrival = MeasureAtArrival(*state.arrival, now.scene, now.expansion);
        AppendReadouts(readouts, logged, m, decimalMark, &atArrival);
    } else {
        AppendReadouts(readouts, logged, m, decimalMark);
    }
    if (!IsPhotonScene(now.scene)) return readouts;
    // Until the arrival these values stay empty, so even the expected 1 + z, known from the start,
    // shows as a dash.
    if (arrived) AddArrival(m, state);
    AppendReadouts(readouts, kArrivalQuantities, m, decimalMark);
    return readouts;
}

}  // namespace orbivast
