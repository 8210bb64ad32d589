// "Teilen": the set-up shown becomes a link, and the link opens the same
// set-up on another device.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "commands/arrangement.h"
#include "commands/form_commands.h"
#include "commands/lesson_options.h"
#include "commands/share.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

constexpr const char* kSchool = "https://schule.example/orbivast/index.html";

// Sets a window up as a person would by hand, step by step.
using SetUp = std::function<void(Window&)>;

// Opens `lesson` as a front end does for a lesson link: the language and
// speed, then each step through the controls, the universe, the time. A
// run the lesson opens paused is seen by `atPause`, then the program ends.
void Open(Window& w, const LessonSetup& lesson, const std::function<void()>& atPause = {}) {
    w.commands.SetLanguage(lesson.language == LessonLanguage::English ? "en" : "de");
    w.commands.SpeedChange(lesson.speed);
    for (const LessonStep& step : LessonSteps(lesson)) {
        if (step.control == Control::BeamerBox) {
            w.commands.SetStripContrast(step.on ? StripContrast::Beamer : StripContrast::Screen);
        } else if (step.control == Control::InstrumentsToggle) {
            w.view.SetSwitch(Switch::InstrumentsToggle, step.on, w.commands);
        } else if (step.control == Control::AutoPauseBox) {
            w.view.SetSwitch(Switch::AutoPauseBox, step.on, w.commands);
        } else {
            w.commands.Click(NameOf(step.control));
        }
    }
    w.commands.ApplyLessonUniverse(lesson);
    w.commands.ApplyLessonTime(lesson);
    w.view.onPump = [&w, atPause, time = lesson.time] {
        // Paused from the start, the run steps unseen on to the lesson's time.
        if (!w.commands.State().PauseFlag || static_cast<long double>(w.commands.State().ModelTime) < time) return;
        if (atPause) atPause();
        w.commands.Click("Button3");
    };
    w.view.RunOut(w.commands);
}

struct ShareCase {
    const char* name;
    SetUp setUp;
};

const ShareCase kSetUps[] = {
    {"at_start", [](Window&) {}},
    {"photon_beyond_the_hubble_radius_in_english",
     [](Window& w) {
         w.commands.SetLanguage("en");
         w.ChoosePhotonAt(Choice::Superluminal);
         w.commands.Click("Button9");
     }},
    {"dark_energy_galaxy_placed_by_hand_slow_no_instruments",
     [](Window& w) {
         w.ChoosePhotonAt(Choice::Subluminal);
         w.commands.DarkEnergySliderChange(700);
         w.commands.StripClick(161, 60);
         w.commands.SpeedChange(40);
         w.view.SetSwitch(Switch::InstrumentsToggle, false, w.commands);
     }},
    {"de_sitter_pausing_at_key_moments_on_a_projector",
     [](Window& w) {
         w.ChoosePhotonAt(Choice::Subluminal);
         w.commands.UniverseBoxChange(2);
         w.view.SetSwitch(Switch::AutoPauseBox, true, w.commands);
         w.commands.SetStripContrast(StripContrast::Beamer);
     }},
    {"chain_in_radiation", [](Window& w) { w.commands.UniverseBoxChange(3); }},
};

class SharedSetUp : public ::testing::TestWithParam<ShareCase> {};

// The link names every choice that differs from the start, and read back it
// gives the set-up; the command line too.
TEST_P(SharedSetUp, ReadsBackAsTheSameSetUp) {
    Window w;
    GetParam().setUp(w);
    const LessonSetup now = w.commands.SetupNow();
    const LessonOptions fromLink = ParseUrlQuery(LessonQuery(now));
    EXPECT_TRUE(fromLink.problems.empty()) << LessonQuery(now);
    EXPECT_EQ(fromLink.setup, now) << LessonQuery(now);

    std::vector<std::string> arguments;
    for (const LessonOption& option : LessonOptionsOf(now)) arguments.push_back("--" + option.name + "=" + option.value);
    EXPECT_EQ(ParseCommandLine(arguments).setup, now);
    EXPECT_EQ(LessonCommandLine(now).rfind("orbivast", 0), 0u);
}

// Opening the link on another device shows the same: the same choices, the
// same strip.
TEST_P(SharedSetUp, OpensTheSameSetUpElsewhere) {
    Window teacher;
    GetParam().setUp(teacher);
    LessonSetup link = ParseUrlQuery(LessonQuery(teacher.commands.SetupNow())).setup;
    Window pupil;
    Open(pupil, link);
    EXPECT_EQ(pupil.commands.SetupNow(), teacher.commands.SetupNow());
    ASSERT_NE(pupil.view.lastFrame, nullptr);
    ASSERT_NE(teacher.view.lastFrame, nullptr);
    EXPECT_TRUE(*pupil.view.lastFrame == *teacher.view.lastFrame) << "the strips differ";
}

INSTANTIATE_TEST_SUITE_P(Share, SharedSetUp, ::testing::ValuesIn(kSetUps),
                         [](const auto& info) { return std::string(info.param.name); });

