// The window as it opens: what is shown, what is checked, where things are.
#include <QPushButton>
#include <QScrollBar>

#include "commands/lesson_options.h"
#include "tests/models/fake_window.h"
#include "models/galaxy_chain.h"
#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, ShowsTheControlPanelAndHidesTheRest) {
    struct Row {
        const char* control;
        bool visible;
    };
    const Row rows[] = {
        // control       visible
        {"Panel1",       true},
        {"PaintBox1",    true},
        {"Panel3",       true},
        {"RadioButton1", true},
        {"RadioButton2", true},
        {"Button1",      true},
        {"Button4",      true},
        {"Button6",      true},
        {"Button2",      true},
        {"Button3",      true},
        {"ScrollBar1",   true},
        {"Shape1",       true},
        {"Button5",      false},
        {"Panel2",       false},
        {"Panel4",       false},
        {"Panel5",       false},
        {"Label1",       false},
        {"Label2",       false},
        {"Label3",       false},
    };
    for (const Row& row : rows) EXPECT_EQ(Visible(row.control), row.visible) << row.control;
}

// The commands know what the window opens with: each control of the form
// is hidden or shown there as they hold it, so that a key presses only what
// is seen.
TEST_F(StartupTest, OpensShowingWhatTheCommandsHoldShown) {
    const auto shownAtStart = FormCommands::ShownAtStart();
    for (const char* name : {"Button1", "Button4", "Button5", "Button6", "Button2", "Button3", "Button9", "Button8",
                             "Button7", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
                             "Panel2", "Panel4", "Panel5", "Label1", "Label2", "Label3", "DarkEnergyPage",
                             "FirstPageButton", "DarkEnergyPageButton"}) {
        EXPECT_EQ(!Control(name)->isHidden(), shownAtStart[std::size_t(*ControlNamed(name))]) << name;
    }
}

TEST_F(StartupTest, ChoosesTheChainBeyondTheHubbleRadiusAtDefaultSpeed) {
    EXPECT_TRUE(Control<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("RadioButton4")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>("RadioButton5")->isChecked());
    auto* speed = Control<QScrollBar>("ScrollBar1");
    EXPECT_EQ(speed->value(), 100);
    EXPECT_EQ(speed->minimum(), 1);
    EXPECT_EQ(speed->maximum(), 200);
    EXPECT_EQ(speed->pageStep(), 10);
    EXPECT_EQ(speed->singleStep(), 1);
    EXPECT_EQ(form_->windowTitle(), "Orbivast");
}

TEST_F(StartupTest, FocusStartsOnStart) {
    EXPECT_EQ(QApplication::focusWidget(), Control("Button1"));
}

TEST_F(StartupTest, StripShowsTheChainsInitialScene) {
    ModelState expectedState;
    FakeWindow port(expectedState);
    ShowChainStart(expectedState, port);
    const QImage expected = ToQImage(port.screen);
    ASSERT_EQ(Strip().size(), expected.size());
    EXPECT_TRUE(Strip().convertToFormat(QImage::Format_RGB32) == expected);

    // And that is what the screen shows.
    const QImage onScreen = Control("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(onScreen == expected);
}

TEST_F(StartupTest, ControlsStandWhereTheModelsAndHandlersExpectThem) {
    struct Row {
        const char* control;
        QRect geometry;  // relative to the parent
    };
    const Row rows[] = {
        // control        left  top  width height
        {"Panel1",       {16,  16,  1000, 120}},
        {"PaintBox1",    {0,   0,   1000, 120}},
        {"Image1",       {0,   0,   1000, 120}},
        {"Label3",       {72,  140, 27,   16}},
        {"Label1",       {128, 140, 99,   32}},
        {"Label2",       {252, 140, 27,   16}},
        {"Panel2",       {512, 192, 273,  217}},
        {"Panel3",       {152, 192, 337,  217}},
        {"Button4",      {126, 64,  75,   25}},
        {"Button5",      {126, 64,  75,   25}},
        {"Panel4",       {808, 8,   216,  400}},
        {"Image3",       {8,   8,   200,  385}},
        {"PaintBox2",    {19,  16,  180,  361}},
        {"Panel5",       {8,   8,   1017, 681}},
        {"Image2",       {96,  16,  820,  600}},
    };
    for (const Row& row : rows) EXPECT_EQ(Control(row.control)->geometry(), row.geometry) << row.control;
}

TEST_F(StartupTest, InformationPageLiesAboveEverything) {
    QWidget* page = Control("Panel5");
    const QObjectList& siblings = page->parentWidget()->children();
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Shape1"}) {
        EXPECT_LT(siblings.indexOf(Control(name)), siblings.indexOf(page)) << name;
    }
}

