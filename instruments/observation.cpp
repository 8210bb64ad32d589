/*
 * Follows a run of the model from frame to frame and works out what happened between two frames.
 * Observe compares a snapshot with the sample kept from the call before, logs the whole units of
 * model time passed since then, looks for key moments in the same stretch, and only then makes the
 * new sample the latest. A first call, a change of scene or kind of universe, or time going back
 * leads to BeginRun, which files the old run and resets what detection depends on. The state is
 * the caller's InstrumentState, which detection also updates with its crossings and kept readings.
 * The last functions turn the result into captions and handle selecting and marking a galaxy.
 */
#include "instruments/observation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "instruments/texts.h"
#include "models/expansion_closed_form.h"
#include "models/galaxy_chain.h"

namespace orbivast {

namespace {

// A click counts for a galaxy this many pixels beyond its disc, so that at
// the start, with the galaxies 10 pixels apart, every click on their row
// selects one.
constexpr int kClickReach = 2;

// The marker: a triangle whose tip stands this far above the galaxy's disc.
constexpr int kMarkerGap = 3;
// In rows, one pixel wider on either side with each step up: half widths 0 to 5.
constexpr int kMarkerHeight = 6;

// The fraction is not clamped: 0 gives `from`, 0.25 a quarter of the way to `to`, and a value
// outside 0 to 1 would run past the ends.
long double Mix(long double from, long double to, long double fraction) {
    return from + fraction * (to - from);
}

// The run at time u between two observations a and b, a.time < u <= b.time.
// Between two frames the positions follow straight lines to well within a
// pixel (they curve by about dt^2 x / t^2).
Sample Interpolate(const Sample& a, const Sample& b, long double u) {
    // The two times must differ. LogWholeUnits asks only for times after a and up to b, so the
    // divisor is positive: from 3.75 to 4.25, u = 4 gives 0.5.
    const long double fraction = (u - a.time) / (b.time - a.time);
    // A galaxy selected since a was at b's distance shrunk by the stretch in between.
    const double galaxyBefore = a.galaxy == b.galaxy ? a.galaxyX : b.galaxyX * (a.stretch / b.stretch);
    // The row carries b's galaxy number, so its distance must be that galaxy's at both ends: 30 at
    // stretch 3 counts as 20 where the stretch was 2. The closed-form values are not set here;
    // LogWholeUnits adds them.
    return {u, double(Mix(a.stretch, b.stretch, fraction)), b.galaxy,
            double(Mix(galaxyBefore, b.galaxyX, fraction)), double(Mix(a.photonX, b.photonX, fraction))};
}

// Where `excess`, positive at a and not at b, passes zero.
Crossing CrossingBetween(const Sample& a, const Sample& b, long double excessA, long double excessB) {
    // An excess of 3 at a and -1 at b puts the crossing at 3/4 of the way. With excessA above zero
    // and excessB at most zero the divisor cannot be zero, and an excess of exactly 0 at b gives
    // b's own time.
    const long double fraction = excessA / (excessA - excessB);
    return {Mix(a.time, b.time, fraction), double(Mix(a.photonX, b.photonX, fraction)),
            double(Mix(a.stretch, b.stretch, fraction))};
}

// Starts at the first whole unit after a, since a unit that a stands on was logged before. A frame
// jumping from 2.5 to 5.2 adds 3, 4 and 5; a frame without progress adds nothing.
void LogWholeUnits(InstrumentState& state, const Sample& a, const Sample& b) {
    for (long double u = std::floor(a.time) + 1; u <= b.time; u += 1) {
        state.log.push_back(Interpolate(a, b, u));
        AddClosedFormValues(state, state.log.back());
    }
}

// H at `s`'s time. Each frame's observation compares it with the frame
// before, so the rate worked out for one frame is kept for the next: where
// long double is a software type (WebAssembly), its division is most of
// what a frame jumped over costs.
long double ObservedRate(InstrumentState& state, const Sample& s) {
    // The reading is matched by time alone, so it holds only within one run. DetectKeyMoment asks
    // for the earlier sample first, which finds the rate kept from the last frame, and then for
    // the later one, which replaces it.
    if (!state.rateRead || state.rateRead->time != s.time)
        state.rateRead = RateReading{s.time, HubbleRateIn(state.scene, state.expansion, s.time)};
    return state.rateRead->rate;
}

// Recession outpaces light beyond the Hubble radius: H D - c > 0 there,
// and that is when the photon's distance grows.
long double PhotonSpeed(long double rate, const Sample& s) { return rate * s.photonX - kLightSpeed; }

// The same for the galaxy that sent the photon: beyond the Hubble radius
// it recedes faster than light.
long double GalaxyRecessionExcess(long double rate, const Sample& s) { return rate * s.galaxyX - kLightSpeed; }

// Interpolated times of moments this close count as one instant.
constexpr long double kSameInstant = 1e-9L;

// A moment with its interpolated time, so that several passed within one frame can be put in
// order.
struct Passed {
    KeyMoment moment;
    long double time;
};

// Whether `a` comes before `b`: by time, and at one instant in KeyMoment's order.
bool ComesBefore(const Passed& a, const Passed& b) {
    // Times 5 and 5 + 1e-10 are one instant, and the order in which KeyMoment declares its values
    // decides. Reordering that enum would change which moment DetectKeyMoment returns.
    if (a.time < b.time - kSameInstant) return true;
    if (b.time < a.time - kSameInstant) return false;
    return a.moment < b.moment;
}

// Works out the fraction again because the Crossing holds the photon's position, not the galaxy's.
// The excess must be positive at a and not at b, as for CrossingBetween.
GalaxyMoment GalaxyMomentBetween(KeyMoment moment, const Sample& a, const Sample& b, long double excessA,
                                 long double excessB) {
    const long double fraction = excessA / (excessA - excessB);
    return {moment, CrossingBetween(a, b, excessA, excessB), double(Mix(a.galaxyX, b.galaxyX, fraction))};
}

// True from the start of a run whose photon never arrives, or once the crossing is on record. Both
// last until the next BeginRun, so the crossing is recorded at most once per run.
bool GalaxyBeyondEventHorizon(const InstrumentState& state) {
    return state.photonNeverArrives ||
           std::any_of(state.galaxyMoments.begin(), state.galaxyMoments.end(), [](const GalaxyMoment& m) {
               return m.moment == KeyMoment::GalaxyCrossesEventHorizon;
           });
}

// The event horizon at `time`, worked out only where the galaxy may have
// reached it: the last reading bounds it from below from its time on.
long double EventHorizonReachedAt(InstrumentState& state, long double time, double galaxyX) {
    // The caller must have checked that there is a reading.
    HorizonReading& read = *state.eventHorizonRead;
    // With a reading of 40 and the galaxy at 35, the old 40 is returned even if the horizon has
    // grown since: the galaxy is short of it either way. At 41 the old bound no longer decides,
    // and the horizon is worked out anew.
    if (time < read.time || galaxyX >= read.distance)
        read = {time, EventHorizonAt(state.expansion, time).value_or(0)};
    return read.distance;
}

// The galaxy's crossings of the Hubble radius and the event horizon between a and b.
std::vector<GalaxyMoment> DetectGalaxyMoments(InstrumentState& state, const Sample& a, const Sample& b,
                                              long double rateA, long double rateB) {
    std::vector<GalaxyMoment> found;
    const long double excessA = GalaxyRecessionExcess(rateA, a);
    const long double excessB = GalaxyRecessionExcess(rateB, b);
    // An excess of exactly 0 counts as crossed at b but not as a start at a, so a frame ending
    // right on the radius reports the crossing and the next frame does not repeat it.
    if (excessA > 0 && excessB <= 0) {
        found.push_back(GalaxyMomentBetween(KeyMoment::HubbleRadiusOvertakesGalaxy, a, b, excessA, excessB));
    } else if (excessA < 0 && excessB >= 0) {
        // The signs are turned because the interpolation expects a positive excess at a: -1 and 3
        // go in as 1 and -3, which gives a quarter of the way.
        found.push_back(GalaxyMomentBetween(KeyMoment::GalaxyLeavesHubbleRadius, a, b, -excessA, -excessB));
    }
    // Without a reading there is no event horizon to test against: BeginRun sets one only for a
    // photon scene that expands and has a horizon.
    if (state.eventHorizonRead && !GalaxyBeyondEventHorizon(state)) {
        const long double horizonB = EventHorizonReachedAt(state, b.time, b.galaxyX);
        // The later sample is tested first, so the horizon at a is worked out only when the galaxy
        // is at or beyond it at b.
        if (b.galaxyX >= horizonB) {
            const long double horizonA = EventHorizonAt(state.expansion, a.time).value_or(0);
            if (horizonA > a.galaxyX) {
                found.push_back(GalaxyMomentBetween(KeyMoment::GalaxyCrossesEventHorizon, a, b,
                                                    horizonA - a.galaxyX, horizonB - b.galaxyX));
            } else {
                state.eventHorizonRead.reset();  // beyond it before the run was first observed: nothing to look for
            }
        }
    }
    return found;
}

// Records what was passed between a and b in `state`, but returns only the last moment, for the
// caption and the pause. A frame that jumps over several moments therefore still leaves all their
// crossings on record.
std::optional<KeyMoment> DetectKeyMoment(InstrumentState& state, const Sample& a, const Sample& b) {
    if (!IsPhotonScene(state.scene)) return std::nullopt;
    std::vector<Passed> passed;
    const long double rateA = ObservedRate(state, a);
    const long double rateB = ObservedRate(state, b);
    const long double speedA = PhotonSpeed(rateA, a);
    const long double speedB = PhotonSpeed(rateB, b);
    // In the static universe the rate is 0 and the speed is -c in both samples, so this does not
    // apply there.
    if (speedA > 0 && speedB <= 0) {
        state.turnAround = CrossingBetween(a, b, speedA, speedB);
        passed.push_back({KeyMoment::HubbleRadiusOvertakesPhoton, state.turnAround->time});
    }
    // Sought only for a photon that never arrives. The excess is what is still missing to double
    // the start distance: from 50, samples at 98 and 102 leave 2 and -2, so the crossing lies
    // halfway.
    const double doubled = 2 * state.photonStartX;
    if (state.photonNeverArrives && a.photonX < doubled && b.photonX >= doubled) {
        state.doubled = CrossingBetween(a, b, doubled - a.photonX, doubled - b.photonX);
        passed.push_back({KeyMoment::PhotonDistanceDoubled, state.doubled->time});
    }
    // The distance itself is the excess. It must be positive at a, so a photon that has arrived
    // does not arrive again in later frames.
    if (a.photonX > 0 && b.photonX <= 0) {
        state.arrival = CrossingBetween(a, b, a.photonX, b.photonX);
        passed.push_back({KeyMoment::PhotonReachesObserver, state.arrival->time});
    }
    std::vector<GalaxyMoment> galaxy = DetectGalaxyMoments(state, a, b, rateA, rateB);
    // Sorted before they are appended, so that galaxyMoments stays in order of time: a later
    // frame's moments follow those of earlier ones.
    std::sort(galaxy.begin(), galaxy.end(), [](const GalaxyMoment& x, const GalaxyMoment& y) {
        return ComesBefore({x.moment, x.at.time}, {y.moment, y.at.time});
    });
    for (const GalaxyMoment& m : galaxy) {
        state.galaxyMoments.push_back(m);
        passed.push_back({m.moment, m.at.time});
    }
    if (passed.empty()) return std::nullopt;
    // The greatest in ComesBefore's order is the last one passed.
    return std::max_element(passed.begin(), passed.end(), ComesBefore)->moment;
}

// Foretells the journey from the start alone. The two expectations are cleared first, so the
// galaxy chain leaves both empty.
void ExpectJourney(InstrumentState& state, const RunSnapshot& start) {
    state.expectedArrival.reset();
    state.expectedStretch.reset();
    state.farthestExpected = start.startX;
    if (!IsPhotonScene(start.scene)) return;
    // Without expansion the light only comes nearer, so the start distance set above remains the
    // farthest.
    if (!Expands(start.scene)) {
        state.expectedArrival = start.startTime + start.startX / kLightSpeed;
        state.expectedStretch = 1;
        return;
    }
    state.expectedArrival = ArrivalTimeOf(start.expansion, start.startX, start.startTime);
    state.expectedStretch = ArrivalStretchOf(start.expansion, start.startX, start.startTime);
    // A photon that never arrives has no arrival to end the search for its greatest distance, so a
    // fixed span after the start is searched instead.
    const long double end = state.expectedArrival.value_or(start.startTime + kNeverArrivingFollowedFor);
    state.farthestExpected = double(FarthestPhotonDistance(start.expansion, start.startX, start.startTime, end));
}

}  // namespace

RunSnapshot SnapshotOf(const ModelState& models, Choice scene, long double startTime, long double time) {
    const Expansion expansion = IsPhotonScene(scene) ? PhotonExpansion(models) : ChainExpansion(models);
    // The galaxies are a view into `models`, not a copy, so the snapshot must not outlive them.
    // Slot 0 is left out: galaxy number n stands at index n - 1, which TakeSample relies on.
    return {scene,
            startTime,
            time,
            models.GridX[1],
            std::span<const double>(models.GalaxyX).subspan(1, kGalaxyCount),
            models.StartX,
            models.PhotonX,
            models.EmitterX,
            expansion};
}

bool IsPhotonScene(Choice scene) { return scene != Choice::GalaxyChain; }

Sample TakeSample(const RunSnapshot& now, int selectedGalaxy) {
    // The stretch is read off the first grid line: its present distance over the grid spacing.
    Sample sample{now.time, now.gridLineX / kGridSpacing};
    if (IsPhotonScene(now.scene)) {
        sample.galaxyX = now.emitterX;
        sample.photonX = now.photonX;
    } else if (!now.galaxyX.empty()) {
        // Clamped before it is used as an index, so that a selection outside the chain falls on
        // its nearest end.
        sample.galaxy = std::clamp(selectedGalaxy, 1, int(now.galaxyX.size()));
        sample.galaxyX = now.galaxyX[std::size_t(sample.galaxy - 1)];
    }
    return sample;
}

long double RateNumeratorIn(Choice scene) { return Expands(scene) ? kModelRateNumerator : 0; }

bool Expands(Choice scene) { return scene != Choice::StaticUniverse; }

long double HubbleRateIn(Choice scene, const Expansion& expansion, long double time) {
    return Expands(scene) ? RateAt(expansion, time) : 0;
}

bool IsOriginalUniverse(const Expansion& expansion) { return expansion.kind == UniverseKind::Matter; }

void ForgetPreviousRuns(InstrumentState& state) { state.previousRuns.clear(); }

long double ConformalClockIn(Choice scene, const Expansion& expansion, long double time) {
    if (!Expands(scene)) return time;
    // Counted on from the expansion's start time, which puts the conformal clock on the same scale
    // as model time.
    return static_cast<long double>(expansion.startTime) + ConformalTimeSinceStart(expansion, time);
}

void AddClosedFormValues(const InstrumentState& state, Sample& sample) {
    sample.conformalTime = ConformalClockIn(state.scene, state.expansion, sample.time);
    // In these cases the horizon fields keep their defaults. Below, 0 stands for a horizon that
    // does not exist.
    if (!Expands(state.scene) || IsOriginalUniverse(state.expansion)) return;
    sample.eventHorizon = double(EventHorizonAt(state.expansion, sample.time).value_or(0));
    sample.particleHorizon = double(ParticleHorizonAt(state.expansion, sample.time).value_or(0));
}

namespace {

// Moves the log out, so `state` must be given a fresh one afterwards, as BeginRun does. The log
// must not be empty, since its last row may supply the end time.
EarlierRun Archived(InstrumentState& state) {
    EarlierRun run{.log = std::move(state.log), .scene = state.scene, .expansion = state.expansion,
                   .startX = state.photonStartX, .startTime = state.startTime};
    // The run ends in the diagram at the photon's arrival, else where its distance had doubled,
    // else at the last logged row.
    const std::optional<Crossing>& key = state.arrival ? state.arrival : state.doubled;
    run.endTime = key ? key->time : run.log.back().time;
    for (const Sample& s : run.log) {
        // The log may go on after the arrival or doubling; those rows must not widen the reach.
        if (s.time > run.endTime) break;
        run.properReach = std::max(run.properReach, s.photonX);
        // Dividing by the stretch gives the comoving distance: 60 at stretch 3 is 20. Its maximum
        // can lie in another row than that of the proper distance.
        run.comovingReach = std::max(run.comovingReach, s.photonX / s.stretch);
    }
    run.conformalEnd = ConformalClockIn(run.scene, run.expansion, run.endTime);
    return run;
}

}  // namespace

void BeginRun(InstrumentState& state, const RunSnapshot& start) {
    // A photon run that got anywhere stays in the diagram, in grey.
    if (IsPhotonScene(state.scene) && state.log.size() > 1) {
        // Has to come before the assignments below, because it reads the old run's scene,
        // expansion and crossings.
        state.previousRuns.push_back(Archived(state));
        if (state.previousRuns.size() > kKeptPreviousRuns) state.previousRuns.erase(state.previousRuns.begin());
    }
    // Scene and expansion are set before AddClosedFormValues, which takes them from `state`.
    state.scene = start.scene;
    state.expansion = start.expansion;
    state.startTime = start.startTime;
    Sample first = TakeSample(start, state.selectedGalaxy);
    AddClosedFormValues(state, first);
    state.latest = first;
    state.log.clear();
    // LogWholeUnits begins after the first sample, so a start on a whole unit must be logged here.
    // A run starting at 0.5 gets its first row at 1.
    if (std::floor(start.time) == start.time) state.log.push_back(first);
    state.turnAround.reset();
    state.arrival.reset();
    state.doubled.reset();
    state.galaxyMoments.clear();
    state.lastMoment.reset();
    const std::optional<long double> horizon = EventHorizonAt(start.expansion, start.startTime);
    state.photonStartX = start.startX;
    state.photonNeverArrives = IsPhotonScene(start.scene) && Expands(start.scene) && horizon && start.startX >= *horizon;
    state.eventHorizonRead.reset();
    // A new run may start at the very time last read but with another expansion; the old rate
    // would then be taken for its own.
    state.rateRead.reset();
    if (IsPhotonScene(start.scene) && Expands(start.scene) && horizon)
        state.eventHorizonRead = HorizonReading{start.startTime, *horizon};
    // Known at the start, so the caption shows at once. Observe returns an empty observation for a
    // new run and does not pause for it.
    if (state.photonNeverArrives) state.lastMoment = KeyMoment::PhotonNeverArrives;
    ExpectJourney(state, start);
}

Observation Observe(InstrumentState& state, const RunSnapshot& now) {
    // A restart with the same scene and kind shows only by time going back. An unchanged time is
    // no restart.
    if (!state.latest || now.scene != state.scene || now.expansion.kind != state.expansion.kind ||
        now.time < state.latest->time) {
        BeginRun(state, now);
        return {};
    }
    const Sample current = TakeSample(now, state.selectedGalaxy);
    // Both this and the detection need the previous sample, so `latest` is replaced only after
    // them.
    LogWholeUnits(state, *state.latest, current);
    const std::optional<KeyMoment> moment = DetectKeyMoment(state, *state.latest, current);
    state.latest = current;
    // Kept when nothing new was passed, so that the caption stays until the next moment.
    if (moment) state.lastMoment = moment;
    return {moment, moment && state.pauseAtKeyMoments};
}

// The texts are only marked for translation and returned in German. They serve as the keys for
// looking up the translation, so a changed word here needs the same change there.
std::string_view KeyMomentCaption(KeyMoment moment, Choice scene) {
    if (moment == KeyMoment::HubbleRadiusOvertakesGalaxy) {
        return QT_TRANSLATE_NOOP("Orbivast", "Der Hubble-Radius überholt die Galaxie. Bisher lag sie jenseits des "
               "Hubble-Radius und entfernte sich schneller als das Licht. Jetzt liegt sie innerhalb: Ihre "
               "Fluchtgeschwindigkeit ist kleiner als die Lichtgeschwindigkeit c. Licht, das sie von nun an "
               "aussendet, kommt uns von Anfang an näher.");
    }
    if (moment == KeyMoment::GalaxyLeavesHubbleRadius) {
        return QT_TRANSLATE_NOOP("Orbivast", "Die Galaxie wandert über den Hubble-Radius hinaus. Die Expansion trägt "
               "sie jetzt schneller als mit Lichtgeschwindigkeit c von uns fort. Licht, das sie von nun an "
               "aussendet, entfernt sich zuerst von uns, obwohl es auf uns zufliegt.");
    }
    if (moment == KeyMoment::GalaxyCrossesEventHorizon) {
        return QT_TRANSLATE_NOOP("Orbivast", "Die Galaxie überschreitet den Ereignishorizont. Licht, das sie von nun "
               "an aussendet, erreicht uns nie: Die dunkle Energie beschleunigt die Expansion so sehr, dass es den "
               "wachsenden Abstand nie aufholt. Licht, das sie vorher ausgesandt hat, kommt noch an.");
    }
    if (moment == KeyMoment::PhotonNeverArrives) {
        return QT_TRANSLATE_NOOP("Orbivast", "Dieses Photon kommt nie an. Die Galaxie liegt jenseits des Ereignishorizonts: "
               "Die dunkle Energie beschleunigt die Expansion so sehr, dass das Licht den Abstand, der vor ihm "
               "wächst, nie aufholt – obwohl es die ganze Zeit auf uns zufliegt.");
    }
    if (moment == KeyMoment::PhotonDistanceDoubled) {
        return QT_TRANSLATE_NOOP("Orbivast", "Das Photon ist jetzt doppelt so weit entfernt wie beim Start. Es fliegt mit "
               "Lichtgeschwindigkeit auf uns zu, und doch wächst sein Abstand immer schneller: Es bleibt für immer "
               "jenseits des Ereignishorizonts und erreicht uns nie.");
    }
    if (moment == KeyMoment::HubbleRadiusOvertakesPhoton) {
        return QT_TRANSLATE_NOOP("Orbivast", "Der Hubble-Radius überholt das Photon. Bisher lag es jenseits des Hubble-Radius, wo "
               "die Fluchtgeschwindigkeit größer als die Lichtgeschwindigkeit c ist: Das Photon fliegt mit c "
               "auf uns zu, doch die Expansion trug es schneller fort, und seine Entfernung wuchs. Jetzt ist "
               "die Fluchtgeschwindigkeit an seinem Ort kleiner als c – von nun an nimmt seine Entfernung ab.");
    }
    // What is left is the photon's arrival, the one moment whose caption depends on the scene.
    if (scene == Choice::StaticUniverse) {
        return QT_TRANSLATE_NOOP("Orbivast", "Das Photon erreicht den Beobachter. Im statischen Universum dehnt sich der Raum nicht: "
               "Das Licht legt den Weg mit Lichtgeschwindigkeit zurück und kommt ohne Rotverschiebung an.");
    }
    return QT_TRANSLATE_NOOP("Orbivast", "Das Photon erreicht den Beobachter. Während seiner Reise hat sich der Raum gedehnt und mit "
           "ihm die Wellenlänge des Lichts: Es kommt rotverschoben an, 1 + z = a(Ankunft) / a(Aussendung).");
}

std::string_view CurrentCaption(const InstrumentState& state) {
    return state.lastMoment ? KeyMomentCaption(*state.lastMoment, state.scene) : std::string_view("");
}

std::optional<int> GalaxyAt(std::span<const double> galaxyX, int x, int y) {
    constexpr int kReach = kChainGalaxyRadius + kClickReach;
    // Row and column are tested separately, so the area that takes a click is a square around the
    // galaxy's centre.
    if (std::abs(y - kChainGalaxyRow) > kReach) return std::nullopt;
    std::optional<int> nearest;
    // One more than the reach, so a click exactly at the reach still counts and one beyond it
    // selects nothing.
    int nearestOffset = kReach + 1;
    for (std::size_t i = 0; i < galaxyX.size(); ++i) {
        const int offset = std::abs(x - PixelColumn(galaxyX[i]));
        // At equal offsets the galaxy with the lower number keeps the click.
        if (offset < nearestOffset) {
            nearest = int(i) + 1;
            nearestOffset = offset;
        }
    }
    return nearest;
}

void SelectGalaxy(InstrumentState& state, int number) {
    // A number outside the chain leaves the selection as it was.
    if (number >= 1 && number <= kGalaxyCount) state.selectedGalaxy = number;
}

void DrawGalaxyMarker(Bitmap& strip, double galaxyX) {
    Canvas canvas(strip);
    canvas.SetPenColor(kRed);
    const int x = PixelColumn(galaxyX);
    const int tipRow = kChainGalaxyRow - kChainGalaxyRadius - kMarkerGap;
    // Drawn from the tip upwards, where row numbers get smaller, so the triangle widens away from
    // the galaxy and points down at it.
    for (int halfWidth = 0; halfWidth < kMarkerHeight; ++halfWidth) {
        canvas.MoveTo(x - halfWidth, tipRow - halfWidth);
        canvas.LineTo(x + halfWidth + 1, tipRow - halfWidth);
    }
}

}  // namespace orbivast
