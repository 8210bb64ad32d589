// The window as the models see it: the few controls they read and set, the
// strip's screen and the light-cone plot surface. The shared commands
// implement it for every front end; tests use a scripted double.
#pragma once

#include "scene/scene.h"

namespace orbivast {

// The five radio buttons, numbered as on the window.
enum class Choice {
    GalaxyChain = 1,   // RadioButton1 "Galaxienkette"
    GalaxyPhoton = 2,  // RadioButton2 "Galaxie + Photon"
    Subluminal = 3,    // RadioButton3, galaxy inside the Hubble radius
    Superluminal = 4,  // RadioButton4, galaxy beyond it
    StaticUniverse = 5 // RadioButton5, no expansion
};

inline constexpr int kLightConePlotWidth = 180;
inline constexpr int kLightConePlotHeight = 361;

class WindowPort : public StripScreen {
public:
    // The speed bar's position, 1 to 200 (100 by default).
    virtual int SpeedPosition() const = 0;
    virtual bool IsChecked(Choice choice) const = 0;
    // Shows or hides the three markers round the initial Hubble radius.
    virtual void SetMarkersVisible(bool visible) = 0;
    // Sets one pixel of the light-cone plot to the trace colour; pixels
    // outside 0..179 x 0..360 are dropped.
    virtual void PlotLightConePixel(int px, int py) = 0;
};

// A window that runs a model whole in one call (see RunWhole), for tests and
// benchmarks: each frame stops at its pump point in WaitWhilePaused, where a
// script's commands reach the run, and stays there while the run is paused.
class PumpedWindow : public WindowPort {
public:
    virtual void WaitWhilePaused() = 0;
};

}  // namespace orbivast
