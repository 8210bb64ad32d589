// Pixel behaviour of the raster layer: where lines end, how wide pens dab,
// which pixels an ellipse box covers, and how far a border fill spreads.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "scene/raster.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

constexpr int kWidth = 1000;
constexpr int kHeight = 120;

// A 1-pixel line paints from its start up to, not including, its end point.
struct ThinLineCase {
    std::string name;
    int x0, y0, x1, y1;
    std::vector<std::pair<int, int>> painted;  // every pixel the line sets
};

class ThinLine : public ::testing::TestWithParam<ThinLineCase> {};

TEST_P(ThinLine, PaintsFromStartUpToButNotIncludingTheEnd) {
    const ThinLineCase& c = GetParam();
    Bitmap picture(12, 12, kWhite);
    Canvas canvas(picture);
    canvas.SetPenColor(kBlue);
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);

    Bitmap expected(12, 12, kWhite);
    for (auto [x, y] : c.painted) expected.At(x, y) = ToPixel(kBlue);
    EXPECT_TRUE(SamePicture(picture, expected, "thin_line_" + c.name))
        << "line (" << c.x0 << ", " << c.y0 << ") -> (" << c.x1 << ", " << c.y1 << ")";
}

INSTANTIATE_TEST_SUITE_P(Lines, ThinLine, ::testing::Values(
    //           name           x0  y0  x1  y1  painted
    ThinLineCase{"Down",         3,  1,  3,  5, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
    ThinLineCase{"Up",           3,  5,  3,  1, {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},
    ThinLineCase{"Right",        2,  6,  7,  6, {{2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}},
    ThinLineCase{"Left",         7,  6,  2,  6, {{7, 6}, {6, 6}, {5, 6}, {4, 6}, {3, 6}}},
    ThinLineCase{"Diagonal",     0,  0,  4,  4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    ThinLineCase{"ClippedBelow", 5,  9,  5, 15, {{5, 9}, {5, 10}, {5, 11}}},
    ThinLineCase{"SinglePoint",  4,  4,  4,  4, {}}),
    RowName());

// The strip's grid line: (x, 1) to (x, 120) on the 1000 x 120 strip.
struct GridColumnCase {
    std::string name;
    int x;
};

class ThinGridLine : public ::testing::TestWithParam<GridColumnCase> {};

TEST_P(ThinGridLine, CoversRowsOneTo119OfItsColumnOnly) {
    const int x = GetParam().x;
    Bitmap picture(kWidth, kHeight, kWhite);
    Canvas canvas(picture);
    canvas.SetPenColor(kSilver);
    canvas.MoveTo(x, 1);
    canvas.LineTo(x, 120);

    Bitmap expected(kWidth, kHeight, kWhite);
    PaintColumn(expected, x, 1, 120, kSilver);
    EXPECT_TRUE(SamePicture(picture, expected, "grid_line_" + GetParam().name)) << "column " << x;
    EXPECT_EQ(picture.ColorAt(x, 0), kWhite) << "row 0 of column " << x;
    EXPECT_EQ(picture.ColorAt(x, 119), kSilver) << "row 119 of column " << x;
}

INSTANTIATE_TEST_SUITE_P(Columns, ThinGridLine, ::testing::Values(
    //             name           x
    GridColumnCase{"LeftEdge",      0},
    GridColumnCase{"Inside",      500},
    GridColumnCase{"RightEdge",   999}),
    RowName());

// A width-2 pen dabs the pixel and its left and upper neighbours at every
// point, both ends included, so (x, 1) -> (x, 120) covers columns x-1 and x,
// rows 0 to 120, clipped to the surface.
struct WideLineCase {
    std::string name;
    int x;
    std::vector<int> columns;  // the columns painted, rows 0..119 each
};

class WideGridLine : public ::testing::TestWithParam<WideLineCase> {};

TEST_P(WideGridLine, CoversColumnsLeftOfAndAtXFromRowZeroToTheBottom) {
    const WideLineCase& c = GetParam();
    Bitmap picture(kWidth, kHeight, kWhite);
    Canvas canvas(picture);
    canvas.SetPenColor(kRed);
    canvas.SetPenWidth(2);
    canvas.MoveTo(c.x, 1);
    canvas.LineTo(c.x, 120);

    Bitmap expected(kWidth, kHeight, kWhite);
    for (int column : c.columns) PaintColumn(expected, column, 0, kHeight, kRed);
    EXPECT_TRUE(SamePicture(picture, expected, "wide_line_" + c.name)) << "width-2 line at x = " << c.x;
}

INSTANTIATE_TEST_SUITE_P(Columns, WideGridLine, ::testing::Values(
    //           name              x      columns
    WideLineCase{"Inside",         150, {149, 150}},
    WideLineCase{"AtLeftEdge",       0, {0}},
    WideLineCase{"OneInFromLeft",    1, {0, 1}},
    WideLineCase{"AtRightEdge",    999, {998, 999}},
    WideLineCase{"JustPastRight", 1000, {999}},
    WideLineCase{"FarPastRight",  1002, {}},
    WideLineCase{"LeftOfStrip",     -1, {}}),
    RowName());

// Ellipse boxes [left, right) x [top, bottom): outline in the pen colour,
// interior in the brush, every pixel outside the pattern untouched.
struct EllipseCase {
    std::string name;
    int left, top, size;
    const Pattern* pattern;
};

class EllipseBox : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseBox, MatchesItsPatternAndLeavesTheRestAlone) {
    const EllipseCase& c = GetParam();
    // A ruled picture, so that "untouched" is told apart from "painted white".
    Bitmap picture(40, 30, kWhite);
    Canvas canvas(picture);
    canvas.SetPenColor(kSilver);
    for (int y = 0; y < 30; y += 2) {
        canvas.MoveTo(0, y);
        canvas.LineTo(40, y);
    }
    Bitmap expected = picture;

    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kBlue);
    canvas.Ellipse(c.left, c.top, c.left + c.size, c.top + c.size);

    StampPattern(expected, c.left, c.top, *c.pattern, kBlack, kBlue);
    EXPECT_TRUE(SamePicture(picture, expected, "ellipse_" + c.name))
        << "Ellipse(" << c.left << ", " << c.top << ", " << c.left + c.size << ", " << c.top + c.size << ")";
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseBox, ::testing::Values(
    //          name                 left  top  size  pattern
    EllipseCase{"Four",                10,   5,    4, &kDisc4},
    EllipseCase{"Six",                 10,   5,    6, &kDisc6},
    EllipseCase{"Eight",               10,   5,    8, &kDisc8},
    EllipseCase{"SixAcrossLeft",       -3,  10,    6, &kDisc6},
    EllipseCase{"EightAcrossTop",      20,  -4,    8, &kDisc8},
    EllipseCase{"EightAcrossCorner",   35,  25,    8, &kDisc8},
    EllipseCase{"FourOffTheSurface",  -10,   5,    4, &kDisc4}),
    RowName());

TEST(Ellipse, InteriorTakesTheBrushOverWhateverWasThere) {
    // Black pixels inside the box would stop a later border fill; the
    // ellipse must paint its whole interior, not just its outline.
    Bitmap picture(10, 10, kBlack);
    Canvas canvas(picture);
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kRed);
    canvas.Ellipse(1, 1, 9, 9);

    Bitmap expected(10, 10, kBlack);
    StampPattern(expected, 1, 1, kDisc8, kBlack, kRed);
    EXPECT_TRUE(SamePicture(picture, expected, "ellipse_over_black"));
}

// Border fill: 4-neighbour spread, stopped by the border colour only.
struct DiagonalWallCase {
    std::string name;
    bool antiDiagonal;  // wall at x + y == 5, else at x == y
    int startX, startY;
};

class FillAgainstDiagonalWall : public ::testing::TestWithParam<DiagonalWallCase> {};

TEST_P(FillAgainstDiagonalWall, DoesNotSlipThroughDiagonalSteps) {
    const DiagonalWallCase& c = GetParam();
    constexpr int kSize = 6;
    auto side = [&](int x, int y) {  // <0, 0 (wall), >0
        return c.antiDiagonal ? (x + y) - (kSize - 1) : x - y;
    };
    Bitmap picture(kSize, kSize, kWhite);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (side(x, y) == 0) picture.At(x, y) = ToPixel(kBlack);

    Canvas canvas(picture);
    canvas.SetBrushColor(kBlue);
    canvas.FloodFill(c.startX, c.startY, kBlack);

    const int startSide = side(c.startX, c.startY) < 0 ? -1 : 1;
    Bitmap expected(kSize, kSize, kWhite);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int s = side(x, y);
            if (s == 0) expected.At(x, y) = ToPixel(kBlack);
            else if ((s < 0 ? -1 : 1) == startSide) expected.At(x, y) = ToPixel(kBlue);
        }
    }
    EXPECT_TRUE(SamePicture(picture, expected, "fill_wall_" + c.name))
        << "fill from (" << c.startX << ", " << c.startY << ")";
}

