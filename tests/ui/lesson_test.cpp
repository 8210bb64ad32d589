// A prepared lesson: the window opens already set up as its options say,
// and bad options are shown and leave the defaults.
#include <QPushButton>
#include <QScrollBar>
#include <string>
#include <vector>

#include "commands/lesson_options.h"
#include "tests/ui/window_fixture.h"
#include "ui/widgets.h"

namespace orbivast::testing {
namespace {

// Opens the window from command-line options and checks the controls, the drawn strip and the
// notes about bad options. Open parses the options, hands them to a new form before showing it and
// waits until it is on screen; Control and Checked then find the widgets by object name. A test
// must call Open first, because form_ is empty until then and TearDown uses it too. One table of
// cases covers the state of the window, a second the exact wording of the notes.
class LessonTest : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& args) {
        form_ = std::make_unique<TForm1>();
        form_->SetPaced(false);
        form_->SetLesson(ParseCommandLine(args));
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // Handling one event can post another, so the queue is worked through several times before
        // a test looks at the window.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    void TearDown() override {
        // A lesson may have chosen English, and later cases expect "Ende" without naming a
        // language, so German is set while the form still exists.
        form_->SetLanguage("de");
        form_.reset();
    }
    // Gives null when no child has both this name and this type, so a test must ask for the type
    // the widget really has.
    template <typename T = QWidget>
    T* Control(const char* name) const { return form_->findChild<T*>(name); }
    bool Checked(const char* name) const { return Control<QRadioButton>(name)->isChecked(); }

    std::unique_ptr<TForm1> form_;
};

// One command line and the state the window must open in. The model and the location are given as
// the names of the radio buttons that must be checked.
struct LessonCase {
    const char* name;
    std::vector<std::string> args;
    const char* checkedModel;
    const char* checkedLocation;
    int speed;
    bool lightConeOpen;
    const char* stopButtonText;  // tells the language
    bool notesShown;
};

// A bad option costs only itself: with "--model=photon --speed=900" the photon model is still
// chosen, the speed stays at 100 and the notes appear. "--lightcone" without the photon model is
// no mistake in the options, so the panel stays closed and no note is shown.
const LessonCase kLessonCases[] = {
    // name                    args                                                          model           location        speed cone   Ende    notes
    {"defaults",               {},                                                           "RadioButton1", "RadioButton4", 100,  false, "Ende", false},
    {"photon_static_cone",     {"--model=photon", "--location=static", "--lightcone"},       "RadioButton2", "RadioButton5", 100,  true,  "Ende", false},
    {"subluminal_fast_en",     {"--model=photon", "--location=subluminal", "--speed=200", "--language=en"},
                                                                                             "RadioButton2", "RadioButton3", 200,  false, "Quit", false},
    {"bad_speed_keeps_100",    {"--model=photon", "--speed=900"},                            "RadioButton2", "RadioButton4", 100,  false, "Ende", true},
    {"unknown_option_shown",   {"--colour=red"},                                             "RadioButton1", "RadioButton4", 100,  false, "Ende", true},
    {"cone_needs_photon",      {"--lightcone"},                                              "RadioButton1", "RadioButton4", 100,  false, "Ende", false},
};

class PreparedLesson : public LessonTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(PreparedLesson, OpensSetUp) {
    const LessonCase& c = GetParam();
    Open(c.args);
    EXPECT_TRUE(Checked(c.checkedModel));
    EXPECT_TRUE(Checked(c.checkedLocation));
    EXPECT_EQ(Control<QScrollBar>("ScrollBar1")->value(), c.speed);
    EXPECT_EQ(Control("Panel4")->isVisible(), c.lightConeOpen);
    EXPECT_EQ(Control<QPushButton>("Button3")->text().toStdString(), c.stopButtonText);
    EXPECT_EQ(Control("LessonNotes")->isVisible(), c.notesShown);
    // The strip shows the chosen model's starting scene: the photon model
    // marks its galaxy's start with a blue line, the chain has a silver
    // grid line at 300.
    const bool photon = std::string(c.checkedModel) == "RadioButton2";
    const std::string location = c.checkedLocation;
    // The column of the start line depends on the location: "--location=static" checks
    // RadioButton5, so the blue line is looked for at 200. The rows with the galaxy chain all have
    // RadioButton4, which leads to its silver line at 300.
    const int startX = location == "RadioButton3" ? 70 : location == "RadioButton4" ? 300 : 200;
    const QImage strip = Control<StripView>("PaintBox1")->PresentedFrame();
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.pixel(startX, 20), photon ? qRgb(0, 0, 255) : qRgb(192, 192, 192));
    EXPECT_EQ(Control<QWidget>("Panel2")->isVisible(), photon);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Window, PreparedLesson, ::testing::ValuesIn(kLessonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LessonTest, ABadValueIsNamedWithItsAllowedValues) {
    // The value looks like markup on purpose: the label must be set to plain text, so that it
    // shows what was typed and does not interpret it.
    Open({"--location=<script>"});
    const QString notes = Control<QLabel>("LessonNotes")->text();
    EXPECT_TRUE(notes.contains("--location")) << notes.toStdString();
    EXPECT_TRUE(notes.contains("subluminal")) << notes.toStdString();
    EXPECT_EQ(Control<QLabel>("LessonNotes")->textFormat(), Qt::PlainText);
}

// A command line and the complete note it must lead to, in the language shown at the end.
struct NoteCase {
    const char* name;
    std::vector<std::string> args;
    const char* switchTo;  // a language chosen after opening, or null
    const char* note;
};

// In the last row the window opens in German and changes afterwards, so a note already on show has
// to be translated anew. In the second the language comes from the same command line as the bad
// value, and stands after it.
const NoteCase kNoteCases[] = {
    {"german",                {"--speed=x"},                   nullptr,
     "Unbekannter Wert „x“ für --speed: erlaubt sind ganze Zahlen von 1 bis 200."},
    {"english_lesson",        {"--speed=x", "--language=en"},  nullptr,
     "Unknown value “x” for --speed: allowed are whole numbers from 1 to 200."},
    {"switched_to_english",   {"--beamer=maybe"},              "en",
     "Unknown value “maybe” for --beamer: allowed are 0 (off) or 1 (on)."},
};

class LessonNote : public LessonTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(LessonNote, SpeaksTheWindowsLanguage) {
    const NoteCase& c = GetParam();
    Open(c.args);
    if (c.switchTo) {
        ASSERT_TRUE(form_->SetLanguage(c.switchTo));
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();  // the language change arrives as an event
    // The whole text is compared, so a second note or a leftover in the other language would fail
    // too.
    EXPECT_EQ(Control<QLabel>("LessonNotes")->text().toStdString(), c.note);
}

INSTANTIATE_TEST_SUITE_P(Window, LessonNote, ::testing::ValuesIn(kNoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
