/*
 * Turns a command line or a URL query into a lesson's setup plus a list of problems, and a setup
 * back into either form. A table of Option entries holds what is particular to an option: how to
 * assign, show and name its values. Both parsers split their input and hand names and values to a
 * SetupBuilder, which looks the option up, assigns the value or restores the default, and notes
 * problems. Result() must come last: it compares the universe with the dark energy once both are
 * known, then words the messages. Problems hold untranslated texts, so LessonMessages can word
 * them again in another language.
 */
#include "commands/lesson_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <map>
#include <utility>

#include "instruments/shown_text.h"
#include "instruments/texts.h"
#include "models/universe.h"

namespace orbivast {
namespace {

// Every German text of this file; those a message shows are marked for
// translation (--help stays German). Placeholders: {option} the option's name as
// its front end writes it (--speed or speed), {value} what was given,
// {allowed} the allowed values, {default} the default value, {count} how
// often an option was given, {chosen} and {becomes} values with their
// descriptions.
constexpr struct GermanTexts {
    // The code passes these views on as C strings through data(), which works because each views a
    // whole literal with its terminating zero. A view of part of a literal would run on past its
    // end.
    std::string_view unknownValue = QT_TRANSLATE_NOOP("Orbivast", "Unbekannter Wert „{value}“ für {option}: erlaubt sind {allowed}.");
    std::string_view missingValue = QT_TRANSLATE_NOOP("Orbivast", "Kein Wert für {option}: erlaubt sind {allowed}.");
    std::string_view repeated = QT_TRANSLATE_NOOP("Orbivast", "{option} ist mehrfach angegeben ({count}-mal); es gilt die letzte Angabe.");
    std::string_view repeatedLastBad = QT_TRANSLATE_NOOP("Orbivast", "{option} ist mehrfach angegeben ({count}-mal); da die letzte Angabe ungültig ist, gilt der Standard.");
    std::string_view universeChanged = QT_TRANSLATE_NOOP("Orbivast", "{option}={value} ändert das gewählte Universum: statt {chosen} gilt {becomes}.");
    std::string_view unknownOption = QT_TRANSLATE_NOOP("Orbivast", "Unbekannte Option „{option}“; orbivast --help zeigt alle Optionen.");
    std::string_view unknownParameter = QT_TRANSLATE_NOOP("Orbivast", "Unbekannter Parameter „{option}“.");
    std::string_view strayArgument = QT_TRANSLATE_NOOP("Orbivast", "Unerwartetes Argument „{value}“: Optionen werden als --name=wert angegeben.");
    std::string_view undecodable = QT_TRANSLATE_NOOP("Orbivast", "Unlesbarer Parameter „{value}“: fehlerhafte %-Kodierung.");

    std::string_view listSeparator = QT_TRANSLATE_NOOP("Orbivast", ", ");
    std::string_view lastListSeparator = QT_TRANSLATE_NOOP("Orbivast", " oder ");
    // Shared by the speed, the distance and the time, each with its own {min} and {max}.
    std::string_view speedAllowed = QT_TRANSLATE_NOOP("Orbivast", "ganze Zahlen von {min} bis {max}");
    std::string_view darkEnergyAllowed = QT_TRANSLATE_NOOP("Orbivast", "Zahlen von 0 bis 1 in Schritten von 0.01");

    std::string_view off = QT_TRANSLATE_NOOP("Orbivast", "aus");
    std::string_view on = QT_TRANSLATE_NOOP("Orbivast", "an");
    std::string_view galaxyChain = QT_TRANSLATE_NOOP("Orbivast", "Galaxienkette");
    std::string_view galaxyPhoton = QT_TRANSLATE_NOOP("Orbivast", "Galaxie + Photon");
    std::string_view subluminal = QT_TRANSLATE_NOOP("Orbivast", "innerhalb des Hubble-Radius");
    std::string_view superluminal = QT_TRANSLATE_NOOP("Orbivast", "jenseits des Hubble-Radius");
    std::string_view staticUniverse = QT_TRANSLATE_NOOP("Orbivast", "statisches Universum");
    std::string_view fromSystem = QT_TRANSLATE_NOOP("Orbivast", "Sprache des Systems");
    std::string_view german = QT_TRANSLATE_NOOP("Orbivast", "Deutsch");
    std::string_view english = QT_TRANSLATE_NOOP("Orbivast", "Englisch");
    std::string_view matterUniverse = QT_TRANSLATE_NOOP("Orbivast", "nur Materie");
    std::string_view lambdaCdmUniverse = QT_TRANSLATE_NOOP("Orbivast", "Materie und dunkle Energie");
    std::string_view deSitterUniverse = QT_TRANSLATE_NOOP("Orbivast", "nur dunkle Energie");
    std::string_view radiationUniverse = QT_TRANSLATE_NOOP("Orbivast", "nur Strahlung");

    std::string_view model = "Modell";
    std::string_view location = "Standort der Galaxie im Modell Galaxie + Photon";
    std::string_view speed = "Simulationsgeschwindigkeit";
    std::string_view lightCone = "Lichtkegel geöffnet";
    std::string_view instruments = "Messinstrumente zeigen";
    std::string_view autoPause = "An wichtigen Stellen eines Laufs anhalten";
    std::string_view language = "Sprache der Oberfläche";
    std::string_view beamer = "Kontrastreiche Darstellung für den Beamer";
    std::string_view fullScreen = "Vollbild";
    std::string_view universe = "Universum";
    std::string_view darkEnergy = "Anteil der dunklen Energie ΩΛ eines flachen Universums mit Ωm = 1 − ΩΛ";
    std::string_view distance = "Entfernung der Galaxie im Modell Galaxie + Photon in Pixeln";
    std::string_view darkEnergyDefault = "wie das Universum";
    std::string_view distanceDefault = "wie der Standort";
    std::string_view time = "Modellzeit, bei der ein Lauf der gewählten Szene angehalten geöffnet wird";
    std::string_view timeDefault = "kein Lauf";

    std::string_view helpUsage =
        "Aufruf: orbivast [OPTION]...\n"
        "Startet Orbivast fertig eingerichtet für eine vorbereitete Unterrichtsstunde.\n";
    // A no-break space keeps "Standard:" with its value.
    std::string_view helpOption = "{description}: {allowed}. Standard:\u00A0{default}";
    std::string_view helpHelp = "Zeigt diese Hilfe und beendet das Programm";
    std::string_view helpEnd =
        "Ein falscher Wert wird gemeldet; für diese Option gilt dann der Standard.\n"
        "Auf der Webseite heißen die URL-Parameter genauso, zum Beispiel\n"
        "  ?model=photon&location=superluminal&speed=150&lightcone=1\n"
        "oder, mit dunkler Energie und einer Galaxie 160 Pixel entfernt,\n"
        "  ?universe=lcdm&model=photon&distance=160&autopause=1\n";
} kGerman;

// The help's layout: option lines, then their explanation indented below,
// wrapped to fit a terminal of the usual width.
constexpr std::string_view kHelpIndent = "        ";
// The indent counts towards this width.
constexpr std::size_t kHelpWidth = 80;

// What a message shows of a given text: at most this many characters, so a
// long value cannot flood the screen.
constexpr std::size_t kShownCharacters = 40;

using Fields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The German texts are themselves the lookup keys, so handing a key back unchanged gives German.
const Translate kInGerman = [](const char* german) { return std::string(german); };

// The text with each {key} replaced by its field; unknown keys stay as they are.
std::string Fill(std::string_view text, Fields fields) {
    // Goes through the text once and does not look into what it has put in, so a given value that
    // itself reads {allowed} appears as typed.
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        // When no '{' is left, `open` is npos and this search finds nothing either.
        const std::size_t close = text.find('}', open);
        // A brace without its partner is ordinary text: the rest is copied as it stands.
        if (open == std::string_view::npos || close == std::string_view::npos) {
            filled += text.substr(at);
            break;
        }
        filled += text.substr(at, open - at);
        const std::string_view key = text.substr(open + 1, close - open - 1);
        // Starts out as the key with its braces, which is what an unknown key leaves in the text.
        std::string_view replacement = text.substr(open, close - open + 1);
        for (const auto& [name, value] : fields)
            if (name == key) replacement = value;
        filled += replacement;
        at = close + 1;
    }
    return filled;
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // Changes ASCII letters only, so the bytes of an umlaut in UTF-8 pass through untouched and no
    // locale plays a part.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

// A given text as a message may show it, cut when long.
std::string ShownValue(std::string_view text) { return Printable(text, kShownCharacters); }

// Counts characters, not bytes, so that umlauts do not shorten a line.
std::size_t Utf8Characters(std::string_view text) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are skipped: "ü" is
    // two bytes and counts once.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text as lines of at most kHelpWidth characters, each starting with
// kHelpIndent, broken at spaces.
std::string IndentedParagraph(std::string_view text) {
    std::string paragraph, line(kHelpIndent);
    for (std::size_t at = 0; at < text.size();) {
        // After the last space find gives npos, which min turns into the end of the text.
        const std::size_t space = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, space - at);
        const bool lineHasWords = line.size() > kHelpIndent.size();
        // The 1 is the space before the word. A line of 70 characters takes a word of 9, as 70 + 1
        // + 9 = 80, but not one of 10. A word too long for a line of its own is left whole and
        // sticks out.
        if (lineHasWords && Utf8Characters(line) + 1 + Utf8Characters(word) > kHelpWidth) {
            paragraph += line + "\n";
            line = kHelpIndent;
        } else if (lineHasWords) {
            line += ' ';
        }
        line += word;
        // Steps over the space; after the last word this is past the end, which stops the loop.
        at = space + 1;
    }
    return paragraph + line + "\n";
}

std::string JoinAsAlternatives(const std::vector<std::string>& items, std::string_view separator,
                               std::string_view lastSeparator) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The last separator stands before the last item: three items read "a, b oder c", two "a
        // oder b", and a single one has none.
        if (i > 0) joined += i + 1 == items.size() ? lastSeparator : separator;
        joined += items[i];
    }
    return joined;
}