INSTANTIATE_TEST_SUITE_P(Walls, FillAgainstDiagonalWall, ::testing::Values(
    //               name                    antiDiagonal  startX  startY
    DiagonalWallCase{"AntiDiagonalFromTop",  true,           0,      0},
    DiagonalWallCase{"AntiDiagonalFromBelow", true,          5,      5},
    DiagonalWallCase{"DiagonalFromRight",    false,          5,      0},
    DiagonalWallCase{"DiagonalFromLeft",     false,          0,      5}),
    RowName());

TEST(FloodFill, StaysInsideAnEllipseOutline) {
    // The outline of a small disc only touches diagonally at its corners.
    Bitmap picture(12, 12, kWhite);
    Canvas canvas(picture);
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    canvas.Ellipse(2, 2, 8, 8);
    canvas.SetBrushColor(kRed);
    canvas.FloodFill(5, 5, kBlack);

    Bitmap expected(12, 12, kWhite);
    StampPattern(expected, 2, 2, kDisc6, kBlack, kRed);
    EXPECT_TRUE(SamePicture(picture, expected, "fill_inside_disc"));
}

TEST(FloodFill, SpreadsThroughEveryColourButTheBorderIncludingTheBrushItself) {
    // Inside a black frame: white, silver and already-blue pixels. A fill
    // that stopped at pixels of the brush colour (or of any other colour)
    // would leave parts of the room unfilled.
    Bitmap picture(9, 9, kWhite);
    Canvas canvas(picture);
    canvas.SetPenColor(kBlack);
    for (auto [x0, y0, x1, y1] : {std::array{1, 1, 8, 1}, {7, 1, 7, 8}, {7, 7, 0, 7}, {1, 7, 1, 0}}) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    }
    canvas.SetPenColor(kBlue);  // a blue wall across the room
    canvas.MoveTo(2, 4);
    canvas.LineTo(7, 4);
    canvas.SetPixel(4, 2, kSilver);
    canvas.SetPixel(5, 6, kSilver);

    canvas.SetBrushColor(kBlue);
    canvas.FloodFill(3, 2, kBlack);

    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool frame = (x == 1 || x == 7 || y == 1 || y == 7) && x >= 1 && x <= 7 && y >= 1 && y <= 7;
            const bool room = x > 1 && x < 7 && y > 1 && y < 7;
            const Color want = frame ? kBlack : room ? kBlue : kWhite;
            EXPECT_EQ(Hex(picture.ColorAt(x, y)), Hex(want)) << "pixel (" << x << ", " << y << ")";
        }
    }
}

