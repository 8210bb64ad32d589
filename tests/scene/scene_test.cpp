// The scene strip: its ruled background, and the grid line and disc steps
// every frame is composed of, including their behaviour at the strip's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene/scene.h"
#include "models/model_state.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// The background's silver rules, each ending at column 998.
struct RuleCase {
    // Becomes the suffix of the generated test name through RowName(), so it has to be unique
    // within the table.
    std::string name;
    int row;
    // The leftmost silver column of the row; the columns before it stay white, and so does column
    // 999.
    int firstColumn;
};

// Read twice: once per row as test parameters, and once as a whole to build the expected
// background. Row30, for example, is silver from column 2 to 998, leaving columns 0, 1 and 999
// white.
constexpr RuleCase kRules[] = {
    //       name     row  firstColumn
    RuleCase{"Row1",    1,  1},
    RuleCase{"Row30",  30,  2},
    RuleCase{"Row60",  60,  0},
    RuleCase{"Row90",  90,  1},
    RuleCase{"Row118", 118, 0},
};

class BackgroundRule : public ::testing::TestWithParam<RuleCase> {};

// Walks one ruled row across the full strip width. The assertion ends the case at the first wrong
// pixel, so a shifted rule reports one column instead of up to a thousand.
TEST_P(BackgroundRule, IsSilverFromItsFirstColumnTo998AndWhiteElsewhere) {
    const RuleCase& rule = GetParam();
    const Bitmap background = MakeStripBackground();
    for (int x = 0; x < kStripWidth; ++x) {
        const bool onRule = x >= rule.firstColumn && x <= 998;
        ASSERT_EQ(Hex(background.ColorAt(x, rule.row)), Hex(onRule ? kSilver : kWhite))
            << "row " << rule.row << ", column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, BackgroundRule, ::testing::ValuesIn(kRules), RowName());

// Complements the row-by-row test: that one looks only at the ruled rows, while this one compares
// the whole picture and so also catches stray pixels between them. The size is asserted first
// because the expected bitmap is built with the same fixed dimensions.
TEST(Background, IsTheStripSizeAndWhiteBetweenTheRules) {
    const Bitmap background = MakeStripBackground();
    ASSERT_EQ(background.Width(), 1000);
    ASSERT_EQ(background.Height(), 120);
    Bitmap expected(1000, 120, kWhite);
    for (const RuleCase& rule : kRules) {
        // At() gives access to the stored pixel, so the colour has to go through ToPixel first;
        // ColorAt(), used in the other test, is compared with colours directly.
        for (int x = rule.firstColumn; x <= 998; ++x) expected.At(x, rule.row) = ToPixel(kSilver);
    }
    EXPECT_TRUE(SamePicture(background, expected, "background"));
}

// A strip whose frame can be checked against an expected picture.
class Strip : public ::testing::Test {
protected:
    // Must stay the first member: scene and expected are both initialised from it, and members are
    // initialised in declaration order.
    Bitmap background = MakeStripBackground();
    StripBuffer scene{background};
    Bitmap expected = background;
};

// Draws one step of each kind before repainting, so that a line or a disc surviving
// PaintBackground would show up in the second comparison.
TEST_F(Strip, StartsAsTheBackgroundAndPaintBackgroundRestoresIt) {
    EXPECT_TRUE(SamePicture(scene.Frame(), background, "fresh_buffer"));
    DrawGridLine(scene, 300, 2, kRed);
    DrawGalaxy(scene, 500, 50, 3, kBlue);
    PaintBackground(scene);
    EXPECT_TRUE(SamePicture(scene.Frame(), background, "repainted_buffer"));
}

// The last row passed to PaintColumn is exclusive, so 1 to 120 means rows 1 to 119. Row 0 must
// keep the background in a thin line's column.
TEST_F(Strip, ThinGridLineCoversRows1To119OfItsColumn) {
    DrawGridLine(scene, 60, 1, kSilver);
    DrawGridLine(scene, 300, 1, kBlue);
    PaintColumn(expected, 60, 1, 120, kSilver);
    PaintColumn(expected, 300, 1, 120, kBlue);
    EXPECT_TRUE(SamePicture(scene.Frame(), expected, "thin_grid_lines"));
}

// A line of width 2 at column x takes x - 1 and x, so 150 paints 149 and 150. Unlike the thin line
// it also reaches row 0.
TEST_F(Strip, WideGridLineCoversTwoColumnsFromRowZero) {
    DrawGridLine(scene, 150, 2, kRed);
    PaintColumn(expected, 149, 0, 120, kRed);
    PaintColumn(expected, 150, 0, 120, kRed);
    EXPECT_TRUE(SamePicture(scene.Frame(), expected, "hubble_line"));
}

// Both lines are drawn through the same buffer, so a pen width left over from the first would
// change the second: column 399 and row 0 of column 400 would turn silver.
TEST_F(Strip, ThinLineAfterAWideOneIsThinAgain) {
    DrawGridLine(scene, 150, 2, kRed);
    DrawGridLine(scene, 400, 1, kSilver);
    PaintColumn(expected, 149, 0, 120, kRed);
    PaintColumn(expected, 150, 0, 120, kRed);
    PaintColumn(expected, 400, 1, 120, kSilver);
    EXPECT_TRUE(SamePicture(scene.Frame(), expected, "wide_then_thin"));
}

struct OffStripColumnCase {
    std::string name;
    int x;
};

class OffStripGridLine : public ::testing::TestWithParam<OffStripColumnCase> {};

// The columns -1 and 1000 are the nearest ones outside the valid range 0 to 999; the far values
// check that a large distance makes no difference. The untouched background is the expected
// picture.
TEST_P(OffStripGridLine, DrawsNothing) {
    const Bitmap background = MakeStripBackground();
    StripBuffer scene(background);
    DrawGridLine(scene, GetParam().x, 1, kSilver);
    EXPECT_TRUE(SamePicture(scene.Frame(), background, "off_strip_line_" + GetParam().name))
        << "grid line at column " << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Columns, OffStripGridLine, ::testing::Values(
    //                 name           x
    OffStripColumnCase{"JustLeft",        -1},
    OffStripColumnCase{"FarLeft",    -100000},
    OffStripColumnCase{"JustRight",     1000},
    OffStripColumnCase{"FarRight",      5241}),
    RowName());

// Discs: a black outline from the ellipse, whose interior first takes the
// brush left by the previous disc and is then flood-filled from the centre.
struct DiscCase {
    std::string name;
    int x, y, r;
    bool filled;  // whether the centre lies on the strip
};

class Disc : public ::testing::TestWithParam<DiscCase> {};

// The outcome depends on drawing history, so the order is fixed: the line under the disc, then a
// red disc to set the brush, then the copy of the frame, and only then the disc under test.
TEST_P(Disc, InteriorIsItsColourOrThePreviousBrushWhenTheCentreIsOffTheStrip) {
    const DiscCase& c = GetParam();
    const Bitmap background = MakeStripBackground();
    StripBuffer scene(background);
    DrawGridLine(scene, c.x, 1, kSilver);  // crossing the disc
    // Placed away from the tested positions: its box covers columns 497 to 502 and rows 97 to 102,
    // so it affects the tested disc through the brush alone.
    DrawGalaxy(scene, 500, 100, 3, kRed);  // leaves a red brush behind
    // A copy that already holds the line and the red disc, so that only the tested disc has to be
    // stamped on it.
    Bitmap expected = scene.Frame();

    DrawGalaxy(scene, c.x, c.y, c.r, kBlue);

    // The disc's box starts at centre minus radius and is 2r wide. For CentreJustRight that is
    // columns 997 to 1002, of which 997 to 999 are visible; the fill would start at column 1000,
    // off the strip, so the visible interior stays red.
    StampPattern(expected, c.x - c.r, c.y - c.r, DiscPattern(c.r), kBlack, c.filled ? kBlue : kRed);
    EXPECT_TRUE(SamePicture(scene.Frame(), expected, "disc_" + c.name))
        << "DrawGalaxy(" << c.x << ", " << c.y << ", " << c.r << ") after a red disc";
    // Holds for an off-strip centre too: the fill changes no pixel there, yet the next disc must
    // still inherit this disc's colour.
    EXPECT_EQ(Hex(scene.Pen().BrushColor()), Hex(kBlue)) << "the brush is the disc's colour afterwards";
}

INSTANTIATE_TEST_SUITE_P(Positions, Disc, ::testing::Values(
    //       name                    x    y  r  filled
    DiscCase{"Inside",             300,  50, 3, true},
    DiscCase{"EmitterInside",      300,  70, 4, true},
    DiscCase{"PhotonInside",       300,  70, 2, true},
    DiscCase{"CrossingLeftEdge",     1,  50, 3, true},
    DiscCase{"CentreOnLeftEdge",     0,  70, 4, true},
    DiscCase{"CrossingRightEdge",  998,  50, 3, true},
    DiscCase{"CentreOnLastColumn", 999,  70, 4, true},
    DiscCase{"CrossingTopEdge",    400,   1, 3, true},
    DiscCase{"CrossingBottomEdge", 400, 118, 4, true},
    DiscCase{"CentreJustRight",   1000,  50, 3, false},
    DiscCase{"EmitterJustRight",  1001,  70, 4, false},
    DiscCase{"CentreJustLeft",      -1,  70, 4, false},
    DiscCase{"FarRight",          1500,  50, 3, false}),
    RowName());

// With no earlier disc the inherited brush is the fresh buffer's white one. The stamp's corner is
// centre minus radius: 1000 - 3 = 997 and 50 - 3 = 47.
TEST(FirstDisc, CentreOffTheStripKeepsTheWhiteBrushOfAFreshBuffer) {
    const Bitmap background = MakeStripBackground();
    StripBuffer scene(background);
    Bitmap expected = background;
    DrawGalaxy(scene, 1000, 50, 3, kBlue);
    StampPattern(expected, 997, 47, kDisc6, kBlack, kWhite);
    EXPECT_TRUE(SamePicture(scene.Frame(), expected, "first_disc_off_strip"));
}

TEST(DiscOverDisc, CoversTheEarlierOutlineCompletely) {
    // The second disc overlaps the first by four columns; the first one's
    // outline inside the second box would stop the fill if the ellipse did
    // not paint the whole interior first.
    const Bitmap background = MakeStripBackground();
    StripBuffer scene(background);
    Bitmap expected = background;
    DrawGalaxy(scene, 500, 70, 4, kBlue);
    DrawGalaxy(scene, 503, 70, 2, kRed);
    // The stamps follow the drawing order, because the later disc has to overwrite the earlier one
    // where their boxes meet.
    StampPattern(expected, 496, 66, kDisc8, kBlack, kBlue);
    StampPattern(expected, 501, 68, kDisc4, kBlack, kRed);
    EXPECT_TRUE(SamePicture(scene.Frame(), expected, "disc_over_disc"));
}

TEST(DiscOverDisc, LargerDiscHidesASmallerOneUnderIt) {
    // The photon's galaxy drawn over the photon at the same place.
    const Bitmap background = MakeStripBackground();
    StripBuffer scene(background);
    Bitmap expected = background;
    DrawGalaxy(scene, 300, 70, 2, kRed);
    DrawGalaxy(scene, 301, 70, 4, kBlue);
    // One stamp is enough: the larger box covers columns 297 to 304 and rows 66 to 73, and the
    // smaller one, columns 298 to 301 and rows 68 to 71, lies well inside it. Any red or inner
    // black left behind would fail the comparison.
    StampPattern(expected, 297, 66, kDisc8, kBlack, kBlue);
    EXPECT_TRUE(SamePicture(scene.Frame(), expected, "galaxy_over_photon"));
}

// Stands in for the real screen by counting the presents and keeping a copy of the last frame,
// which stays comparable after the call has returned.
class RecordingScreen : public StripScreen {
public:
    void Present(const Bitmap& frame) override {
        ++presents;
        shown = frame;
    }
    int presents = 0;
    // Starts black, so a present that never arrives cannot be mistaken for a mostly white frame.
    Bitmap shown{kStripWidth, kStripHeight, kBlack};
};

TEST(PresentScene, ShowsTheWholeFrameOnce) {
    const Bitmap background = MakeStripBackground();
    StripBuffer scene(background);
    DrawGalaxy(scene, 10, 50, 3, kBlue);
    RecordingScreen screen;
    PresentScene(scene, screen);
    EXPECT_EQ(screen.presents, 1);
    EXPECT_TRUE(SamePicture(screen.shown, scene.Frame(), "presented"));
}

// The Beamer contrast: the same steps, drawn darker, wider and larger.
class BeamerStrip : public ::testing::Test {
protected:
    // Runs after the members are built, and draws in the screen contrast. The three steps give a
    // thin line, a wide line and a disc, so each kind of change the contrast makes has something
    // to act on.
    void SetUp() override {
        DrawGridLine(scene, 60, 1, kSilver);
        DrawGridLine(scene, 300, 2, kRed);
        DrawGalaxy(scene, 500, 50, 3, kBlue);
    }
    // Declared before scene, which is constructed from it.
    Bitmap background = MakeStripBackground();
    StripBuffer scene{background};
};

struct BeamerPixelCase {
    std::string name;
    int x, y;
    Color screen;  // the pixel as the screen contrast draws it
    Color beamer;
};

// Takes only the parameter interface, because BeamerStrip already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class BeamerPixel : public BeamerStrip, public ::testing::WithParamInterface<BeamerPixelCase> {};

// Nothing is redrawn between the two checks. The second picture has to come from the steps the
// buffer already holds, recomposed for the new contrast.
TEST_P(BeamerPixel, IsDarkerOrCoveredByTheWiderStep) {
    const BeamerPixelCase& c = GetParam();
    EXPECT_EQ(Hex(scene.Frame().ColorAt(c.x, c.y)), Hex(c.screen)) << "screen contrast";
    scene.SetContrast(StripContrast::Beamer);
    EXPECT_EQ(Hex(scene.Frame().ColorAt(c.x, c.y)), Hex(c.beamer)) << "Beamer contrast";
}

// The places sit on and just beyond the edges of the steps. The disc of radius 3 at 500 covers
// columns 497 to 502 on the screen, so 503 turns from white to disc colour when it grows, and 497
// turns from outline to interior. The wide line at 300 covers 299 and 300, and gains 301.
INSTANTIATE_TEST_SUITE_P(Places, BeamerPixel, ::testing::Values(
    //              name                     x    y   screen   beamer
    BeamerPixelCase{"ThinLine",              60,  50, kSilver, BeamerColour(kSilver)},
    BeamerPixelCase{"ThinLineWidened",       61,  50, kWhite,  BeamerColour(kSilver)},
    BeamerPixelCase{"BesideTheWidenedLine",  63,  50, kWhite,  kWhite},
    BeamerPixelCase{"HubbleLine",           299,  50, kRed,    BeamerColour(kRed)},
    BeamerPixelCase{"HubbleLineWidened",    301,  50, kWhite,  BeamerColour(kRed)},
    BeamerPixelCase{"DiscCentre",           500,  50, kBlue,   BeamerColour(kBlue)},
    BeamerPixelCase{"DiscEnlarged",         503,  50, kWhite,  BeamerColour(kBlue)},
    BeamerPixelCase{"DiscOutlineMovedOut",  497,  50, kBlack,  BeamerColour(kBlue)},
    BeamerPixelCase{"BackgroundRule",       700,  60, kSilver, BeamerColour(kSilver)},
    BeamerPixelCase{"WhiteGround",          700,  70, kWhite,  kWhite}),
    RowName());

TEST(BeamerColour, LeavesWhiteAndDarkensEveryOtherColourToHalfOrLess) {
    EXPECT_EQ(Hex(BeamerColour(kWhite)), Hex(kWhite));
    // The last colour has unequal channels: 0x80 at the limit, 0xFF far above it and 0x40 already
    // below it.
    for (const Color colour : {kSilver, kRed, kBlue, kBlack, Color{0x80FF40}}) {
        const Color darker = BeamerColour(colour);
        for (int shift = 0; shift <= 16; shift += 8) {
            EXPECT_LE((darker >> shift) & 0xFF, 0x80u) << Hex(colour) << " channel at bit " << shift;
            // The limit of 0x80 alone would let a dark channel become brighter, for example 0x40
            // rising to 0x80; this check rules that out and also keeps black at zero.
            EXPECT_LE((darker >> shift) & 0xFF, (colour >> shift) & 0xFF) << Hex(colour);
        }
    }
}

// The page is a live reference whose contents change with each present, while screenPicture is a
// copy frozen in the first contrast. Comparing addresses shows that switching reuses the same
// page, so a holder of the reference keeps seeing the current picture.
TEST_F(BeamerStrip, SwitchingBackPresentsTheScreenPictureExactlyOnTheSamePage) {
    // A second buffer with the same steps that never leaves the screen contrast, giving the
    // picture to return to.
    StripBuffer untouched(background);
    DrawGridLine(untouched, 60, 1, kSilver);
    DrawGridLine(untouched, 300, 2, kRed);
    DrawGalaxy(untouched, 500, 50, 3, kBlue);
    const Bitmap& page = scene.Present();
    const Bitmap screenPicture = page;

    scene.SetContrast(StripContrast::Beamer);
    ASSERT_EQ(&scene.Present(), &page);
    // Shows that the switch really changed the page; without it the final comparison would also
    // pass if SetContrast did nothing.
    EXPECT_NE(Hex(page.ColorAt(60, 50)), Hex(screenPicture.ColorAt(60, 50)));
    scene.SetContrast(StripContrast::Screen);
    ASSERT_EQ(&scene.Present(), &page);
    EXPECT_TRUE(SamePicture(page, untouched.Present(), "back_to_screen"));
}

// The buffer can hold a newer frame than the one on show. Changing the contrast must recompose the
// shown one from the steps it was presented with, and leave the newer one waiting.
TEST_F(BeamerStrip, SwitchingRedrawsThePresentedFrameNotOneDrawnSince) {
    const Bitmap& page = scene.Present();
    StripBuffer presentedInBeamer(background);
    presentedInBeamer.SetContrast(StripContrast::Beamer);
    // Has to run before PaintBackground below, while the buffer's steps are still those of the
    // presented frame.
    for (const StripStep& step : scene.Steps()) presentedInBeamer.Add(step);
    PaintBackground(scene);
    DrawGalaxy(scene, 100, 50, 3, kRed);  // drawn, and waiting for its present

    scene.SetContrast(StripContrast::Beamer);
    // Reads the shown page through Presented(), since calling Present() here would bring the
    // waiting red disc into view.
    EXPECT_EQ(&scene.Presented(), &page);
    EXPECT_TRUE(SamePicture(scene.Presented(), presentedInBeamer.Frame(), "beamer_presented"));
}

TEST_F(BeamerStrip, NextFramesFollowTheContrastWhateverMoved) {
    // Later frames move single steps, the case the screen contrast composes
    // in part; in the Beamer contrast each must still equal a fresh drawing.
    scene.SetContrast(StripContrast::Beamer);
    // Gives the first frame of the loop a presented predecessor, so that all twenty are composed
    // after an earlier one.
    scene.Present();
    for (int frame = 1; frame <= 20; ++frame) {
        PaintBackground(scene);
        // The line moves right and the disc moves left by one column a frame while the line at 300
        // stays put, so by frame 20 they are at 80 and 480. Pixels left at an old position would
        // differ from the fresh buffer.
        DrawGridLine(scene, 60 + frame, 1, kSilver);
        DrawGridLine(scene, 300, 2, kRed);
        DrawGalaxy(scene, 500 - frame, 50, 3, kBlue);
        // Built anew in each round, so it has no earlier frame to compose from and serves as the
        // reference.
        StripBuffer fresh(background);
        fresh.SetContrast(StripContrast::Beamer);
        DrawGridLine(fresh, 60 + frame, 1, kSilver);
        DrawGridLine(fresh, 300, 2, kRed);
        DrawGalaxy(fresh, 500 - frame, 50, 3, kBlue);
        ASSERT_TRUE(SamePicture(scene.Present(), fresh.Frame(), "beamer_frame_" + std::to_string(frame)));
    }
}

// Positions become pixel columns by rounding to nearest, ties to even.
struct RoundingCase {
    std::string name;
    double x;
    int column;
};

class PixelColumnOf : public ::testing::TestWithParam<RoundingCase> {};

// Checks both routes to a column, from a double and from an Extended value, against the same
// expected number, so that they cannot drift apart.
TEST_P(PixelColumnOf, RoundsToNearestWithTiesToEven) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(PixelColumn(c.x), c.column) << "PixelColumn(" << c.x << ")";
    EXPECT_EQ(PixelRound(Extended(c.x)), c.column) << "PixelRound(Extended(" << c.x << "))";
}

// The ties tell this rule from rounding half up, which would turn 0.5 into 1 and 2.5 into 3
// instead of 0 and 2. At the strip's end 999.5 and 1000.5 both give 1000, one past the last
// column.
INSTANTIATE_TEST_SUITE_P(Values, PixelColumnOf, ::testing::Values(
    //           name                 x             column
    RoundingCase{"ZeroPointFive",        0.5,          0},
    RoundingCase{"OnePointFive",         1.5,          2},
    RoundingCase{"TwoPointFive",         2.5,          2},
    RoundingCase{"MinusZeroPointFive",  -0.5,          0},
    RoundingCase{"MinusOnePointFive",   -1.5,         -2},
    RoundingCase{"MinusTwoPointFive",   -2.5,         -2},
    RoundingCase{"JustBelowHalf",        0.49999999,   0},
    RoundingCase{"JustAboveHalf",        2.50000001,   3},
    RoundingCase{"StripEndTie",        999.5,       1000},
    RoundingCase{"PastStripTie",      1000.5,       1000},
    RoundingCase{"HubbleAtStart",      150.0,        150},
    RoundingCase{"NegativeFraction",    -3.7,         -4}),
    RowName());

// Covers ties in both directions: 426.5 goes down to 426, 427.5 goes up to 428, and -260.5 goes up
// to -260.
TEST(PixelRound, ExtendedTiesAlsoGoToEven) {
    EXPECT_EQ(PixelRound(Extended(0.5)), 0);
    EXPECT_EQ(PixelRound(Extended(426.5)), 426);
    EXPECT_EQ(PixelRound(Extended(427.5)), 428);
    EXPECT_EQ(PixelRound(Extended(-260.5)), -260);
}


// A disc drawn the long way: ellipse with the previous brush, then the
// border fill from the centre. DrawGalaxy must give exactly this picture,
// whatever shortcut it takes.
void DrawDiscByEllipseAndFill(Canvas& canvas, int x, int y, int r, Color colour) {
    canvas.SetPenColor(kBlack);
    // Must come before the brush is changed, so that the interior takes the colour left by the
    // previous disc; that colour remains visible when the fill cannot start.
    canvas.Ellipse(x - r, y - r, x + r, y + r);
    canvas.SetBrushColor(colour);
    // Stops at the black outline and so leaves it intact. This is also why a black previous brush
    // is a case of its own: the interior is then already in the border colour.
    canvas.FloodFill(x, y, kBlack);
}

// Runs 12 radii, 5 previous brushes, 3 colours, 14 columns and 11 rows, 27720 cases in all,
// through one buffer. Each case therefore has to reset the picture and the brush itself.
TEST(DiscShortcut, MatchesEllipseAndFillForEveryRadiusPlaceAndPreviousBrush) {
    // A small strip keeps the thousands of cases quick; the edges are what matter.
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    Bitmap background(kWidth, kHeight, kWhite);
    // Set before the buffer is built from this bitmap. It makes the background uneven, so discs
    // are also drawn over a pixel that is not white.
    Canvas(background).SetPixel(5, 5, kSilver);
    const Color previousBrushes[] = {kWhite, kBlue, kRed, kSilver, kBlack};
    const Color colours[] = {kBlue, kRed, kBlack};
    // Centres inside, touching and crossing every edge, and off the strip.
    const int columns[] = {-3, 0, 2, 3, 4, 5, 20, kWidth - 6, kWidth - 5, kWidth - 4, kWidth - 3, kWidth - 1, kWidth, kWidth + 4};
    // The values near the edges separate touching from crossing. With r = 4, row 4 gives a box
    // from row 0 to 7 and row 26 one from 22 to 29, both just fitting; rows 3 and 27 push it one
    // row over the edge.
    const int rows[] = {-2, 0, 2, 3, 4, 15, kHeight - 5, kHeight - 4, kHeight - 3, kHeight - 1, kHeight};
    StripBuffer scene(background);
    for (int r = 1; r <= 12; ++r) {
        for (Color previous : previousBrushes) {
            for (Color colour : colours) {
                for (int x : columns) {
                    for (int y : rows) {
                        PaintBackground(scene);
                        DrawGridLine(scene, x, 1, kSilver);  // a line through the disc
                        // Set explicitly because the brush otherwise carries over from the disc of
                        // the case before.
                        scene.Pen().SetBrushColor(previous);
                        // Copied after the line and before the disc, so both ways of drawing start
                        // from the same pixels.
                        Bitmap expected = scene.Frame();
                        Canvas reference(expected);
                        // The reference canvas has a brush of its own, which must match the
                        // scene's before the two discs are drawn.
                        reference.SetBrushColor(previous);
                        DrawDiscByEllipseAndFill(reference, x, y, r, colour);

                        DrawGalaxy(scene, x, y, r, colour);
                        ASSERT_TRUE(scene.Frame() == expected)
                            << "r " << r << " at (" << x << ", " << y << "), previous brush " << std::hex
                            << previous << ", colour " << colour;
                        // Checked even where the disc misses the strip entirely, because a
                        // shortcut that skips the drawing must still leave the right brush for the
                        // next disc.
                        ASSERT_EQ(scene.Pen().BrushColor(), colour);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace orbivast::testing
