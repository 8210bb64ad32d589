// The galaxy chain: 100 evenly spaced galaxies carried away by a grid that
// stretches with decelerating expansion, H(t) = 0.6667 / t.
#pragma once

#include "models/expanding_grid.h"
#include "models/window_port.h"

namespace orbivast {

inline constexpr double kChainGalaxySpacing = 10;
inline constexpr int kChainGalaxyRow = 50;
inline constexpr int kChainGalaxyRadius = 3;
inline const Extended kChainStartTimeDivisor = ExtendedFromDecimal("0.006");  // t starts at 1 / 0.006
inline const Extended kChainStepScale = ExtendedFromDecimal("0.08");          // time step at speed 100

// The chosen universe in the chain's scene.
Expansion ChainExpansion(const ModelState& state);

// Draws the chain's initial scene, resets its positions and asks any
// running animation to stop.
void ShowChainStart(ModelState& state, WindowPort& window);

// Runs the chain until model time passes 2000 or a stop is requested.
// The caller clears both run flags first.
void RunChain(ModelState& state, WindowPort& window);

}  // namespace orbivast