// One option as data, with its behaviour in callbacks, so that parsing, messages, links and help
// need no code per option. assign must accept whatever show returns for a default setup, even the
// empty string, because SetupBuilder restores a default by feeding one into the other.
struct Option {
    // Lowercase, since names are lowercased before they are looked up.
    std::string_view name;
    std::string_view description;  // German, for --help
    bool isSwitch = false;          // given by its name alone, it means on
    std::string syntax{};           // the values as --help shows them: chain|photon
    // The values as messages name them, in the language of `translate`.
    std::function<std::string(const Translate&)> allowed{};
    // One value (lowercase, as given) as messages name it: desitter (nur dunkle Energie).
    std::function<std::string(std::string_view, const Translate&)> named = [](std::string_view value, const Translate&) {
        // Numbers need no description and are named as given; ChoiceOption replaces this.
        return std::string(value);
    };
    // Sets the field from a lowercase value; false, leaving the setup as it
    // was, when the value is not allowed.
    std::function<bool(LessonSetup&, std::string_view)> assign{};
    // The field's value written as it would be given.
    std::function<std::string(const LessonSetup&)> show{};
    // What --help names as the default, where show() gives nothing for it.
    std::string_view helpDefault{};
};

// One allowed value of a choice. The word must be lowercase to match the lowercased input, and the
// label a whole literal, because it is looked up through data().
template <typename T>
struct Word {
    std::string_view word;
    std::string_view label;  // German
    T value;
};

