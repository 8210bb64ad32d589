// The instruments in the real window: the switch that hides them, the
// single step, the pauses at the key moments, a galaxy picked on the strip,
// and saving the measurement log and the picture, driven through the controls.
#include <cmath>
#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QRadioButton>
#include <QMouseEvent>
#include <QComboBox>
#include <QSlider>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "commands/lesson_options.h"
#include "models/galaxy_chain.h"
#include "tests/ui/window_fixture.h"
#include "ui/instrument_views.h"

namespace orbivast::testing {
namespace {

// Everything the instruments add, which InstrumentsToggle hides.
const char* const kInstrumentControls[] = {"ReadoutPanel", "HubbleDiagram", "StepButton",      "StepBackButton", "TimeBar",
                                           "PreviousMomentButton", "NextMomentButton",
                                           "AutoPauseBox", "EventCaption",  "CsvExportButton", "PngExportButton"};

// The part of the client area the window has always had.
const QRect kOriginalArea(0, 0, 1052, 432);

// Common ground for the suites below, which drive the window through its controls and then read
// labels, pixels and form_->State(). Controls are looked up by name, so renaming one in the window
// breaks the cases that use it.
class InstrumentsTest : public WindowTest {
protected:
    // Through the window, as the system delivers a click, so that the modifiers are known.
    void ClickWith(const char* name, Qt::KeyboardModifiers modifiers) {
        auto* button = Control<QPushButton>(name);
        QWidget* client = form_->ClientArea();
        // The click is sent to the form's native window, so the button's centre is mapped twice:
        // from the button to the client area here, then from the client area to the form on the
        // next line. Leaving out the second hop would shift the click by the client area's offset
        // within the form.
        const QPoint where = button->mapTo(client, button->rect().center());
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, modifiers, client->mapTo(form_.get(), where));
    }
    QString Text(const char* name) const {
        // A null label reads as an empty string, so a comparison with an expected caption fails
        // with a readable message instead of ending the test program.
        auto* label = Control<QLabel>(name);
        return label ? label->text() : QString();
    }

