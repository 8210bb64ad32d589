#include "scene/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace orbivast {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), ToPixel(fill)) {}

namespace {

// Copies at most this wide go pixel by pixel.
constexpr int kNarrowCopyColumns = 16;

// A dab of a pen `width` wide spans these offsets from its point, both included.
int FirstDabOffset(int width) { return -(width / 2); }
int LastDabOffset(int width) { return FirstDabOffset(width) + width - 1; }

}  // namespace

namespace {

int Lightness(Pixel p) { return 299 * int((p >> 16) & 0xFF) + 587 * int((p >> 8) & 0xFF) + 114 * int(p & 0xFF); }

// The first of `sourceSize` pixels that reduced pixel `i` of `size` covers.
int FirstCovered(int i, int size, int sourceSize) { return int(std::int64_t(i) * sourceSize / size); }

}  // namespace

Bitmap ReducedKeepingLines(const Bitmap& source, int width, int height) {
    Bitmap reduced(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = FirstCovered(y, height, source.Height());
        const int bottom = std::max(top + 1, FirstCovered(y + 1, height, source.Height()));
        for (int x = 0; x < width; ++x) {
            const int left = FirstCovered(x, width, source.Width());
            const int right = std::max(left + 1, FirstCovered(x + 1, width, source.Width()));
            Pixel darkest = source.At(left, top);
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    if (Lightness(source.At(sx, sy)) < Lightness(darkest)) darkest = source.At(sx, sy);
                }
            }
            reduced.At(x, y) = darkest;
        }
    }
    return reduced;
}

PixelRect DifferingArea(const Bitmap& before, const Bitmap& after) {
    PixelRect area{0, 0, 0, 0};
    const std::size_t rowBytes = std::size_t(after.BytesPerLine());
    for (int y = 0; y < after.Height(); ++y) {
        const Pixel* was = &before.At(0, y);
        const Pixel* is = &after.At(0, y);
        // Most rows of a picture that grows by a few points are unchanged.
        if (std::memcmp(was, is, rowBytes) == 0) continue;
        int left = 0;
        while (was[left] == is[left]) ++left;
        int right = after.Width();
        while (was[right - 1] == is[right - 1]) --right;
        area = BoundingUnion(area, {left, y, right, y + 1});
    }
    return area;
}

PixelRect LineBounds(int x0, int y0, int x1, int y1, int penWidth) {
    const PixelRect path{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
    if (penWidth <= 1) return path;
    const int first = FirstDabOffset(penWidth);
    const int last = LastDabOffset(penWidth);
    return {path.left + first, path.top + first, path.right + last, path.bottom + last};
}

void Canvas::SetPixel(int x, int y, Color c) {
    if (clip_.Contains(x, y)) target_->At(x, y) = ToPixel(c);
}

void Canvas::PaintDab(int x, int y, Pixel pen) {
    // The dab is rounded by keeping the pixels whose centres lie within half
    // a width of its centre.
    const int w = PenWidth();
    const int first = FirstDabOffset(w);
    const double centre = first + (w - 1) / 2.0;
    const double radiusSquared = (w / 2.0) * (w / 2.0);
    const PixelRect area = Intersection({x + first, y + first, x + first + w, y + first + w}, clip_);
    for (int py = area.top; py < area.bottom; ++py) {
        for (int px = area.left; px < area.right; ++px) {
            const double dx = (px - x) - centre;
            const double dy = (py - y) - centre;
            if (dx * dx + dy * dy <= radiusSquared) target_->At(px, py) = pen;
        }
    }
}

void Canvas::LineTo(int x, int y) {
    const Pixel pen = ToPixel(PenColor());
    const int x0 = penX_;
    const int y0 = penY_;
    penX_ = x;
    penY_ = y;

    const bool thin = PenWidth() == 1;
    if (thin && x0 == x) {
        // Vertical 1-pixel lines are the strip's grid: clip the row range once.
        const bool down = y >= y0;
        const int top = down ? y0 : y + 1;
        const int bottom = down ? y : y0 + 1;  // the end point is excluded
        const PixelRect rows = Intersection({x, top, x + 1, bottom}, clip_);
        for (int py = rows.top; py < rows.bottom; ++py) target_->At(x, py) = pen;
        return;
    }

    // Bresenham; a 1-pixel pen stops before the end point so that joined
    // segments do not paint their shared point twice.
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    int px = x0;
    int py = y0;
    for (;;) {
        const bool atEnd = px == x && py == y;
        if (atEnd && thin) break;
        if (thin) {
            if (clip_.Contains(px, py)) target_->At(px, py) = pen;
        } else {
            PaintDab(px, py, pen);
        }
        if (atEnd) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; px += sx; }
        if (e2 <= dx) { err += dx; py += sy; }
    }
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    const long long w = right - left;
    const long long h = bottom - top;
    if (w <= 0 || h <= 0) return;

    // Pixel (x, y) belongs to the ellipse when its centre, measured in
    // half pixels from the box centre, satisfies
    //   dx^2 h^2 + dy^2 w^2 <= w^2 h^2 - 4 w h.
    // The small margin keeps the outline one pixel thin at the four
    // extremes, which makes discs of 4, 6 and 8 pixels the familiar shapes.
    // Boxes of two pixels or less are filled entirely.
    // The rows' spans depend on the box size only; discs come in a few
    // sizes, so the spans of the last size are kept, relative to the box.
    if (w != spanWidth_ || h != spanHeight_) {
        const bool tiny = w <= 2 || h <= 2;
        const long long limit = w * w * h * h - 4 * w * h;
        spanScratch_.assign(std::size_t(h), Span{0, 0});
        for (long long row = 0; row < h; ++row) {
            const long long dy = 2 * row + 1 - h;
            for (long long col = 0; col < w; ++col) {  // the first column inside, from the left edge
                const long long dx = 2 * col + 1 - w;
                if (tiny || dx * dx * h * h + dy * dy * w * w <= limit) {
                    spanScratch_[std::size_t(row)] = Span{int(col), int(w - col)};
                    break;
                }
            }
        }
        spanWidth_ = w;
        spanHeight_ = h;
    }

    // A pixel of a row is outline when it ends the row's span or when the
    // row above or below does not cover it; what is left is the interior.
    const Pixel pen = ToPixel(PenColor());
    const Pixel brush = ToPixel(BrushColor());
    auto empty = [](const Span& s) { return s.from >= s.to; };
    const long long firstRow = std::max(0LL, (long long)clip_.top - top);
    const long long endRow = std::min(h, (long long)clip_.bottom - top);
    for (long long row = firstRow; row < endRow; ++row) {
        const int y = int(top + row);
        const Span& s = spanScratch_[std::size_t(row)];
        if (empty(s)) continue;
        Span interior{0, 0};
        if (row > 0 && row + 1 < h) {
            const Span& above = spanScratch_[std::size_t(row - 1)];
            const Span& below = spanScratch_[std::size_t(row + 1)];
            if (!empty(above) && !empty(below)) {
                interior = Span{std::max({s.from + 1, above.from, below.from}),
                                std::min({s.to - 1, above.to, below.to})};
            }
        }
        if (empty(interior)) {
            FillRow(y, left + s.from, left + s.to, pen);
        } else {
            FillRow(y, left + s.from, left + interior.from, pen);
            FillRow(y, left + interior.from, left + interior.to, brush);
            FillRow(y, left + interior.to, left + s.to, pen);
        }
    }
}