// Builds an option whose values are a fixed list of words. The callbacks hold `words` by
// reference, so the array must outlive the option; the arrays passed in this file have static
// storage.
template <typename T, std::size_t N>
Option ChoiceOption(std::string_view name, std::string_view description, T LessonSetup::*field,
                    const std::array<Word<T>, N>& words, bool isSwitch = false) {
    Option option{.name = name, .description = description, .isSwitch = isSwitch};
    // The words joined by bars, as in subluminal|superluminal|static.
    for (const Word<T>& word : words) option.syntax += (option.syntax.empty() ? "" : "|") + std::string(word.word);
    option.named = [&words](std::string_view value, const Translate& translate) {
        for (const Word<T>& word : words)
            if (word.word == value) return std::string(word.word) + " (" + translate(word.label.data()) + ")";
        return std::string(value);
    };
    // Takes a copy of `named`, because the local `option` it comes from is gone by the time this
    // runs.
    option.allowed = [&words, named = option.named](const Translate& translate) {
        std::vector<std::string> alternatives;
        for (const Word<T>& word : words) alternatives.push_back(named(word.word, translate));
        return JoinAsAlternatives(alternatives, translate(kGerman.listSeparator.data()),
                                  translate(kGerman.lastListSeparator.data()));
    };
    // Writes the field only on a match, which keeps the promise that a refused value changes
    // nothing.
    option.assign = [field, &words](LessonSetup& setup, std::string_view value) {
        for (const Word<T>& word : words) {
            if (word.word != value) continue;
            setup.*field = word.value;
            return true;
        }
        return false;
    };
    option.show = [field, &words](const LessonSetup& setup) {
        for (const Word<T>& word : words)
            if (word.value == setup.*field) return std::string(word.word);
        // A field value without a word in the list shows as empty.
        return std::string();
    };
    return option;
}

