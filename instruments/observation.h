// What the instruments see of a run and what they keep of it: snapshots of
// the models handed in by the run loop, one sample per whole unit of model
// time, and the two key moments of a photon's journey. The instruments only
// read the models; nothing here changes a run.
//
// Use: BeginRun when a run starts (or its initial scene is shown), then
// Observe after each frame the run presents. Observe is cheap (no drawing,
// no text), so every frame may be observed; observing only at the display
// rate gives the same log to well within a pixel, only the pause for a key
// moment then comes at the next display update.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "models/expanding_grid.h"
#include "models/model_state.h"
#include "models/window_port.h"

namespace orbivast {

inline constexpr int kDefaultSelectedGalaxy = 5;

// The models at one moment of a run, as the run loop sees them.
struct RunSnapshot {
    // Choice::GalaxyChain, or the photon model's location (Subluminal,
    // Superluminal, StaticUniverse).
    Choice scene = Choice::GalaxyChain;
    long double startTime = 0;        // when the run began; the photon leaves its galaxy then
    long double time = 0;             // the model time the positions below have reached
    double gridLineX = kGridSpacing;  // the first grid line, kGridSpacing at the start: the run's yardstick
    std::span<const double> galaxyX;  // the chain: galaxy i (1..100) at galaxyX[i - 1]
    double startX = 0;                // the photon model: where its galaxy and the photon started
    double photonX = 0;
    double emitterX = 0;  // the galaxy that sent the photon
    Expansion expansion{};  // the universe the run expands in, in its scene (the original by default)
};

// The snapshot of `models` at `time`.
RunSnapshot SnapshotOf(const ModelState& models, Choice scene, long double startTime, long double time);

// One instant of a run as the instruments keep it.
struct Sample {
    long double time = 0;
    double stretch = 1;  // a(t) / a(t_start), measured on the grid
    int galaxy = 0;      // the chain's selected galaxy; 0 for the photon model's galaxy
    double galaxyX = 0;  // that galaxy's distance from the observer
    double photonX = 0;  // the photon model: the photon's distance (negative once past the observer)
    // In universes other than the original, the horizons' proper distances
    // (0 where there is none), worked out once per logged sample.
    double eventHorizon = 0;
    double particleHorizon = 0;
    // The conformal clock: the run's start plus the conformal time since
    // then (see ConformalClockIn).
    long double conformalTime = 0;
};

bool IsPhotonScene(Choice scene);

// What the instruments keep of `now`, following the chain's galaxy `selectedGalaxy`.
Sample TakeSample(const RunSnapshot& now, int selectedGalaxy);

// A moment between two observations, found by interpolating between them.
struct Crossing {
    long double time = 0;
    double distance = 0;  // the photon's
    double stretch = 1;
};

enum class KeyMoment {
    HubbleRadiusOvertakesPhoton,  // the photon stops receding and turns
    PhotonReachesObserver,
    PhotonNeverArrives,     // at the start: it was sent from beyond the event horizon
    PhotonDistanceDoubled,  // such a photon is twice as far as where it started
    // The galaxy that sent the photon crosses the Hubble radius: overtaken by
    // the growing radius it now recedes slower than light; leaving it, faster.
    HubbleRadiusOvertakesGalaxy,
    GalaxyLeavesHubbleRadius,
    // It crosses the event horizon: light it sends from then on never arrives.
    GalaxyCrossesEventHorizon,
};

// A key moment of the galaxy that sent the photon, in the photon scenes.
struct GalaxyMoment {
    KeyMoment moment = KeyMoment::HubbleRadiusOvertakesGalaxy;
    Crossing at;              // its distance is the photon's, as at every crossing
    double galaxyX = 0;       // the galaxy's distance then
};

// The event horizon's distance as last worked out during a run. It never
// shrinks, so it is a lower bound for every later time: a galaxy nearer
// than that is inside without working it out again.
struct HorizonReading {
    long double time = 0;
    long double distance = 0;
};

// H at one time, kept from one observation to the next.
struct RateReading {
    long double time = 0;
    long double rate = 0;
};

// A photon run observed before the present one, as the space-time diagram
// keeps it: its log, its universe and start, and how far it reached up to
// its last key moment (its arrival, or where it was twice as far as at its
// start), or up to where it ended before any.
struct EarlierRun {
    std::vector<Sample> log;
    Choice scene = Choice::Superluminal;
    Expansion expansion;
    double startX = 0;
    long double startTime = 0;
    long double endTime = 0;
    double properReach = 0;      // its photon's largest proper distance until endTime
    double comovingReach = 0;    // and comoving distance
    long double conformalEnd = 0;  // the conformal clock at endTime
};

// What the space-time diagram plots: proper distance against time,
// comoving distance against time, or comoving distance against conformal
// time, in which light runs at 45 degrees.
enum class SpaceTimeView { ProperDistance, ComovingDistance, ConformalTime };

// The instruments' settings and what they keep of the run observed last.
// A fresh one is the state at program start.
struct InstrumentState {
    int selectedGalaxy = kDefaultSelectedGalaxy;  // the chain's galaxy, by number
    bool pauseAtKeyMoments = false;
    SpaceTimeView spaceTimeView = SpaceTimeView::ProperDistance;
    bool beamer = false;  // the diagrams' curves drawn wide for a projector