// A paused run is shared at its time bar's whole units; the pupil's run
// waits there, as a lesson's time= opens it.
TEST(Share, APausedRunIsSharedAtItsTime) {
    Window teacher;
    teacher.ChoosePhotonAt(Choice::Superluminal);
    LessonSetup shared;
    long double teachersTime = 0;
    teacher.view.onPump = [&] {
        if (static_cast<long double>(teacher.commands.State().ModelTime) < 237.4L) return;
        teacher.commands.Click("Button4");
        shared = teacher.commands.SetupNow();
        teachersTime = static_cast<long double>(teacher.commands.State().ModelTime);
        teacher.commands.Click("Button3");
    };
    teacher.commands.Click("Button1");
    teacher.view.RunOut(teacher.commands);
    ASSERT_NE(shared.time, kLessonNotGiven);
    EXPECT_EQ(shared.time, int(std::floor(teachersTime)));
    EXPECT_NE(LessonQuery(shared).find("time=" + std::to_string(shared.time)), std::string::npos);

    Window pupil;
    long double pupilsTime = 0;
    Open(pupil, ParseUrlQuery(LessonQuery(shared)).setup,
         [&] { pupilsTime = static_cast<long double>(pupil.commands.State().ModelTime); });
    EXPECT_GE(pupilsTime, shared.time);
    EXPECT_LE(pupilsTime, teachersTime);
}

// What the panel shows for each address the program may have.
struct AddressCase {
    const char* name;
    std::string address;
    bool pageOwn;
    bool linked;           // a link and its code
    std::string noteStart; // the note's first words
};

const AddressCase kAddresses[] = {
    {"the_page_served_by_a_school", "https://schule.example/orbivast/index.html?model=chain#top", true, true, "Mit der Kamera"},
    {"the_page_on_localhost", "http://localhost:8080/", true, true, "Mit der Kamera"},
    {"the_page_opened_as_a_file", "file:///media/stick/orbivast.html", true, false, "Diese Seite ist als Datei"},
    {"desktop_without_an_address", "", false, false, "Trage die Adresse ein"},
    {"desktop_with_the_schools_address", "HTTPS://Schule.example/orbivast/", false, true, "Mit der Kamera"},
    {"desktop_with_another_scheme", "javascript:alert(1)", false, false, "Die Adresse der Webausgabe muss"},
    {"desktop_with_a_space", "https://schule.example/orbi vast/", false, false, "Die Adresse der Webausgabe darf"},
    {"desktop_with_an_endless_address", "https://schule.example/" + std::string(600, 'a'), false, false,
     "Die Adresse der Webausgabe ist zu lang"},
};

class ShareAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ShareAddress, GivesALinkOnlyForAWebAddress) {
    const AddressCase& c = GetParam();
    Window w;
    w.commands.SetShareAddress(c.address, c.pageOwn);
    w.commands.Click("ShareButton");
    const ShareView& shown = w.view.share;
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ(shown.note.rfind(c.noteStart, 0), 0u) << shown.note;
    EXPECT_EQ(shown.addressShown, !c.pageOwn);
    EXPECT_EQ(shown.commandLineShown, !c.pageOwn);
    EXPECT_EQ(!shown.link.empty(), c.linked) << shown.link;
    EXPECT_EQ(shown.code.has_value(), c.linked);
    if (!c.linked) return;
    // The page's own query and fragment give way to the set-up's.
    const std::string page = c.address.substr(0, c.address.find_first_of("?#"));
    EXPECT_EQ(shown.link.rfind(page, 0), 0u) << shown.link;
    EXPECT_EQ(shown.link.find('#'), std::string::npos) << shown.link;
    EXPECT_GE(shown.code->Width(), kShareCodeSmallest);
    EXPECT_EQ(shown.code->Width(), shown.code->Height());
}

INSTANTIATE_TEST_SUITE_P(Share, ShareAddress, ::testing::ValuesIn(kAddresses),
                         [](const auto& info) { return std::string(info.param.name); });

// The panel follows what changes while it is open, and closes.
TEST(Share, ThePanelFollowsTheSetUpAndCloses) {
    Window w;
    w.commands.SetShareAddress(kSchool, true);
    w.commands.Click("ShareButton");
    const std::string before = w.view.share.link;
    w.ChoosePhotonAt(Choice::Subluminal);
    EXPECT_NE(w.view.share.link, before);
    EXPECT_NE(w.view.share.link.find("model=photon"), std::string::npos) << w.view.share.link;
    EXPECT_NE(w.view.share.link.find("location=subluminal"), std::string::npos) << w.view.share.link;

    w.commands.Click("CloseShareButton");
    EXPECT_FALSE(w.view.share.shown);
    w.commands.Click("ShareButton");
    EXPECT_TRUE(w.view.share.shown);
    w.commands.Click("ShareButton");
    EXPECT_FALSE(w.view.share.shown) << "Teilen closes what it opened";
}

