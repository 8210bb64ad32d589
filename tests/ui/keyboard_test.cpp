// The window without a mouse: keys press the focused control, and the focus
// stays on the button a pupil is about to press again.
#include <QPushButton>
#include <QScrollBar>
#include <string>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/widgets.h"

namespace orbivast::testing {
namespace {

class KeyboardTest : public WindowTest {
protected:
    void Press(Qt::Key key) const {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "nothing has the focus";
        QTest::keyClick(focused, key);
        RunOut();
    }
    QString Focused() const {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString("(none)");
    }
};

// "Start", then the same key on the focused button: pause, continue, pause.
TEST_F(KeyboardTest, PauseAndContinueWithTheSameKeyKeepTheRunGoing) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Space ? "Space" : "Return");
        QString focusAfterPause, focusAfterContinue;
        bool pausedAfterPause = false, pausedAfterContinue = true;
        long turn = 0;
        form_->SetPumpHook([&] {
            ++turn;
            if (turn == 5) {
                Control<QPushButton>("Button4")->setFocus();
                Press(key);
                focusAfterPause = Focused();
                pausedAfterPause = form_->State().PauseFlag;
            } else if (turn == 10) {
                Press(key);
                focusAfterContinue = Focused();
                pausedAfterContinue = form_->State().PauseFlag;
            } else if (turn == 15) {
                form_->State().StopFlag = true;
            }
        });
        Control<QPushButton>("Button1")->setFocus();
        Press(key);
        form_->SetPumpHook({});

        EXPECT_TRUE(pausedAfterPause);
        EXPECT_EQ(focusAfterPause, "Button5") << "the focus did not follow to Weiter";
        EXPECT_FALSE(pausedAfterContinue) << "the second key press did not continue the run";
        EXPECT_EQ(focusAfterContinue, "Button4");
        EXPECT_GE(turn, 15) << "the run did not go on after Weiter";
    }
}

struct EnterCase {
    const char* name;
    const char* setUpClick;  // clicked with the mouse first, or nullptr
    const char* focused;     // the button Return is pressed on
    const char* control;     // then shown or hidden
    bool visible;
};

const EnterCase kEnterCases[] = {
    // name                 set-up click     focused     control   visible
    {"info_opens",          nullptr,         "Button2",  "Panel5", true},
    {"light_cone_opens",    "RadioButton2",  "Button9",  "Panel4", true},
    {"light_cone_closes",   "Button9",       "Button8",  "Panel4", false},
    {"pause_swaps",         nullptr,         "Button4",  "Button5", true},
    {"info_second_page",    "Button2",       "DarkEnergyPageButton", "DarkEnergyPage", true},
};

