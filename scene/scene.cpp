#include "scene/scene.h"

namespace orbivast {

namespace {

struct Rule {
    int row;
    int firstColumn;
};
// Each rule ends at column 998.
constexpr Rule kBackgroundRules[] = {{1, 1}, {30, 2}, {60, 0}, {90, 1}, {118, 0}};
constexpr int kRuleEndColumn = 999;  // exclusive

// From this radius on a disc has an interior that holds its centre.
constexpr int kSmallestFilledRadius = 2;

}  // namespace

Bitmap MakeStripBackground() {
    Bitmap background(kStripWidth, kStripHeight, kWhite);
    Canvas canvas(background);
    canvas.SetPenColor(kSilver);
    for (const Rule& rule : kBackgroundRules) {
        canvas.MoveTo(rule.firstColumn, rule.row);
        canvas.LineTo(kRuleEndColumn, rule.row);
    }
    return background;
}

StripBuffer::StripBuffer(const Bitmap& background)
    : background_(background),
      frame_(background.Width(), background.Height()),
      canvas_(frame_) {
    canvas_.Draw(0, 0, background_);
}

void PaintBackground(StripBuffer& scene) {
    scene.Pen().Draw(0, 0, scene.Background());
}

void DrawGridLine(StripBuffer& scene, int x, int width, Color colour) {
    Canvas& pen = scene.Pen();
    pen.SetPenColor(colour);
    pen.SetPenWidth(width);
    pen.MoveTo(x, kGridLineTop);
    pen.LineTo(x, kGridLineBottom);
}

void DrawGalaxy(StripBuffer& scene, int x, int y, int r, Color colour) {
    Canvas& pen = scene.Pen();
    pen.SetPenColor(kBlack);
    const Bitmap& frame = scene.Frame();
    const bool wholeOnStrip = x - r >= 0 && y - r >= 0 && x + r <= frame.Width() && y + r <= frame.Height();
    if (wholeOnStrip && r >= kSmallestFilledRadius && pen.BrushColor() != kBlack) {
        // The interior takes a brush that is not black, the outline closes it,
        // and the fill from the centre covers exactly that interior: painting
        // the interior in the new colour straight away gives the same disc
        // at a fraction of the cost.
        pen.SetBrushColor(colour);
        pen.Ellipse(x - r, y - r, x + r, y + r);
        return;
    }
    pen.Ellipse(x - r, y - r, x + r, y + r);
    pen.SetBrushColor(colour);
    pen.FloodFill(x, y, kBlack);
}

void PresentScene(const StripBuffer& scene, StripScreen& screen) {
    screen.Present(scene.Frame());
}

}  // namespace orbivast