Option SwitchOption(std::string_view name, std::string_view description, bool LessonSetup::*field) {
    // Static, because ChoiceOption keeps a reference to it beyond this call. The words typed are 0
    // and 1; the labels merely describe them in messages.
    static constexpr std::array<Word<bool>, 2> kOffOn{{{"0", kGerman.off, false}, {"1", kGerman.on, true}}};
    return ChoiceOption(name, description, field, kOffOn, /*isSwitch=*/true);
}

// Plain decimal digits only: no sign, no spaces, no fraction.
std::optional<int> WholeNumberIn(std::string_view value, int min, int max) {
    int number = 0;
    const char* end = value.data() + value.size();
    // from_chars would accept a minus sign, so the first character has to be a digit. Leading
    // zeros pass: 007 is 7.
    if (value.empty() || value.front() < '0' || value.front() > '9') return std::nullopt;
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // `stop` short of the end means trailing characters, as in 12a. A number too large for an int
    // comes back as an error and is refused like one outside the range.
    if (error != std::errc() || stop != end || number < min || number > max) return std::nullopt;
    return number;
}

Option SpeedOption() {
    Option option{.name = "speed", .description = kGerman.speed};
    const std::string min = std::to_string(kLessonSpeedMin), max = std::to_string(kLessonSpeedMax);
    option.syntax = min + ".." + max;
    option.allowed = [min, max](const Translate& translate) {
        // Translates first and fills afterwards, since the lookup key is the text with its
        // placeholders still in it.
        return Fill(translate(kGerman.speedAllowed.data()), {{"min", min}, {"max", max}});
    };
    option.assign = [](LessonSetup& setup, std::string_view value) {
        const std::optional<int> speed = WholeNumberIn(value, kLessonSpeedMin, kLessonSpeedMax);
        if (speed) setup.speed = *speed;
        return speed.has_value();
    };
    option.show = [](const LessonSetup& setup) { return std::to_string(setup.speed); };
    return option;
}

// An optional field: the empty value (from its default) means not given.
std::string ShownOrEmpty(int value, const std::function<std::string(int)>& show) {
    // kLessonNotGiven is a marker in an int field and must not appear in a link or in the help as
    // if it were a number.
    return value == kLessonNotGiven ? std::string() : show(value);
}

Option DistanceOption() {
    Option option{.name = "distance", .description = kGerman.distance, .helpDefault = kGerman.distanceDefault};
    const std::string min = std::to_string(kLessonDistanceMin), max = std::to_string(kLessonDistanceMax);
    option.syntax = min + ".." + max;
    option.allowed = [min, max](const Translate& translate) {
        return Fill(translate(kGerman.speedAllowed.data()), {{"min", min}, {"max", max}});
    };
    option.assign = [](LessonSetup& setup, std::string_view value) {
        // The empty value stands for not given, matching what show returns for it. It gets here
        // when a default is restored; an empty value from the user is reported by Apply before
        // assign is called.
        const std::optional<int> distance =
            value.empty() ? kLessonNotGiven : WholeNumberIn(value, kLessonDistanceMin, kLessonDistanceMax);
        if (distance) setup.distance = *distance;
        return distance.has_value();
    };
    option.show = [](const LessonSetup& setup) {
        return ShownOrEmpty(setup.distance, [](int distance) { return std::to_string(distance); });
    };
    return option;
}

Option TimeOption() {
    Option option{.name = "time", .description = kGerman.time, .helpDefault = kGerman.timeDefault};
    const std::string max = std::to_string(kLessonTimeMax);
    option.syntax = "0.." + max;
    option.allowed = [max](const Translate& translate) {
        return Fill(translate(kGerman.speedAllowed.data()), {{"min", "0"}, {"max", max}});
    };
    option.assign = [](LessonSetup& setup, std::string_view value) {
        // 0 is a time like any other here; leaving the time out is expressed by the empty value.
        const std::optional<int> time = value.empty() ? kLessonNotGiven : WholeNumberIn(value, 0, kLessonTimeMax);
        if (time) setup.time = *time;
        return time.has_value();
    };
    option.show = [](const LessonSetup& setup) {
        return ShownOrEmpty(setup.time, [](int time) { return std::to_string(time); });
    };
    return option;
}

