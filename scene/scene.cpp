#include "scene/scene.h"

#include <algorithm>
#include <iterator>
#include <numeric>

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

Bitmap InContrast(const Bitmap& picture, StripContrast contrast) {
    if (contrast == StripContrast::Screen) return picture;
    Bitmap darker = picture;
    for (int y = 0; y < darker.Height(); ++y) {
        for (int x = 0; x < darker.Width(); ++x) darker.At(x, y) = ToPixel(BeamerColour(darker.ColorAt(x, y)));
    }
    return darker;
}

}  // namespace

Color BeamerColour(Color colour) {
    if (colour == kWhite) return colour;
    // Silver becomes a dark grey and the pure colours their deep shades,
    // all far enough from white to survive a washed-out projection.
    constexpr Color kKeptOf256 = 128;
    Color darker = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const Color channel = (colour >> shift) & 0xFF;
        darker |= (channel * kKeptOf256 / 256) << shift;
    }
    return darker;
}

void StripBuffer::SetContrast(StripContrast contrast) {
    if (contrast == contrast_) return;
    contrast_ = contrast;
    background_ = InContrast(screenBackground_, contrast);
    const std::vector<StripStep> shown = presented_.steps;
    ComposeWhole(presented_, shown);
}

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
    : screenBackground_(background), background_(background), presented_(background) {}

const Bitmap& StripBuffer::Frame() const {
    if (Shows(presented_)) return presented_.pixels;
    if (!lookedAt_) lookedAt_ = std::make_unique<Page>(background_);
    Compose(*lookedAt_);
    return lookedAt_->pixels;
}

const Bitmap& StripBuffer::Present() {
    Compose(presented_);
    return presented_.pixels;
}

void StripBuffer::Compose(Page& page) const {
    // Steps are compared place by place: the models draw the same sequence
    // every frame, so a step that moved shows up as one pair. Where the two
    // lists agree on every step reaching a pixel, the page is right already.
    // The Beamer's wider steps reach past the boxes the steps record, so
    // a frame in it, or a change of contrast, is composed whole.
    if (contrast_ == StripContrast::Beamer || page.contrast != contrast_) {
        ComposeWhole(page);
        return;
    }
    std::vector<PixelRect>& changed = scratch_.changed;
    changed.clear();
    long changedArea = 0;
    auto mark = [&](PixelRect area) {
        if (area.Empty()) return;
        changed.push_back(area);
        changedArea += Area(area);
    };
    const std::size_t count = std::max(page.steps.size(), steps_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const StripStep* before = i < page.steps.size() ? &page.steps[i] : nullptr;
        const StripStep* after = i < steps_.size() ? &steps_[i] : nullptr;
        if (before && after && *before == *after && after->bounded) continue;
        if ((before && !before->bounded) || (after && !after->bounded)) {
            ComposeWhole(page);
            return;
        }
        const PixelRect was = before ? before->box : kNowhere;
        const PixelRect is = after ? after->box : kNowhere;
        const PixelRect both = BoundingUnion(was, is);
        if (Area(both) < Area(was) + Area(is)) {
            mark(both);  // a step that moved a little: one area holds where it was and where it is
        } else {
            mark(was);
            mark(is);
        }
    }
    if (changedArea > Area(Whole()) / kWholeFrameShare) {
        ComposeWhole(page);
        return;
    }
    if (changed.empty()) return;
    IndexStepsByBand();
    for (const PixelRect& area : changed) Redraw(page, area);
    page.steps = steps_;
}

void StripBuffer::ComposeWhole(Page& page, const std::vector<StripStep>& steps) const {
    page.canvas.SetClip(Whole());
    page.canvas.Draw(0, 0, background_);
    for (const StripStep& step : steps) PaintStep(page.canvas, step);
    page.steps = steps;
    page.contrast = contrast_;
}

