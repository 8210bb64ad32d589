/*
 * Records each composed frame so that a run can go back, be replayed, or reclaim the frames it
 * left. Entry n - 1 of speeds_ and times_ belongs to frame n; trace pixels, key moments and
 * checkpoints carry their frame number and stay in ascending order, which the searches rely on.
 * BeforeComposing must come first for a frame, since adding its speed advances Frames(), by which
 * Plotted and PassedKeyMoment stamp their entries. Going back moves the record's tail into aside_;
 * composing it again at the same speeds walks aside_.first through it, and TakeUpSetAside returns
 * frames from there.
 */
#include "commands/run_history.h"

#include <algorithm>

namespace orbivast {

// A value of the models or instruments that changes during a run has to be copied both here and in
// BeforeComposing, or a replay starts from its later value and comes out different.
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
    instruments.turnAround = checkpoint.turnAround;
    instruments.arrival = checkpoint.arrival;
    instruments.doubled = checkpoint.doubled;
    instruments.galaxyMoments = checkpoint.galaxyMoments;
    instruments.eventHorizonRead = checkpoint.eventHorizonRead;
    instruments.lastMoment = checkpoint.lastMoment;
    // The checkpoint keeps its own run and hands out a copy, so it can be restored more than once.
    return checkpoint.run->Clone();
}

void RunHistory::BeforeComposing(const ModelState& models, const ModelRun& run, const InstrumentState& instruments,
                                 int speed) {
    const long frame = Frames() + 1;
    // Due before frames 1, 1001, 2001 and so on; as frame 1 qualifies, a history with any frames
    // has a checkpoint to replay from.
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
    // With frames 501 to 900 set aside, composing 501 at its old speed moves first to 502 and
    // leaves the entries in place; another speed there drops all 400.
    if (aside_.first == frame && aside_.first < aside_.End() && aside_.speeds[std::size_t(frame - aside_.base)] == speed)
        ++aside_.first;
    else if (aside_.first < aside_.End())
        aside_ = {};
}

long RunHistory::FirstFrameAt(long double time) const {
    // The binary search needs times that do not decrease. With 0.5, 1.0 and 1.5, the time 1.0 is
    // found at index 1, so frame 2, and 2.0 gives frame 4.
    return long(std::lower_bound(times_.begin(), times_.end(), time) - times_.begin()) + 1;
}

std::optional<long> RunHistory::KeyMomentBefore(long frame) const {
    const auto after = std::lower_bound(momentFrames_.begin(), momentFrames_.end(), frame);
    if (after == momentFrames_.begin()) return std::nullopt;
    return *(after - 1);
}

std::optional<long> RunHistory::KeyMomentAfter(long frame) const {
    const auto after = std::upper_bound(momentFrames_.begin(), momentFrames_.end(), frame);
    if (after == momentFrames_.end()) return std::nullopt;
    return *after;
}

// Needs at least one checkpoint. Frame 1001 gets the one at frame 1, not its own. The reference
// points into checkpoints_, so adding a checkpoint can invalidate it.
const ModelCheckpoint& RunHistory::CheckpointBefore(long frame) const {
    auto after = std::find_if(checkpoints_.begin(), checkpoints_.end(),
                              [frame](const ModelCheckpoint& checkpoint) { return checkpoint.frame >= frame; });
    return after == checkpoints_.begin() ? checkpoints_.front() : *(after - 1);
}

