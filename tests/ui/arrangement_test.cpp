// The window on the screens a class has: on a laptop, the strip, the run
// controls, the caption and the diagram are in view together at every
// auto-pause; texts that need more room take it without covering controls.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QScrollBar>
#include <string>
#include <vector>

#include "commands/lesson_options.h"
#include "ui/instrument_views.h"
#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

class ArrangementTest : public WindowTest {
protected:
    // Where `name` is on the window, as a person sees it.
    QRect SeenPlace(const char* name) const {
        QWidget* control = Control(name);
        return QRect(control->mapTo(form_.get(), QPoint(0, 0)), control->size());
    }

    // Runs the superluminal photon at full speed with pauses at its key
    // moments, calling `atPause` at each.
    void RunWithAutoPause(const std::function<void()>& atPause) {
        Click("RadioButton2");
        Click("RadioButton4");
        Control<QScrollBar>("ScrollBar1")->setValue(200);
        QTest::mouseClick(Control<QCheckBox>("AutoPauseBox"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
        ASSERT_TRUE(Control<QCheckBox>("AutoPauseBox")->isChecked());
        form_->SetPumpHook([&] {
            if (!Visible("Button5")) return;
            atPause();
            Click("Button5");
        });
        Click("Button1");
        form_->SetPumpHook({});
    }
};

struct LaptopCase {
    const char* name;
    int width, height;     // the window's inside
    const char* language;  // the captions' length differs
};

class OnALaptop : public ArrangementTest, public ::testing::WithParamInterface<LaptopCase> {};

TEST_P(OnALaptop, StripControlsCaptionAndDiagramAreSeenTogetherAtEveryAutoPause) {
    const LaptopCase& c = GetParam();
    ASSERT_TRUE(form_->SetLanguage(c.language));
    form_->resize(c.width, c.height);
    Settle();
    const QRect window = form_->rect();
    // The strip, the buttons a pause leaves to press, why it paused and the diagram.
    const char* const seen[] = {"PaintBox1", "Button1", "Button5", "Button6", "EventCaption", "SpaceTimeDiagram"};
    int pauses = 0;
    RunWithAutoPause([&] {
        ++pauses;
        Settle();
        for (const char* name : seen) {
            EXPECT_TRUE(Visible(name)) << c.name << ", pause " << pauses << ": " << name << " hidden";
            EXPECT_TRUE(window.contains(SeenPlace(name)))
                << c.name << ", pause " << pauses << ": " << name << " out of view";
        }
        for (const char* a : seen) {
            for (const char* b : seen) {
                if (std::string(a) < b) {
                    EXPECT_FALSE(SeenPlace(a).intersects(SeenPlace(b)))
                        << c.name << ", pause " << pauses << ": " << a << " overlaps " << b;
                }
            }
        }
        auto* caption = Control<QLabel>("EventCaption");
        EXPECT_FALSE(caption->text().isEmpty()) << c.name << ", pause " << pauses;
        EXPECT_LE(caption->heightForWidth(caption->width()), caption->height())
            << c.name << ", pause " << pauses << ": the caption is cut off";
    });
    EXPECT_EQ(pauses, 3) << c.name << ": the turn, the arrival and where the Hubble radius overtakes the galaxy";
}

const LaptopCase kLaptops[] = {
    // name                   width  height  language
    {"laptop_1366x768",       1366,  705,    "de"},
    {"laptop_1280x800",       1280,  730,    "de"},
    {"laptop_1366x768_low",   1366,  650,    "de"},
    {"laptop_1280x800_en",    1280,  730,    "en"},
};

INSTANTIATE_TEST_SUITE_P(Window, OnALaptop, ::testing::ValuesIn(kLaptops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrangementTest, TheDiagramIsDrawnAsHighAsItsPlace) {
    form_->resize(1366, 705);
    Settle();
    Click("RadioButton2");
    Settle();
    const QImage picture = Control<DiagramView>("SpaceTimeDiagram")->Picture();
    EXPECT_EQ(picture.size(), Control("SpaceTimeDiagram")->size());
    EXPECT_LT(picture.height(), 320) << "the designed height does not fit below the form";
    // Back on a wide screen, the designed window.
    form_->resize(1052, 882);
    Settle();
    EXPECT_EQ(Control("SpaceTimeDiagram")->geometry(), QRect(516, 502, 520, 320));
    EXPECT_EQ(Control("TimeBar")->geometry(), QRect(16, 790, 270, 24));
    EXPECT_EQ(Control("EventCaption")->geometry(), QRect(16, 818, 490, 34));
}

// Three problems with a lesson's options used to lie over the instruments'
// row, so that a click on "Messinstrumente" reached the notes instead.
TEST_F(ArrangementTest, ALessonsNotesLeaveTheInstrumentsClickable) {
    form_->SetLesson(ParseCommandLine({"--speed=x", "--beamer=maybe", "--model=galaxy", "--location=far"}));
    Settle();
    ASSERT_TRUE(Visible("LessonNotes"));
    ASSERT_GE(Control<QLabel>("LessonNotes")->text().count('\n'), 2) << "three problems or more";
    auto* toggle = Control<QCheckBox>("InstrumentsToggle");
    const bool before = toggle->isChecked();
    QWidget* client = form_->ClientArea();
    const QPoint indicator = toggle->mapTo(client, QPoint(6, toggle->height() / 2));
    QWidget* hit = client->childAt(indicator);
    ASSERT_TRUE(hit == toggle || toggle->isAncestorOf(hit))
        << "a click on the box reaches " << (hit ? hit->objectName().toStdString() : "nothing");
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(client, indicator));
    EXPECT_NE(toggle->isChecked(), before);
    EXPECT_FALSE(SeenPlace("LessonNotes").intersects(SeenPlace("InstrumentsToggle")));
    auto* notes = Control<QLabel>("LessonNotes");
    EXPECT_LE(notes->heightForWidth(notes->width()), notes->height()) << "the notes are cut off";
}

// A failed save names the file's path on the status line, and a path can be
// longer than the window is wide; a caption repeated there used to run on as
// one line past the window's right edge.
TEST_F(ArrangementTest, ALongStatusLineWrapsInsideTheWindow) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString("ein-ordner-mit-langem-namen-").repeated(6) + "/messreihe.csv");
    form_->SetSavePathChooser([&](const QString&, const QString&, const QString&) { return path; });
    Click("CsvExportButton");
    Settle();
    if (auto* box = form_->findChild<QMessageBox*>("SaveError")) box->close();
    Settle();

