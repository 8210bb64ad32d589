/*
 * Steps on from the old deadline, so small delays do not add up.
 */
#include "commands/frame_pacer.h"

namespace orbivast {

void FramePacer::Advance() {
    deadline_ += slot_;
    const auto now = now_();
    if (now > deadline_ + slotsBehindBeforeRestart_ * slot_) deadline_ = now + slot_;
}

}  // namespace orbivast
