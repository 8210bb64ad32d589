#include "commands/run_history.h"

#include <algorithm>

namespace orbivast {

std::unique_ptr<ModelRun> Restore(const ModelCheckpoint& checkpoint, ModelState& models, InstrumentState& instruments) {
    models.GridX = checkpoint.gridX;
    models.GalaxyX = checkpoint.galaxyX;
    models.PhotonX = checkpoint.photonX;
    models.EmitterX = checkpoint.emitterX;
    models.HubbleX = checkpoint.hubbleX;
    models.EventHorizonX = checkpoint.eventHorizonX;
    models.RunStartTime = checkpoint.runStartTime;
    models.ModelTime = checkpoint.modelTime;
    instruments.latest = checkpoint.latest;
    instruments.log.resize(checkpoint.logRows);
    instruments.turnAround = checkpoint.turnAround;
    instruments.arrival = checkpoint.arrival;
    instruments.doubled = checkpoint.doubled;
    instruments.galaxyMoments = checkpoint.galaxyMoments;
    instruments.eventHorizonRead = checkpoint.eventHorizonRead;
    instruments.lastMoment = checkpoint.lastMoment;
    return checkpoint.run->Clone();
}

void RunHistory::BeforeComposing(const ModelState& models, const ModelRun& run, const InstrumentState& instruments,
                                 int speed) {
    const long frame = Frames() + 1;
    if ((frame - 1) % kCheckpointInterval == 0) {
        checkpoints_.push_back({.frame = frame,
                                .run = run.Clone(),
                                .gridX = models.GridX,
                                .galaxyX = models.GalaxyX,
                                .photonX = models.PhotonX,
                                .emitterX = models.EmitterX,
                                .hubbleX = models.HubbleX,
                                .eventHorizonX = models.EventHorizonX,
                                .runStartTime = models.RunStartTime,
                                .modelTime = models.ModelTime,
                                .latest = instruments.latest,
                                .logRows = instruments.log.size(),
                                .turnAround = instruments.turnAround,
                                .arrival = instruments.arrival,
                                .doubled = instruments.doubled,
                                .galaxyMoments = instruments.galaxyMoments,
                                .eventHorizonRead = instruments.eventHorizonRead,
                                .lastMoment = instruments.lastMoment});
    }
    speeds_.push_back(std::uint8_t(speed));
}

long RunHistory::FirstFrameAt(long double time) const {
    return long(std::lower_bound(times_.begin(), times_.end(), time) - times_.begin()) + 1;
}

std::optional<long> RunHistory::KeyMomentBefore(long frame) const {
    const auto after = std::lower_bound(momentFrames_.begin(), momentFrames_.end(), frame);
    if (after == momentFrames_.begin()) return std::nullopt;
    return *(after - 1);
}

const ModelCheckpoint& RunHistory::CheckpointBefore(long frame) const {
    auto after = std::find_if(checkpoints_.begin(), checkpoints_.end(),
                              [frame](const ModelCheckpoint& checkpoint) { return checkpoint.frame >= frame; });
    return after == checkpoints_.begin() ? checkpoints_.front() : *(after - 1);
}

void RunHistory::ForgetFrom(long frame) {
    const std::size_t kept = std::size_t(std::max(0L, frame - 1));
    if (speeds_.size() > kept) speeds_.resize(kept);
    if (times_.size() > kept) times_.resize(kept);
    std::erase_if(trace_, [frame](const TracePixel& pixel) { return pixel.frame >= frame; });
    std::erase_if(momentFrames_, [frame](long passed) { return passed >= frame; });
    std::erase_if(checkpoints_, [frame](const ModelCheckpoint& checkpoint) { return checkpoint.frame >= frame; });
}

}  // namespace orbivast