// Every control that lies under the open page, from the language box to
// the universe's choice and the lesson notes, is hidden by it; the
// universe's choice was once drawn over it.
TEST_F(StartupTest, TheOpenInformationPageCoversEveryControlBelowIt) {
    form_->SetLesson(ParseCommandLine({"--speed=x"}));  // lesson notes, under the page too
    Click("Button2");
    QWidget* page = Control("Panel5");
    int covered = 0;
    for (QWidget* control : form_->ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == page || control->isHidden() || control->objectName() == "HelpOverlay") continue;
        const QPoint centre = control->geometry().center();
        if (!page->geometry().contains(centre)) continue;
        ++covered;
        QWidget* shown = form_->ClientArea()->childAt(centre);
        EXPECT_TRUE(shown == page || page->isAncestorOf(shown))
            << control->objectName().toStdString() << " is drawn over the information page";
    }
    EXPECT_GE(covered, 10) << "the page covers fewer controls than the form and the switches below it";
}

TEST_F(StartupTest, PanelsShowTheirColours) {
    // Open every panel so that each can be sampled where no control covers it.
    Click("RadioButton2");
    Click("Button9");
    struct Row {
        const char* control;
        QPoint inside;  // a point of the control that no child covers
        QColor colour;
    };
    const Row rows[] = {
        // control   point       colour
        {"Form1",   {1044, 700}, QColor(75, 75, 75)},  // right of the instruments' diagram
        {"Panel2",  {200, 200}, QColor(65, 65, 65)},
        {"Panel3",  {300, 150}, QColor(65, 65, 65)},
        {"Panel4",  {3, 200},   QColor(64, 128, 128)},
    };
    const QImage window = form_->grab().toImage();
    for (const Row& row : rows) {
        QWidget* control = row.control == QString("Form1") ? form_.get() : Control(row.control);
        const QPoint at = control->mapTo(form_.get(), row.inside);
        EXPECT_EQ(QColor(window.pixel(at)), row.colour) << row.control << " at " << at.x() << ", " << at.y();
    }
    Click("Button2");
    const QImage page = form_->grab().toImage();
    EXPECT_EQ(QColor(page.pixel(Control("Panel5")->mapTo(form_.get(), QPoint(40, 650)))), QColor(65, 65, 65));
}

TEST_F(StartupTest, TextsUseTheirPixelSizesWeightsAndColours) {
    struct Row {
        const char* control;
        int pixelSize;
        bool bold;
        QColor text;
        const char* family;
    };
    const Row rows[] = {
        // control       px  bold   text colour      family
        {"Label1",       13, false, Qt::white,       "Liberation Sans"},
        {"Label4",       13, true,  Qt::white,       "Liberation Sans"},
        {"RadioButton3", 13, true,  Qt::white,       "Liberation Sans"},
        {"RadioButton1", 13, true,  Qt::white,       "Liberation Sans"},
        {"Label5",       13, true,  Qt::white,       "Liberation Sans"},
        {"Button1",      13, true,  Qt::black,       "Liberation Sans"},
        {"Button9",      13, true,  Qt::black,       "Liberation Sans"},
        {"Button7",      13, true,  Qt::black,       "Liberation Sans"},
        {"Label8",       13, false, Qt::white,       "Liberation Sans"},
        {"Button8",      21, false, Qt::black,       "Comfortaa"},
    };
    for (const Row& row : rows) {
        QWidget* control = Control(row.control);
        const QFontInfo font(control->font());
        EXPECT_EQ(font.pixelSize(), row.pixelSize) << row.control;
        EXPECT_EQ(font.bold(), row.bold) << row.control;
        EXPECT_EQ(font.family(), QString(row.family)) << row.control << ": the font is not installed";
        const QPalette::ColorRole role =
            qobject_cast<QPushButton*>(control) ? QPalette::ButtonText : QPalette::WindowText;
        EXPECT_EQ(control->palette().color(role), row.text) << row.control;
    }
    EXPECT_EQ(QFontInfo(form_->font()).pixelSize(), 11);
}

TEST_F(StartupTest, TabMovesThroughTheControlsInTheirOrder) {
    Click("RadioButton2");  // shows the location panel, so its controls take part
    Control("Button1")->setFocus();
    // Tab enters a group of radio buttons once, on one of its buttons. The
    // controls below the frame come after the form's own.
    const QStringList expected[] = {
        {"Button4"}, {"Button6"}, {"Button2"}, {"Button3"}, {"ScrollBar1"}, {"LanguageBox"}, {"BeamerBox"},
        // The instruments; "Einzelschritt" is disabled until a run pauses.
        {"InstrumentsToggle"}, {"AutoPauseBox"}, {"CsvExportButton"}, {"PngExportButton"}, {"ShareButton"},
        {"ComovingBox"},
        {"ConformalBox"},
        // The universe, always shown.
        {"UniverseBox"}, {"DarkEnergySlider"},
        {"RadioButton3", "RadioButton4", "RadioButton5"}, {"Button9"},
        {"RadioButton1", "RadioButton2"}, {"Button1"},
    };
    for (const QStringList& names : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(names.contains(QApplication::focusWidget()->objectName()))
            << "focus on " << QApplication::focusWidget()->objectName().toStdString() << ", expected one of "
            << names.join(", ").toStdString();
    }
}

}  // namespace
}  // namespace orbivast::testing
