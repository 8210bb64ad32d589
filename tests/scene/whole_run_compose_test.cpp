// Composing only what changed against composing the whole frame, over whole
// runs of both models at several speeds and over sessions of commands: every
// frame presented and every frame looked at from the pump must be the same
// picture both ways, and a presented frame must stay as it was until the next.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "tests/models/fake_window.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// The frame composed whole, the plain way: the background, then every step
// in drawing order; a disc is an ellipse in the brush the disc before it
// left, then a border fill from its centre in its own colour.
void ComposeWhole(const StripBuffer& scene, Bitmap& frame) {
    frame = scene.Background();
    Canvas canvas(frame);
    for (const StripStep& step : scene.Steps()) {
        if (step.kind == StripStep::Kind::GridLine) {
            canvas.SetPenColor(step.colour);
            canvas.SetPenWidth(step.size);
            canvas.MoveTo(step.x, kGridLineTop);
            canvas.LineTo(step.x, kGridLineBottom);
        } else {
            const int r = step.size;
            canvas.SetPenColor(kBlack);
            canvas.SetBrushColor(step.brush);
            canvas.Ellipse(step.x - r, step.y - r, step.x + r, step.y + r);
            canvas.SetBrushColor(step.colour);
            canvas.FloodFill(step.x, step.y, kBlack);
        }
    }
}

// The frames composed whole for two lists of steps: the presented frame's,
// which its page must keep showing until the next present, and the latest
// looked at. Frames at the same steps are composed whole only once, and the
// two bitmaps are kept, so a whole run allocates twice.
class WholeFrames {
public:
    const Bitmap& For(const StripBuffer& scene) {
        if (shown_.valid && shown_.steps == scene.Steps()) return shown_.frame;
        if (!latest_.valid || latest_.steps != scene.Steps()) {
            ComposeWhole(scene, latest_.frame);
            latest_.steps = scene.Steps();
            latest_.valid = true;
        }
        return latest_.frame;
    }

    // The frame for the scene's steps becomes the one the shown page must match.
    const Bitmap& Show(const StripBuffer& scene) {
        if (&For(scene) == &latest_.frame) std::swap(shown_, latest_);
        return shown_.frame;
    }

    const Bitmap* Shown() const { return shown_.valid ? &shown_.frame : nullptr; }

private:
    struct Composed {
        std::vector<StripStep> steps;
        Bitmap frame{kStripWidth, kStripHeight};
        bool valid = false;
    };
    Composed shown_;
    Composed latest_;
};

// Whether two pictures are the same, pixel for pixel. This test compares
// three whole pictures a frame over whole runs. On 64-bit ARM, which CI runs
// under an emulator, the library's comparison is vector code that the
// emulator carries out in slow helper calls; plain eight-byte words, eight at
// a time, run there two to three times faster. Elsewhere the library's
// comparison is the fastest, with the address sanitizer too.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
#if defined(__aarch64__)
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    using Words = std::uint64_t[8];
    const auto* left = reinterpret_cast<const unsigned char*>(a.Data());
    const auto* right = reinterpret_cast<const unsigned char*>(b.Data());
    const std::size_t bytes = std::size_t(a.Height()) * std::size_t(a.BytesPerLine());
    std::uint64_t differing = 0;
    std::size_t i = 0;
    for (; i + sizeof(Words) <= bytes; i += sizeof(Words)) {
        Words l, r;
        std::memcpy(l, left + i, sizeof l);
        std::memcpy(r, right + i, sizeof r);
        differing |= (l[0] ^ r[0]) | (l[1] ^ r[1]) | (l[2] ^ r[2]) | (l[3] ^ r[3]) | (l[4] ^ r[4]) |
                     (l[5] ^ r[5]) | (l[6] ^ r[6]) | (l[7] ^ r[7]);
    }
    return differing == 0 && std::memcmp(left + i, right + i, bytes - i) == 0;
#else
    return a == b;
#endif
}

// The first pixel where two pictures differ, for a failure message.
std::string FirstDifference(const Bitmap& actual, const Bitmap& expected) {
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.At(x, y) == expected.At(x, y)) continue;
            std::ostringstream text;
            text << "first at (" << x << ", " << y << "): " << Hex(actual.ColorAt(x, y))
                 << ", composed whole " << Hex(expected.ColorAt(x, y));
            return text.str();
        }
    }
    return "none";
}

// A window that compares the strip with its whole composition wherever it
// can be seen: each presented frame, and the frame as composed at each turn
// of the pump (a paused run keeps its frame there, unpresented). At each
// turn the page last presented must still match the whole composition of
// the steps it was presented with: composing the next frame must not touch
// it. (Comparing with that composition rather than with a copy taken at the
// present saves a copy per frame, which long runs under emulation feel.)
class ComparingWindow : public FakeWindow {
public:
    explicit ComparingWindow(ModelState& state) : FakeWindow(state), state_(state) { keepScreen = false; }