// 0 or 1, with or without decimals, on a step of 0.01: 0.5, 0.05, 1.0,
// 0.500. A value between two steps (0.055) is refused, never rounded or cut.
// The decimal mark is a point, as in every other number of a command line
// or address.
std::optional<int> HundredthsOf(std::string_view value) {
    const std::size_t point = value.find('.');
    const std::string_view whole = value.substr(0, point);
    // Without a point there are no decimals. "1." has none either and is accepted like "1".
    const std::string_view decimals = point == std::string_view::npos ? "" : value.substr(point + 1);
    // Refuses ".5" as well, whose whole part is empty.
    if (whole != "0" && whole != "1") return std::nullopt;
    if (!std::all_of(decimals.begin(), decimals.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // From the third decimal on only zeros may follow: 0.500 passes, 0.055 does not.
    if (decimals.size() > 2 && decimals.find_first_not_of('0', 2) != std::string_view::npos) return std::nullopt;
    const auto digit = [&](std::size_t i) { return i < decimals.size() ? decimals[i] - '0' : 0; };
    // Missing decimals count as 0, so "0.5" gives 10 * 5 + 0 = 50 and "0.05" gives 10 * 0 + 5 = 5.
    // Working on the digits avoids the rounding of a binary fraction.
    const int total = (whole == "1" ? kLessonDarkEnergyMax : 0) + 10 * digit(0) + digit(1);
    // Catches values such as 1.01, whose whole part and decimals are both fine by themselves.
    if (total > kLessonDarkEnergyMax) return std::nullopt;
    return total;
}

Option DarkEnergyOption() {
    Option option{.name = "darkenergy", .description = kGerman.darkEnergy, .helpDefault = kGerman.darkEnergyDefault};
    option.syntax = "0..1";
    option.allowed = [](const Translate& translate) { return translate(kGerman.darkEnergyAllowed.data()); };
    option.assign = [](LessonSetup& setup, std::string_view value) {
        const std::optional<int> hundredths = value.empty() ? kLessonNotGiven : HundredthsOf(value);
        if (hundredths) setup.darkEnergyHundredths = *hundredths;
        return hundredths.has_value();
    };
    option.show = [](const LessonSetup& setup) {
        return ShownOrEmpty(setup.darkEnergyHundredths, [](int hundredths) {
            // The full fraction is written without decimals; the line below pads the others to
            // two, so 5 becomes 0.05 and a given 0.5 comes back as 0.50. HundredthsOf reads these
            // forms back to the same number.
            if (hundredths == kLessonDarkEnergyMax) return std::string("1");
            return "0." + std::string(hundredths < 10 ? "0" : "") + std::to_string(hundredths);
        });
    };
    return option;
}

// The order in these tables is the order in which messages and the help name the values.
constexpr std::array<Word<LessonModel>, 2> kModels{{
    {"chain", kGerman.galaxyChain, LessonModel::GalaxyChain},
    {"photon", kGerman.galaxyPhoton, LessonModel::GalaxyPhoton},
}};
constexpr std::array<Word<LessonLocation>, 3> kLocations{{
    {"subluminal", kGerman.subluminal, LessonLocation::Subluminal},
    {"superluminal", kGerman.superluminal, LessonLocation::Superluminal},
    {"static", kGerman.staticUniverse, LessonLocation::StaticUniverse},
}};
constexpr std::array<Word<LessonUniverse>, 4> kUniverses{{
    {"matter", kGerman.matterUniverse, LessonUniverse::Matter},
    {"lcdm", kGerman.lambdaCdmUniverse, LessonUniverse::LambdaCdm},
    {"desitter", kGerman.deSitterUniverse, LessonUniverse::DeSitter},
    {"radiation", kGerman.radiationUniverse, LessonUniverse::Radiation},
}};
constexpr std::array<Word<LessonLanguage>, 3> kLanguages{{
    {"de", kGerman.german, LessonLanguage::German},
    {"en", kGerman.english, LessonLanguage::English},
    {"system", kGerman.fromSystem, LessonLanguage::FromSystem},
}};

// In the order --help lists them.
const std::vector<Option>& Options() {
    // Built on the first call and kept until the program ends, so the pointers that FindOption
    // gives out stay valid. LessonQuery and LessonCommandLine write their options in this order
    // too.
    static const std::vector<Option> options{
        ChoiceOption("model", kGerman.model, &LessonSetup::model, kModels),
        ChoiceOption("location", kGerman.location, &LessonSetup::location, kLocations),
        SpeedOption(),
        SwitchOption("lightcone", kGerman.lightCone, &LessonSetup::lightConeOpen),
        SwitchOption("instruments", kGerman.instruments, &LessonSetup::instrumentsShown),
        SwitchOption("autopause", kGerman.autoPause, &LessonSetup::autoPause),
        ChoiceOption("language", kGerman.language, &LessonSetup::language, kLanguages),
        SwitchOption("beamer", kGerman.beamer, &LessonSetup::beamer),
        SwitchOption("fullscreen", kGerman.fullScreen, &LessonSetup::fullScreen),
        ChoiceOption("universe", kGerman.universe, &LessonSetup::universe, kUniverses),
        DarkEnergyOption(),
        DistanceOption(),
        TimeOption(),
    };
    return options;
}

const Option* FindOption(std::string_view lowercaseName) {
    for (const Option& option : Options())
        if (option.name == lowercaseName) return &option;
    // LessonMessages relies on this null: a problem that concerns no option has an empty
    // `allowedOf`, which matches no name.
    return nullptr;
}

// The universe that a dark-energy fraction makes, as the slider makes it:
// none is matter only, all is de Sitter, anything between is matter and
// dark energy.
LessonUniverse UniverseOfDarkEnergy(int hundredths) {
    // The slider counts in thousandths and the option in hundredths: 68 becomes 680.
    constexpr int kPermillePerHundredth = kDarkEnergyPermilleMax / kLessonDarkEnergyMax;
    switch (UniverseWithDarkEnergy(hundredths * kPermillePerHundredth).kind) {
        case UniverseKind::Matter: return LessonUniverse::Matter;
        case UniverseKind::MatterAndDarkEnergy: return LessonUniverse::LambdaCdm;
        case UniverseKind::DarkEnergy: return LessonUniverse::DeSitter;
        case UniverseKind::Radiation: return LessonUniverse::Radiation;
    }
    return LessonUniverse::Matter;
}

// Applies options one by one, the same way for both front ends; they differ
// only in how an option's name is written (--speed or speed).
class SetupBuilder {
public:
    // Both views are kept, not copied, so the texts must outlive the builder; the parsers pass
    // literals. The second is also read as a C string through data().
    SetupBuilder(std::string_view namePrefix, std::string_view unknownNameText)
        : namePrefix_(namePrefix), unknownNameText_(unknownNameText) {}

    // `value` is absent when the option was given by its name alone.
    void Apply(std::string_view name, std::optional<std::string_view> value) {
        const Option* option = FindOption(Lowercase(name));
        // An unknown name is not counted, so it gets no note about repetition; Report drops an
        // exact repeat of it.
        if (option == nullptr) {
            Report({unknownNameText_.data(), std::string(namePrefix_) + ShownValue(name)});
            return;
        }
        const std::string shownName = std::string(namePrefix_) + std::string(option->name);
        // Counts bad values too. The key views the name in the option table, not the argument,
        // whose text may be gone sooner: ParseUrlQuery decodes names into a temporary string.
        const int count = ++counts_[option->name];

        // A bare switch means on, while any other option without a value becomes empty and is
        // reported as missing. So does a switch written with nothing after its '=', since a value
        // was then given and is empty.
        const std::string given = value ? Lowercase(*value) : option->isSwitch ? "1" : "";
        std::optional<LessonProblem> bad;
        if (given.empty()) {
            bad = LessonProblem{kGerman.missingValue.data(), shownName, "", std::string(option->name)};
        } else if (!option->assign(result_.setup, given)) {
            // `value` is present here: without one, a switch got "1", which its assign accepts,
            // and any other option went into the branch above. The message shows the text as
            // typed, not lowercased.
            bad = LessonProblem{kGerman.unknownValue.data(), shownName, ShownValue(*value), std::string(option->name)};
        }
        // Given speed=150 and then speed=abc, the failed assign leaves 150 in place; this puts the
        // default back, the repeat is noted with a count of 2, and the bad value is reported after
        // it.
        if (bad) RestoreDefault(*option);
        if (count > 1) NoteRepeat(shownName, count, bad.has_value());
        if (bad) Report(std::move(*bad));
    }

    // The same problem again (a bad value given twice) is named once.
    void Report(LessonProblem problem) {
        if (std::find(result_.problems.begin(), result_.problems.end(), problem) != result_.problems.end()) return;
        result_.problems.push_back(std::move(problem));
    }
    void RequestHelp() { result_.helpRequested = true; }
    LessonOptions Result() && {
        // Must come before the messages are worded, as it may add a problem. It also has to wait
        // until the input is used up, because the universe may be given after the dark energy.
        NoteUniverseChangedByDarkEnergy();
        result_.messages = LessonMessages(result_, [](const char* german) { return std::string(german); });
        // Moves the result out, which is why the method can be called only on a builder that is
        // being given up.
        return std::move(result_);
    }

private:
    // Matters when an option is repeated: a bad last value must not leave an
    // earlier one in force.
    void RestoreDefault(const Option& option) { option.assign(result_.setup, option.show(LessonSetup{})); }

    // A repeated option has one note, where it was last given, with how
    // often and which value holds: the last, or the default when that one is bad.
    void NoteRepeat(const std::string& shownName, int count, bool lastBad) {
        // Removes the earlier note whichever of the two texts it has, since a further value can
        // turn a good ending into a bad one or back. After three values a single note with a count
        // of 3 is left.
        std::erase_if(result_.problems, [&](const LessonProblem& problem) {
            const bool note = problem.text == kGerman.repeated.data() || problem.text == kGerman.repeatedLastBad.data();
            return note && problem.option == shownName;
        });
        Report({.text = (lastBad ? kGerman.repeatedLastBad : kGerman.repeated).data(), .option = shownName, .count = count});
    }

    // Dark energy applies after the universe, whatever the order given; where
    // it makes another universe of the one chosen, that must not go unsaid.
    void NoteUniverseChangedByDarkEnergy() {
        const LessonSetup& setup = result_.setup;
        // Without a universe given there is no choice to contradict, and without dark energy
        // nothing changes it.
        if (!counts_.contains("universe") || setup.darkEnergyHundredths == kLessonNotGiven) return;
        LessonSetup changed = setup;
        // Works on a copy: the setup keeps the universe as given, and only the message tells what
        // it becomes.
        changed.universe = UniverseOfDarkEnergy(setup.darkEnergyHundredths);
        // lcdm with 0.7 stays lcdm and passes silently; matter with 0.7 becomes lcdm and is
        // reported.
        if (changed.universe == setup.universe) return;
        const Option& universe = *FindOption("universe");
        // `allowedOf` names the universe option, not the dark energy, so that LessonMessages can
        // describe both universes: matter (nur Materie), lcdm (Materie und dunkle Energie).
        Report({.text = kGerman.universeChanged.data(),
                .option = std::string(namePrefix_) + "darkenergy",
                .value = FindOption("darkenergy")->show(setup),
                .allowedOf = std::string(universe.name),
                .chosen = universe.show(setup),
                .becomes = universe.show(changed)});
    }

    std::string_view namePrefix_;
    std::string_view unknownNameText_;
    std::map<std::string_view, int> counts_;  // how often each option was given
    LessonOptions result_;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // No digit has this value, so the caller can tell a wrong character from 0.
    return -1;
}

// Undoes the form encoding of a URL query: %XX is a byte, '+' a space.
// Nothing when a '%' is not followed by two hex digits.
std::optional<std::string> DecodeQueryPart(std::string_view encoded) {
    std::string decoded;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] == '+') {
            decoded += ' ';
        } else if (encoded[at] != '%') {
            decoded += encoded[at];
        } else {
            // Both digits must lie within the text, so "%4" at the end is refused.
            if (at + 2 >= encoded.size()) return std::nullopt;
            const int high = HexDigit(encoded[at + 1]), low = HexDigit(encoded[at + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // %41 gives 4 * 16 + 1 = 65, the letter A. An umlaut arrives as two such bytes, %C3%BC
            // for "ü", and is whole after both.
            decoded += char(high * 16 + low);
            // Skips the two digits; the loop's own step skips the '%'.
            at += 2;
        }
    }
    return decoded;
}

}  // namespace

