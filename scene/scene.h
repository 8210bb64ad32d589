// The scene strip: the off-screen buffer every frame is composed in, the
// ruled background it starts from, and the drawing steps the models use.
// Strip coordinates: x in pixels right of the observer at the left edge,
// y in pixels downwards.
#pragma once

#include "scene/raster.h"

namespace orbivast {

inline constexpr int kStripWidth = 1000;
inline constexpr int kStripHeight = 120;

// Grid and marker lines run from row 1 down to the strip's bottom edge.
inline constexpr int kGridLineTop = 1;
inline constexpr int kGridLineBottom = 120;

// The ruled background: white, with silver one-pixel rules at fixed rows.
Bitmap MakeStripBackground();

// Where the strip is shown. Implemented by the window (and by test doubles).
class StripScreen {
public:
    virtual ~StripScreen() = default;
    // Shows `frame`, unscaled, at the strip's origin.
    virtual void Present(const Bitmap& frame) = 0;
};

// The off-screen strip. Sized from the background picture, filled with it
// once on creation; its canvas keeps pen and brush between the steps below.
class StripBuffer {
public:
    explicit StripBuffer(const Bitmap& background);
    StripBuffer(const StripBuffer&) = delete;
    StripBuffer& operator=(const StripBuffer&) = delete;

    const Bitmap& Frame() const { return frame_; }
    const Bitmap& Background() const { return background_; }
    Canvas& Pen() { return canvas_; }

private:
    Bitmap background_;
    Bitmap frame_;
    Canvas canvas_;
};

// Replaces the whole frame with the background picture.
void PaintBackground(StripBuffer& scene);

// Sets the pen to `colour` and `width` and draws from (x, 1) towards (x, 120).
// A 1-pixel line covers rows 1..119; width 2 covers columns x-1 and x, rows 0..120.
void DrawGridLine(StripBuffer& scene, int x, int width, Color colour);

// A disc of diameter 2r centred on (x, y) with a one-pixel black outline:
// its interior first takes the brush left by the previous disc,
// then is flood-filled with `colour` from the centre, which becomes the brush.
// A centre outside the strip is not filled.
void DrawGalaxy(StripBuffer& scene, int x, int y, int r, Color colour);

// Copies the whole frame to the screen.
void PresentScene(const StripBuffer& scene, StripScreen& screen);

}  // namespace orbivast
