// What both models share: the expansion law, the end of a run and the 33
// grid lines that stretch with space.
#pragma once

#include "models/model_state.h"

namespace orbivast {

// H = 0.6667 / t, close to 2/3.
inline const Extended kExpansionRateNumerator = ExtendedFromDecimal("0.6667");
inline const Extended kEndTime = 2000;
inline const Extended kSpeedScale = 100;  // speed bar units per step-scale unit
inline constexpr double kGridSpacing = 30;

// The growth of every position during one step: H * dt + 1.
inline Extended ExpansionFactor(const Extended& hubbleRate, const Extended& timeStep) {
    return hubbleRate * timeStep + 1;
}

// Puts the grid lines back at 30, 60, ..., 990 and draws them.
void ResetGridLines(ModelState& state);

// Stretches every grid line by `expansionFactor` and draws it.
void StretchGridLines(ModelState& state, const Extended& expansionFactor);

}  // namespace orbivast
