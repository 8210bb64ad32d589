// A prepared lesson: how a teacher opens Orbivast already set up, with one
// set of option names for both front ends, as command-line options on the
// desktop (--model=photon --speed=150) and as URL parameters on the web page
// (?model=photon&speed=150). Parsing only reads values; nothing given is ever
// run, opened or used as a path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orbivast {

enum class LessonModel { GalaxyChain, GalaxyPhoton };
enum class LessonLocation { Subluminal, Superluminal, StaticUniverse };
enum class LessonLanguage { FromSystem, German, English };
enum class LessonUniverse { Matter, LambdaCdm, DeSitter, Radiation };

inline constexpr int kLessonNotGiven = -1;
inline constexpr int kLessonDarkEnergyMax = 100;  // hundredths: ΩΛ from 0 to 1
inline constexpr int kLessonDistanceMin = 1;      // pixels, where the photon model's galaxy starts
inline constexpr int kLessonDistanceMax = 999;

inline constexpr int kLessonTimeMax = 2000;  // model time, where every run ends

inline constexpr int kLessonSpeedMin = 1;  // the speed bar's range
inline constexpr int kLessonSpeedMax = 200;

// Defaults are the program's start state.
struct LessonSetup {
    LessonModel model = LessonModel::GalaxyChain;
    LessonLocation location = LessonLocation::Superluminal;
    int speed = 100;  // kLessonSpeedMin..kLessonSpeedMax
    bool lightConeOpen = false;
    bool instrumentsShown = true;
    bool autoPause = false;  // pause at the key moments of a run
    LessonLanguage language = LessonLanguage::FromSystem;
    bool beamer = false;  // high contrast for a projector
    bool fullScreen = false;
    LessonUniverse universe = LessonUniverse::Matter;
    // Set after the universe, as by its slider: 0..kLessonDarkEnergyMax, or kLessonNotGiven.
    int darkEnergyHundredths = kLessonNotGiven;
    // kLessonDistanceMin..kLessonDistanceMax, or kLessonNotGiven (the location's place).
    int distance = kLessonNotGiven;
    // 0..kLessonTimeMax, or kLessonNotGiven: the scene opens with its run
    // paused at the first frame at or past this model time.
    int time = kLessonNotGiven;

    friend bool operator==(const LessonSetup&, const LessonSetup&) = default;
};

// Gives the text of the user's language for a German text marked for
// translation (the German text itself where there is none).
using Translate = std::function<std::string(const char* german)>;

// One problem found with the options, for a front end to say in its language.
struct LessonProblem {
    const char* text;         // German, marked for translation; {option}, {value}, {allowed},
                              // {count}, {chosen} and {becomes} stand for:
    std::string option{};     // the option as written (--speed, speed), made printable
    std::string value{};      // the value given, made printable
    std::string allowedOf{};  // the option whose allowed values {allowed} lists and whose values
                              // {chosen} and {becomes} name with their descriptions
    int count = 0;            // how often the option was given
    std::string chosen{};     // a value of `allowedOf` as written (desitter)
    std::string becomes{};

    friend bool operator==(const LessonProblem&, const LessonProblem&) = default;
};

struct LessonOptions {
    LessonSetup setup;
    std::vector<LessonProblem> problems;
    // One German line per problem found, in the order given; each names the
    // option and, for a bad value, the allowed values. An option with a bad
    // value keeps its default; every other option still applies. A problem
    // is named once however often it recurs, and a repeated option once, with
    // how often it was given.
    std::vector<std::string> messages;
    bool helpRequested = false;  // --help or -h; command line only
};

// The arguments after the program's name. Options are --name=value; a
// switch (lightcone, instruments, autopause, beamer, fullscreen) given as
// --name alone means on. Names and values are case-insensitive; when an
// option is given more than once, the last one counts. Dark energy applies
// after the universe; a note says when it makes another universe of the one
// chosen.
LessonOptions ParseCommandLine(const std::vector<std::string>& args);

// A URL query with or without its leading '?': name=value pairs joined by
// '&', percent-encoded, '+' for a space; otherwise as ParseCommandLine.
LessonOptions ParseUrlQuery(std::string_view query);

// The lines of `options.messages` in the language of `translate`; the
// allowed values' descriptions are translated too, the names never.
std::vector<std::string> LessonMessages(const LessonOptions& options, const Translate& translate);

// The options that give `setup`, read back by ParseUrlQuery or
// ParseCommandLine: name and value of each option not at its default, in
// the order --help lists them.
struct LessonOption {
    std::string name;
    std::string value;
    friend bool operator==(const LessonOption&, const LessonOption&) = default;
};
std::vector<LessonOption> LessonOptionsOf(const LessonSetup& setup);
// As a URL query without its '?': "model=photon&speed=150".
std::string LessonQuery(const LessonSetup& setup);
// As the desktop program's command line: "orbivast --model=photon --speed=150".
std::string LessonCommandLine(const LessonSetup& setup);

// The German text of `orbivast --help`, ending in a newline.
std::string LessonOptionsHelp();

}  // namespace orbivast
