// The window on a classroom projector: the strip's Beamer contrast, switched
// at any moment of a run without changing the run itself.
#include <QCheckBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPushButton>
#include <QStyleOptionButton>
#include <map>
#include <QSet>
#include <cmath>

#include "commands/lesson_options.h"
#include "tests/ui/seen_check.h"
#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

class ProjectorTest : public WindowTest {
protected:
    // Runs the chain to its end by time; `atThatTurn` runs once, at that
    // tick of the run's clock.
    void RunChain(long atTurn, const std::function<void()>& atThatTurn) {
        long turn = 0;
        form_->SetPumpHook([&] {
            if (++turn == atTurn) atThatTurn();
        });
        Click("Button1");
        form_->SetPumpHook({});
    }

    QRgb StripPixelOnFirstGridLine() const {
        return Strip().pixel(PixelColumn(form_->State().GridX[1]), kBelowTheRules);
    }

    static constexpr int kBelowTheRules = 100;  // a row the background and the galaxies leave white
};

QRgb AsQRgb(Color colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

TEST_F(ProjectorTest, BeamerSwitchedInAPauseRedrawsTheStripAtOnceAndBackExactly) {
    QImage beforeBeamer;
    QRgb lineInBeamer = 0;
    QImage afterBeamer;
    RunChain(300, [&] {
        Click("Button4");  // Pause
        beforeBeamer = Strip().copy();
        Click("BeamerBox");
        lineInBeamer = StripPixelOnFirstGridLine();
        Click("BeamerBox");
        afterBeamer = Strip().copy();
        Click("Button5");  // Weiter
    });
    EXPECT_EQ(lineInBeamer, AsQRgb(BeamerColour(kSilver)));
    EXPECT_EQ(StripPixelOnFirstGridLine(), AsQRgb(kSilver)) << "the run ended in the screen contrast";
    EXPECT_TRUE(afterBeamer == beforeBeamer) << "switching back restores the strip exactly";
}

TEST_F(ProjectorTest, ARunInBeamerContrastEndsWhereAPlainRunEnds) {
    RunChain(0, [] {});
    const PositionArray plainGridX = form_->State().GridX;
    const PositionArray plainGalaxyX = form_->State().GalaxyX;

    QTest::keyClick(form_.get(), Qt::Key_B);
    ASSERT_TRUE(Control<QCheckBox>("BeamerBox")->isChecked()) << "B switches the Beamer contrast";
    RunChain(0, [] {});
    EXPECT_EQ(form_->State().GridX, plainGridX);
    EXPECT_EQ(form_->State().GalaxyX, plainGalaxyX);
    EXPECT_EQ(StripPixelOnFirstGridLine(), AsQRgb(BeamerColour(kSilver)));
}

TEST(BeamerLesson, OpensWithTheBeamerContrast) {
    TForm1 form;
    form.SetPaced(false);
    form.SetLesson(ParseCommandLine({"--beamer"}));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    auto* beamer = form.findChild<QCheckBox*>("BeamerBox");
    ASSERT_NE(beamer, nullptr);
    EXPECT_TRUE(beamer->isChecked());
    EXPECT_EQ(form.State().SceneBuffer.Contrast(), StripContrast::Beamer);
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

// The zoom enlarges the whole client area to fill the window.
struct ZoomCase {
    const char* name;
    QSize window;
    double factor;
};

void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.name; }

const ZoomCase kZoomCases[] = {
    // name                 window              factor
    {"twice_the_design",    QSize(2104, 1764),  2.0},
    {"a_little_more",       QSize(2300, 1800),  2.0},  // whole factors from 2 on
    {"full_hd",             QSize(1920, 1080),  1080.0 / 882},
    {"smaller_than_design", QSize(1000, 700),   1.0},  // never shrinks
};

class Zoom : public WindowTest, public ::testing::WithParamInterface<ZoomCase> {
protected:
    // The strip as the zoomed window shows it, read back from the screen.
    QImage ShownStrip() const {
        QGraphicsView* view = form_->ZoomView();
        QWidget* strip = Control("PaintBox1");
        // The client area stands at the scene's origin.
        const QPointF topLeft = view->mapFromScene(QPointF(strip->mapTo(form_->ClientArea(), QPoint(0, 0))));
        const QRect shown(topLeft.toPoint(), QSizeF(strip->size() * form_->ZoomFactor()).toSize());
        return view->viewport()->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(Zoom, FillsTheWindowByTheLargestFactorThatKeepsPixelsWhole) {
    const ZoomCase& c = GetParam();
    form_->resize(c.window);
    form_->SetZoomed(true);
    Settle();
    EXPECT_DOUBLE_EQ(form_->ZoomFactor(), c.factor);
    const QImage shown = ShownStrip();
    const QImage& strip = Strip();
    // Never blurred: every pixel shown is one of the strip's own colours,
    // and with a whole factor each strip pixel is a square block.
    QSet<QRgb> colours;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) colours.insert(strip.pixel(x, y));
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_TRUE(colours.contains(shown.pixel(x, y))) << "a blended colour at " << x << ", " << y;
        }
    }
    if (c.factor == std::floor(c.factor)) {
        const int f = int(c.factor);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                ASSERT_EQ(shown.pixel(x, y), strip.pixel(x / f, y / f)) << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Zoom, ::testing::ValuesIn(kZoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadableCase {
    const char* name;
    bool zoomed;
};

void PrintTo(const ReadableCase& c, std::ostream* out) { *out << c.name; }

class ReadableText : public WindowTest, public ::testing::WithParamInterface<ReadableCase> {
protected:
    // Where a control's text stands on the window as shown: a check box's
    // text beside its indicator, a label's whole box.
    static QRect TextBox(QWidget* control) {
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            QStyleOptionButton option;
            option.initFrom(box);
            return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        }
        return control->rect();
    }

    QImage Shown(QWidget* control, const QRect& box) const {
        const QRect inClient(control->mapTo(form_->ClientArea(), box.topLeft()), box.size());
        if (QGraphicsView* view = form_->ZoomView()) {
            const QPointF topLeft = view->mapFromScene(QPointF(inClient.topLeft()));
            const QRect shown(topLeft.toPoint(), QSizeF(QSizeF(box.size()) * form_->ZoomFactor()).toSize());
            return view->viewport()->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
        }
        return form_->ClientArea()->grab(inClient).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(ReadableText, LightTextOnTheWindowKeepsItsContrast) {
    form_->resize(2104, 1764);
    Click("RadioButton2");  // the photon, with the markers "v < c", "v = c", "v > c"
    form_->SetZoomed(GetParam().zoomed);
    Settle();
    for (const char* name : {"Label1", "Label2", "Label3", "InstrumentsToggle", "AutoPauseBox", "ComovingBox"}) {
        QWidget* control = Control(name);
        ASSERT_TRUE(control && control->isVisible()) << name;
        EXPECT_GE(TextContrast(Shown(control, TextBox(control))), 4.5) << name;
    }
}

const ReadableCase kReadableCases[] = {
    {"as_made", false},
    {"zoomed", true},
};

INSTANTIATE_TEST_SUITE_P(Window, ReadableText, ::testing::ValuesIn(kReadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectorTest, ClicksAndKeysReachTheZoomedControlsAndZoomOffRestoresTheWindow) {
    form_->resize(2104, 1764);
    QTest::keyClick(form_.get(), Qt::Key_Z);
    Settle();
    ASSERT_TRUE(form_->Zoomed());
    // A click where the enlarged "Info" shows, through the view.
    QGraphicsView* view = form_->ZoomView();
    QWidget* info = Control("Button2");
    const QPoint where = view->mapFromScene(QPointF(info->mapTo(form_->ClientArea(), info->rect().center())));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    Settle();
    EXPECT_TRUE(Visible("Panel5")) << "the click opened the information page";
    QTest::keyClick(form_.get(), Qt::Key_Escape);  // "zurück"
    Settle();
    EXPECT_FALSE(Visible("Panel5"));

    QTest::keyClick(form_.get(), Qt::Key_Z);
    Settle();
    EXPECT_FALSE(form_->Zoomed());
    EXPECT_TRUE(form_->isAncestorOf(form_->ClientArea())) << "the client area is back in the window";
    EXPECT_TRUE(Visible("Button1"));
}

// "Z" where the window cannot be shown larger says so on the status line,
// instead of doing nothing; where it enlarges, it says nothing.
struct ZoomRoomCase {
    const char* name;
    QSize window;
    bool enlarges;
};
void PrintTo(const ZoomRoomCase& c, std::ostream* out) { *out << c.name; }

class ZoomRoom : public WindowTest, public ::testing::WithParamInterface<ZoomRoomCase> {};

TEST_P(ZoomRoom, SaysWhyWhereItCannotEnlarge) {
    const ZoomRoomCase& c = GetParam();
    form_->resize(c.window);
    Settle();
    QTest::keyClick(form_.get(), Qt::Key_Z);
    Settle();
    EXPECT_EQ(form_->ZoomFactor() > 1, c.enlarges);
    const QString status = qobject_cast<QLabel*>(Control("StatusLine"))->text();
    EXPECT_EQ(status.startsWith("Z vergrößert nicht"), !c.enlarges) << status.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, ZoomRoom, ::testing::Values(
    //           name        window               enlarges
    ZoomRoomCase{"laptop",   QSize(1366, 768),    false},
    ZoomRoomCase{"full_hd",  QSize(1920, 1080),   true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

// Beamer on a full-HD projector: the whole lesson, buttons, readouts, the
// caption and the diagram, enlarged to fill the screen, nothing cut off;
// Z changes nothing then, and Beamer off gives the window back as made.
TEST_F(ProjectorTest, BeamerOnAProjectorEnlargesEverythingToFillIt) {
    form_->resize(1920, 1080);
    Click("RadioButton2");
    Settle();
    Click("BeamerBox");
    Settle();
    ASSERT_TRUE(form_->Zoomed());
    const double factor = form_->ZoomFactor();
    EXPECT_GE(factor, 1.2);
    const QSize client = form_->ClientArea()->size();
    EXPECT_LE(client.width() * factor, 1920 + 0.5) << "cut off at the right";
    EXPECT_LE(client.height() * factor, 1080 + 0.5) << "cut off below";
    EXPECT_GE(client.width() * factor * client.height() * factor, 0.85 * 1920 * 1080) << "much of the screen empty";
    for (const char* read : {"Button1", "ReadoutPanel", "EventCaption", "SpaceTimeDiagram", "StepButton"}) {
        QWidget* control = Control(read);
        const QRect inClient(control->mapTo(form_->ClientArea(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(inClient)) << read << " outside the client area";
    }

    QTest::keyClick(form_.get(), Qt::Key_Z);
    Settle();
    EXPECT_DOUBLE_EQ(form_->ZoomFactor(), factor) << "Z cannot enlarge further, nor cut anything off";
    QTest::keyClick(form_.get(), Qt::Key_Z);
    Settle();

    QTest::keyClick(form_.get(), Qt::Key_B);
    Settle();
    EXPECT_FALSE(form_->Zoomed()) << "Beamer off gives the window back as made";
    EXPECT_EQ(form_->CurrentArrangement().kind, ArrangementKind::Designed);
}

}  // namespace
}  // namespace orbivast::testing