TEST(FloodFill, ReachesTheSurfaceEdgesWhenNothingStopsIt) {
    Bitmap picture(7, 5, kSilver);
    picture.At(3, 2) = ToPixel(kWhite);
    Canvas canvas(picture);
    canvas.SetBrushColor(kRed);
    canvas.FloodFill(0, 4, kBlack);
    EXPECT_TRUE(SamePicture(picture, Bitmap(7, 5, kRed), "fill_everything"));
}

struct NoFillCase {
    std::string name;
    int x, y;
};

class FillThatDoesNothing : public ::testing::TestWithParam<NoFillCase> {};

TEST_P(FillThatDoesNothing, LeavesThePictureUnchanged) {
    const NoFillCase& c = GetParam();
    Bitmap picture(8, 6, kWhite);
    picture.At(4, 3) = ToPixel(kBlack);  // a border pixel
    const Bitmap before = picture;
    Canvas canvas(picture);
    canvas.SetBrushColor(kRed);
    canvas.FloodFill(c.x, c.y, kBlack);
    EXPECT_TRUE(SamePicture(picture, before, "no_fill_" + c.name)) << "fill from (" << c.x << ", " << c.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Starts, FillThatDoesNothing, ::testing::Values(
    //         name             x   y
    NoFillCase{"LeftOfSurface", -1,  2},
    NoFillCase{"RightOfSurface", 8,  2},
    NoFillCase{"AboveSurface",   2, -1},
    NoFillCase{"BelowSurface",   2,  6},
    NoFillCase{"OnBorderPixel",  4,  3}),
    RowName());

