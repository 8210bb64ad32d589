// A small raster layer: a 32-bit bitmap and a canvas that keeps its pen and
// brush between calls, with the drawing conventions the pictures rely on:
//  - a 1-pixel line does not paint its end point;
//  - an ellipse's bounding rectangle excludes its right and bottom edges;
//  - the border fill spreads through horizontal and vertical neighbours only;
//  - every operation is clipped to the bitmap and to the canvas's clip rectangle.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orbivast {

// A colour as the interface spells it: 0x00BBGGRR (blue in the high byte).
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kSilver = 0xC0C0C0;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kRed = 0x0000FF;

// A stored pixel: 0xFFRRGGBB, the byte order of a 32-bit desktop image, so a
// bitmap can be handed to the screen without converting it.
using Pixel = std::uint32_t;

constexpr Pixel ToPixel(Color c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

constexpr Color ToColor(Pixel p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// A fixed-size bitmap; pixel (x, y) is at pixels[y * width + x], 0 <= x < width, 0 <= y < height.
class Bitmap {
public:
    Bitmap(int width, int height, Color fill = kWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Precondition: Contains(x, y).
    const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    Color ColorAt(int x, int y) const { return ToColor(At(x, y)); }

    const Pixel* Data() const { return pixels_.data(); }
    Pixel* Data() { return pixels_.data(); }
    int BytesPerLine() const { return width_ * int(sizeof(Pixel)); }

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

// A half-open pixel rectangle [left, right) x [top, bottom).
struct PixelRect {
    int left, top, right, bottom;
    bool Empty() const { return left >= right || top >= bottom; }
    bool Contains(int x, int y) const { return x >= left && y >= top && x < right && y < bottom; }
    bool operator==(const PixelRect&) const = default;
};

// The common part of two rectangles; {0, 0, 0, 0} when they do not meet.
inline PixelRect Intersection(PixelRect a, PixelRect b) {
    const PixelRect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
    if (common.Empty()) return {0, 0, 0, 0};
    return common;
}

// The smallest rectangle holding both; an empty one adds nothing.
inline PixelRect BoundingUnion(PixelRect a, PixelRect b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Intersects a rectangle with the bitmap: the result is safe to iterate
// without bounds checks (empty when nothing of it lies on the bitmap).
inline PixelRect ClipToBitmap(PixelRect rect, const Bitmap& bitmap) {
    return Intersection(rect, {0, 0, bitmap.Width(), bitmap.Height()});
}

// The smallest rectangle holding every pixel in which `after` differs from
// `before`; empty when they are the same. Precondition: both of one size.
PixelRect DifferingArea(const Bitmap& before, const Bitmap& after);

// `source` in fewer pixels, `width` x `height` (each at most its own), for
// a screen that shows it smaller: each pixel the darkest of the source
// pixels it covers. A browser that shows a picture smaller samples it, and
// a one-pixel line that falls between two samples is gone; on the white
// ground every line and disc is darker than what lies beside it, and so
// keeps at least one pixel.
Bitmap ReducedKeepingLines(const Bitmap& source, int width, int height);

// Every pixel a LineTo from (x0, y0) to (x1, y1) with a pen of `penWidth`
// may paint, before clipping.
PixelRect LineBounds(int x0, int y0, int x1, int y1, int penWidth);

// Pen colour, pen width and brush colour, which carry over from one
// drawing call to the next.
class PenAndBrush {
public:
    Color PenColor() const { return penColor_; }
    int PenWidth() const { return penWidth_; }
    Color BrushColor() const { return brushColor_; }
    void SetPenColor(Color c) { penColor_ = c; }
    void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    void SetBrushColor(Color c) { brushColor_ = c; }

private:
    Color penColor_ = kBlack;
    int penWidth_ = 1;
    Color brushColor_ = kWhite;
};

// Draws on one bitmap. Pen colour, pen width and brush colour persist from
// one call to the next, as callers depend on them carrying over. Nothing is
// painted outside the clip rectangle, which is the whole bitmap unless set.
class Canvas : public PenAndBrush {
public:
    explicit Canvas(Bitmap& target) : target_(&target), clip_{0, 0, target.Width(), target.Height()} {}

    void SetClip(PixelRect clip) { clip_ = ClipToBitmap(clip, *target_); }
    PixelRect Clip() const { return clip_; }

    void MoveTo(int x, int y) { penX_ = x; penY_ = y; }
    // A 1-pixel pen paints from the current position up to, not including,
    // (x, y). A wider pen paints a round pen-sized dab at every point of the
    // path, both ends included; for width 2 that dab covers the pixel and
    // its left and upper neighbours. The current position becomes (x, y).
    void LineTo(int x, int y);

    // Ellipse inscribed in [left, right) x [top, bottom): the interior takes
    // the brush, then the one-pixel outline takes the pen colour.
    void Ellipse(int left, int top, int right, int bottom);

    // Border-mode fill with the brush: from (x, y) through horizontal and
    // vertical neighbours to every pixel that is not `border`. Nothing
    // happens when (x, y) lies outside the clip or has the border colour;
    // the fill spreads within the clip only.
    void FloodFill(int x, int y, Color border);

    // Copies `source` with its top-left corner at (x, y), clipped.
    void Draw(int x, int y, const Bitmap& source);

    // Sets one pixel; outside the clip it does nothing.
    void SetPixel(int x, int y, Color c);

private:
    void PaintDab(int x, int y, Pixel pen);
    // Sets row y, columns [from, to) clipped, to `colour`; y lies within the clip.
    void FillRow(int y, int from, int to, Pixel colour);

    struct Span {
        int from, to;  // [from, to) of one ellipse row, from the box's left edge
    };

    Bitmap* target_;
    PixelRect clip_;  // within the bitmap
    int penX_ = 0;
    int penY_ = 0;
    // Fill bookkeeping, kept between fills so a fill never clears the whole map.
    std::vector<std::uint8_t> fillMark_;
    std::uint8_t fillGeneration_ = 0;
    std::vector<int> fillStack_;
    std::vector<Span> spanScratch_;  // the rows of the last ellipse size
    long long spanWidth_ = 0;
    long long spanHeight_ = 0;
};

}  // namespace orbivast
