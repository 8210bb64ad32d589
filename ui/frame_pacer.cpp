/*
 * Sleeps and steps along an absolute schedule, so small delays do not add up.
 */
#include "ui/frame_pacer.h"

#include <thread>

void FramePacer::SleepUntilSlot() const { std::this_thread::sleep_until(deadline_); }

void FramePacer::Advance() {
    deadline_ += slot_;
    const auto now = Clock::now();
    if (now > deadline_ + kSlotsBehindBeforeRestart * slot_) deadline_ = now + slot_;
}
