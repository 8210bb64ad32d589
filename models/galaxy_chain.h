// The galaxy chain: 100 evenly spaced galaxies carried away by a grid that
// stretches with decelerating expansion, H(t) = 0.6667 / t.
#pragma once

#include "models/expanding_grid.h"
#include "models/model_run.h"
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

// A run of the chain, from the positions shown now until model time passes
// 2000 or a stop is requested. The caller clears both run flags first.
class ChainRun : public ModelRun {
public:
    explicit ChainRun(ModelState& state) : ChainRun(state, ChainExpansion(state)) {}
    void ComposeFrame(ModelState& state, WindowPort& window) override;
    std::unique_ptr<ModelRun> Clone() const override { return std::make_unique<ChainRun>(*this); }

private:
    ChainRun(ModelState& state, const Expansion& expansion);

    Expansion expansion_;
};

// Runs the chain whole (see RunWhole).
void RunChain(ModelState& state, PumpedWindow& window);

}  // namespace orbivast