    void Present(const Bitmap& frame) override {
        FakeWindow::Present(frame);
        if (failed) return;
        const Bitmap& buffered = state_.SceneBuffer.Frame();
        if (&frame != &buffered && !SamePixels(frame, buffered)) Fail("the frame presented is not the buffer's frame");
        const Bitmap& whole = whole_.Show(state_.SceneBuffer);
        ++comparisons;
        if (!SamePixels(frame, whole)) {
            Fail("presented frame " + std::to_string(presents) + " differs from the frame composed whole, " +
                 FirstDifference(frame, whole));
        }
        shown_ = &frame;
    }

    void CheckFromPump() {
        if (failed) return;
        const std::string when = "at pump turn " + std::to_string(pumpTurns) + (state_.PauseFlag ? ", paused" : "");
        if (shown_ && !SamePixels(*shown_, *whole_.Shown())) {
            Fail("the presented frame changed while shown, " + when + ", " + FirstDifference(*shown_, *whole_.Shown()));
            return;
        }
        const Bitmap& frame = state_.SceneBuffer.Frame();
        const Bitmap& whole = whole_.For(state_.SceneBuffer);
        ++comparisons;
        if (!SamePixels(frame, whole)) {
            Fail("frame looked at " + when + " differs from the frame composed whole, " + FirstDifference(frame, whole));
        }
    }

    bool failed = false;
    long comparisons = 0;

private:
    void Fail(const std::string& what) {
        ADD_FAILURE() << what << " (" << frames << " frames, " << presents << " presents, "
                      << state_.SceneBuffer.Steps().size() << " steps)";
        failed = true;
        // Unwind whatever runs, so the case ends and reports.
        state_.PauseFlag = false;
        state_.StopFlag = true;
    }

    ModelState& state_;
    const Bitmap* shown_ = nullptr;
    WholeFrames whole_;
};

// The window's commands, as its handlers carry them out.
enum class Command { Start, Reset, Chain, Photon, Subluminal, Superluminal, Static, Pause, Resume, Speed };

// A command given `after` pump turns past the one before it, or at once when
// no run is going by then. `speed` is the speed bar's new position.
struct Cue {
    long after;
    Command command;
    int speed = 0;
};

struct SessionCase {
    std::string name;
    Choice model;
    Choice location;
    int speed;
    std::vector<Cue> cues;
    long minFrames;  // a session that ends early has gone wrong before it was compared
};

class Session {
public:
    explicit Session(const SessionCase& c) : case_(c), window_(state_) {
        window_.speed = c.speed;
        window_.location = c.location;
        window_.model = c.model;
        window_.onPump = [this](long turn) { OnPump(turn); };
        ShowStartOfModel();
    }

    void Play() {
        while (next_ < case_.cues.size() && !window_.failed) Give(case_.cues[next_++]);
    }

    const ComparingWindow& Window() const { return window_; }

private:
    void OnPump(long turn) {
        window_.CheckFromPump();
        if (window_.failed || next_ >= case_.cues.size()) return;
        if (turn - lastCueTurn_ < case_.cues[next_].after) return;
        Give(case_.cues[next_++]);
    }

    void ShowStartOfModel() {
        if (window_.model == Choice::GalaxyChain) ShowChainStart(state_, window_);
        if (window_.model == Choice::GalaxyPhoton) ShowPhotonStart(state_, window_);
    }

    void ChooseLocation(Choice location) {
        window_.location = location;
        ShowPhotonStart(state_, window_);
    }

    void Give(const Cue& cue) {
        lastCueTurn_ = window_.pumpTurns;
        switch (cue.command) {
            case Command::Start:
                Reset();
                state_.StopFlag = false;
                state_.PauseFlag = false;
                window_.SetMarkersVisible(false);
                if (window_.model == Choice::GalaxyChain) RunChain(state_, window_);
                if (window_.model == Choice::GalaxyPhoton) RunPhoton(state_, window_);
                return;
            case Command::Reset:
                Reset();
                return;
            case Command::Chain:
                window_.model = Choice::GalaxyChain;
                ShowChainStart(state_, window_);
                return;
            case Command::Photon:
                window_.model = Choice::GalaxyPhoton;
                state_.StopFlag = true;
                ShowPhotonStart(state_, window_);
                return;
            case Command::Subluminal:
                ChooseLocation(Choice::Subluminal);
                return;
            case Command::Superluminal:
                ChooseLocation(Choice::Superluminal);
                return;
            case Command::Static:
                ChooseLocation(Choice::StaticUniverse);
                return;
            case Command::Pause:
                state_.PauseFlag = true;
                return;
            case Command::Resume:
                state_.PauseFlag = false;
                return;
            case Command::Speed:
                window_.speed = cue.speed;
                return;
        }
    }

