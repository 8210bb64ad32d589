// The window on a screen scaled x2 (QT_SCALE_FACTOR=2, set by this binary's
// own main before the application starts): the layout, the texts and the
// pictures grow as one, and every pixel of the strip, of the light-cone plot
// and of the pictures becomes an exact 2 x 2 block of its own colour, with no
// blur and no colours in between.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegion>
#include <QScrollBar>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

constexpr int kScale = 2;
const QRgb kWindowGrey = qRgb(75, 75, 75);

QString Hex(QRgb colour) { return QString("#%1").arg(colour & 0xFFFFFF, 6, 16, QChar('0')); }

// Saves a picture for a person to inspect after a failure; returns the path.
std::string SaveForInspection(const QImage& image, const QString& name) {
    const QString path = QDir::temp().filePath("orbivast_high_density_" + name + ".png");
    image.save(path);
    return path.toStdString();
}

// Compares a grab at ratio 2 with the logical picture it shows, placed at
// `origin` (logical pixels within the grab): each logical pixel outside
// `skip` (logical, in the picture's coordinates) must be an exact 2 x 2 block
// of its own colour. Returns an empty string or what went wrong.
std::string BlockMismatches(const QImage& grab, QPoint origin, const QImage& picture,
                            const QRegion& skip = {}) {
    int mismatches = 0;
    std::ostringstream first;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (skip.contains(QPoint(x, y))) continue;
            const QRgb expected = picture.pixel(x, y) & 0xFFFFFF;
            for (int j = 0; j < kScale; ++j) {
                for (int i = 0; i < kScale; ++i) {
                    const QPoint device((origin.x() + x) * kScale + i, (origin.y() + y) * kScale + j);
                    const QRgb actual = grab.pixel(device) & 0xFFFFFF;
                    if (actual == expected) continue;
                    if (++mismatches <= 5) {
                        first << "\n  logical (" << x << ", " << y << ") " << Hex(expected).toStdString()
                              << ", device (" << device.x() << ", " << device.y() << ") "
                              << Hex(actual).toStdString();
                    }
                }
            }
        }
    }
    if (mismatches == 0) return {};
    std::ostringstream text;
    text << mismatches << " device pixels differ from their logical pixel; first:" << first.str();
    return text.str();
}

// The bounding box of the pixels that differ from `ground`, or a null rect.
QRect InkBox(const QImage& image, QRgb ground) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (ground & 0xFFFFFF)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A control drawn on its own, without background, at the given ratio.
QImage RenderAlone(QWidget* control, qreal ratio, QRgb ground) {
    QImage image(control->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class HighDensityTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(form_->devicePixelRatio(), kScale) << "QT_SCALE_FACTOR=2 did not take effect";
    }

    // A superluminal run at full speed with the light-cone panel open,
    // stopped after `frames` frames.
    void RunSuperluminal(long frames) {
        Click("RadioButton2");
        Click("Button9");
        Control<QScrollBar>("ScrollBar1")->setValue(200);
        long frame = 0;
        form_->SetPumpHook([&] {
            if (++frame == frames) form_->State().StopFlag = true;
        });
        Click("Button1");
        form_->SetPumpHook({});
        ASSERT_EQ(frame, frames);
        Settle();
    }

    QImage Grab(const char* name) const { return Control(name)->grab().toImage(); }
};

TEST_F(HighDensityTest, WindowGrabIsTwiceTheLogicalSize) {
    const QImage shot = form_->grab().toImage();
    EXPECT_EQ(shot.size(), form_->size() * kScale);
    EXPECT_EQ(shot.devicePixelRatio(), kScale);
    // The layout itself stays in logical pixels.
    EXPECT_EQ(Control("Panel1")->geometry(), QRect(16, 16, 1000, 120));
    EXPECT_EQ(Control("PaintBox2")->geometry(), QRect(19, 16, 180, 361));
}

