/*
 * Keeps the grid positions in the model state, where each stretch builds on the last until a
 * reset.
 */
#include "models/expanding_grid.h"

namespace orbivast {

void ResetGridLines(ModelState& state) {
    for (int i = 1; i <= kGridLineCount; ++i) {
        state.GridX[i] = kGridSpacing * i;
        DrawGridLine(state.SceneBuffer, PixelColumn(state.GridX[i]), 1, kSilver);
    }
}

void StretchGridLines(ModelState& state, const Extended& expansionFactor) {
    for (int i = 1; i <= kGridLineCount; ++i) {
        // Scaled in place: a factor of 1.5 takes 30 to 45.
        state.GridX[i] = double(expansionFactor * state.GridX[i]);
        DrawGridLine(state.SceneBuffer, PixelColumn(state.GridX[i]), 1, kSilver);
    }
}

}  // namespace orbivast
