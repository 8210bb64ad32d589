// What a run keeps so that it can go back in time. Runs are exact and
// deterministic, so a frame is reached again by replaying the frames before
// it at their own speeds, from the last checkpoint before it: every
// kCheckpointInterval frames, the models, the run and what the instruments
// had taken in, as they were before that frame was composed. Frames are
// counted from 1, the run's first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "instruments/observation.h"
#include "models/model_run.h"
#include "models/model_state.h"

namespace orbivast {

struct ModelCheckpoint {
    long frame = 1;  // the frame composed next from here
    std::unique_ptr<ModelRun> run;
    PositionArray gridX{};
    PositionArray galaxyX{};
    double photonX = 0;
    double emitterX = 0;
    double hubbleX = 0;
    double eventHorizonX = 0;
    Extended runStartTime = 0;
    Extended modelTime = 0;
    // What the instruments had taken in of the run; the rest of their state
    // is the run's set-up or the user's settings, which going back keeps.
    std::optional<Sample> latest;
    std::size_t logRows = 0;
    std::optional<Crossing> turnAround;
    std::optional<Crossing> arrival;
    std::optional<Crossing> doubled;
    std::vector<GalaxyMoment> galaxyMoments;
    std::optional<HorizonReading> eventHorizonRead;
    std::optional<KeyMoment> lastMoment;
};

// Puts the models, the run and the instruments back as `checkpoint` has them,
// all but the measurement log, whose first `checkpoint.logRows` rows are its.
std::unique_ptr<ModelRun> Restore(const ModelCheckpoint& checkpoint, ModelState& models, InstrumentState& instruments);

class RunHistory {
public:
    // A thousand frames replay in a few milliseconds; the longest run keeps
    // about a hundred checkpoints of a few kilobytes.
    static constexpr long kCheckpointInterval = 1000;

    // Frames composed so far; the last of them waits at the pump point.
    long Frames() const { return long(speeds_.size()); }

    // Before the next frame is composed, at `speed`: keeps a checkpoint when
    // one is due. A frame set aside at that speed comes out the same, so it
    // stays aside; at another speed the frames set aside are forgotten.
    void BeforeComposing(const ModelState& models, const ModelRun& run, const InstrumentState& instruments, int speed);
    // The frame just composed reached `modelTime`.
    void Composed(long double modelTime) { times_.push_back(modelTime); }
    // A pixel of the light-cone trace, plotted by the frame being composed.
    void Plotted(int x, int y) { trace_.push_back({Frames(), x, y}); }
    // The frame composed last passed a key moment.
    void PassedKeyMoment() { momentFrames_.push_back(Frames()); }
    // The last frame before `frame` that passed a key moment, if any.
    std::optional<long> KeyMomentBefore(long frame) const;
    // The first frame after `frame` that passed a key moment, if any.
    std::optional<long> KeyMomentAfter(long frame) const;

    int SpeedOf(long frame) const { return speeds_[std::size_t(frame - 1)]; }
    long double TimeOf(long frame) const { return times_[std::size_t(frame - 1)]; }
    // The first frame that reached `time` or later; Frames() + 1 if none has.
    long FirstFrameAt(long double time) const;

    // The last checkpoint before `frame`, or the first (at frame 1).
    const ModelCheckpoint& CheckpointBefore(long frame) const;
    // Sets aside every frame from `frame` on, to be composed again; of
    // `log`, the measurement log as it stands, the first `logRowsKept` rows
    // stay with the frames kept.
    void SetAsideFrom(long frame, const std::vector<Sample>& log, std::size_t logRowsKept);
    // Takes back the frames set aside that follow the last one composed, as
    // far as each was composed at `speed` (the frames the run would compose
    // next at that speed), with their rows of `log`. Returns how many.
    long TakeUpSetAside(int speed, std::vector<Sample>& log);

    // Calls `plot(x, y)` for every trace pixel of the frames before `frame`, in order.
    template <class Plot>
    void ForEachTracePixelBefore(long frame, Plot plot) const {
        for (const TracePixel& pixel : trace_) {
            if (pixel.frame >= frame) break;
            plot(pixel.x, pixel.y);
        }
    }

private:
    struct TracePixel {
        long frame;
        int x;
        int y;
    };
    std::vector<std::uint8_t> speeds_;  // 1..200
    std::vector<long double> times_;
    std::vector<TracePixel> trace_;
    std::vector<long> momentFrames_;  // in order
    std::vector<ModelCheckpoint> checkpoints_;
    // Frames composed before the run went back, from `first` on, while the
    // frames composed since came out the same. Its speeds and times begin
    // at frame `base`; its trace, moments and checkpoints are those of
    // frames from `first` on; its log rows follow the first `logBase` rows.
    struct SetAside {
        long base = 0;
        long first = 0;
        std::vector<std::uint8_t> speeds;
        std::vector<long double> times;
        std::vector<TracePixel> trace;
        std::vector<long> momentFrames;
        std::vector<ModelCheckpoint> checkpoints;
        std::vector<Sample> log;
        std::size_t logBase = 0;
        long End() const { return base + long(speeds.size()); }  // the frame after its last
    };
    SetAside aside_;
};

}  // namespace orbivast