// Each control's edges, found in the window's picture, lie at twice their
// designed place: the colour changes between device pixels 2e - 1 and 2e,
// and the two device pixels on either side of the edge agree.
TEST_F(HighDensityTest, ControlEdgesStandAtTwiceTheirPlaceInDevicePixels) {
    Click("RadioButton2");  // shows the location panel
    Click("Button9");       // shows the light-cone panel
    Settle();
    const QImage shot = form_->grab().toImage();
    ASSERT_EQ(shot.size(), form_->size() * kScale);

    struct Row {
        const char* control;
        QRect place;  // designed, in the window's logical pixels
    };
    const Row rows[] = {
        // control     left  top  width height
        {"Shape1",    {8,    8,   1017, 417}},
        {"Panel1",    {16,   16,  1000, 120}},
        {"Panel2",    {512,  192, 273,  217}},
        {"Panel3",    {152,  192, 337,  217}},
        {"Panel4",    {808,  8,   216,  400}},
        {"Button1",   {190,  256, 75,   25}},
        {"Button6",   {366,  256, 75,   25}},
        {"Button9",   {544,  296, 161,  22}},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(Visible(row.control)) << row.control;
        const QRect r = row.place;
        const int midX = (r.left() + r.width() / 2) * kScale;
        const int midY = (r.top() + r.height() / 2) * kScale;
        struct Edge {
            const char* side;
            QPoint inside;   // device pixel just inside the edge
            QPoint outward;  // one device pixel outwards
        };
        const Edge edges[] = {
            // side      inside                                      outward
            {"left",    {r.left() * kScale, midY},                    {-1, 0}},
            {"right",   {(r.left() + r.width()) * kScale - 1, midY},  {1, 0}},
            {"top",     {midX, r.top() * kScale},                     {0, -1}},
            {"bottom",  {midX, (r.top() + r.height()) * kScale - 1},  {0, 1}},
        };
        for (const Edge& edge : edges) {
            const QPoint in = edge.inside, out = edge.inside + edge.outward;
            const QRgb inner = shot.pixel(in) & 0xFFFFFF, outer = shot.pixel(out) & 0xFFFFFF;
            EXPECT_NE(inner, outer) << row.control << " " << edge.side << " edge not at device pixel "
                                    << in.x() << ", " << in.y() << " (" << Hex(inner).toStdString()
                                    << " on both sides)";
            EXPECT_EQ(shot.pixel(in - edge.outward) & 0xFFFFFF, inner)
                << row.control << " " << edge.side
                << " edge: its outermost logical pixel is not 2 device pixels";
            EXPECT_EQ(shot.pixel(out + edge.outward) & 0xFFFFFF, outer)
                << row.control << " " << edge.side << " edge: the pixel outside is not 2 device pixels";
        }
    }
    // Between the frame and the strip lies the bare window.
    EXPECT_EQ(shot.pixel(12 * kScale, 76 * kScale) & 0xFFFFFF, kWindowGrey & 0xFFFFFF);
}

// Texts are drawn with fonts of the doubled size, so their ink covers twice
// the device pixels: within 3 device pixels plus 5 % for hinting, which snaps
// glyphs differently at the two sizes. Unscaled text would miss by half.
TEST_F(HighDensityTest, TextsGrowWithTheWindow) {
    Click("RadioButton2");  // shows the location panel and the markers
    Settle();
    const QRgb ground = qRgb(255, 0, 255);
    const char* const controls[] = {"Label1",       "Label4",       "Label5",
                                    "RadioButton1", "RadioButton2", "RadioButton5"};
    for (const char* name : controls) {
        QWidget* control = Control(name);
        const QRect single = InkBox(RenderAlone(control, 1, ground), ground);
        const QRect doubled = InkBox(RenderAlone(control, kScale, ground), ground);
        ASSERT_FALSE(single.isNull()) << name << " draws nothing";
        const int toleranceX = 3 + single.width() * kScale * 5 / 100;
        const int toleranceY = 3 + single.height() * kScale * 5 / 100;
        const auto message = [&] {
            std::ostringstream text;
            text << name << ": ink at ratio 1 " << single.x() << "," << single.y() << " " << single.width()
                 << "x" << single.height() << ", at ratio 2 " << doubled.x() << "," << doubled.y() << " "
                 << doubled.width() << "x" << doubled.height();
            return text.str();
        };
        EXPECT_NEAR(doubled.left(), single.left() * kScale, toleranceX) << message();
        EXPECT_NEAR(doubled.width(), single.width() * kScale, toleranceX) << message();
        EXPECT_NEAR(doubled.top(), single.top() * kScale, toleranceY) << message();
        EXPECT_NEAR(doubled.height(), single.height() * kScale, toleranceY) << message();
    }
}