    // QImage equality also compares the pixel format, so both grabs are brought to RGB32 before
    // anyone compares them.
    QImage OriginalArea() const {
        return Control("Client")->grab(kOriginalArea).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Leaves the window showing the photon rather than the galaxies, with the given location
    // button chosen: ReadoutPhotonDistance is then visible and ReadoutGalaxyNumber is not. Settle
    // comes last so that readouts and pictures are up to date when the caller looks at them.
    void ChoosePhotonAt(const char* location) {
        Click("RadioButton2");
        Click(location);
        Settle();
    }

    // Clicks a check box in its middle; it flips whatever its caption's length.
    void Flip(const char* name) const {
        auto* box = Control<QCheckBox>(name);
        // QCheckBox reacts only over its indicator and caption, so a click in the centre of a wide
        // box with a short caption could miss. Six pixels from the left edge lands on the
        // indicator.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
};

TEST_F(InstrumentsTest, ToggleHidesThemAllAndTheOriginalWindowStaysAsItWas) {
    auto* toggle = Control<QCheckBox>("InstrumentsToggle");
    ASSERT_TRUE(toggle->isChecked()) << "on by default";
    for (const char* name : kInstrumentControls) EXPECT_TRUE(Visible(name)) << name;
    EXPECT_EQ(toggle->text(), "Messinstrumente");
    // Taken while the instruments are shown, as the reference for the grab after hiding them. The
    // comparison allows no differing pixel, so no instrument may reach into kOriginalArea, and
    // neither may the toggle, whose own tick changes between the two grabs.
    const QImage shown = OriginalArea();

    Flip("InstrumentsToggle");
    Settle();
    EXPECT_FALSE(toggle->isChecked());
    for (const char* name : kInstrumentControls) EXPECT_FALSE(Visible(name)) << name;
    EXPECT_TRUE(Visible("InstrumentsToggle")) << "the switch stays to bring them back";
    EXPECT_TRUE(OriginalArea() == shown) << "the original window changed with the instruments";

    Flip("InstrumentsToggle");
    Settle();
    for (const char* name : kInstrumentControls) EXPECT_TRUE(Visible(name)) << name;
}

TEST_F(InstrumentsTest, ReadoutsFollowTheModel) {
    EXPECT_EQ(Text("ReadoutTitle"), "Messwerte");
    EXPECT_TRUE(Visible("ReadoutGalaxyDistance"));
    EXPECT_FALSE(Visible("ReadoutPhotonDistance"));
    EXPECT_EQ(Text("ReadoutGalaxyNumber"), QString::number(kDefaultSelectedGalaxy));
    EXPECT_EQ(Text("ReadoutTimeLabel"), "Zeit t (Zeiteinheiten)");

    // Switching from galaxies to the photon exchanges the readouts and the diagrams: the galaxy
    // number and the Hubble diagram go, the photon's values and the space-time diagram come. Both
    // directions are checked, so a panel that merely adds rows fails.
    ChoosePhotonAt("RadioButton4");
    EXPECT_TRUE(Visible("ReadoutPhotonDistance"));
    EXPECT_FALSE(Visible("ReadoutGalaxyNumber"));
    EXPECT_EQ(Text("ReadoutPhotonDistance"), "300,00");
    EXPECT_EQ(Text("ReadoutPhotonMotion"), "wächst");
    EXPECT_TRUE(Visible("SpaceTimeDiagram"));
    EXPECT_FALSE(Visible("HubbleDiagram"));
    EXPECT_TRUE(Visible("ComovingBox"));
}

TEST_F(InstrumentsTest, ReadoutsSpeakTheWindowsLanguageWithItsDecimalMark) {
    ChoosePhotonAt("RadioButton4");
    // The language changes while values are already on show, so the window has to rewrite numbers
    // and words it has displayed before: 300,00 becomes 300.00 and wächst becomes grows. Going
    // back to German shows that neither direction depends on a fresh window.
    ASSERT_TRUE(form_->SetLanguage("en"));
    Settle();
    EXPECT_EQ(Text("ReadoutPhotonDistance"), "300.00");
    EXPECT_EQ(Text("ReadoutPhotonMotion"), "grows");
    EXPECT_EQ(Text("ReadoutTimeLabel"), "Time t (time units)");
    ASSERT_TRUE(form_->SetLanguage("de"));
    Settle();
    EXPECT_EQ(Text("ReadoutPhotonDistance"), "300,00");
    EXPECT_EQ(Text("ReadoutPhotonMotion"), "wächst");
}

// One way of clicking a step button, used for the step forward and the step back alike, so a row
// added to kStepClicks runs in both suites.
struct StepClickCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    bool wholeUnit;  // else exactly one frame of 0.02 at speed 100
};

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores. The other case tables here follow the same rule.
const StepClickCase kStepClicks[] = {
    // name         modifiers              whole unit
    {"plain",       Qt::NoModifier,        true},
    {"with_shift",  Qt::ShiftModifier,     false},
};

class StepClick : public InstrumentsTest, public ::testing::WithParamInterface<StepClickCase> {};

TEST_P(StepClick, MovesAPausedRunOnAndKeepsItPaused) {
    const StepClickCase& c = GetParam();
    ChoosePhotonAt("RadioButton3");
    auto* step = Control<QPushButton>("StepButton");
    EXPECT_FALSE(step->isEnabled()) << "before a run";
    long turn = 0;
    long double timeAtPause = 0;
    long double timeAfterStep = 0;
    bool enabledWhileRunning = true;
    bool enabledWhilePaused = false;
    bool pausedAfterStep = false;
    // The run happens inside Click("Button1") further down, which returns only when the run has
    // ended; the hook is the one place to act meanwhile. It keeps being called while the run is
    // paused, which is why turns can be counted across the pause. Results go into locals and are
    // checked after the click returns.
    form_->SetPumpHook([&] {
        ++turn;
        // The model time is read after the pause click, so it is the time at which the run stands
        // still and from which the step is measured.
        if (turn == 50) {
            enabledWhileRunning = step->isEnabled();
            Click("Button4");
            timeAtPause = static_cast<long double>(form_->State().ModelTime);
            enabledWhilePaused = step->isEnabled();
        }
        // The step starts ten turns after the pause and is read at turn 300. That leaves 240
        // turns, well above the 50 that a whole unit can need at 0.02 a frame.
        if (turn == 60) ClickWith("StepButton", c.modifiers);
        if (turn == 300) {  // the whole unit's 50 frames each turn the pump once
            timeAfterStep = static_cast<long double>(form_->State().ModelTime);
            pausedAfterStep = form_->State().PauseFlag;
            Click("Button3");
        }
    });
    Click("Button1");
    EXPECT_FALSE(enabledWhileRunning);
    EXPECT_TRUE(enabledWhilePaused);
    EXPECT_TRUE(pausedAfterStep);
    if (c.wholeUnit) {
        // A run paused at 100.48 has to stop at 101: floor gives 100, plus one is 101, and stops
        // from 101 up to just over 101.02 pass. One paused exactly on 101 has to go on to 102. The
        // extra 1e-9 absorbs rounding from adding up frames of 0.02.
        const long double unit = std::floor(timeAtPause) + 1;
        EXPECT_GE(timeAfterStep, unit) << "short of the next whole unit";
        EXPECT_LT(timeAfterStep, unit + 0.02L + 1e-9L) << "past the first frame of the next whole unit";
    } else {
        EXPECT_NEAR(double(timeAfterStep - timeAtPause), 0.02, 1e-12) << "not exactly one frame of speed 100";
    }
}

INSTANTIATE_TEST_SUITE_P(Window, StepClick, ::testing::ValuesIn(kStepClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the same clicks as StepClick but needs a step forward first, so that there is a frame to go
// back from.
class StepBackClick : public InstrumentsTest, public ::testing::WithParamInterface<StepClickCase> {};

// A step forward and one back: with Shift, the same frame again, the strip
// and the light-cone trace as they were; without, from the first frame of
// the unit reached to the first frame of the unit before.
TEST_P(StepBackClick, TakesAPausedRunBack) {
    const StepClickCase& c = GetParam();
    ChoosePhotonAt("RadioButton3");
    Click("Button9");
    auto* back = Control<QPushButton>("StepBackButton");
    EXPECT_FALSE(back->isEnabled()) << "before a run";
    long turn = 0;
    long double timeAtPause = 0;
    long double timeAfterStep = 0;
    long double timeAfterBack = 0;
    QImage stripAtPause, traceAtPause;
    bool enabledWhileRunning = true;
    bool enabledWhilePaused = false;
    form_->SetPumpHook([&] {
        ++turn;
        if (turn == 50) {
            enabledWhileRunning = back->isEnabled();
            Click("Button4");
            timeAtPause = static_cast<long double>(form_->State().ModelTime);
            stripAtPause = Strip();
            traceAtPause = Control<PlotView>("PaintBox2")->Trace();
            enabledWhilePaused = back->isEnabled();
            // The step forward is requested in the same turn as the pause, after time, strip and
            // trace have been recorded. Its frames arrive in later turns, so the time it reached
            // is read only at turn 300.
            ClickWith("StepButton", c.modifiers);
        }
        if (turn == 300) {
            timeAfterStep = static_cast<long double>(form_->State().ModelTime);
            ClickWith("StepBackButton", c.modifiers);
            // Read directly after the click, without waiting for further turns: a step back has to
            // be complete when the click returns, unlike the step forward, which plays its frames
            // one by one.
            timeAfterBack = static_cast<long double>(form_->State().ModelTime);
            // Only the single-frame case returns to the very frame of the pause. A whole unit back
            // ends on the first frame of a unit, whereas the pause may have been in the middle of
            // one.
            if (!c.wholeUnit) {
                EXPECT_TRUE(Strip() == stripAtPause) << "the strip one frame back";
                EXPECT_TRUE(Control<PlotView>("PaintBox2")->Trace() == traceAtPause) << "the trace one frame back";
            }
            Click("Button3");
        }
    });
    Click("Button1");
    EXPECT_FALSE(enabledWhileRunning);
    EXPECT_TRUE(enabledWhilePaused);
    // Without a real step forward, the checks of the step back below would prove nothing, so the
    // test ends here in that case.
    ASSERT_GT(timeAfterStep, timeAtPause);
    if (c.wholeUnit) {
        // Paused at 100.48, the step forward reaches 101.00 and the step back has to end at
        // 100.00, not at the pause: floor gives 101, less one is 100, and times from 100 up to
        // just over 100.02 pass.
        const long double unit = std::floor(timeAfterStep) - 1;
        EXPECT_GE(timeAfterBack, unit) << "short of the whole unit before";
        EXPECT_LT(timeAfterBack, unit + 0.02L + 1e-9L) << "past the first frame of the whole unit before";
    } else {
        // Compared without any tolerance: one frame forward and one back must give the identical
        // time, so a rounding error left over from adding and subtracting 0.02 would fail.
        EXPECT_EQ(timeAfterBack, timeAtPause);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, StepBackClick, ::testing::ValuesIn(kStepClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys on the time bar during a run: Home pauses the run at its first
// frame, PageUp takes it a hundred units on; a screen reader hears the time
// as the readout shows it.
TEST_F(InstrumentsTest, TimeBarKeysTakeTheRunToItsStartAndOnPaused) {
    ChoosePhotonAt("RadioButton3");
    auto* bar = Control<SpokenSlider>("TimeBar");
    EXPECT_FALSE(bar->isEnabled()) << "before a run";
    long turn = 0;
    long double atStart = 0;
    long double onAgain = 0;
    QString spoken;
    QString readout;
    form_->SetPumpHook([&] {
        // Acts once, at turn 400, when the run has moved well away from its start, so that Home
        // has a distance to go back. Later turns fall out at the same test.
        if (++turn != 400) return;
        EXPECT_TRUE(bar->isEnabled()) << "while running";
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Home);
        EXPECT_TRUE(Visible("Button5")) << "the bar paused the run";
        atStart = static_cast<long double>(form_->State().ModelTime);
        QTest::keyClick(bar, Qt::Key_PageUp);
        onAgain = static_cast<long double>(form_->State().ModelTime);
        // Asks for the value through Qt's accessibility interface, the way a screen reader does,
        // and takes the readout at the same moment. The two are compared after the run.
        spoken = QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Value);
        readout = Text("ReadoutTime");
        Click("Button3");
    });
    Click("Button1");
    const long double start = static_cast<long double>(form_->State().RunStartTime);
    EXPECT_GE(atStart, start);
    EXPECT_LT(atStart, start + 0.2L) << "the run's first frame";
    // Counted from the start, because Home has just put the run there: a start at 100 has to give
    // a time from 200 up to 200.2. The margin leaves room for landing on the first frame at or
    // after the target.
    EXPECT_GE(onAgain, start + 100);
    EXPECT_LT(onAgain, start + 100.2L);
    EXPECT_EQ(spoken, "t = " + readout);
    // The comparison above would also hold if both texts used a decimal point; this makes sure
    // that they carry the German comma.
    EXPECT_TRUE(spoken.contains(',')) << spoken.toStdString();
}

TEST_F(InstrumentsTest, AutoPauseStopsAtTheTurnAndTheArrivalWithACaption) {
    ChoosePhotonAt("RadioButton4");
    Control<QScrollBar>("ScrollBar1")->setValue(200);
    Flip("AutoPauseBox");
    ASSERT_TRUE(Control<QCheckBox>("AutoPauseBox")->isChecked());
    std::vector<QString> captions;
    std::vector<QString> statusLines;
    form_->SetPumpHook([&] {
        // Button5 is visible only while the run is paused, so turns in between are skipped.
        // Clicking it at the end resumes the run, which records each stop once and lets the run
        // reach its own end; without that click it would wait at the first moment.
        if (!Visible("Button5")) return;
        captions.push_back(Text("EventCaption"));
        statusLines.push_back(Text("StatusLine"));
        Click("Button5");
    });
    Click("Button1");
    // After the arrival the Hubble radius overtakes the galaxy that sent the photon.
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_TRUE(captions[0].contains("nimmt seine Entfernung ab")) << captions[0].toStdString();
    EXPECT_TRUE(captions[1].contains("rotverschoben")) << captions[1].toStdString();
    EXPECT_TRUE(captions[2].contains("überholt die Galaxie")) << captions[2].toStdString();
    // The caption is shown once; the status line says that the run waits.
    EXPECT_EQ(statusLines, std::vector<QString>(3, "Der Lauf hält an einem wichtigen Moment an."));
    EXPECT_NE(Text("ReadoutRedshift"), "–") << "measured on arrival";
}

TEST_F(InstrumentsTest, AClickOnTheStripPicksAGalaxy) {
    QTest::mouseClick(Control("PaintBox1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(7 * int(kChainGalaxySpacing), kChainGalaxyRow));
    Settle();
    EXPECT_EQ(Text("ReadoutGalaxyNumber"), "7");
    // Three pixels above the upper edge of the galaxy's disc, where the marker is drawn. The shown
    // strip must be red there while the run's own frame buffer stays white, so the marker is laid
    // over the picture and never becomes part of the frame.
    const int tipRow = kChainGalaxyRow - kChainGalaxyRadius - 3;
    EXPECT_EQ(Strip().pixelColor(70, tipRow), QColor(Qt::red)) << "the picked galaxy is marked";
    EXPECT_EQ(form_->State().SceneBuffer.Frame().ColorAt(70, tipRow), kWhite)
        << "the marker was drawn on the run's own frame";
}

TEST_F(InstrumentsTest, LessonSetsThemUp) {
    // The two options are independent: automatic pausing is switched on although the instruments
    // that include its check box are hidden.
    form_->SetLesson(ParseCommandLine({"--instruments=0", "--autopause"}));
    Settle();
    EXPECT_FALSE(Control<QCheckBox>("InstrumentsToggle")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("AutoPauseBox")->isChecked());
    EXPECT_FALSE(Visible("ReadoutPanel"));
}

// ---- Saving -------------------------------------------------------------

// The log follows the language shown, whatever the computer's locale.
struct CsvCase {
    const char* name;
    const char* language;
    QLocale locale;  // the computer's
    char separator;
    QString firstTitle;
    QString time;    // the first row's model time, as written
    QString region;  // the photon's region in the first row
};

// German files separate fields with a semicolon because the comma is the decimal mark. The third
// row is the one that tells language and locale apart: on a German computer with English shown,
// the file must still have commas between fields and a point in 100.00.
const CsvCase kCsvCases[] = {
    // name                   language  locale                                           separator  first title               time      region
    {"german",                "de",     QLocale(QLocale::German, QLocale::Germany),        ';',  "Zeit t (Zeiteinheiten)", "100,00", "innerhalb des Hubble-Radius"},
    {"english",               "en",     QLocale(QLocale::English, QLocale::UnitedKingdom), ',',  "Time t (time units)",    "100.00", "inside the Hubble radius"},
    {"english_on_a_german_pc", "en",    QLocale(QLocale::German, QLocale::Germany),        ',',  "Time t (time units)",    "100.00", "inside the Hubble radius"},
};

class SaveMeasurements : public InstrumentsTest, public ::testing::WithParamInterface<CsvCase> {
protected:
    void TearDown() override {
        // The default locale belongs to the whole process and would leak into later tests, so it
        // is put back here. The base class comes last because the form is still needed for the
        // language.
        QLocale::setDefault(QLocale::c());
        form_->SetLanguage("de");
        InstrumentsTest::TearDown();
    }
};

TEST_P(SaveMeasurements, WritesTheRunsLogInTheLanguageShown) {
    const CsvCase& c = GetParam();
    QLocale::setDefault(c.locale);
    ASSERT_TRUE(form_->SetLanguage(c.language));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("messreihe.csv");
    // Takes the place of the file dialog, which would wait for a person. The three strings passed
    // in are ignored and the same path is always returned.
    form_->SetSavePathChooser([&](const QString&, const QString&, const QString&) { return path; });

    ChoosePhotonAt("RadioButton3");
    // Stops the run at the first turn whose model time is beyond 110. The run begins at 100, so
    // the row for 110 is already due and the one for 111 is not: 11 rows, plus the titles.
    form_->SetPumpHook([&] { form_->State().StopFlag = form_->State().ModelTime > 110; });
    Click("Button1");
    Click("CsvExportButton");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "no UTF-8 byte order mark";
    // Skips the three bytes of the byte order mark, which would otherwise sit in front of the
    // first title. Empty parts are dropped because a line end after the last row would count as
    // one more row.
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(c.firstTitle + c.separator)) << rows[0].toStdString();
    EXPECT_EQ(rows[1].section(c.separator, 0, 0), c.time) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].split(c.separator).contains(c.region)) << rows[1].toStdString();
    EXPECT_EQ(rows.size(), 1 + 11) << "one row per unit of model time, 100 to 110";
    EXPECT_TRUE(Text("StatusLine").contains(path)) << Text("StatusLine").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, SaveMeasurements, ::testing::ValuesIn(kCsvCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save that must fail: the message has to contain the reason in says and end with the sentence
// in outcome, which names what was not saved.
struct FailedSaveCase {
    const char* name;
    const char* button;
    const char* target;  // in a fresh folder
    const char* says;
    const char* outcome;
};

const FailedSaveCase kFailedSaves[] = {
    // name                  button              target                 says                          outcome
    {"csv_missing_folder",   "CsvExportButton",  "fehlt/messreihe.csv", "existiert nicht",            "Die Messreihe wurde nicht gespeichert."},
    {"csv_over_a_folder",    "CsvExportButton",  "ordner",              "ist ein Ordner",             "Die Messreihe wurde nicht gespeichert."},
    {"png_missing_folder",   "PngExportButton",  "fehlt/bild.png",      "existiert nicht",            "Das Bild wurde nicht gespeichert."},
    {"png_over_a_folder",    "PngExportButton",  "ordner",              "ist ein Ordner",             "Das Bild wurde nicht gespeichert."},
};

class FailedSave : public InstrumentsTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSave, SaysWhyInGermanAndLeavesNoFile) {
    const FailedSaveCase& c = GetParam();
    QTemporaryDir folder;
    // This folder serves twice: it is the target that cannot be written as a file, and it is the
    // only entry allowed to remain at the end. The folder fehlt is deliberately not created, which
    // makes the other two targets fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir("ordner"));
    const QString path = folder.filePath(c.target);
    form_->SetSavePathChooser([&](const QString&, const QString&, const QString&) { return path; });
    Click(c.button);
    Settle();

    // The message is looked up after the click has returned and must still be visible, so it may
    // not block the caller the way a dialog run with exec() does. It is closed at the end of the
    // test.
    auto* box = form_->findChild<QMessageBox*>("SaveError");
    ASSERT_NE(box, nullptr) << "no message";
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains(c.says)) << box->text().toStdString();
    EXPECT_TRUE(box->text().endsWith(c.outcome)) << box->text().toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"ordner"})
        << "a file was left behind";
    box->close();
}

INSTANTIATE_TEST_SUITE_P(Instruments, FailedSave, ::testing::ValuesIn(kFailedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

// Dark pixels (every channel below 128) of `image`.
int DarkPixels(const QImage& image) {
    int dark = 0;
    // A pixel counts by its brightest channel, so strong colours are not dark: pure red has 255 in
    // one channel and is left out, while black and dark grey text counts.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qMax(qMax(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y))), qBlue(image.pixel(x, y))) < 128;
    return dark;
}

TEST_F(InstrumentsTest, SavesThePictureOfTitleStripAndDiagram) {
    QTemporaryDir folder;
    const QString path = folder.filePath("bild.png");
    form_->SetSavePathChooser([&](const QString&, const QString&, const QString&) { return path; });
    ChoosePhotonAt("RadioButton4");
    Click("PngExportButton");

    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    // Title, strip and diagram are stacked from top to bottom and the picture is as wide as the
    // strip. The diagram starts at the left edge and is compared over its own width only.
    ASSERT_EQ(saved.size(), QSize(kStripWidth, kPictureTitleHeight + kStripHeight + kDiagramHeight));
    EXPECT_GT(DarkPixels(saved.copy(0, 0, kStripWidth, kPictureTitleHeight)), 200) << "a title line above the strip";
    const QImage strip = saved.copy(0, kPictureTitleHeight, kStripWidth, kStripHeight).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(strip == Strip().convertToFormat(QImage::Format_RGB32)) << "the strip is not the one shown";
    const QImage diagram = saved.copy(0, kPictureTitleHeight + kStripHeight, kDiagramWidth, kDiagramHeight)
                               .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(diagram == Control<DiagramView>("SpaceTimeDiagram")->Picture().convertToFormat(QImage::Format_RGB32));
}

// The universe's controls, always shown below the frame, by keys as a
// person would use them; a click on the strip places the photon's galaxy.
// A pen or a high-density screen reports places between pixels: the galaxy
// goes to the pixel pointed at, and the location's name follows its place.
TEST_F(InstrumentsTest, APressInAPixelsRightHalfPlacesTheGalaxyInThatPixel) {
    ChoosePhotonAt("RadioButton4");
    QWidget* strip = Control("PaintBox1");
    // Rounding 70.6 would give column 71, but the pointer is inside pixel 70. The event is built
    // by hand because QTest::mouseClick takes whole pixels only and could not produce such a
    // position.
    const QPointF at(70.6, 10.5);
    QMouseEvent press(QEvent::MouseButtonPress, at, strip->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(strip, &press);
    Settle();
    EXPECT_EQ(form_->State().StartX, 70);
    EXPECT_TRUE(Control<QRadioButton>("RadioButton3")->isChecked()) << "inside the Hubble radius: v < c";
    EXPECT_FALSE(Control<QRadioButton>("RadioButton4")->isChecked());
}

TEST_F(InstrumentsTest, UniverseBoxSliderAndPlacedGalaxyWorkThroughTheRealControls) {
    ChoosePhotonAt("RadioButton4");
    auto* box = Control<QComboBox>("UniverseBox");
    auto* slider = Control<QSlider>("DarkEnergySlider");
    ASSERT_TRUE(box && slider);
    EXPECT_GE(box->y(), 470);
    EXPECT_TRUE(box->isVisible());

    QTest::keyClick(box, Qt::Key_Down);
    Settle();
    EXPECT_EQ(form_->Commands().ChosenUniverse(), UniverseOfKind(UniverseKind::MatterAndDarkEnergy));
    EXPECT_EQ(slider->value(), kPlanckDarkEnergyPermille);
    EXPECT_EQ(Text("DarkEnergyLabel"), QString("ΩΛ = 0,685"));

    // One key press takes the slider from 685 to 700 permille, a share of 0.7. The box has to stay
    // on entry 1, since the universe still holds both matter and dark energy.
    QTest::keyClick(slider, Qt::Key_Right);
    Settle();
    EXPECT_EQ(form_->Commands().ChosenUniverse(), UniverseWithDarkEnergy(700));
    EXPECT_EQ(box->currentIndex(), 1);

    // At the slider's end, the box has to move on to entry 2 by itself: the link works from slider
    // to box as well as from box to slider, which the Down key showed above.
    QTest::keyClick(slider, Qt::Key_End);
    Settle();
    EXPECT_EQ(box->currentIndex(), 2) << "all dark energy is de Sitter";

    QTest::mouseClick(Control("PaintBox1"), Qt::LeftButton, Qt::NoModifier, QPoint(160, 10));
    Settle();
    EXPECT_EQ(form_->State().StartX, 160);
    EXPECT_EQ(QColor(Strip().pixel(160, 10)), QColor(Qt::blue)) << "the start marker at the placed galaxy";

    // Off the instruments, the universe's controls stay.
    Click("InstrumentsToggle");
    Settle();
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(slider->isVisible());
}

// The strip as the window shows it, labels included, against the frame the
// models presented: the same in the original's set-ups, and written on
// only beside the new lines elsewhere.
struct StripLabelCase {
    const char* name;
    const char* location;
    int universeEntry;
    int placedAt;  // a click on the strip there; 0 for none
    // The range includes labelledFrom and excludes labelledTo: 401 to 460 allows columns 401 to
    // 459. With 0 and 0 no column qualifies, so the first differing pixel fails the test.
    int labelledFrom, labelledTo;  // the columns that may differ; none when equal
};

class StripLabelsShown : public InstrumentsTest, public ::testing::WithParamInterface<StripLabelCase> {};

TEST_P(StripLabelsShown, WriteOnlyBesideTheNewLines) {
    const StripLabelCase& c = GetParam();
    ChoosePhotonAt(c.location);
    Control<QComboBox>("UniverseBox")->setCurrentIndex(c.universeEntry);
    Settle();
    if (c.placedAt > 0) {
        QTest::mouseClick(Control("PaintBox1"), Qt::LeftButton, Qt::NoModifier, QPoint(c.placedAt, 10));
        Settle();
    }
    // Grabbing the widget gives the strip with whatever is painted over it, while Strip() gives
    // the frame beneath; their difference is therefore just what was written on top. The sizes
    // must agree before pixels are compared by position.
    const QImage shown = Control("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage frame = Strip().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), frame.size());
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (shown.pixel(x, y) == frame.pixel(x, y)) continue;
            ++differing;
            ASSERT_TRUE(x >= c.labelledFrom && x < c.labelledTo) << "written at (" << x << ", " << y << ")";
        }
    }
    // Works in both directions: a set-up with a range must show at least one written pixel, so
    // missing labels fail too, and a set-up without one must show none.
    EXPECT_EQ(differing > 0, c.labelledTo > c.labelledFrom) << differing << " pixels written";
}

// The universe column is the index in UniverseBox, where 0 is the entry a new window starts with.
// The first and fourth rows differ only in the galaxy placed at column 400, which alone brings the
// label that begins one column to its right.
const StripLabelCase kStripLabelCases[] = {
    // name                     location        universe  placed  labelled columns
    {"original_superluminal",   "RadioButton4", 0,        0,      0,   0},
    {"original_subluminal",     "RadioButton3", 0,        0,      0,   0},
    {"original_static",         "RadioButton5", 0,        0,      0,   0},
    {"original_placed_400",     "RadioButton4", 0,        400,    401, 460},
    {"dark_energy_horizon",     "RadioButton4", 1,        0,      173, 290},
    {"de_sitter_horizon",       "RadioButton3", 2,        0,      151, 270},
    {"radiation_nothing_new",   "RadioButton4", 3,        0,      0,   0},
};

INSTANTIATE_TEST_SUITE_P(SetUps, StripLabelsShown, ::testing::ValuesIn(kStripLabelCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