class EnterKey : public KeyboardTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, PressesTheFocusedButton) {
    const EnterCase& c = GetParam();
    if (std::string(c.focused) == "Button8") Click("RadioButton2");
    if (c.setUpClick) Click(c.setUpClick);
    Control(c.focused)->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(Visible(c.control), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Window, EnterKey, ::testing::ValuesIn(kEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The information's pages by keyboard alone: Tab from "zurück" reaches
// the button to the second page, and the keyboard stays on the page
// button, now the one back to the first.
TEST_F(KeyboardTest, TabAndReturnTurnTheInformationPages) {
    Click("Button2");
    Control("Button7")->setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "DarkEnergyPageButton");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Visible("DarkEnergyPage"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "FirstPageButton");
    Press(Qt::Key_Return);
    EXPECT_FALSE(Visible("DarkEnergyPage"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "DarkEnergyPageButton");
}

TEST_F(KeyboardTest, ArrowKeysMoveTheSpeedBar) {
    auto* speed = Control<QScrollBar>("ScrollBar1");
    speed->setFocus();
    Press(Qt::Key_Right);
    EXPECT_EQ(speed->value(), 101);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(speed->value(), 99);
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

struct ShortcutCase {
    const char* name;
    std::vector<const char*> setUpClicks;
    QKeySequence key;
    const char* control;  // then shown or hidden
    bool visible;
};

const ShortcutCase kShortcutCases[] = {
    // name                        set-up clicks               key                      control        visible
    {"P_pauses",                   {},                         QKeySequence("P"),       "Button5",     true},
    {"I_opens_info",               {},                         QKeySequence("I"),       "Panel5",      true},
    {"Esc_closes_info",            {"Button2"},                QKeySequence("Esc"),     "Panel5",      false},
    {"2_chooses_photon",           {},                         QKeySequence("2"),       "Panel2",      true},
    {"L_opens_light_cone",         {"RadioButton2"},           QKeySequence("L"),       "Panel4",      true},
    {"X_closes_light_cone",        {"RadioButton2", "Button9"}, QKeySequence("X"),      "Panel4",      false},
    {"5_hides_markers",            {"RadioButton2"},           QKeySequence("5"),       "Label1",      false},
    {"L_needs_the_photon_model",   {},                         QKeySequence("L"),       "Panel4",      false},
    {"2_not_under_the_info_page",  {"Button2"},                QKeySequence("2"),       "Panel2",      false},
    {"F1_shows_the_keys",          {},                         QKeySequence("F1"),      "HelpOverlay", true},
};

class ShortcutKey : public KeyboardTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutKey, PressesItsControlWhenAPersonCould) {
    const ShortcutCase& c = GetParam();
    for (const char* name : c.setUpClicks) Click(name);
    QTest::keySequence(form_.get(), c.key);
    Settle();
    EXPECT_EQ(Visible(c.control), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Window, ShortcutKey, ::testing::ValuesIn(kShortcutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Esc closes the key list first; only with the list closed does it reach "zurück".
TEST_F(KeyboardTest, EscClosesTheKeyListBeforeTheInformationPage) {
    Click("Button2");
    QTest::keySequence(form_.get(), QKeySequence("F1"));
    Settle();
    ASSERT_TRUE(Visible("HelpOverlay"));
    QTest::keySequence(form_.get(), QKeySequence("Esc"));
    Settle();
    EXPECT_FALSE(Visible("HelpOverlay"));
    EXPECT_TRUE(Visible("Panel5")) << "the same Esc also left the information page";
    QTest::keySequence(form_.get(), QKeySequence("Esc"));
    Settle();
    EXPECT_FALSE(Visible("Panel5"));
}

TEST_F(KeyboardTest, TooltipsNameTheKeys) {
    EXPECT_EQ(Control("Button1")->toolTip(), "Start (S)");
    EXPECT_EQ(Control("Button8")->toolTip(), "Lichtkegel schließen (X)");
    EXPECT_EQ(Control("Button3")->toolTip(), "Ende (Strg+Q)") << "named as a German keyboard labels it";
}

// Pixels of the focus ring's colour in `image` along a line from `from`,
// `steps` pixels in the direction `step`.
int RingPixels(const QImage& image, QPoint from, QPoint step, int steps) {
    int count = 0;
    for (QPoint p = from; steps-- > 0; p += step) count += image.valid(p) && image.pixelColor(p) == kFocusRingColour;
    return count;
}

int RingPixelsIn(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) count += RingPixels(image, QPoint(0, y), QPoint(1, 0), image.width());
    return count;
}

// Where the keyboard is must be seen from the back of the room: Tab rings
// the control it reaches at least two pixels wide; a click takes the ring away,
// and the window looks as it did.
TEST_F(KeyboardTest, TabRingsTheFocusedControlWidelyAndAClickTakesTheRingAway) {
    Settle();
    const int ringPixelsAtStart = RingPixelsIn(form_->grab().toImage());
    Press(Qt::Key_Tab);
    Settle();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    const QRect control(focused->mapTo(form_.get(), QPoint(0, 0)), focused->size());
    const QImage ringed = form_->grab().toImage();
    constexpr int kLookOut = 6;  // pixels outside the control
    EXPECT_GE(RingPixels(ringed, QPoint(control.left() - 1, control.center().y()), QPoint(-1, 0), kLookOut), 2)
        << "left of " << focused->objectName().toStdString();
    EXPECT_GE(RingPixels(ringed, QPoint(control.center().x(), control.top() - 1), QPoint(0, -1), kLookOut), 2)
        << "above " << focused->objectName().toStdString();
    EXPECT_GE(RingPixels(ringed, QPoint(control.right() + 1, control.center().y()), QPoint(1, 0), kLookOut), 2)
        << "right of " << focused->objectName().toStdString();

    Click("Button3");
    Settle();
    EXPECT_EQ(RingPixelsIn(form_->grab().toImage()), ringPixelsAtStart);
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

struct ScreenCase {
    const char* name;
    QSize window;  // the space a maximized window gets
};

const ScreenCase kSmallScreens[] = {
    // name                   window
    {"laptop_1366x768",       QSize(1366, 768 - 60)},
    {"full_hd_at_150_percent", QSize(1280, 720 - 60)},
};

class SmallScreen : public KeyboardTest, public ::testing::WithParamInterface<ScreenCase> {};

// A control a person can reach: scrolled into the window's view.
TEST_P(SmallScreen, ScrollsEveryControlIntoReach) {
    form_->resize(GetParam().window);
    Settle();
    Click("Button2");
    auto* back = Control<QPushButton>("Button7");
    back->setFocus(Qt::TabFocusReason);
    Settle();
    const QRect shown(back->mapTo(form_.get(), QPoint(0, 0)), back->size());
    EXPECT_TRUE(form_->rect().contains(shown)) << "zurück lies outside the window";
    QTest::keyClick(back, Qt::Key_Space);
    EXPECT_FALSE(Visible("Panel5"));
}

INSTANTIATE_TEST_SUITE_P(Window, SmallScreen, ::testing::ValuesIn(kSmallScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