struct PictureCase {
    const char* name;
    const char* label;                 // the picture's control
    std::vector<const char*> clicks;   // what shows it
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

const PictureCase kPictures[] = {
    // name               label     clicks
    {"strip_background",  "Image1", {}},
    {"information_page",  "Image2", {"Button2"}},
    {"light_cone_axes",   "Image3", {"RadioButton2", "Button9"}},
};

class PictureTest : public HighDensityTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, EveryPixelBecomesAnExactBlock) {
    for (const char* name : GetParam().clicks) Click(name);
    Settle();
    auto* label = Control<QLabel>(GetParam().label);
    ASSERT_TRUE(label->isVisible());
    const QImage picture = label->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    const QImage grab = label->grab().toImage();
    ASSERT_EQ(grab.size(), picture.size() * kScale);
    const std::string problem = BlockMismatches(grab, {0, 0}, picture);
    EXPECT_EQ(problem, "") << GetParam().label << ", grab saved to "
                           << SaveForInspection(grab, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

TEST_F(HighDensityTest, StripPixelsBecomeExactBlocks) {
    ASSERT_NO_FATAL_FAILURE(RunSuperluminal(1500));
    const QImage& frame = Control<StripView>("PaintBox1")->PresentedFrame();
    ASSERT_FALSE(frame.isNull());
    const QImage grab = Grab("PaintBox1");
    ASSERT_EQ(grab.size(), frame.size() * kScale);

    // The first red edge on the photon's row (the Hubble radius line): the
    // red and the colour beside it stay apart, with nothing in between.
    constexpr int kRow = 70;
    int redX = -1;
    for (int x = 1; x < frame.width() && redX < 0; ++x) {
        if ((frame.pixel(x, kRow) & 0xFFFFFF) == 0xFF0000 &&
            (frame.pixel(x - 1, kRow) & 0xFFFFFF) != 0xFF0000)
            redX = x;
    }
    ASSERT_GT(redX, 0) << "no red on row " << kRow;
    for (int j = 0; j < kScale; ++j) {
        EXPECT_EQ(grab.pixel(redX * kScale, kRow * kScale + j) & 0xFFFFFF, 0xFF0000u) << "column " << redX;
        EXPECT_EQ(grab.pixel(redX * kScale - 1, kRow * kScale + j) & 0xFFFFFF,
                  frame.pixel(redX - 1, kRow) & 0xFFFFFF)
            << "column " << redX - 1;
    }

    const std::string problem = BlockMismatches(grab, {0, 0}, frame);
    EXPECT_EQ(problem, "") << "strip, grab saved to " << SaveForInspection(grab, "strip");
}

TEST_F(HighDensityTest, LightConePointsAndAxesBecomeExactBlocks) {
    ASSERT_NO_FATAL_FAILURE(RunSuperluminal(1500));
    const QImage& trace = Control<PlotView>("PaintBox2")->Trace();
    const QImage axes = Control<QLabel>("Image3")->pixmap().toImage();
    ASSERT_FALSE(trace.isNull());

    // The panel as a person sees it: the axes picture at (8, 8), the trace
    // over it from the picture's pixel (11, 8), "X" in the top right corner.
    const QPoint traceInAxes(11, 8);
    QImage expected = axes.convertToFormat(QImage::Format_RGB32);
    QPoint point(-1, -1);
    for (int y = 0; y < trace.height(); ++y) {
        for (int x = 0; x < trace.width(); ++x) {
            if (qAlpha(trace.pixel(x, y)) == 0) continue;
            expected.setPixel(traceInAxes + QPoint(x, y), trace.pixel(x, y));
            if (point.x() < 0) point = {x, y};
        }
    }
    ASSERT_GE(point.x(), 0) << "no point plotted";
    const QImage grab = Grab("Panel4");
    ASSERT_EQ(grab.size(), Control("Panel4")->size() * kScale);

    // One plotted point: a 2 x 2 blue block, its neighbours as they were.
    const QPoint device = (QPoint(19, 16) + point) * kScale;
    for (int j = 0; j < kScale; ++j) {
        for (int i = 0; i < kScale; ++i) {
            EXPECT_EQ(grab.pixel(device + QPoint(i, j)) & 0xFFFFFF, 0x0000FFu)
                << "point " << point.x() << "," << point.y() << " + " << i << "," << j;
        }
    }
    const QPoint left = traceInAxes + point - QPoint(1, 0);
    EXPECT_EQ(grab.pixel(device - QPoint(1, 0)) & 0xFFFFFF, expected.pixel(left) & 0xFFFFFF)
        << "left of point " << point.x() << "," << point.y();

    const QWidget* closeButton = Control("Button8");
    const QRegion button(closeButton->geometry().translated(-8, -8));
    const std::string problem = BlockMismatches(grab, {8, 8}, expected, button);
    EXPECT_EQ(problem, "") << "light-cone panel, grab saved to " << SaveForInspection(grab, "light_cone");
}

}  // namespace
}  // namespace orbivast::testing

int main(int argc, char** argv) {
    // This binary's screen is scaled x2; the variable is read when the
    // application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