void Canvas::FillRow(int y, int from, int to, Pixel colour) {
    from = std::max(from, clip_.left);
    to = std::min(to, clip_.right);
    if (from < to) std::fill(&target_->At(from, y), &target_->At(from, y) + (to - from), colour);
}

void Canvas::FloodFill(int x, int y, Color border) {
    if (!clip_.Contains(x, y)) return;
    const Pixel borderPixel = ToPixel(border);
    const Pixel brush = ToPixel(BrushColor());
    const int width = target_->Width();
    Pixel* pixels = target_->Data();

    // Visited pixels carry the current generation, so a brush equal to a
    // pixel's colour is no trap and the marks need clearing only when the
    // generation wraps. One byte a pixel keeps the marks small beside the
    // bitmap, which matters for the cache: a frame fills a hundred discs.
    const std::size_t size = std::size_t(width) * std::size_t(target_->Height());
    if (fillMark_.size() != size || ++fillGeneration_ == 0) {
        fillMark_.assign(size, 0);
        fillGeneration_ = 1;
    }

    // Scanline fill: each popped seed grows into the longest open run of
    // its row, which is painted at once; the open runs just above and below
    // it are pushed as new seeds. A pixel is open while it is unvisited and
    // not of the border colour.
    auto open = [&](std::size_t i) { return fillMark_[i] != fillGeneration_ && pixels[i] != borderPixel; };

    fillStack_.clear();
    fillStack_.push_back(y * width + x);
    while (!fillStack_.empty()) {
        const int seed = fillStack_.back();
        fillStack_.pop_back();
        const int py = seed / width;
        const std::size_t row = std::size_t(py) * std::size_t(width);
        if (!open(std::size_t(seed))) continue;
        int from = seed - int(row);
        int to = from + 1;  // [from, to)
        while (from > clip_.left && open(row + std::size_t(from - 1))) --from;
        while (to < clip_.right && open(row + std::size_t(to))) ++to;
        for (std::size_t i = row + std::size_t(from); i < row + std::size_t(to); ++i) {
            fillMark_[i] = fillGeneration_;
            pixels[i] = brush;
        }
        for (const int ny : {py - 1, py + 1}) {
            if (ny < clip_.top || ny >= clip_.bottom) continue;
            const std::size_t next = std::size_t(ny) * std::size_t(width);
            bool inRun = false;
            for (int px = from; px < to; ++px) {
                const bool isOpen = open(next + std::size_t(px));
                if (isOpen && !inRun) fillStack_.push_back(int(next) + px);
                inRun = isOpen;
            }
        }
    }
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
    const PixelRect area = Intersection({x, y, x + source.Width(), y + source.Height()}, clip_);
    if (area.Empty()) return;
    const std::size_t rowBytes = std::size_t(area.right - area.left) * sizeof(Pixel);
    if (area.left == 0 && x == 0 && y == 0 && source.Width() == target_->Width() &&
        area.right == target_->Width()) {
        // Same width, same origin: one block copy of all rows.
        std::memcpy(&target_->At(0, area.top), &source.At(0, area.top),
                    rowBytes * std::size_t(area.bottom - area.top));
        return;
    }
    const int columns = area.right - area.left;
    if (columns <= kNarrowCopyColumns) {
        // Pixel by pixel: a copy call per row would cost more than its pixels.
        const std::size_t targetStride = std::size_t(target_->Width());
        const std::size_t sourceStride = std::size_t(source.Width());
        Pixel* to = &target_->At(area.left, area.top);
        const Pixel* from = &source.At(area.left - x, area.top - y);
        for (int py = area.top; py < area.bottom; ++py, to += targetStride, from += sourceStride) {
            for (int px = 0; px < columns; ++px) to[px] = from[px];
        }
        return;
    }
    for (int py = area.top; py < area.bottom; ++py) {
        std::memcpy(&target_->At(area.left, py), &source.At(area.left - x, py - y), rowBytes);
    }
}

}  // namespace orbivast