void RunHistory::SetAsideFrom(long frame, const std::vector<Sample>& log, std::size_t logRowsKept) {
    const std::size_t kept = std::size_t(std::max(0L, frame - 1));
    const auto from = [frame](const auto& pixel) { return pixel.frame >= frame; };
    const auto checkpointFrom = [frame](const ModelCheckpoint& checkpoint) { return checkpoint.frame >= frame; };
    if (speeds_.size() > kept) {
        // The frames set aside before, which follow these, stay behind them.
        SetAside later = std::move(aside_);
        aside_ = SetAside{};
        aside_.base = aside_.first = long(kept) + 1;
        aside_.speeds.assign(speeds_.begin() + long(kept), speeds_.end());
        aside_.times.assign(times_.begin() + long(kept), times_.end());
        const auto traceFrom = std::find_if(trace_.begin(), trace_.end(), from);
        aside_.trace.assign(traceFrom, trace_.end());
        const auto momentsFrom = std::lower_bound(momentFrames_.begin(), momentFrames_.end(), frame);
        aside_.momentFrames.assign(momentsFrom, momentFrames_.end());
        const auto checkpointsFrom = std::find_if(checkpoints_.begin(), checkpoints_.end(), checkpointFrom);
        // Checkpoints own their runs and can only be moved. The emptied ones keep their frame
        // number, by which the erase at the end still finds them.
        aside_.checkpoints.assign(std::make_move_iterator(checkpointsFrom), std::make_move_iterator(checkpoints_.end()));
        aside_.logBase = logRowsKept;
        aside_.log.assign(log.begin() + long(std::min(logRowsKept, log.size())), log.end());
        // Joins the older frames on only if they follow without a gap. Say 1001 to 3000 were set
        // aside and 1001 to 1500 composed again alike, so later.first is 1501: going back to 1201
        // sets aside 1201 to 1500, skips 500 entries of later and adds 1501 to 3000.
        if (later.first == long(speeds_.size()) + 1 && later.first < later.End()) {
            const std::size_t skipped = std::size_t(later.first - later.base);
            aside_.speeds.insert(aside_.speeds.end(), later.speeds.begin() + long(skipped), later.speeds.end());
            aside_.times.insert(aside_.times.end(), later.times.begin() + long(skipped), later.times.end());
            for (const TracePixel& pixel : later.trace)
                if (pixel.frame >= later.first) aside_.trace.push_back(pixel);
            for (long moment : later.momentFrames)
                if (moment >= later.first) aside_.momentFrames.push_back(moment);
            for (ModelCheckpoint& checkpoint : later.checkpoints)
                if (checkpoint.frame >= later.first) aside_.checkpoints.push_back(std::move(checkpoint));
            // Both totals count from the run's first row, so the difference is what only later
            // has: with 30 against 15, the last 15 rows of later.log are added.
            const std::size_t rowsThen = later.logBase + later.log.size();
            const std::size_t rowsAside = aside_.logBase + aside_.log.size();
            if (rowsThen > rowsAside)
                aside_.log.insert(aside_.log.end(), later.log.end() - long(rowsThen - rowsAside), later.log.end());
        }
    }
    // The minimum keeps resize from adding zero entries when `frame` lies past the last one
    // composed.
    speeds_.resize(std::min(speeds_.size(), kept));
    times_.resize(std::min(times_.size(), kept));
    std::erase_if(trace_, from);
    std::erase_if(momentFrames_, [frame](long passed) { return passed >= frame; });
    std::erase_if(checkpoints_, checkpointFrom);
}

long RunHistory::TakeUpSetAside(int speed, std::vector<Sample>& log) {
    if (aside_.first != Frames() + 1) return 0;
    long end = aside_.first;
    while (end < aside_.End() && aside_.speeds[std::size_t(end - aside_.base)] == speed) ++end;
    if (end == aside_.first) return 0;
    const auto from = aside_.first - aside_.base;
    const auto to = end - aside_.base;
    speeds_.insert(speeds_.end(), aside_.speeds.begin() + from, aside_.speeds.begin() + to);
    times_.insert(times_.end(), aside_.times.begin() + from, aside_.times.begin() + to);
    // BeforeComposing moves first on without trimming these lists, so entries of frames already
    // composed again must be left out, or they would be recorded twice.
    const auto taken = [&](long frame) { return frame >= aside_.first && frame < end; };
    for (const TracePixel& pixel : aside_.trace)
        if (taken(pixel.frame)) trace_.push_back(pixel);
    for (long moment : aside_.momentFrames)
        if (taken(moment)) momentFrames_.push_back(moment);
    for (ModelCheckpoint& checkpoint : aside_.checkpoints)
        if (taken(checkpoint.frame)) checkpoints_.push_back(std::move(checkpoint));
    // The rows logged up to the frames taken up; those past the last
    // checkpoint among them are logged again as its frames are replayed.
    if (log.size() >= aside_.logBase && log.size() < aside_.logBase + aside_.log.size())
        log.insert(log.end(), aside_.log.begin() + long(log.size() - aside_.logBase), aside_.log.end());
    const long takenUp = end - aside_.first;
    // Frames past `end` go too: of the speeds 5, 5, 5, 7 taken up at 5, three frames return and
    // the fourth is forgotten.
    aside_ = {};
    return takenUp;
}

}  // namespace orbivast