LessonOptions ParseCommandLine(const std::vector<std::string>& args) {
    // Each argument is taken as an option, so the program's own name must not be among them.
    SetupBuilder builder("--", kGerman.unknownOption);
    for (const std::string& arg : args) {
        const std::string lower = Lowercase(arg);
        // Help is only noted here and parsing goes on, so problems with the other arguments are
        // still collected.
        if (lower == "--help" || lower == "-h") {
            builder.RequestHelp();
        } else if (arg.size() > 2 && arg.starts_with("--")) {
            const std::string_view option = std::string_view(arg).substr(2);
            // Splits at the first '='; any further one belongs to the value.
            const std::size_t equals = option.find('=');
            if (equals == std::string_view::npos)
                builder.Apply(option, std::nullopt);
            else
                builder.Apply(option.substr(0, equals), option.substr(equals + 1));
        } else {
            builder.Report({kGerman.strayArgument.data(), "", ShownValue(arg)});
        }
    }
    return std::move(builder).Result();
}

LessonOptions ParseUrlQuery(std::string_view query) {
    SetupBuilder builder("", kGerman.unknownParameter);
    // The query may come with or without its leading question mark.
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t ampersand = query.find('&');
        const std::string_view part = query.substr(0, ampersand);
        // Takes the '&' away with its part; with none left the query becomes empty and the loop
        // ends.
        query.remove_prefix(ampersand == std::string_view::npos ? query.size() : ampersand + 1);
        // Empty parts, as in a&&b or after a final '&', are no parameters and go unreported.
        if (part.empty()) continue;

        // Splits before decoding, so an encoded %3D or %26 stays part of a name or value.
        const std::size_t equals = part.find('=');
        const bool nameAlone = equals == std::string_view::npos;
        const std::optional<std::string> name = DecodeQueryPart(part.substr(0, equals));
        const std::optional<std::string> value =
            nameAlone ? std::nullopt : DecodeQueryPart(part.substr(equals + 1));
        // An absent `value` can mean a name alone or a failed decoding, and `nameAlone` tells them
        // apart. The message shows the part still encoded, as there is no decoded text to show.
        if (!name || (!nameAlone && !value))
            builder.Report({kGerman.undecodable.data(), "", ShownValue(part)});
        else
            builder.Apply(*name, value);
    }
    return std::move(builder).Result();
}

