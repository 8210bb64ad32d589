// Keeps the animation at a steady number of frames per second on any
// machine: frames are due on an absolute schedule, and the schedule starts
// afresh after a pause or a stall instead of rushing to catch up.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace orbivast {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // `slotsBehindBeforeRestart`: how far the frames may fall behind and
    // still catch up. A front end that wakes only at each display refresh
    // runs a refresh's worth of frames at once, so it allows more.
    // `now` tells the time the frames go by: the steady clock, or a test's own.
    FramePacer(Clock::duration slot, int slotsBehindBeforeRestart,
               std::function<Clock::time_point()> now = &Clock::now)
        : slot_(slot), slotsBehindBeforeRestart_(slotsBehindBeforeRestart), now_(std::move(now)) {
        Restart();
    }

    // The next frame is due one slot from now.
    void Restart() { deadline_ = now_() + slot_; }
    // The next frame is due now.
    void StartNow() { deadline_ = now_(); }
    bool SlotReached() const { return now_() >= deadline_; }
    Clock::time_point Deadline() const { return deadline_; }
    // When a front end that sleeps between frames wakes next: once
    // `framesPerWakeUp` frames are due, which then run back to back.
    Clock::time_point WakeUp(int framesPerWakeUp) const { return deadline_ + (framesPerWakeUp - 1) * slot_; }
    // Moves to the next slot; when too far behind, starts over.
    void Advance();

private:
    Clock::duration slot_;
    int slotsBehindBeforeRestart_;
    std::function<Clock::time_point()> now_;
    Clock::time_point deadline_;
};

}  // namespace orbivast
