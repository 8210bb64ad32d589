#include "scene/scene.h"

#include <algorithm>

namespace orbivast {

namespace {

struct Rule {
    int row;
    int firstColumn;
};
// Each rule ends at column 998.
constexpr Rule kBackgroundRules[] = {{1, 1}, {30, 2}, {60, 0}, {90, 1}, {118, 0}};
constexpr int kRuleEndColumn = 999;  // exclusive

// From this radius on a disc has an outline round its centre.
constexpr int kSmallestOutlinedRadius = 1;

// Changed places are looked up among the steps by bands of columns.
constexpr int kBandWidth = 32;

// When more than this share of a frame changed, it is composed whole.
constexpr long kWholeFrameShare = 4;

constexpr PixelRect kNowhere{0, 0, 0, 0};

long Area(PixelRect r) { return r.Empty() ? 0 : long(r.right - r.left) * long(r.bottom - r.top); }

// The colour a disc's interior ends with. The ellipse paints it with the
// inherited brush and closes it with the black outline; the fill from the
// centre then covers exactly that interior, up to the strip's edges, in the
// new colour, unless the centre is off the strip or the inherited brush was
// black and left no open pixel to fill.
Color DiscInterior(const StripStep& disc, const Bitmap& strip) {
    const bool filled = strip.Contains(disc.x, disc.y) && disc.brush != kBlack;
    return filled ? disc.colour : disc.brush;
}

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
    : background_(background), pages_{Page(background), Page(background)} {}

StripBuffer::Page::Page(const Bitmap& background) : pixels(background), canvas(pixels) {}

void StripBuffer::Clear() {
    steps_.clear();
    drawnSincePresent_ = true;
}

void StripBuffer::Add(const StripStep& step) {
    steps_.push_back(step);
    drawnSincePresent_ = true;
}

const Bitmap& StripBuffer::Frame() const {
    if (!drawnSincePresent_) return pages_[presented_].pixels;
    Page& next = pages_[1 - presented_];
    Compose(next);
    return next.pixels;
}

const Bitmap& StripBuffer::Flip() {
    if (drawnSincePresent_) {
        Compose(pages_[1 - presented_]);
        presented_ = 1 - presented_;
        drawnSincePresent_ = false;
    }
    return pages_[presented_].pixels;
}

void StripBuffer::Compose(Page& page) const {
    // Steps are compared place by place: the models draw the same sequence
    // every frame, so a step that moved shows up as one pair. Where the two
    // lists agree on every step reaching a pixel, the page is right there.
    scratch_.changed.clear();
    long changedArea = 0;
    auto mark = [&](PixelRect area) {
        if (area.Empty()) return;
        scratch_.changed.push_back(area);
        changedArea += Area(area);
    };
    const std::size_t count = std::max(page.steps.size(), steps_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const StripStep* shown = i < page.steps.size() ? &page.steps[i] : nullptr;
        const StripStep* wanted = i < steps_.size() ? &steps_[i] : nullptr;
        if (shown && wanted && *shown == *wanted && wanted->reach) continue;
        if ((shown && !shown->reach) || (wanted && !wanted->reach)) {
            ComposeWhole(page);
            return;
        }
        const PixelRect before = shown ? shown->box : kNowhere;
        const PixelRect after = wanted ? wanted->box : kNowhere;
        const PixelRect both = BoundingUnion(before, after);
        if (Area(both) <= Area(before) + Area(after)) {
            mark(both);  // a step that moved a little: one area holds where it was and where it is
        } else {
            mark(before);
            mark(after);
        }
    }
    if (scratch_.changed.empty()) {
        page.steps = steps_;
        return;
    }
    if (changedArea > Area({0, 0, background_.Width(), background_.Height()}) / kWholeFrameShare) {
        ComposeWhole(page);
        return;
    }
    IndexStepsByBand();
    for (const PixelRect& area : scratch_.changed) Redraw(page, area);
    page.steps = steps_;
}

void StripBuffer::ComposeWhole(Page& page) const {
    Canvas& canvas = page.canvas;
    canvas.SetClip({0, 0, background_.Width(), background_.Height()});
    canvas.Draw(0, 0, background_);
    for (const StripStep& step : steps_) PaintStep(canvas, step);
    page.steps = steps_;
}

void StripBuffer::Redraw(Page& page, PixelRect area) const {
    // The area is restored and every step reaching into it is painted again,
    // in drawing order and clipped to the area. Steps paint their box alone,
    // whatever lies beneath, so the area ends as a whole composition would.
    Canvas& canvas = page.canvas;
    canvas.SetClip(area);
    canvas.Draw(0, 0, background_);
    const int firstBand = area.left / kBandWidth;
    const int lastBand = (area.right - 1) / kBandWidth;
    scratch_.candidates.assign(scratch_.bandSteps.begin() + scratch_.bandStart[firstBand], scratch_.bandSteps.begin() + scratch_.bandStart[lastBand + 1]);
    if (firstBand != lastBand) {
        // A step that spans bands is listed in each.
        std::sort(scratch_.candidates.begin(), scratch_.candidates.end());
        scratch_.candidates.erase(std::unique(scratch_.candidates.begin(), scratch_.candidates.end()), scratch_.candidates.end());
    }
    for (const int index : scratch_.candidates) {
        const StripStep& step = steps_[std::size_t(index)];
        if (!Intersection(step.box, area).Empty()) PaintStep(canvas, step);
    }
}

void StripBuffer::IndexStepsByBand() const {
    const int bands = (background_.Width() + kBandWidth - 1) / kBandWidth;
    scratch_.bandStart.assign(std::size_t(bands) + 1, 0);
    auto forEachBand = [](const PixelRect& box, auto&& visit) {
        if (box.Empty()) return;
        for (int band = box.left / kBandWidth; band <= (box.right - 1) / kBandWidth; ++band) visit(band);
    };
    for (const StripStep& step : steps_) forEachBand(step.box, [&](int band) { ++scratch_.bandStart[std::size_t(band) + 1]; });
    for (int band = 0; band < bands; ++band) scratch_.bandStart[std::size_t(band) + 1] += scratch_.bandStart[std::size_t(band)];
    scratch_.bandSteps.resize(std::size_t(scratch_.bandStart[std::size_t(bands)]));
    scratch_.bandFill.assign(scratch_.bandStart.begin(), scratch_.bandStart.end() - 1);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        forEachBand(steps_[i].box, [&](int band) { scratch_.bandSteps[std::size_t(scratch_.bandFill[std::size_t(band)]++)] = int(i); });
    }
}

void StripBuffer::PaintStep(Canvas& canvas, const StripStep& step) const {
    switch (step.kind) {
        case StripStep::Kind::GridLine:
            canvas.SetPenColor(step.colour);
            canvas.SetPenWidth(step.size);
            canvas.MoveTo(step.x, kGridLineTop);
            canvas.LineTo(step.x, kGridLineBottom);
            return;
        case StripStep::Kind::Galaxy: {
            const int r = step.size;
            canvas.SetPenColor(kBlack);
            if (step.reach) {
                canvas.SetBrushColor(DiscInterior(step, background_));
                canvas.Ellipse(step.x - r, step.y - r, step.x + r, step.y + r);
                return;
            }
            canvas.SetBrushColor(step.brush);
            canvas.Ellipse(step.x - r, step.y - r, step.x + r, step.y + r);
            canvas.SetBrushColor(step.colour);
            canvas.FloodFill(step.x, step.y, kBlack);
            return;
        }
    }
}

void PaintBackground(StripBuffer& scene) { scene.Clear(); }

void DrawGridLine(StripBuffer& scene, int x, int width, Color colour) {
    PenAndBrush& pen = scene.Pen();
    pen.SetPenColor(colour);
    pen.SetPenWidth(width);
    const PixelRect box =
        ClipToBitmap(LineBounds(x, kGridLineTop, x, kGridLineBottom, pen.PenWidth()), scene.Background());
    scene.Add({StripStep::Kind::GridLine, true, x, 0, pen.PenWidth(), colour, 0, box});
}

void DrawGalaxy(StripBuffer& scene, int x, int y, int r, Color colour) {
    PenAndBrush& pen = scene.Pen();
    pen.SetPenColor(kBlack);
    const Color inherited = pen.BrushColor();
    pen.SetBrushColor(colour);
    const Bitmap& strip = scene.Background();
    // Without a box round it the fill from the centre has no outline to stop it.
    const bool leaks = r < kSmallestOutlinedRadius && strip.Contains(x, y);
    const PixelRect box = leaks ? PixelRect{0, 0, strip.Width(), strip.Height()}
                                : ClipToBitmap({x - r, y - r, x + r, y + r}, strip);
    scene.Add({StripStep::Kind::Galaxy, !leaks, x, y, r, colour, inherited, box});
}

void PresentScene(StripBuffer& scene, StripScreen& screen) { screen.Present(scene.Flip()); }

}  // namespace orbivast
