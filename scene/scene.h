// The scene strip: the off-screen buffer every frame is composed in, the
// ruled background it starts from, and the drawing steps the models use.
// Strip coordinates: x in pixels right of the observer at the left edge,
// y in pixels downwards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scene/raster.h"

namespace orbivast {

inline constexpr int kStripWidth = 1000;
inline constexpr int kStripHeight = 120;

// Grid and marker lines run from row 1 down to the strip's bottom edge.
inline constexpr int kGridLineTop = 1;
inline constexpr int kGridLineBottom = 120;

// The ruled background: white, with silver one-pixel rules at fixed rows.
Bitmap MakeStripBackground();

// How the strip is drawn: as designed for a screen, or for a projector,
// where thin pale lines and small discs wash out: every line and disc
// darker, lines wider, discs larger.
enum class StripContrast { Screen, Beamer };

inline constexpr int kBeamerExtraLineWidth = 2;
inline constexpr int kBeamerExtraRadius = 2;

// A colour as the Beamer contrast shows it: darker, white staying white.
Color BeamerColour(Color colour);

// Where the strip is shown. Implemented by the window (and by test doubles).
class StripScreen {
public:
    virtual ~StripScreen() = default;
    // Shows `frame`, unscaled, at the strip's origin. The bitmap stays
    // unchanged, at the same address, until the next Present, so a screen
    // may keep reading it instead of copying it.
    virtual void Present(const Bitmap& frame) = 0;
};

// One drawing step of a frame, with everything its pixels depend on. A
// bounded step paints nothing outside `box`, and what it paints there does
// not depend on what lies underneath.
struct StripStep {
    enum class Kind : std::uint8_t { GridLine, Galaxy };
    Kind kind;
    bool bounded;   // false: the step may paint anywhere (a fill that can leak)
    bool solid;     // it paints every pixel of `box`
    int x, y;       // grid line: its column; galaxy: its centre
    int size;       // grid line: pen width; galaxy: radius
    Color colour;   // the line's or the disc's
    Color brush;    // galaxy: the brush left by the disc before it
    PixelRect box;  // on the strip; empty when the step paints nothing
    bool operator==(const StripStep&) const = default;
};

// The off-screen strip. A frame is the background with a list of steps drawn
// over it. Presenting composes the frame on the presented page, which
// changes at no other time; a frame looked at before it is presented is
// composed on a page of its own. Composing a page restores and redraws only
// the places where the frame's steps differ from those the page shows.
class StripBuffer {
public:
    explicit StripBuffer(const Bitmap& background);
    StripBuffer(const StripBuffer&) = delete;
    StripBuffer& operator=(const StripBuffer&) = delete;

    // The frame as drawn so far, composed.
    const Bitmap& Frame() const;
    // Composes the frame on the presented page and returns that page, the
    // same bitmap every time.
    const Bitmap& Present();

    const Bitmap& Background() const { return background_; }

    // Switches how the steps are drawn, and redraws the presented page in
    // the new contrast with the steps it shows: a frame drawn but not yet
    // presented stays unshown. The steps stay as they are.
    void SetContrast(StripContrast contrast);
    // The presented page as it is, without composing anything.
    const Bitmap& Presented() const { return presented_.pixels; }
    StripContrast Contrast() const { return contrast_; }
    // The steps drawn over the background since it was last laid down.
    const std::vector<StripStep>& Steps() const { return steps_; }
    // Pen and brush as the last step left them; the next step starts from them.
    PenAndBrush& Pen() { return pen_; }

    // The drawing steps below record themselves through these.
    void Clear() { steps_.clear(); }
    void Add(const StripStep& step) {
        if (recording_) steps_.push_back(step);
    }
    // A replay passes frames that nobody sees: their steps need not be
    // kept, only the pen and brush they leave to the frames after them.
    void SetRecording(bool recording) { recording_ = recording; }
    bool Recording() const { return recording_; }

private:
    struct Page {
        explicit Page(const Bitmap& background) : pixels(background), canvas(pixels) {}
        Page(const Page&) = delete;
        Page& operator=(const Page&) = delete;

        Bitmap pixels;
        Canvas canvas;                 // draws on pixels
        std::vector<StripStep> steps;  // what pixels show over the background
        StripContrast contrast = StripContrast::Screen;  // how they show them
    };

    // Kept between frames so composing allocates nothing.
    struct Scratch {
        std::vector<PixelRect> changed;
        std::vector<int> bandStart;  // steps of band b: bandSteps[bandStart[b] .. bandStart[b + 1])
        std::vector<int> bandSteps;
        std::vector<int> bandFill;
        std::vector<int> candidates;
    };

    void Compose(Page& page) const;
    void ComposeWhole(Page& page) const { ComposeWhole(page, steps_); }
    void ComposeWhole(Page& page, const std::vector<StripStep>& steps) const;
    void Redraw(Page& page, PixelRect area) const;
    void IndexStepsByBand() const;
    void PaintStep(Canvas& canvas, const StripStep& step) const;
    void PaintStepForBeamer(Canvas& canvas, const StripStep& step) const;
    bool Shows(const Page& page) const { return page.steps == steps_ && page.contrast == contrast_; }
    PixelRect Whole() const { return {0, 0, background_.Width(), background_.Height()}; }

    Bitmap screenBackground_;  // as given
    Bitmap background_;        // in the current contrast
    StripContrast contrast_ = StripContrast::Screen;
    std::vector<StripStep> steps_;  // the frame being drawn
    bool recording_ = true;
    PenAndBrush pen_;
    Page presented_;
    // Looking at a frame composes it, and that does not change the frame;
    // the page for it is made when first needed.
    mutable std::unique_ptr<Page> lookedAt_;
    mutable Scratch scratch_;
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

// Shows the frame on the screen, without copying it.
void PresentScene(StripBuffer& scene, StripScreen& screen);

}  // namespace orbivast