void StripBuffer::Redraw(Page& page, PixelRect area) const {
    // The area is restored and every step reaching into it is painted again,
    // in drawing order and clipped to the area. Steps paint their box alone,
    // whatever lies beneath, so the area ends as a whole composition would.
    Canvas& canvas = page.canvas;
    canvas.SetClip(area);
    const int firstBand = area.left / kBandWidth;
    const int lastBand = (area.right - 1) / kBandWidth;
    std::vector<int>& candidates = scratch_.candidates;
    candidates.assign(scratch_.bandSteps.begin() + scratch_.bandStart[std::size_t(firstBand)],
                      scratch_.bandSteps.begin() + scratch_.bandStart[std::size_t(lastBand) + 1]);
    if (firstBand != lastBand) {
        // A step that spans bands is listed in each.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    }
    // The last step that paints the whole area hides the steps before it
    // and the background.
    auto hidesBeneath = [&](int index) {
        const StripStep& step = steps_[std::size_t(index)];
        return step.solid && Intersection(step.box, area) == area;
    };
    const auto hiding = std::find_if(candidates.rbegin(), candidates.rend(), hidesBeneath);
    auto first = candidates.begin();
    if (hiding == candidates.rend()) {
        canvas.Draw(0, 0, background_);
    } else {
        first = std::prev(hiding.base());
    }
    for (auto it = first; it != candidates.end(); ++it) {
        const StripStep& step = steps_[std::size_t(*it)];
        if (!Intersection(step.box, area).Empty()) PaintStep(canvas, step);
    }
}

void StripBuffer::IndexStepsByBand() const {
    // Counted first, then listed in drawing order, so that each band lists
    // its steps in the order they paint.
    const std::size_t bands = std::size_t((background_.Width() + kBandWidth - 1) / kBandWidth);
    std::vector<int>& start = scratch_.bandStart;
    std::vector<int>& next = scratch_.bandFill;
    std::vector<int>& listed = scratch_.bandSteps;
    auto forEachBand = [](const PixelRect& box, auto&& visit) {
        if (box.Empty()) return;
        for (int band = box.left / kBandWidth; band <= (box.right - 1) / kBandWidth; ++band) {
            visit(std::size_t(band));
        }
    };
    start.assign(bands + 1, 0);
    for (const StripStep& step : steps_) forEachBand(step.box, [&](std::size_t band) { ++start[band + 1]; });
    std::partial_sum(start.begin(), start.end(), start.begin());
    listed.resize(std::size_t(start.back()));
    next.assign(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        forEachBand(steps_[i].box, [&](std::size_t band) { listed[std::size_t(next[band]++)] = int(i); });
    }
}

void StripBuffer::PaintStep(Canvas& canvas, const StripStep& step) const {
    if (contrast_ == StripContrast::Beamer) {
        PaintStepForBeamer(canvas, step);
        return;
    }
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
            if (step.bounded) {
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

void StripBuffer::PaintStepForBeamer(Canvas& canvas, const StripStep& step) const {
    switch (step.kind) {
        case StripStep::Kind::GridLine:
            canvas.SetPenColor(BeamerColour(step.colour));
            canvas.SetPenWidth(step.size + kBeamerExtraLineWidth);
            canvas.MoveTo(step.x, kGridLineTop);
            canvas.LineTo(step.x, kGridLineBottom);
            return;
        case StripStep::Kind::Galaxy: {
            // Every disc is outlined at this size, so its interior is filled
            // directly with the colour it would end with.
            const int r = step.size + kBeamerExtraRadius;
            canvas.SetPenColor(kBlack);
            canvas.SetBrushColor(BeamerColour(DiscInterior(step, screenBackground_)));
            canvas.Ellipse(step.x - r, step.y - r, step.x + r, step.y + r);
            return;
        }
    }
}

void PaintBackground(StripBuffer& scene) { scene.Clear(); }

void DrawGridLine(StripBuffer& scene, int x, int width, Color colour) {
    PenAndBrush& pen = scene.Pen();
    pen.SetPenColor(colour);
    pen.SetPenWidth(width);
    if (!scene.Recording()) return;
    // A thin line stops before its end point; a pen two wide paints the
    // whole square of each dab, wider ones are rounded.
    const bool thin = pen.PenWidth() == 1;
    const PixelRect reach = thin ? PixelRect{x, kGridLineTop, x + 1, kGridLineBottom}
                                 : LineBounds(x, kGridLineTop, x, kGridLineBottom, pen.PenWidth());
    const bool solid = pen.PenWidth() <= 2;
    scene.Add({StripStep::Kind::GridLine, true, solid, x, 0, pen.PenWidth(), colour, 0,
               ClipToBitmap(reach, scene.Background())});
}

void DrawGalaxy(StripBuffer& scene, int x, int y, int r, Color colour) {
    PenAndBrush& pen = scene.Pen();
    pen.SetPenColor(kBlack);
    const Color inherited = pen.BrushColor();
    pen.SetBrushColor(colour);
    if (!scene.Recording()) return;
    const Bitmap& strip = scene.Background();
    // Without a box round it the fill from the centre has no outline to stop it.
    const bool leaks = r < kSmallestOutlinedRadius && strip.Contains(x, y);
    const PixelRect box = leaks ? PixelRect{0, 0, strip.Width(), strip.Height()}
                                : ClipToBitmap({x - r, y - r, x + r, y + r}, strip);
    scene.Add({StripStep::Kind::Galaxy, !leaks, false, x, y, r, colour, inherited, box});
}

void PresentScene(StripBuffer& scene, StripScreen& screen) { screen.Present(scene.Present()); }

}  // namespace orbivast