    void Reset() {
        state_.StopFlag = true;
        ShowStartOfModel();
    }

    const SessionCase& case_;
    ModelState state_;
    ComparingWindow window_;
    std::size_t next_ = 0;
    long lastCueTurn_ = 0;
};

class WholeRunCompose : public ::testing::TestWithParam<SessionCase> {};

TEST_P(WholeRunCompose, EveryFrameMatchesTheFrameComposedWhole) {
    Session session(GetParam());
    session.Play();
    const ComparingWindow& window = session.Window();
    EXPECT_FALSE(window.failed);
    EXPECT_GE(window.frames, GetParam().minFrames) << "the session ended early";
    EXPECT_GE(window.comparisons, window.frames) << "frames went by uncompared";
}

constexpr Choice kChain = Choice::GalaxyChain;
constexpr Choice kPhoton = Choice::GalaxyPhoton;
constexpr Choice kSub = Choice::Subluminal;
constexpr Choice kSuper = Choice::Superluminal;
constexpr Choice kStatic = Choice::StaticUniverse;
constexpr long kAtOnce = 0;

Cue SpeedTo(long after, int speed) { return {after, Command::Speed, speed}; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sessions, WholeRunCompose, ::testing::Values(
    //          name                         model    location speed cues, then minFrames
    SessionCase{"ChainAtSpeed70",            kChain,  kSuper,  70,  {{kAtOnce, Command::Start}}, 32000},
    SessionCase{"ChainAtSpeed100",           kChain,  kSuper,  100, {{kAtOnce, Command::Start}}, 22917},
    SessionCase{"ChainAtSpeed200",           kChain,  kSuper,  200, {{kAtOnce, Command::Start}}, 11000},
    SessionCase{"SubluminalAtSpeed200",      kPhoton, kSub,    200, {{kAtOnce, Command::Start}}, 47000},
    SessionCase{"SuperluminalAtSpeed200",    kPhoton, kSuper,  200, {{kAtOnce, Command::Start}}, 47000},
    SessionCase{"StaticAtSpeed200",          kPhoton, kStatic, 200, {{kAtOnce, Command::Start}}, 47000},
    SessionCase{"SuperluminalChangingSpeed", kPhoton, kSuper,  1,
                {{kAtOnce, Command::Start}, SpeedTo(3000, 137), SpeedTo(8000, 200), SpeedTo(4000, 9),
                 SpeedTo(1500, 200)},
                50000},
    SessionCase{"ChainChangingSpeed",        kChain,  kSuper,  3,
                {{kAtOnce, Command::Start}, SpeedTo(2000, 200), SpeedTo(1000, 1), SpeedTo(1000, 160)},
                15000},
    SessionCase{"ModelAndLocationChanges",   kChain,  kSuper,  100,
                {{kAtOnce, Command::Start}, {3000, Command::Photon}, {kAtOnce, Command::Start},
                 {2500, Command::Subluminal}, {kAtOnce, Command::Start}, {4000, Command::Static},
                 {kAtOnce, Command::Start}, {3000, Command::Superluminal}, {kAtOnce, Command::Chain},
                 {kAtOnce, Command::Start}, {2000, Command::Photon}, {kAtOnce, Command::Start},
                 {5000, Command::Reset}},
                19000},
    SessionCase{"NestedStartsAndResets",     kChain,  kSuper,  200,
                {{kAtOnce, Command::Start}, {1000, Command::Start}, {1000, Command::Start},
                 {500, Command::Reset}, {kAtOnce, Command::Photon}, {kAtOnce, Command::Start},
                 {1500, Command::Pause}, {10, Command::Reset}, {10, Command::Start}, {2000, Command::Pause},
                 {5, Command::Start}, {3000, Command::Reset}, {kAtOnce, Command::Chain},
                 {kAtOnce, Command::Start}, {9000, Command::Start}},
                30000},
    SessionCase{"PausesHoldTheShownFrame",   kPhoton, kSuper,  200,
                {{kAtOnce, Command::Start}, {700, Command::Pause}, {300, Command::Resume},
                 {200, Command::Pause}, {50, Command::Reset}, {50, Command::Resume},
                 {kAtOnce, Command::Chain}, {kAtOnce, Command::Start}, {900, Command::Pause},
                 {40, Command::Speed, 17},
                 {40, Command::Resume}, {600, Command::Pause}, {20, Command::Photon}, {20, Command::Resume}},
                1500}),
    RowName());
// clang-format on

}  // namespace
}  // namespace orbivast::testing
