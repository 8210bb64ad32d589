// What a screen reader finds: every control named and described in the
// accessibility tree of the real window.
#include <QAccessible>
#include <QComboBox>
#include <QScrollBar>
#include <algorithm>
#include <vector>
#include <string>

#include "commands/controls.h"
#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

using AccessibilityTest = WindowTest;

// Every accessible object below `root`, depth first.
void Collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found) {
    if (!root) return;
    found.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) Collect(root->child(i), found);
}

TEST_F(AccessibilityTest, EveryControlHasANameAndADescription) {
    Click("RadioButton2");
    Click("Button9");  // shows every panel but the information page
    std::vector<QAccessibleInterface*> tree;
    Collect(QAccessible::queryAccessibleInterface(form_.get()), tree);

    const char* controls[] = {"PaintBox1", "PaintBox2", "RadioButton1", "RadioButton2", "RadioButton3",
                              "RadioButton4", "RadioButton5", "Button1", "Button4", "Button6", "Button2",
                              "Button3", "Button9", "Button8", "ScrollBar1", "BeamerBox"};
    for (const char* name : controls) {
        QWidget* control = Control(name);
        const auto found = std::find_if(tree.begin(), tree.end(), [&](QAccessibleInterface* node) {
            return node->object() == control;
        });
        ASSERT_NE(found, tree.end()) << name << " is not in the accessibility tree";
        EXPECT_FALSE((*found)->text(QAccessible::Name).trimmed().isEmpty()) << name;
        EXPECT_FALSE((*found)->text(QAccessible::Description).trimmed().isEmpty()) << name;
    }
}

// A pupil who rests the pointer on a control added beside the original form
// learns what it does, in the window's language.
TEST_F(AccessibilityTest, AddedControlsExplainThemselvesInATooltip) {
    const char* controls[] = {"UniverseBox",     "DarkEnergySlider", "InstrumentsToggle", "AutoPauseBox",
                              "ComovingBox",     "ConformalBox",     "CsvExportButton",   "PngExportButton",
                              "StepButton",      "StepBackButton",   "TimeBar",           "ShareButton",
                              "ShareAddress",    "CopyCommandLineButton"};
    for (const char* language : {"de", "en"}) {
        ASSERT_TRUE(form_->SetLanguage(language));
        Settle();
        for (const char* name : controls) {
            const QString tip = Control(name)->toolTip();
            EXPECT_GE(tip.size(), 20) << language << ": " << name << " says \"" << tip.toStdString() << "\"";
            EXPECT_EQ(tip, Control(name)->accessibleDescription()) << language << ": " << name;
        }
    }
    EXPECT_TRUE(Control("ComovingBox")->toolTip().contains("comoving distance")) << Control("ComovingBox")->toolTip().toStdString();
    form_->SetLanguage("de");
}

// The roles a screen reader may report for each kind of control.
std::vector<QAccessible::Role> RolesOf(Role role) {
    switch (role) {
    case Role::Button: return {QAccessible::Button};
    case Role::Choice: return {QAccessible::RadioButton};
    case Role::CheckBox: return {QAccessible::CheckBox};
    case Role::Slider: return {QAccessible::Slider, QAccessible::ScrollBar};
    case Role::List: return {QAccessible::ComboBox};
    case Role::Group: return {QAccessible::Grouping, QAccessible::Pane, QAccessible::Border};
    case Role::Text: return {QAccessible::StaticText};
    case Role::News: return {QAccessible::StaticText};
    case Role::Picture: return {QAccessible::Graphic, QAccessible::Canvas, QAccessible::Client};
    case Role::Entry: return {QAccessible::EditableText};
    }
    return {};
}

// Every control the commands and the page know by name is in the window,
// and a screen reader hears it as what it is.
TEST_F(AccessibilityTest, EveryControlOfTheTableIsInTheWindowAsWhatItIs) {
    for (const ControlRow& row : kControls) {
        QWidget* control = Control(NameOf(row.control));
        ASSERT_NE(control, nullptr) << row.objectName;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << row.objectName;
        const std::vector<QAccessible::Role> roles = RolesOf(row.role);
        EXPECT_NE(std::find(roles.begin(), roles.end(), accessible->role()), roles.end())
            << row.objectName << " is heard as role " << accessible->role();
    }
}