std::vector<std::string> LessonMessages(const LessonOptions& options, const Translate& translate) {
    std::vector<std::string> lines;
    for (const LessonProblem& problem : options.problems) {
        const Option* option = FindOption(problem.allowedOf);
        const std::string allowed = option ? option->allowed(translate) : std::string();
        const auto named = [&](const std::string& value) { return option ? option->named(value, translate) : value; };
        // Offers the same fields to every message; a text uses those whose placeholders it
        // contains. The strings made here live until the statement ends, which is as long as
        // Fill's views of them are needed.
        lines.push_back(Fill(translate(problem.text), {{"option", problem.option},
                                                       {"value", problem.value},
                                                       {"allowed", allowed},
                                                       {"count", std::to_string(problem.count)},
                                                       {"chosen", named(problem.chosen)},
                                                       {"becomes", named(problem.becomes)}}));
    }
    return lines;
}

std::vector<LessonOption> LessonOptionsOf(const LessonSetup& setup) {
    const LessonSetup defaults;
    std::vector<LessonOption> options;
    for (const Option& option : Options()) {
        const std::string value = option.show(setup);
        // Compares the written forms, so whatever equals the default is left out and a default
        // setup gives an empty list.
        if (value != option.show(defaults)) options.push_back({std::string(option.name), value});
    }
    return options;
}

