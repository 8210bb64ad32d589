// Everything the two models remember between calls, in one place the window
// owns. Tests make a fresh one to start clean.
#pragma once

#include <array>
#include <cmath>

#include "scene/scene.h"

namespace orbivast {

// Positions indexed from 1, as the grid lines and galaxies are counted;
// entry 0 is unused.
using PositionArray = std::array<double, 121>;

inline constexpr int kGridLineCount = 33;
inline constexpr int kGalaxyCount = 100;

struct ModelState {
    explicit ModelState(const Bitmap& background = MakeStripBackground()) : SceneBuffer(background) {}

    StripBuffer SceneBuffer;

    PositionArray GridX{};    // vertical grid lines, shared by both models
    PositionArray GalaxyX{};  // the galaxy chain

    double StartX = 0;    // where the photon model's galaxy starts (marker line)
    double PhotonX = 0;   // the photon
    double EmitterX = 0;  // the galaxy that sent it
    double HubbleX = 0;   // the Hubble radius line

    bool StopFlag = false;   // the current run ends after its frame
    bool PauseFlag = false;  // the current run waits in its event pump
};

// The pixel column of a position: nearest integer, ties to even (the
// default rounding mode; std::round would round ties away from zero).
inline int PixelColumn(double x) { return int(std::lrint(x)); }
inline long PixelRound(long double x) { return std::lrint(x); }

}  // namespace orbivast