TEST(FloodFill, RepeatedFillsOfTheSameRegionEachRepaintIt) {
    // The fill remembers what it visited between calls; a second fill of
    // the same pixels must not take them for already visited.
    Bitmap picture(5, 5, kWhite);
    Canvas canvas(picture);
    for (Color colour : {kRed, kBlue, kRed}) {
        canvas.SetBrushColor(colour);
        canvas.FloodFill(2, 2, kBlack);
        EXPECT_TRUE(SamePicture(picture, Bitmap(5, 5, colour), "refill_" + Hex(colour)));
    }
}

// Copying a bitmap onto the canvas, clipped.
TEST(Draw, CopiesTheSourceAtItsOffsetClippedToTheTarget) {
    Bitmap source(3, 2, kRed);
    source.At(0, 0) = ToPixel(kBlue);
    Bitmap picture(5, 4, kWhite);
    Canvas(picture).Draw(3, 1, source);

    Bitmap expected(5, 4, kWhite);
    expected.At(3, 1) = ToPixel(kBlue);
    expected.At(4, 1) = ToPixel(kRed);
    expected.At(3, 2) = ToPixel(kRed);
    expected.At(4, 2) = ToPixel(kRed);
    EXPECT_TRUE(SamePicture(picture, expected, "draw_clipped"));
}

TEST(SetPixel, IgnoresPixelsOffTheSurface) {
    Bitmap picture(4, 4, kWhite);
    Canvas canvas(picture);
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 4}}) canvas.SetPixel(x, y, kRed);
    canvas.SetPixel(3, 3, kBlue);
    Bitmap expected(4, 4, kWhite);
    expected.At(3, 3) = ToPixel(kBlue);
    EXPECT_TRUE(SamePicture(picture, expected, "set_pixel"));
}

struct DifferenceCase {
    std::string name;
    std::vector<std::pair<int, int>> changed;  // pixels painted red
    PixelRect area;
};