    auto* status = Control<QLabel>("StatusLine");
    ASSERT_TRUE(status->text().contains("ein-ordner-mit-langem-namen")) << status->text().toStdString();
    const QRect place = SeenPlace("StatusLine");
    EXPECT_LE(place.right(), form_->ClientArea()->width()) << "past the window's right edge";
    EXPECT_GT(status->fontMetrics().horizontalAdvance(status->text()), place.width())
        << "the message is long enough to need a second line";
    EXPECT_TRUE(status->wordWrap());
    EXPECT_LE(status->heightForWidth(status->width()), status->height()) << "lines cut off";
    EXPECT_FALSE(place.intersects(SeenPlace("EventCaption")));
}

}  // namespace
// The key list (F1) used to keep 280 px and cut off its last rows; on a
// laptop it ran off the screen. Every row is now in view.
class KeyList : public WindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(KeyList, ShowsEveryRowInsideTheWindow) {
    form_->resize(GetParam());
    Settle();
    QTest::keySequence(form_.get(), QKeySequence("F1"));
    Settle();
    auto* list = Control<QLabel>("HelpOverlay");
    ASSERT_TRUE(list->isVisible());
    EXPECT_GE(list->height(), list->heightForWidth(list->width())) << "rows cut off";
    const QRect onScreen(list->mapTo(form_.get(), QPoint(0, 0)), list->size());
    EXPECT_TRUE(form_->rect().contains(onScreen)) << "the list runs off the window";
}

INSTANTIATE_TEST_SUITE_P(Windows, KeyList, ::testing::Values(QSize(1052, 882), QSize(1366, 705), QSize(1280, 730)),
                         [](const auto& info) { return std::to_string(info.param.width()) + "x" +
                                                       std::to_string(info.param.height()); });

}  // namespace orbivast::testing
