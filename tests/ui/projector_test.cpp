// The window on a classroom projector: the strip's Beamer contrast, switched
// at any moment of a run without changing the run itself.
#include <QCheckBox>
#include <QPushButton>

#include "commands/lesson_options.h"
#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

class ProjectorTest : public WindowTest {
protected:
    // Runs the chain to its end by time; `atTurn` runs once, at that turn of
    // the run's event pump.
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