// The desktop's address, typed, gives the link at once; the command line
// for its own program is copied, and the status line says so.
TEST(Share, TheDesktopTakesATypedAddressAndCopiesItsCommandLine) {
    Window w;
    w.commands.SetShareAddress("", false);
    w.commands.Click("ShareButton");
    EXPECT_TRUE(w.view.share.link.empty());
    w.commands.ShareAddressChange("https://schule.example/orbivast/");
    // At the start only the language shown needs saying.
    EXPECT_EQ(w.view.share.link, "https://schule.example/orbivast/?language=de");

    w.ChoosePhotonAt(Choice::StaticUniverse);
    const std::string line = w.commands.CopyCommandLine();
    EXPECT_EQ(line, "orbivast --model=photon --location=static --language=de");
    EXPECT_NE(w.view.statusLine.find(line), std::string::npos) << w.view.statusLine;
}

// A page's own address is not the desktop's field: typing cannot change it.
TEST(Share, ThePagesOwnAddressStays) {
    Window w;
    w.commands.SetShareAddress(kSchool, true);
    w.commands.ShareAddressChange("https://elsewhere.example/");
    w.commands.Click("ShareButton");
    EXPECT_EQ(w.view.share.link.rfind(kSchool, 0), 0u) << w.view.share.link;
}

// The code's modules are whole pixels: the larger the room, the larger
// each, but never a code smaller than a camera reads across a room.
TEST(Share, TheCodeTakesTheRoomInWholePixels) {
    const std::string link = std::string(kSchool) + "?model=photon&location=superluminal&speed=150";
    for (const int side : {326, 385, 1000}) {
        const std::optional<Bitmap> code = ShareCodePicture(link, side);
        ASSERT_TRUE(code.has_value());
        EXPECT_LE(code->Width(), side);
        EXPECT_GT(code->Width() * 2, side) << "the code should take most of its room";
    }
    EXPECT_GE(ShareCodePicture(link, 100)->Width(), kShareCodeSmallest);
    EXPECT_FALSE(ShareCodePicture(std::string(kLongestSharedLink + 1, 'a'), 385).has_value());
}

// The panel's parts stand inside it, one clear of the other; with no code
// to show, the words begin where the code would stand and take its width.
TEST(Share, ThePanelsPartsStandClearOfEachOther) {
    struct Case {
        const char* name;
        int width, codeSide;
        bool withAddress;
    };
    const Case cases[] = {
        // name                       width  code  address
        {"over_the_frame",            1017,  385,  true},
        {"over_the_frame_no_code",    1017,  0,    true},
        {"phone",                     374,   342,  false},
        {"phone_no_code",             374,   0,    false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SharePanelLayout layout = LayOutSharePanel(c.width, c.codeSide, 44, c.withAddress);
        const Box panel{0, 0, c.width, layout.height};
        std::vector<Box> parts = {layout.note, layout.link, layout.close};
        if (c.codeSide > 0) parts.push_back(layout.code);
        if (c.withAddress) parts.insert(parts.end(), {layout.addressLabel, layout.address, layout.commandLine});
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(parts[i], panel)) << "part " << i << " outside the panel";
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(parts[i], parts[j])) << "parts " << i << " and " << j << " overlap";
        }
        if (c.codeSide == 0) {
            EXPECT_EQ(layout.note.left, kShareMargin);
            EXPECT_EQ(layout.note.top, kShareMargin);
            EXPECT_EQ(layout.note.width, c.width - 2 * kShareMargin);
            EXPECT_EQ(layout.link.height, 0) << "no link, no room for one";
        }
    }
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

// The light-cone panel, closed by its "X" or by choosing the chain, wipes
// its trace and is not drawn on until it opens again; the link says closed.
TEST(LightCone, ClosedItKeepsNoTraceAndTheLinkSaysSo) {
    for (const char* closer : {"Button8", "RadioButton1"}) {
        SCOPED_TRACE(closer);
        Window w;
        w.ChoosePhotonAt(Choice::Superluminal);
        w.commands.Click("Button9");
        long plottedWhenClosed = -1;
        long clearsBefore = 0;
        w.view.onPump = [&] {
            if (plottedWhenClosed >= 0 || w.view.plotted < 20) return;
            clearsBefore = w.view.lightConeClears;
            w.commands.Click(closer);
            plottedWhenClosed = w.view.plotted;
        };
        w.commands.Click("Button1");
        w.view.RunOut(w.commands);
        ASSERT_GE(plottedWhenClosed, 20);
        EXPECT_EQ(w.view.lightConeClears, clearsBefore + 1) << "closing wipes the trace";
        EXPECT_EQ(w.view.plotted, plottedWhenClosed) << "nothing drawn on a closed panel";
        EXPECT_FALSE(w.commands.SetupNow().lightConeOpen);
        EXPECT_FALSE(w.view.visible[Control::LightConePanel]);
    }
}

}  // namespace
}  // namespace orbivast::testing