// The values consist of letters, digits and points, so they need no encoding. With speed 150 and
// an open light cone as the differences, the query is speed=150&lightcone=1, which ParseUrlQuery
// reads back.
std::string LessonQuery(const LessonSetup& setup) {
    std::string query;
    for (const LessonOption& option : LessonOptionsOf(setup))
        query += (query.empty() ? "" : "&") + option.name + "=" + option.value;
    return query;
}

std::string LessonCommandLine(const LessonSetup& setup) {
    std::string line = "orbivast";
    // Switches are written with their value as well, because one that is on by default could not
    // be turned off by its name alone.
    for (const LessonOption& option : LessonOptionsOf(setup)) line += " --" + option.name + "=" + option.value;
    return line;
}

std::string LessonOptionsHelp() {
    const LessonSetup defaults;
    std::string help = std::string(kGerman.helpUsage) + "\n";
    for (const Option& option : Options()) {
        // The brackets show that a switch's value may be left out: --lightcone[=0|1].
        help += "  --" + std::string(option.name) + (option.isSwitch ? "[=" : "=") + option.syntax +
                (option.isSwitch ? "]\n" : "\n");
        // Fills in before wrapping, since the line breaks depend on the length of the finished
        // text.
        help += IndentedParagraph(Fill(kGerman.helpOption, {{"description", option.description},
                                                            {"allowed", option.allowed(kInGerman)},
                                                            {"default", option.helpDefault.empty()
                                                                            ? option.show(defaults)
                                                                            : std::string(option.helpDefault)}}));
    }
    help += "  --help\n" + IndentedParagraph(kGerman.helpHelp) + "\n";
    // Appended as it stands, without IndentedParagraph, which would break its example addresses
    // differently.
    help += kGerman.helpEnd;
    return help;
}

}  // namespace orbivast