TEST_F(AccessibilityTest, TheLightConeCloseButtonIsNamedByWhatItDoes) {
    Click("RadioButton2");
    Click("Button9");
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(Control("Button8"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(QAccessible::Name), "Lichtkegel schließen");
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

struct AnnouncementCase {
    const char* name;
    long stopAtFrame;  // 0: the run ends by time
    const char* expected;
};

const AnnouncementCase kAnnouncementCases[] = {
    // name            stop at   heard
    {"run_completes",  0,        "Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht."},
    {"run_stopped",    50,       "Der Lauf wurde abgebrochen."},
};

class RunEndAnnouncement : public AccessibilityTest, public ::testing::WithParamInterface<AnnouncementCase> {};

// The status line carries the news as its accessible name; the window also
// raises an alert for it, which only a platform with a screen-reader bridge
// passes on.
TEST_P(RunEndAnnouncement, ReachesTheStatusLine) {
    const AnnouncementCase& c = GetParam();
    form_->findChild<QScrollBar*>("ScrollBar1")->setValue(200);  // the chain's shortest run
    long frames = 0;
    form_->SetPumpHook([&] {
        if (++frames == c.stopAtFrame) Click("Button6");
    });
    Click("Button1");
    form_->SetPumpHook({});
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(Control("StatusLine"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), c.expected);
    EXPECT_TRUE(Visible("StatusLine"));
}

INSTANTIATE_TEST_SUITE_P(Window, RunEndAnnouncement, ::testing::ValuesIn(kAnnouncementCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

// The strip and the diagram say what they show now: their own description,
// then the scene of the moment, in the window's language.
struct SurfaceCase {
    const char* name;
    const char* language;
    const char* surface;
    const char* own;    // how the description begins
    const char* after;  // what it says once the superluminal photon has arrived
    const char* chain;  // what it said of the chain shown at start-up, gone once the photon is chosen
};

const SurfaceCase kSurfaceCases[] = {
    // name            language  surface             own                       after the run                                 of the chain
    {"strip_de",       "de",     "PaintBox1",        "Der expandierende Raum", "Das Photon hat den Beobachter zur Zeit ",    "Galaxienkette"},
    {"strip_en",       "en",     "PaintBox1",        "Expanding space",        "The photon reached the observer at time ",   "Galaxy chain"},
    {"diagram_de",     "de",     "SpaceTimeDiagram", "Die Entfernung",         "Zur Zeit ",                                  "Hubble-Diagramm"},
    {"diagram_en",     "en",     "SpaceTimeDiagram", "Distance to the right",  "At time ",                                   "Hubble diagram"},
};

class SurfaceDescription : public AccessibilityTest, public ::testing::WithParamInterface<SurfaceCase> {
protected:
    void TearDown() override {
        form_->SetLanguage("de");
        AccessibilityTest::TearDown();
    }
    QString Description() const {
        return QAccessible::queryAccessibleInterface(Control(GetParam().surface))->text(QAccessible::Description);
    }
};

TEST_P(SurfaceDescription, FollowsTheRunInTheWindowsLanguage) {
    const SurfaceCase& c = GetParam();
    ASSERT_TRUE(form_->SetLanguage(c.language));
    Click("RadioButton2");
    Settle();
    const QString before = Description();
    EXPECT_TRUE(before.startsWith(c.own)) << before.toStdString();
    EXPECT_EQ(before.count(c.own), 1) << before.toStdString();
    EXPECT_FALSE(before.contains(c.after)) << before.toStdString();
    EXPECT_FALSE(before.contains(c.chain)) << "a sentence of the scene before: " << before.toStdString();
    form_->findChild<QScrollBar*>("ScrollBar1")->setValue(200);
    Click("Button1");
    Settle();
    const QString after = Description();
    EXPECT_TRUE(after.startsWith(c.own)) << after.toStdString();
    EXPECT_TRUE(after.contains(c.after)) << after.toStdString();
    // A decimal mark of the language: a time such as 1234,5 or 1234.5.
    const QChar other = QString(c.language) == "de" ? '.' : ',';
    const QString time = after.mid(after.indexOf(c.after) + int(qstrlen(c.after))).section(' ', 0, 0);
    EXPECT_FALSE(time.chopped(time.endsWith('.') || time.endsWith(';') ? 1 : 0).contains(other)) << time.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, SurfaceDescription, ::testing::ValuesIn(kSurfaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The violet line on the strip is named where the universe has one.
struct HorizonCase {
    const char* name;
    int universe;  // the universe box's entry
    bool named;
};

const HorizonCase kHorizonCases[] = {
    {"matter_has_none",       0, false},
    {"dark_energy_names_it",  1, true},
    {"de_sitter_names_it",    2, true},
};

class EventHorizonDescription : public AccessibilityTest, public ::testing::WithParamInterface<HorizonCase> {};

TEST_P(EventHorizonDescription, IsOnTheStripWhereThereIsOne) {
    const HorizonCase& c = GetParam();
    Click("RadioButton2");
    form_->findChild<QComboBox*>("UniverseBox")->setCurrentIndex(c.universe);
    Settle();
    const QString strip = QAccessible::queryAccessibleInterface(Control("PaintBox1"))->text(QAccessible::Description);
    EXPECT_EQ(strip.contains("Der Ereignishorizont (violette Linie) liegt bei "), c.named) << strip.toStdString();
    EXPECT_TRUE(strip.startsWith("Der expandierende Raum")) << strip.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Universes, EventHorizonDescription, ::testing::ValuesIn(kHorizonCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
