// Every text the commands hand a front end is finished in the language
// shown: readouts, the caption, the diagram's labels, what a screen reader
// hears and the status line. A front end only looks texts up; it never
// translates, formats or fills one in itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "instruments/observation.h"
#include "instruments/readouts.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

// A language of its own: every text looked up comes back in guillemets, so
// a text that was handed over without being looked up stands out.
constexpr const char* kOpen = "\u00ab";
std::string Marked(const char* german) { return std::string(kOpen) + german + "\u00bb"; }
bool IsMarked(const std::string& text) { return text.starts_with(kOpen); }

struct ShownTextCase {
    const char* name;
    Choice location;  // Choice::GalaxyChain for the chain
    bool marked;      // looked up in the marking language, else German
};
void PrintTo(const ShownTextCase& c, std::ostream* out) { *out << c.name; }

// What a front end was handed at the run's first pause, and the readouts
// in German as the instruments write them then.
struct AtPause {
    InstrumentDisplay shown;
    Diagram diagram;
    std::vector<Readout> german;
    std::string announced;
};

// Runs to the first pause (a photon's first key moment; the chain paused by
// hand after a while) and ends the run there.
AtPause RunToFirstPause(Window& w, Choice location) {
    w.commands.SpeedChange(200);
    if (location != Choice::GalaxyChain) {
        w.ChoosePhotonAt(location);
        w.view.SetSwitch(Switch::AutoPauseBox, true, w.commands);
    }
    AtPause seen;
    long turns = 0;
    w.view.onPump = [&] {
        if (w.commands.State().PauseFlag && seen.shown.readouts.empty()) {
            seen.shown = w.view.instruments;
            if (w.view.diagram) seen.diagram = *w.view.diagram;
            seen.german = Readouts(*seen.shown.state, seen.shown.now, ',');
            if (!w.view.announcements.empty()) seen.announced = w.view.announcements.back();
            w.commands.Click("Button3");  // Reset
        } else if (location == Choice::GalaxyChain && ++turns == 300) {
            w.commands.Click("Button4");  // Pause
        }
    };
    w.Click("Button1");
    return seen;
}

class ShownTexts : public ::testing::TestWithParam<ShownTextCase> {};

TEST_P(ShownTexts, AreInTheLanguageShown) {
    const ShownTextCase& c = GetParam();
    Window w;
    if (c.marked) w.commands.TranslateWith(Marked);
    const AtPause seen = RunToFirstPause(w, c.location);
    const InstrumentDisplay& shown = seen.shown;

    ASSERT_FALSE(shown.readouts.empty()) << "no pause";
    ASSERT_EQ(shown.readouts.size(), seen.german.size());
    for (std::size_t i = 0; i < seen.german.size(); ++i) {
        const ShownReadout& row = shown.readouts[i];
        if (c.marked) {
            EXPECT_TRUE(IsMarked(row.label)) << row.label;
            EXPECT_TRUE(IsMarked(row.value)) << row.name << ": " << row.value;
        } else {
            EXPECT_EQ(row.label, seen.german[i].label);
            EXPECT_EQ(row.value, seen.german[i].value);
        }
    }
    ASSERT_FALSE(seen.diagram.labels.empty());
    for (const DiagramLabel& label : seen.diagram.labels) EXPECT_EQ(IsMarked(label.text), c.marked) << label.text;
    for (const std::string& text : {shown.stripText, shown.spaceTimeText, shown.hubbleText}) {
        EXPECT_EQ(IsMarked(text), c.marked) << text;
        EXPECT_EQ(text.find('%'), std::string::npos) << "values filled in: " << text;
    }
    if (c.location == Choice::GalaxyChain) return;
    // A key moment: its caption, shown once; the status line says only that
    // the run waits, in the language shown.
    EXPECT_EQ(IsMarked(shown.caption), c.marked) << shown.caption;
    EXPECT_FALSE(shown.caption.empty());
    EXPECT_EQ(IsMarked(seen.announced), c.marked) << seen.announced;
    EXPECT_FALSE(seen.announced.empty());
    EXPECT_EQ(seen.announced.find(shown.caption), std::string::npos) << "the caption again: " << seen.announced;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scenes, ShownTexts, ::testing::Values(
    //            name                     location                  marked
    ShownTextCase{"chain_german",          Choice::GalaxyChain,      false},
    ShownTextCase{"chain_translated",      Choice::GalaxyChain,      true},
    ShownTextCase{"beyond_german",         Choice::Superluminal,     false},
    ShownTextCase{"beyond_translated",     Choice::Superluminal,     true},
    ShownTextCase{"static_translated",     Choice::StaticUniverse,   true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace orbivast::testing
