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
    pen.Ellipse(x - r, y - r, x + r, y + r);
    pen.SetBrushColor(colour);
    pen.FloodFill(x, y, kBlack);
}

void PresentScene(const StripBuffer& scene, StripScreen& screen) {
    screen.Present(scene.Frame());
}

}  // namespace orbivast