    Choice scene = Choice::GalaxyChain;
    Expansion expansion;
    long double startTime = 0;  // when the run began; a photon leaves its galaxy then
    bool photonNeverArrives = false;     // sent from beyond the event horizon
    double photonStartX = 0;
    // The photon's journey in closed form, worked out once at the start
    // (the closed forms of other universes integrate numerically).
    std::optional<long double> expectedArrival;
    std::optional<long double> expectedStretch;  // 1 + z on arrival
    double farthestExpected = 0;                 // the largest distance before arrival, or in a while
    std::optional<Sample> latest;        // empty until a run has begun
    std::vector<Sample> log;             // one row per whole unit of model time
    std::optional<Crossing> turnAround;  // where the Hubble radius overtook the photon
    std::optional<Crossing> arrival;     // where the photon reached the observer
    std::optional<Crossing> doubled;     // where a never-arriving photon was twice as far as at its start
    std::vector<GalaxyMoment> galaxyMoments;  // the galaxy's horizon crossings, in time order
    std::optional<HorizonReading> eventHorizonRead;  // none where the universe has no event horizon
    std::optional<KeyMoment> lastMoment;
    std::optional<RateReading> rateRead;  // H at the last observation's time, in this run's universe
    // The photon runs observed before this one, oldest first, for the
    // space-time diagram to show in grey until Reset.
    std::vector<EarlierRun> previousRuns;
};

// The space-time diagram keeps this many earlier runs.
inline constexpr std::size_t kKeptPreviousRuns = 6;

// Puts what the closed forms of the observed run's universe say of
// `sample`'s time into it: the horizons and the conformal clock.
void AddClosedFormValues(const InstrumentState& state, Sample& sample);

// The conformal clock at `time`: the run's start plus ∫ c dt / a since
// then, with a = 1 at the start; light crosses one pixel of comoving
// distance per unit of it. A static universe's is its clock.
long double ConformalClockIn(Choice scene, const Expansion& expansion, long double time);

// Forgets the earlier runs (Reset).
void ForgetPreviousRuns(InstrumentState& state);

// k in H = k / t of the original universe in `scene`: the models' 0.6667,
// or 0 in the static universe.
long double RateNumeratorIn(Choice scene);
// A photon that never arrives is followed in closed form for this long.
inline constexpr long double kNeverArrivingFollowedFor = 500;

// Whether space expands in `scene` (not in the static universe).
bool Expands(Choice scene);
// H(t) of `expansion` in `scene`; 0 in the static universe.
long double HubbleRateIn(Choice scene, const Expansion& expansion, long double time);
// Whether `universe` is the original: the instruments then show what they always have.
bool IsOriginalUniverse(const Expansion& expansion);

// Forgets the last run and takes `start` as the first observation of a new one.
void BeginRun(InstrumentState& state, const RunSnapshot& start);

struct Observation {
    // Passed since the previous observation; where several were, the last
    // of them (by time; at the same instant the later in KeyMoment's order).
    std::optional<KeyMoment> moment;
    bool pause = false;               // the run should pause for it
};

// Takes in the models after a frame: logs every whole unit of model time
// passed since the previous observation, and looks for the key moments.
// Begins a new run when none has begun, the scene changed or time went back.
Observation Observe(InstrumentState& state, const RunSnapshot& now);

// What is happening at a key moment, in German, for the front ends' caption
// field `EventCaption`; the text ends in a null character, so its data()
// serves as a C string too.
std::string_view KeyMomentCaption(KeyMoment moment, Choice scene);
// The caption of the last key moment of the run; empty (and null-terminated)
// before the first.
std::string_view CurrentCaption(const InstrumentState& state);

// The chain's galaxy whose disc a click at strip pixel (x, y) hits, by
// number (the nearest one when the click is within reach of two).
std::optional<int> GalaxyAt(std::span<const double> galaxyX, int x, int y);

// Selects the chain's galaxy `number`; numbers outside 1..kGalaxyCount are ignored.
void SelectGalaxy(InstrumentState& state, int number);

// Marks the galaxy at `galaxyX` on a copy of the strip: a red triangle
// pointing down at it from above. The run's own frame is never drawn on.
void DrawGalaxyMarker(Bitmap& strip, double galaxyX);

}  // namespace orbivast