class Difference : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(Difference, IsTheSmallestRectangleHoldingEveryChangedPixel) {
    const DifferenceCase& c = GetParam();
    const Bitmap before(8, 6, kWhite);
    Bitmap after = before;
    for (auto [x, y] : c.changed) after.At(x, y) = ToPixel(kRed);
    const PixelRect area = DifferingArea(before, after);
    EXPECT_EQ(area.Empty(), c.area.Empty());
    if (!c.area.Empty()) {
        EXPECT_EQ(area, c.area) << "got [" << area.left << ", " << area.right << ") x [" << area.top << ", "
                                << area.bottom << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Difference, ::testing::Values(
    //             name                changed                       area {left, top, right, bottom}
    DifferenceCase{"Same",             {},                           {0, 0, 0, 0}},
    DifferenceCase{"OnePixel",         {{3, 2}},                     {3, 2, 4, 3}},
    DifferenceCase{"Corners",          {{0, 0}, {7, 5}},             {0, 0, 8, 6}},
    DifferenceCase{"LastColumnOnly",   {{7, 1}, {7, 4}},             {7, 1, 8, 5}},
    DifferenceCase{"SpreadOverRows",   {{5, 1}, {2, 3}, {4, 3}},     {2, 1, 6, 4}}),
    [](const auto& info) { return info.param.name; });

// Interface colours are 0x00BBGGRR, stored pixels 0xFFRRGGBB.
TEST(Colour, StoredPixelSwapsRedAndBlueAndIsOpaque) {
    EXPECT_EQ(ToPixel(kRed), 0xFFFF0000u);
    EXPECT_EQ(ToPixel(kBlue), 0xFF0000FFu);
    EXPECT_EQ(ToPixel(kSilver), 0xFFC0C0C0u);
    EXPECT_EQ(ToColor(ToPixel(0x123456)), Color(0x123456));
}

// ---- a picture shown smaller ----

// A strip's worth of one-pixel lines: columns every 50 pixels and some in
// between, rows every 30, and a one-pixel disc.
struct ReducedCase {
    std::string name;
    int width, height;
};
void PrintTo(const ReducedCase& c, std::ostream* out) { *out << c.name; }

class Reduced : public ::testing::TestWithParam<ReducedCase> {};

TEST_P(Reduced, KeepsEveryOnePixelLineAndDisc) {
    const ReducedCase& c = GetParam();
    Bitmap picture(kWidth, kHeight, kWhite);
    std::vector<int> columns;
    for (int x = 25; x < kWidth; x += 50) columns.push_back(x);
    for (int x : {333, 767, 998}) columns.push_back(x);
    for (int x : columns)
        for (int y = 0; y < kHeight; ++y) picture.At(x, y) = ToPixel(x % 50 == 25 ? kSilver : kBlue);
    const std::vector<int> rows{29, 59, 89};
    for (int y : rows)
        for (int x = 0; x < kWidth; ++x) picture.At(x, y) = ToPixel(kSilver);
    picture.At(612, 7) = ToPixel(kRed);

    const Bitmap reduced = ReducedKeepingLines(picture, c.width, c.height);
    ASSERT_EQ(reduced.Width(), c.width);
    ASSERT_EQ(reduced.Height(), c.height);
    // Across a row between the grid rows: one run of line pixels per column line.
    const auto runsAlong = [](int count, auto lineAt) {
        int runs = 0;
        for (int i = 0; i < count; ++i) runs += lineAt(i) && (i == 0 || !lineAt(i - 1));
        return runs;
    };
    const int betweenRows = c.height * 44 / kHeight;
    EXPECT_EQ(runsAlong(c.width, [&](int x) { return reduced.ColorAt(x, betweenRows) != kWhite; }), int(columns.size()));
    const int betweenColumns = c.width * 10 / kWidth;
    EXPECT_EQ(runsAlong(c.height, [&](int y) { return reduced.ColorAt(betweenColumns, y) != kWhite; }), int(rows.size()));
    // The darker line wins where a grid line and another share a pixel; the disc stays.
    EXPECT_EQ(runsAlong(c.width, [&](int x) { return reduced.ColorAt(x, betweenRows) == kBlue; }), 3);
    int red = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) red += reduced.ColorAt(x, y) == kRed;
    EXPECT_EQ(red, 1);
    if (c.width == kWidth && c.height == kHeight) {
        EXPECT_EQ(reduced, picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Reduced, ::testing::Values(
    //           name             width  height
    ReducedCase{"whole",          1000,  120},
    ReducedCase{"tablet_upright", 752,   90},
    ReducedCase{"phone",          374,   45}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orbivast::testing
