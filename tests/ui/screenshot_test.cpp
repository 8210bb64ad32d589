// Grabs the whole window in several states to PNG files, for the README and
// for a person to look at: start-up, the photon model's starting scene, a superluminal run with the light-cone
// panel open, the instruments during a photon run and a chain run, the same on a laptop's screen, and the information page. Files go to $ORBIVAST_SCREENSHOT_DIR,
// or to screenshots/ in the build folder. The event horizon: a photon in the original universe and with dark energy.
// "Teilen": the link and its QR code over the form.
#include <QScrollBar>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QImage>

#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

QString ScreenshotDir() {
    const QString dir = qEnvironmentVariable("ORBIVAST_SCREENSHOT_DIR", ORBIVAST_DEFAULT_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir;
}

class ScreenshotTest : public WindowTest {
protected:
    void Save(const char* name) {
        Settle();
        const QImage shot = form_->grab().toImage();
        ASSERT_EQ(shot.size(), form_->size() * form_->devicePixelRatio());
        const QString path = ScreenshotDir() + "/" + name + ".png";
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
    }

    // Runs the superluminal photon with the light cone and pauses at its
    // key moments; saves the window at the first, where the Hubble radius
    // overtakes the photon, and stops there.
    void SavePausedAtTheTurn(const char* name) {
        Click("RadioButton2");
        Click("Button9");
        QTest::mouseClick(Control<QCheckBox>("AutoPauseBox"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
        bool saved = false;
        form_->SetPumpHook([&] {
            if (saved || !Visible("Button5")) return;
            saved = true;
            Save(name);
            form_->State().StopFlag = true;
            Click("Button5");
        });
        Click("Button1");
        form_->SetPumpHook({});
        EXPECT_TRUE(saved) << "the run did not pause at the turn";
    }
};

TEST_F(ScreenshotTest, StartUp) { Save("startup"); }

TEST_F(ScreenshotTest, PhotonStartWithMarkers) {
    Click("RadioButton2");
    EXPECT_TRUE(Visible("Label1"));
    Save("photon_start");
}

TEST_F(ScreenshotTest, SuperluminalRunWithLightCone) {
    Click("RadioButton2");
    Click("Button9");
    // Stop the run once the photon has turned and is on its way back.
    constexpr long kFramesToTurnAndReturn = 25000;
    long frames = 0;
    form_->SetPumpHook([&] {
        if (++frames == kFramesToTurnAndReturn) form_->State().StopFlag = true;
    });
    Click("Button1");
    form_->SetPumpHook({});
    EXPECT_GE(frames, kFramesToTurnAndReturn);
    Save("superluminal");
}

TEST_F(ScreenshotTest, InstrumentsPausedAtTheTurn) { SavePausedAtTheTurn("instruments"); }

// A 1366 x 768 laptop: the window maximised under a title bar and a task
// bar, paused where the Hubble radius overtakes the photon.
TEST_F(ScreenshotTest, LaptopPausedAtTheTurn) {
    form_->resize(1366, 705);
    Settle();
    SavePausedAtTheTurn("laptop");
}

// A full-HD projector under Beamer: the readouts and the caption in larger
// text beside the window.
TEST_F(ScreenshotTest, ProjectorPausedAtTheTurn) {
    form_->resize(1920, 1080 - 60);
    Click("BeamerBox");
    Settle();
    SavePausedAtTheTurn("projector");
}

// The same photon, from 300 px, first in the original universe, where it
// arrives, then with dark energy, where it never does: paused when its
// distance has doubled, the first run in grey behind it.
TEST_F(ScreenshotTest, EventHorizon) {
    Click("RadioButton2");
    Click("Button9");
    Control<QScrollBar>("ScrollBar1")->setValue(200);
    Click("Button1");
    Control<QComboBox>("UniverseBox")->setCurrentIndex(1);
    Settle();
    QTest::mouseClick(Control<QCheckBox>("AutoPauseBox"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
    bool saved = false;
    form_->SetPumpHook([&] {
        if (saved || !Visible("Button5")) return;
        saved = true;
        Save("event_horizon");
        form_->State().StopFlag = true;
        Click("Button5");
    });
    Click("Button1");
    form_->SetPumpHook({});
    EXPECT_TRUE(saved) << "the run did not pause where the distance had doubled";
}

TEST_F(ScreenshotTest, InstrumentsWithTheChain) {
    QTest::mouseClick(Control("PaintBox1"), Qt::LeftButton, Qt::NoModifier, QPoint(400, 50));
    long frames = 0;
    form_->SetPumpHook([&] {
        if (++frames == 4000) form_->State().StopFlag = true;
    });
    Click("Button1");
    form_->SetPumpHook({});
    Save("instruments_chain");
}

TEST_F(ScreenshotTest, InformationPage) {
    Click("Button2");
    Save("information");
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

TEST_F(ScreenshotTest, InformationPageInEnglish) {
    ASSERT_TRUE(form_->SetLanguage("en"));
    Click("RadioButton2");
    Click("Button9");
    Save("photon_start_en");
    Click("Button2");
    Save("information_en");
    form_->SetLanguage("de");
}

TEST_F(ScreenshotTest, KeysOverlay) {
    QTest::keyClick(form_.get(), Qt::Key_F1);
    Save("keys");
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

// "Teilen" with a school's address: the code over the form.
TEST_F(ScreenshotTest, SharePanel) {
    Click("RadioButton2");
    Click("ShareButton");
    form_->Commands().ShareAddressChange("https://schule.example/orbivast/");
    Save("share");
}

// "Teilen" before the school's address is known: the words where the code will stand.
TEST_F(ScreenshotTest, SharePanelWithoutAnAddress) {
    Click("ShareButton");
    form_->Commands().ShareAddressChange("");
    Save("share_no_address");
}

}  // namespace
}  // namespace orbivast::testing
