// Keeps the animation at a steady number of frames per second on any
// machine: frames are due on an absolute schedule, and the schedule starts
// afresh after a pause or a stall instead of rushing to catch up.
#pragma once

#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration slot) : slot_(slot) { Restart(); }

    // The next frame is due one slot from now.
    void Restart() { deadline_ = Clock::now() + slot_; }
    bool SlotReached() const { return Clock::now() >= deadline_; }
    // Sleeps until the frame is due (or returns at once if it is).
    void SleepUntilSlot() const;
    // Moves to the next slot; when more than a few slots behind, starts over.
    void Advance();

private:
    static constexpr int kSlotsBehindBeforeRestart = 4;

    Clock::duration slot_;
    Clock::time_point deadline_;
};
