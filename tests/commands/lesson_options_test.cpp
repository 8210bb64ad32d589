// Prepared lessons: command-line options and URL parameters into a setup and
// German messages; --help.
#include "commands/lesson_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace orbivast {

// GoogleTest finds PrintTo through the namespace of the argument's type, so this one stands in
// orbivast itself; inside the unnamed namespace below it would not be found for a LessonSetup. It
// supplies the text of both sides when EXPECT_EQ or EXPECT_NE on two setups fails. Enum fields
// come out as their numbers and switches as 0 or 1. A field added to LessonSetup has to be added
// here too, or two setups that differ only in that field print alike in the failure.
void PrintTo(const LessonSetup& s, std::ostream* out) {
    *out << "{model " << int(s.model) << ", location " << int(s.location) << ", speed " << s.speed
         << ", lightcone " << s.lightConeOpen << ", instruments " << s.instrumentsShown << ", autopause "
         << s.autoPause << ", language " << int(s.language) << ", beamer " << s.beamer << ", fullscreen "
         << s.fullScreen << ", universe " << int(s.universe) << ", darkenergy " << s.darkEnergyHundredths
         << ", distance " << s.distance << ", time " << s.time << "}";
}

namespace {

// Chooses the parser for a table row. The choice also shows in the messages: the command line
// names an option as "--speed", the query as plain "speed", so the expected pieces of a row must
// fit its front end.
enum class FrontEnd { CommandLine, Url };

// One row of the tables below: an input, the setup it must give and the messages it must cause. A
// row passes only if all three agree, so a row for a bad value also checks that the rest of the
// setup is untouched.
struct ParseCase {
    // Becomes the last part of the test's name through the lambda at the end of each table, so it
    // may hold only letters, digits and underscores and must be unique within its table.
    const char* name;
    FrontEnd frontEnd;
    std::vector<std::string> input;  // the arguments, or the query as one string
    // A row names just the fields that differ from a default-constructed LessonSetup, so {} stands
    // for "all defaults", whatever these are. The setup holds what was given, not what follows
    // from it: for "universe=lcdm&darkenergy=1.0" LambdaCdm is expected together with 100
    // hundredths, and only the message says that desitter applies instead.
    LessonSetup expected;
    // One entry per expected message: pieces of text it must contain.
    std::vector<std::vector<std::string>> messages;
};

// Without this overload GoogleTest would describe a row by dumping the bytes of the struct. It
// sits in the same unnamed namespace as ParseCase, which is where the lookup by argument type
// searches.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

// Sends a row to the parser it is meant for, so that one test body serves both front ends and
// their results are held to the same expectations.
LessonOptions Parse(const ParseCase& c) {
    if (c.frontEnd == FrontEnd::CommandLine) return ParseCommandLine(c.input);
    // A query is one string, so only the first element counts. at(0) throws on an empty list,
    // which fails the test instead of reading past the end; that is why the row for an empty query
    // holds {""} while the one for an empty command line holds {}.
    return ParseUrlQuery(c.input.at(0));
}

// Puts each message on an indented line of its own for the failure output. The line break comes
// before the message, so the list can be appended straight to a heading such as "messages:", and
// an empty list adds nothing.
std::string Listed(const std::vector<std::string>& messages) {
    std::string listed;
    for (const std::string& message : messages) listed += "\n  " + message;
    return listed;
}

// Carries no state of its own; it ties the rows to the test body below. Each
// INSTANTIATE_TEST_SUITE_P that names it adds a table, and its prefix, such as BadValues, keeps
// equal row names in different tables apart.
class ParseLesson : public ::testing::TestWithParam<ParseCase> {};

// Runs once for each row of the ParseLesson tables. The last loop looks at single bytes, and its
// cast to unsigned char matters: where char is signed, the UTF-8 bytes of „ or ü are negative and
// would count as below 0x20. Control and formatting characters that take several bytes, such as
// U+202E, pass that loop; for them the Hostile rows spell out the visible replacement, for example
// <U+202E>.
TEST_P(ParseLesson, GivesTheSetupAndNamesEachProblem) {
    const ParseCase& c = GetParam();
    const LessonOptions options = Parse(c);
    // Compares the whole setup, so a value that spills over into another field fails as well as
    // one that is missing.
    EXPECT_EQ(options.setup, c.expected);
    // Holds for all rows, also for the query "help": the word asks for help only on the command
    // line and is an unknown parameter in a URL.
    EXPECT_FALSE(options.helpRequested);
    // Has to be an ASSERT: the loop below indexes options.messages by the expected count, so going
    // on after a mismatch could read past the end. It also catches a surplus message that no
    // expected piece would reveal, and then lists all that came.
    ASSERT_EQ(options.messages.size(), c.messages.size()) << "messages:" << Listed(options.messages);
    // Messages are matched by position, so their order is part of what a row demands, while the
    // pieces within one message may appear in any order. For "--speed" followed by "150", the note
    // about the missing value must come first and the one about the stray „150“ second.
    for (std::size_t i = 0; i < c.messages.size(); ++i)
        for (const std::string& piece : c.messages[i])
            EXPECT_NE(options.messages[i].find(piece), std::string::npos)
                << "message " << i << " lacks \"" << piece << "\": " << options.messages[i];
    // What was given is echoed, but never anything that could steer a terminal.
    for (const std::string& message : options.messages)
        EXPECT_TRUE(std::none_of(message.begin(), message.end(),
                                 [](char ch) { return (unsigned char)ch < 0x20 || ch == 0x7F; }))
            << message;
}

constexpr auto CL = FrontEnd::CommandLine;
constexpr auto URL = FrontEnd::Url;
using M = LessonModel;
using L = LessonLocation;

// The setup expected from both a full command line and the equivalent query, which ties the two
// front ends to the same result. It covers nine options; universe, dark energy, distance and time
// keep their defaults here and have a table of their own. Designated initialisers must follow the
// order in which LessonSetup declares its fields, so reordering the struct breaks this and many
// rows at compile time.
const LessonSetup kEverythingChanged{.model = M::GalaxyPhoton,
                                     .location = L::Subluminal,
                                     .speed = 150,
                                     .lightConeOpen = true,
                                     .instrumentsShown = false,
                                     .autoPause = true,
                                     .language = LessonLanguage::English,
                                     .beamer = true,
                                     .fullScreen = true};

// clang-format off
INSTANTIATE_TEST_SUITE_P(ValidSets, ParseLesson, ::testing::Values(
    //        name                    front  input                                                   expected setup                                              messages
    ParseCase{"Nothing",              CL,    {},                                                     {},                                                         {}},
    ParseCase{"NothingInUrl",         URL,   {""},                                                   {},                                                         {}},
    ParseCase{"EveryOption",          CL,    {"--model=photon", "--location=subluminal", "--speed=150", "--lightcone=1", "--instruments=0",
                                              "--autopause=1", "--language=en", "--beamer=1", "--fullscreen=1"},
                                                                                                     kEverythingChanged,                                         {}},
    ParseCase{"EveryOptionInUrl",     URL,   {"?model=photon&location=subluminal&speed=150&lightcone=1&instruments=0"
                                              "&autopause=1&language=en&beamer=1&fullscreen=1"},   kEverythingChanged,                                         {}},
    ParseCase{"TheWebExample",        URL,   {"?model=photon&location=superluminal&speed=150&lightcone=1"},
                                                                                                     {.model = M::GalaxyPhoton, .speed = 150, .lightConeOpen = true}, {}},
    ParseCase{"QueryWithoutMark",     URL,   {"model=photon&location=static"},                       {.model = M::GalaxyPhoton, .location = L::StaticUniverse},  {}},
    ParseCase{"SwitchesByName",       CL,    {"--lightcone", "--beamer", "--fullscreen", "--autopause"},
                                                                                                     {.lightConeOpen = true, .autoPause = true, .beamer = true, .fullScreen = true}, {}},
    ParseCase{"SwitchByNameInUrl",    URL,   {"fullscreen&beamer"},                                  {.beamer = true, .fullScreen = true},                       {}},
    ParseCase{"SwitchesOff",          CL,    {"--instruments=0", "--lightcone=0"},                   {.instrumentsShown = false},                                {}},
    ParseCase{"SlowestSpeed",         CL,    {"--speed=1"},                                          {.speed = 1},                                               {}},
    ParseCase{"FastestSpeed",         URL,   {"speed=200"},                                          {.speed = 200},                                             {}},
    ParseCase{"LeadingZero",          CL,    {"--speed=050"},                                        {.speed = 50},                                              {}},
    ParseCase{"GermanLanguage",       CL,    {"--language=de"},                                      {.language = LessonLanguage::German},                       {}},
    ParseCase{"SystemLanguage",       URL,   {"language=en&language=system"},                        {},                                                         {{"language", "mehrfach"}}},
    ParseCase{"UpperCase",            CL,    {"--MODEL=Photon", "--Location=STATIC", "--LightCone"},
                                                                                                     {.model = M::GalaxyPhoton, .location = L::StaticUniverse, .lightConeOpen = true}, {}},
    ParseCase{"UpperCaseInUrl",       URL,   {"Model=PHOTON&SPEED=20"},                              {.model = M::GalaxyPhoton, .speed = 20},                    {}},
    ParseCase{"EmptyPartsInUrl",      URL,   {"?&&model=photon&"},                                   {.model = M::GalaxyPhoton},                                 {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// A refused value leaves its option at the default, while the other options still apply:
// "--model=photon", "--speed=999", "--lightcone" gives the photon model with an open light cone
// and one message. The speed rows sit just outside the range, at 0 and 201, and the twenty nines
// exceed even 64 bits, so an overflow must be refused and not wrapped. "+150" stays as typed on
// the command line, but in a URL the plus is decoded first, so the message quotes „ 150“. The
// quote also keeps the capitals of „Galaxy“, although matching ignores case.
INSTANTIATE_TEST_SUITE_P(BadValues, ParseLesson, ::testing::Values(
    //        name                    front  input                          expected setup                         messages: pieces each must contain
    ParseCase{"ModelUnknown",         CL,    {"--model=galaxy"},            {},                                    {{"--model", "„galaxy“", "chain (Galaxienkette) oder photon (Galaxie + Photon)"}}},
    ParseCase{"LocationUnknown",      CL,    {"--location=inside"},         {},                                    {{"--location", "„inside“", "subluminal", "superluminal", "static"}}},
    ParseCase{"SpeedZero",            CL,    {"--speed=0"},                 {},                                    {{"--speed", "„0“", "ganze Zahlen von 1 bis 200"}}},
    ParseCase{"SpeedTooHigh",         CL,    {"--speed=201"},               {},                                    {{"--speed", "„201“", "1 bis 200"}}},
    ParseCase{"SpeedNegative",        CL,    {"--speed=-5"},                {},                                    {{"--speed", "„-5“"}}},
    ParseCase{"SpeedWithSign",        CL,    {"--speed=+150"},              {},                                    {{"--speed", "„+150“"}}},
    ParseCase{"SpeedFraction",        CL,    {"--speed=1.5"},               {},                                    {{"--speed", "„1.5“"}}},
    ParseCase{"SpeedWord",            URL,   {"speed=fast"},                {},                                    {{"speed", "„fast“", "1 bis 200"}}},
    ParseCase{"SpeedWithSpace",       URL,   {"speed=+150"},                {},                                    {{"speed", "„ 150“"}}},
    ParseCase{"SpeedOverflow",        CL,    {"--speed=99999999999999999999"}, {},                                 {{"--speed", "„99999999999999999999“"}}},
    ParseCase{"LightConeTwo",         CL,    {"--lightcone=2"},             {},                                    {{"--lightcone", "„2“", "0 (aus) oder 1 (an)"}}},
    ParseCase{"LightConeYes",         URL,   {"lightcone=yes"},             {},                                    {{"lightcone", "„yes“", "0 (aus) oder 1 (an)"}}},
    ParseCase{"InstrumentsTrue",      CL,    {"--instruments=true"},        {},                                    {{"--instruments", "„true“"}}},
    ParseCase{"AutoPauseJa",          CL,    {"--autopause=ja"},            {},                                    {{"--autopause", "„ja“"}}},
    ParseCase{"LanguageFrench",       CL,    {"--language=fr"},             {},                                    {{"--language", "„fr“", "de (Deutsch), en (Englisch) oder system"}}},
    ParseCase{"BeamerOn",             CL,    {"--beamer=on"},               {},                                    {{"--beamer", "„on“"}}},
    ParseCase{"FullScreenMinusOne",   URL,   {"fullscreen=-1"},             {},                                    {{"fullscreen", "„-1“"}}},
    ParseCase{"ValueKeepsItsCase",    CL,    {"--model=Galaxy"},            {},                                    {{"„Galaxy“"}}},
    ParseCase{"OthersStillApply",     CL,    {"--model=photon", "--speed=999", "--lightcone"},
                                                                            {.model = M::GalaxyPhoton, .lightConeOpen = true},
                                                                                                                   {{"--speed", "„999“"}}},
    ParseCase{"OthersStillApplyUrl",  URL,   {"lightcone=1&location=far&model=photon"},
                                                                            {.model = M::GalaxyPhoton, .lightConeOpen = true},
                                                                                                                   {{"location", "„far“"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

using U = LessonUniverse;

// Dark energy is kept as whole hundredths: 0.5 becomes 50, 0.05 becomes 5 and 0.500 is still 50,
// because zeros at the end change nothing. 0.055 would be 5.5 hundredths and is refused rather
// than cut to 5, and 1.001 is refused although its first two decimals would pass as exactly 1. A
// decimal comma, a missing whole part as in ".5" and a second point are refused too. Distance
// takes 1 to 999 and time 0 to 2000, both whole numbers, with rows on and just past the limits.
INSTANTIATE_TEST_SUITE_P(Universes, ParseLesson, ::testing::Values(
    //        name                    front  input                                        expected setup                                                      messages
    ParseCase{"TheLessonExample",     URL,   {"?universe=lcdm&model=photon&distance=160&autopause=1"},
                                                                                          {.model = M::GalaxyPhoton, .autoPause = true, .universe = U::LambdaCdm, .distance = 160}, {}},
    ParseCase{"EveryUniverse",        CL,    {"--universe=desitter"},                     {.universe = U::DeSitter},                                          {}},
    ParseCase{"Radiation",            URL,   {"universe=RADIATION"},                      {.universe = U::Radiation},                                         {}},
    ParseCase{"DarkEnergyHalf",       URL,   {"darkenergy=0.5"},                          {.darkEnergyHundredths = 50},                                       {}},
    ParseCase{"DarkEnergySmallStep",  CL,    {"--darkenergy=0.05"},                       {.darkEnergyHundredths = 5},                                        {}},
    ParseCase{"DarkEnergyNone",       CL,    {"--darkenergy=0"},                          {.darkEnergyHundredths = 0},                                        {}},
    ParseCase{"DarkEnergyAll",        CL,    {"--darkenergy=1"},                          {.darkEnergyHundredths = 100},                                      {}},
    ParseCase{"DarkEnergyAllPointZero", CL,  {"--darkenergy=1.0"},                        {.darkEnergyHundredths = 100},                                      {}},
    ParseCase{"DarkEnergyAllInUrl",   URL,   {"darkenergy=1.00"},                         {.darkEnergyHundredths = 100},                                      {}},
    ParseCase{"DarkEnergyNonePoint",  URL,   {"darkenergy=0.0"},                          {.darkEnergyHundredths = 0},                                        {}},
    ParseCase{"DarkEnergyZerosAfter", CL,    {"--darkenergy=0.500"},                      {.darkEnergyHundredths = 50},                                       {}},
    ParseCase{"DarkEnergyJustOverAll",URL,   {"darkenergy=1.01"},                         {},                                                                 {{"darkenergy", "„1.01“", "0 bis 1"}}},
    ParseCase{"DarkEnergyOverAllLate",CL,    {"--darkenergy=1.001"},                      {},                                                                 {{"--darkenergy", "„1.001“"}}},
    ParseCase{"DarkEnergyTwoPoints",  CL,    {"--darkenergy=0.5.0"},                      {},                                                                 {{"--darkenergy", "„0.5.0“"}}},
    ParseCase{"DarkEnergyNoWhole",    URL,   {"darkenergy=.5"},                           {},                                                                 {{"darkenergy", "„.5“"}}},
    ParseCase{"NearestGalaxy",        CL,    {"--distance=1"},                            {.distance = 1},                                                    {}},
    ParseCase{"FarthestGalaxy",       URL,   {"distance=999"},                            {.distance = 999},                                                  {}},
    ParseCase{"UniverseUnknown",      CL,    {"--universe=closed"},                       {},                                                                 {{"--universe", "„closed“", "matter (nur Materie)", "lcdm (Materie und dunkle Energie)", "radiation (nur Strahlung)"}}},
    ParseCase{"DarkEnergyTooMuch",    CL,    {"--darkenergy=1.5"},                        {},                                                                 {{"--darkenergy", "„1.5“", "0 bis 1 in Schritten von 0.01"}}},
    ParseCase{"DarkEnergyFinerStep",  URL,   {"darkenergy=0.685"},                        {},                                                                 {{"darkenergy", "„0.685“"}}},
    ParseCase{"DarkEnergyNegative",   URL,   {"darkenergy=-0.1"},                         {},                                                                 {{"darkenergy", "„-0.1“"}}},
    ParseCase{"DarkEnergyComma",      CL,    {"--darkenergy=0,5"},                        {},                                                                 {{"--darkenergy", "„0,5“"}}},
    ParseCase{"DarkEnergyBadLater",   CL,    {"--darkenergy=0.3", "--darkenergy=x"},      {},                                                                 {{"mehrfach"}, {"„x“"}}},
    // Between two steps of 0.01: neither cut to a step nor read as another number.
    ParseCase{"DarkEnergyThirdDecimal", CL,  {"--darkenergy=0.055"},                      {},                                                                 {{"--darkenergy", "„0.055“", "0 bis 1 in Schritten von 0.01"}}},
    ParseCase{"DarkEnergyThousandth", URL,   {"darkenergy=0.005"},                        {},                                                                 {{"darkenergy", "„0.005“"}}},
    ParseCase{"DarkEnergyFourDecimals", URL, {"darkenergy=0.0551"},                       {},                                                                 {{"darkenergy", "„0.0551“"}}},
    ParseCase{"DistanceZero",         CL,    {"--distance=0"},                            {},                                                                 {{"--distance", "„0“", "ganze Zahlen von 1 bis 999"}}},
    ParseCase{"DistanceTooFar",       URL,   {"distance=1000"},                           {},                                                                 {{"distance", "„1000“", "1 bis 999"}}},
    ParseCase{"DistanceFraction",     URL,   {"distance=70.5"},                           {},                                                                 {{"distance", "„70.5“"}}},
    ParseCase{"DistanceEmpty",        URL,   {"distance="},                               {},                                                                 {{"distance", "Kein Wert"}}},
    ParseCase{"OpenPausedAtATime",    URL,   {"model=photon&time=237"},                   {.model = M::GalaxyPhoton, .time = 237},                            {}},
    ParseCase{"OpenPausedAtTheEnd",   CL,    {"--time=2000"},                             {.time = 2000},                                                     {}},
    ParseCase{"TimePastTheEnd",       CL,    {"--time=2001"},                             {},                                                                 {{"--time", "„2001“", "ganze Zahlen von 0 bis 2000"}}},
    ParseCase{"TimeFraction",         URL,   {"time=237.5"},                              {},                                                                 {{"time", "„237.5“"}}},
    ParseCase{"TimeNegative",         URL,   {"time=-1"},                                 {},                                                                 {{"time", "„-1“"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// An empty value gets a message of its own, "Kein Wert", which still lists what is allowed. The
// switches show why the equals sign matters: "--lightcone" alone turns the light cone on, whereas
// "--lightcone=" is a value left out and changes nothing. Options that are not switches need a
// value in either form, so "--model" and "model" are reported.
INSTANTIATE_TEST_SUITE_P(EmptyValues, ParseLesson, ::testing::Values(
    //        name                    front  input                          expected setup                         messages
    ParseCase{"SpeedEmpty",           CL,    {"--speed="},                  {},                                    {{"Kein Wert für --speed", "1 bis 200"}}},
    ParseCase{"ModelWithoutValue",    CL,    {"--model"},                   {},                                    {{"Kein Wert für --model", "chain", "photon"}}},
    ParseCase{"SwitchEmpty",          CL,    {"--lightcone="},              {},                                    {{"Kein Wert für --lightcone"}}},
    ParseCase{"SpeedEmptyInUrl",      URL,   {"speed=&model=photon"},       {.model = M::GalaxyPhoton},            {{"Kein Wert für speed"}}},
    ParseCase{"ModelAloneInUrl",      URL,   {"model"},                     {},                                    {{"Kein Wert für model"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// A value belongs to its option only through "=", never through the next argument: "--speed"
// followed by "150" gives two messages, one for the missing value and one for the stray word, and
// the speed keeps its default. For an unknown option the message quotes the name without its
// value, „--colour“ from "--colour=red", but an argument that is no option at all is quoted whole,
// as in „-model=photon“.
INSTANTIATE_TEST_SUITE_P(UnknownAndStray, ParseLesson, ::testing::Values(
    //        name                    front  input                          expected setup                         messages
    ParseCase{"UnknownOption",        CL,    {"--colour=red", "--speed=30"},{.speed = 30},                         {{"Unbekannte Option „--colour“", "--help"}}},
    ParseCase{"UnknownOptionAlone",   CL,    {"--verbose"},                 {},                                    {{"„--verbose“"}}},
    ParseCase{"UnknownParameter",     URL,   {"utm_source=mail&speed=30"},  {.speed = 30},                         {{"Unbekannter Parameter „utm_source“"}}},
    ParseCase{"HelpIsNoUrlParameter", URL,   {"help"},                      {},                                    {{"„help“"}}},
    ParseCase{"StrayWord",            CL,    {"photon"},                    {},                                    {{"Unerwartetes Argument „photon“", "--name=wert"}}},
    ParseCase{"ValueAfterSpace",      CL,    {"--speed", "150"},            {},                                    {{"Kein Wert für --speed"}, {"„150“"}}},
    ParseCase{"SingleDash",           CL,    {"-model=photon"},             {},                                    {{"„-model=photon“"}}},
    ParseCase{"DoubleDashAlone",      CL,    {"--"},                        {},                                    {{"„--“"}}},
    ParseCase{"FileName",             CL,    {"/home/lehrer/stunde.txt"},   {},                                    {{"„/home/lehrer/stunde.txt“"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The last occurrence decides, even when it is bad: 50 and then "fast" gives the default, not 50.
// The single note per option carries the total count and comes where the last occurrence stands,
// just before any complaint about that occurrence. So 5, x, y gives „x“, then "(3-mal)" with "gilt
// der Standard", then „y“. The same complaint is not made twice: x, x gives one „x“ and the note.
// Names that differ only in case count as the same option, so "--beamer" and "--BEAMER=0" end
// switched off.
INSTANTIATE_TEST_SUITE_P(Repeated, ParseLesson, ::testing::Values(
    //        name                    front  input                                  expected setup                 messages
    ParseCase{"LastCounts",           CL,    {"--speed=50", "--speed=150"},         {.speed = 150},                {{"--speed ist mehrfach angegeben"}}},
    ParseCase{"LastCountsInUrl",      URL,   {"model=photon&model=chain"},          {},                            {{"model ist mehrfach angegeben"}}},
    ParseCase{"BadLastGivesDefault",  CL,    {"--speed=50", "--speed=fast"},        {},                            {{"mehrfach"}, {"„fast“"}}},
    ParseCase{"SameNameOtherCase",    CL,    {"--beamer", "--BEAMER=0"},            {},                            {{"--beamer ist mehrfach"}}},
    // One note per repeated option, however often, with the count.
    ParseCase{"ThreeTimes",           URL,   {"speed=5&speed=6&speed=7"},           {.speed = 7},                  {{"speed ist mehrfach angegeben (3-mal)", "es gilt die letzte Angabe"}}},
    ParseCase{"ThreeHundredTimes",    CL,    std::vector<std::string>(300, "--speed=150"),
                                                                                    {.speed = 150},                {{"--speed ist mehrfach angegeben (300-mal)"}}},
    ParseCase{"BadBetweenGoodOnes",   CL,    {"--speed=5", "--speed=x", "--speed=7"}, {.speed = 7},                {{"„x“"}, {"--speed ist mehrfach angegeben (3-mal)", "es gilt die letzte Angabe"}}},
    ParseCase{"TwoBadLastTwo",        CL,    {"--speed=5", "--speed=x", "--speed=y"}, {},                          {{"„x“"}, {"(3-mal)", "gilt der Standard"}, {"„y“"}}},
    ParseCase{"SameBadValueTwice",    URL,   {"speed=x&speed=x"},                   {},                            {{"„x“"}, {"speed ist mehrfach angegeben (2-mal)", "gilt der Standard"}}},
    ParseCase{"TwoOptionsRepeated",   CL,    {"--speed=5", "--model=photon", "--speed=6", "--model=chain"},
                                                                                    {.speed = 6},                  {{"--speed ist mehrfach angegeben (2-mal)"}, {"--model ist mehrfach angegeben (2-mal)"}}},
    ParseCase{"BadLastSaysDefault",   CL,    {"--model=photon", "--model=bogus"},   {},                            {{"--model ist mehrfach", "gilt der Standard"}, {"„bogus“"}}},
    ParseCase{"EmptyLastSaysDefault", URL,   {"speed=50&speed="},                   {},                            {{"speed ist mehrfach", "gilt der Standard"}, {"Kein Wert für speed"}}},
    ParseCase{"GoodLastAfterBad",     CL,    {"--speed=fast", "--speed=150"},       {.speed = 150},                {{"„fast“"}, {"--speed ist mehrfach", "es gilt die letzte Angabe"}}},
    ParseCase{"GoodLastSaysLast",     URL,   {"model=chain&model=photon"},          {.model = M::GalaxyPhoton},    {{"model ist mehrfach", "es gilt die letzte Angabe"}}},
    // An option whose default is "not given" goes back to not given.
    ParseCase{"DistanceBadLast",      CL,    {"--distance=100", "--distance=x"},    {},                            {{"--distance ist mehrfach", "gilt der Standard"}, {"„x“"}}},
    ParseCase{"DistanceEmptyLast",    URL,   {"distance=100&distance="},            {},                            {{"distance ist mehrfach", "gilt der Standard"}, {"Kein Wert für distance"}}},
    ParseCase{"DistanceTooFarLast",   URL,   {"distance=100&distance=1000"},        {},                            {{"distance ist mehrfach", "gilt der Standard"}, {"„1000“"}}},
    ParseCase{"DistanceGoodLast",     CL,    {"--distance=100", "--distance=200"},  {.distance = 200},             {{"--distance ist mehrfach", "es gilt die letzte Angabe"}}},
    ParseCase{"DarkEnergyEmptyLast",  URL,   {"darkenergy=0.3&darkenergy="},        {},                            {{"darkenergy ist mehrfach", "gilt der Standard"}, {"Kein Wert für darkenergy"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Dark energy is set after the universe, as by its slider: where that makes
// another universe of the one chosen, the note says so.
INSTANTIATE_TEST_SUITE_P(DarkEnergyAndUniverse, ParseLesson, ::testing::Values(
    //        name                    front  input                                         expected setup                                        messages
    ParseCase{"DeSitterMadeFlat",     CL,    {"--universe=desitter", "--darkenergy=0.2"},  {.universe = U::DeSitter, .darkEnergyHundredths = 20}, {{"--darkenergy=0.20 ändert das gewählte Universum", "statt desitter (nur dunkle Energie)", "gilt lcdm (Materie und dunkle Energie)"}}},
    ParseCase{"MatterMadeFlat",       URL,   {"universe=matter&darkenergy=0.3"},           {.darkEnergyHundredths = 30},                          {{"darkenergy=0.30 ändert", "statt matter (nur Materie)", "gilt lcdm"}}},
    ParseCase{"RadiationMadeMatter",  CL,    {"--universe=radiation", "--darkenergy=0"},   {.universe = U::Radiation, .darkEnergyHundredths = 0}, {{"statt radiation (nur Strahlung)", "gilt matter (nur Materie)"}}},
    ParseCase{"LcdmMadeDeSitter",     URL,   {"universe=lcdm&darkenergy=1.0"},             {.universe = U::LambdaCdm, .darkEnergyHundredths = 100}, {{"darkenergy=1 ändert", "statt lcdm", "gilt desitter"}}},
    ParseCase{"DarkEnergyGivenFirst", CL,    {"--darkenergy=0.2", "--universe=desitter"},  {.universe = U::DeSitter, .darkEnergyHundredths = 20}, {{"statt desitter", "gilt lcdm"}}},
    ParseCase{"LcdmKeepsItsKind",     URL,   {"universe=lcdm&darkenergy=0.3"},             {.universe = U::LambdaCdm, .darkEnergyHundredths = 30}, {}},
    ParseCase{"DeSitterStaysAll",     CL,    {"--universe=desitter", "--darkenergy=1"},    {.universe = U::DeSitter, .darkEnergyHundredths = 100}, {}},
    ParseCase{"MatterStaysNone",      CL,    {"--universe=matter", "--darkenergy=0.00"},   {.darkEnergyHundredths = 0},                           {}},
    ParseCase{"NoUniverseChosen",     URL,   {"darkenergy=0.3"},                           {.darkEnergyHundredths = 30},                          {}},
    ParseCase{"BadDarkEnergyNoNote",  CL,    {"--universe=desitter", "--darkenergy=x"},    {.universe = U::DeSitter},                             {{"„x“"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The query is split at "&" and "=" before escapes are decoded, so "photon%26speed%3D5" stays one
// value, „photon&speed=5“, and cannot bring in a second parameter. For the same reason the escape
// in "model=%7&speed=5" ends at the "&" and is incomplete. A parameter with a broken escape is
// dropped and quoted undecoded, while its neighbours still apply. A decoded zero byte does not end
// the value: "photon%00" is refused and shown as „photon?“, and the invalid byte %FF also appears
// as a question mark.
INSTANTIATE_TEST_SUITE_P(UrlEncoding, ParseLesson, ::testing::Values(
    //        name                    front  input                                   expected setup                messages
    ParseCase{"EncodedValue",         URL,   {"model=%70hoton&location=st%61tic"},   {.model = M::GalaxyPhoton, .location = L::StaticUniverse}, {}},
    ParseCase{"EncodedName",          URL,   {"%73peed=150"},                        {.speed = 150},               {}},
    ParseCase{"UpperCaseEscapes",     URL,   {"model=%50HOTON"},                     {.model = M::GalaxyPhoton},   {}},
    ParseCase{"PlusIsSpace",          URL,   {"model=photon+"},                      {},                           {{"„photon “"}}},
    ParseCase{"EncodedSeparators",    URL,   {"model=photon%26speed%3D5"},           {},                           {{"model", "„photon&speed=5“"}}},
    ParseCase{"BrokenEscape",         URL,   {"speed=%zz&model=photon"},             {.model = M::GalaxyPhoton},   {{"Unlesbarer Parameter „speed=%zz“"}}},
    ParseCase{"CutEscape",            URL,   {"speed=1%2"},                          {},                           {{"Unlesbarer Parameter „speed=1%2“"}}},
    ParseCase{"EscapeInName",         URL,   {"sp%x=1"},                            {},                           {{"Unlesbarer Parameter"}}},
    ParseCase{"CutEscapeEndsName",    URL,   {"sp%e=1"},                            {},                           {{"Unlesbarer Parameter „sp%e=1“"}}},
    ParseCase{"CutEscapeBeforeNext",  URL,   {"model=%7&speed=5"},                  {.speed = 5},                 {{"Unlesbarer Parameter „model=%7“"}}},
    ParseCase{"NulByte",              URL,   {"model=photon%00"},                    {},                           {{"„photon?“"}}},
    ParseCase{"BrokenUtf8",           URL,   {"model=%FFphoton"},                    {},                           {{"„?photon“"}}},
    ParseCase{"Umlaut",               URL,   {"model=gr%C3%BCn"},                    {},                           {{"„grün“"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Values that look like paths or shell code are only ever compared with the
// allowed words; the message quotes them harmlessly.
INSTANTIATE_TEST_SUITE_P(Hostile, ParseLesson, ::testing::Values(
    //        name                    front  input                                        expected setup           messages
    ParseCase{"AbsolutePath",         CL,    {"--model=/etc/passwd"},                     {},                      {{"--model", "„/etc/passwd“"}}},
    ParseCase{"RelativePath",         URL,   {"language=..%2F..%2Fetc%2Fpasswd"},         {},                      {{"language", "„../../etc/passwd“"}}},
    ParseCase{"CommandSubstitution",  CL,    {"--speed=$(reboot)"},                       {},                      {{"--speed", "„$(reboot)“"}}},
    ParseCase{"Backticks",            URL,   {"location=%60id%60"},                       {},                      {{"location", "„`id`“"}}},
    ParseCase{"CommandAfterValue",    CL,    {"--model=photon; rm -rf ~"},                {},                      {{"„photon; rm -rf ~“"}}},
    ParseCase{"PathAsOptionName",     CL,    {"--../../bin/sh=1"},                        {},                      {{"„--../../bin/sh“"}}},
    ParseCase{"TerminalEscape",       CL,    {"--model=\x1b[2Jphoton"},                   {},                      {{"„?[2Jphoton“"}}},
    ParseCase{"EscapeInUrl",          URL,   {"model=%1B%5D0;x%07"},                      {},                      {{"„?]0;x?“"}}},
    ParseCase{"C1Control",            URL,   {"model=%C2%9Bphoton"},                      {},                      {{"„?photon“"}}},
    ParseCase{"NewlineInName",        URL,   {"mod%0Ael=1"},                              {},                      {{"„mod?el“"}}},
    ParseCase{"RightToLeftOverride",  URL,   {"model=%E2%80%AEnotohp"},                   {},                      {{"„<U+202E>notohp“"}}},
    ParseCase{"IsolateInName",        CL,    {"--mo\u2067del=1"},                        {},                      {{"„--mo<U+2067>del“"}}},
    ParseCase{"ZeroWidthSpace",       URL,   {"model=pho%E2%80%8Bton"},                   {},                      {{"„pho<U+200B>ton“"}}},
    ParseCase{"ByteOrderMark",        CL,    {"--speed=\uFEFF150"},                      {},                      {{"„<U+FEFF>150“"}}},
    ParseCase{"LanguageTag",          URL,   {"model=%F3%A0%80%81x"},                     {},                      {{"„<U+E0001>x“"}}},
    ParseCase{"SoftHyphen",           CL,    {"--model=pho\u00ADton"},                   {},                      {{"„pho<U+00AD>ton“"}}},
    ParseCase{"ArabicLetterMark",     URL,   {"model=%D8%9Cx"},                           {},                      {{"„<U+061C>x“"}}},
    // Line and paragraph separators break a line where no line break shows.
    ParseCase{"LineSeparator",        URL,   {"model=pho%E2%80%A8ton"},                   {},                      {{"„pho<U+2028>ton“"}}},
    ParseCase{"ParagraphSeparator",   CL,    {"--model=photon\u2029"},                   {},                      {{"„photon<U+2029>“"}}},
    ParseCase{"SeparatorInName",      CL,    {"--mo\u2028del=1"},                        {},                      {{"„--mo<U+2028>del“"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(LessonMessages, ReadAsWritten) {
    // The tables look only for pieces, so wrong spacing, punctuation or word order could slip
    // through there. Here the complete text is compared, once for a numeric range and once for a
    // list of words.
    EXPECT_EQ(ParseCommandLine({"--speed=x"}).messages,
              std::vector<std::string>{"Unbekannter Wert „x“ für --speed: erlaubt sind ganze Zahlen von 1 bis 200."});
    // Shows how the list of allowed words is joined: a comma between the earlier entries, "oder"
    // before the last one, and each explanation in brackets after its word. The parameter is named
    // without dashes because it came from a query.
    EXPECT_EQ(ParseUrlQuery("location=nah").messages,
              std::vector<std::string>{"Unbekannter Wert „nah“ für location: erlaubt sind subluminal (innerhalb "
                                       "des Hubble-Radius), superluminal (jenseits des Hubble-Radius) oder "
                                       "static (statisches Universum)."});
}

// A small English table, as a front end's translations would give it; a
// text without an entry stays German.
std::string InEnglish(const char* german) {
    // The keys are the German texts before anything is filled in, placeholders in braces included.
    // Changing a German wording in the parser therefore makes its lookup miss, the text stays
    // German and the rows below fail until the key here is changed as well. Placeholders may move
    // within a translation: the English sentence about the universe puts {becomes} before
    // {chosen}. The joining word " oder " is an entry with its spaces, and so are the short labels
    // "aus" and "an". The map is built once, on the first call.
    static const std::map<std::string, std::string> kTable{
        {"Unbekannter Wert „{value}“ für {option}: erlaubt sind {allowed}.",
         "Unknown value “{value}” for {option}: allowed are {allowed}."},
        {"Kein Wert für {option}: erlaubt sind {allowed}.", "No value for {option}: allowed are {allowed}."},
        {"Unbekannter Parameter „{option}“.", "Unknown parameter “{option}”."},
        {" oder ", " or "},
        {"ganze Zahlen von {min} bis {max}", "whole numbers from {min} to {max}"},
        {"aus", "off"},
        {"an", "on"},
        {"statisches Universum", "static universe"},
        {"{option} ist mehrfach angegeben ({count}-mal); es gilt die letzte Angabe.",
         "{option} is given more than once ({count} times); the last one counts."},
        {"{option}={value} ändert das gewählte Universum: statt {chosen} gilt {becomes}.",
         "{option}={value} changes the chosen universe: {becomes} instead of {chosen}."},
        {"nur dunkle Energie", "dark energy only"},
        {"Materie und dunkle Energie", "matter and dark energy"},
    };
    const auto found = kTable.find(german);
    // A miss hands back the German text unchanged, so a message can mix languages without losing
    // content: the row for "location=nah" expects "static universe" beside "innerhalb des
    // Hubble-Radius", which has no entry above.
    return found == kTable.end() ? std::string(german) : found->second;
}

// One row for the translated messages. Unlike ParseCase it says nothing of the resulting setup,
// since translation concerns the texts alone.
struct TranslatedCase {
    const char* name;
    FrontEnd frontEnd;
    std::vector<std::string> input;
    // The complete messages in order, compared character for character. An empty list means that
    // LessonMessages must return nothing, as for the valid "--speed=150".
    std::vector<std::string> english;
};

void PrintTo(const TranslatedCase& c, std::ostream* out) { *out << c.name; }

// A separate fixture because its rows have another type than those of ParseLesson; a parameterised
// fixture takes exactly one type of row.
class TranslatedMessages : public ::testing::TestWithParam<TranslatedCase> {};

// Parses first and translates afterwards: the parsers know nothing of the language, and
// LessonMessages takes the finished options together with a function that maps one German text to
// another. This lets a front end produce its messages without parsing the input again.
TEST_P(TranslatedMessages, SayTheSameInTheFrontEndsLanguage) {
    const TranslatedCase& c = GetParam();
    const LessonOptions options =
        c.frontEnd == FrontEnd::CommandLine ? ParseCommandLine(c.input) : ParseUrlQuery(c.input.at(0));
    // InEnglish is called for the building blocks of a message, not for the finished sentence. For
    // "beamer=maybe" the sentence pattern, " oder ", "aus" and "an" are separate entries, and
    // together they must give "allowed are 0 (off) or 1 (on)."
    EXPECT_EQ(LessonMessages(options, InEnglish), c.english);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(English, TranslatedMessages, ::testing::Values(
    TranslatedCase{"SpeedRange", FrontEnd::CommandLine, {"--speed=x"},
                   {"Unknown value “x” for --speed: allowed are whole numbers from 1 to 200."}},
    TranslatedCase{"SwitchLabels", FrontEnd::Url, {"beamer=maybe"},
                   {"Unknown value “maybe” for beamer: allowed are 0 (off) or 1 (on)."}},
    TranslatedCase{"UntranslatedLabelStaysGerman", FrontEnd::Url, {"location=nah"},
                   {"Unknown value “nah” for location: allowed are subluminal (innerhalb des Hubble-Radius), "
                    "superluminal (jenseits des Hubble-Radius) or static (static universe)."}},
    TranslatedCase{"MissingValueAndUnknownName", FrontEnd::Url, {"model=&colour=red"},
                   {"No value for model: allowed are chain (Galaxienkette) or photon (Galaxie + Photon).",
                    "Unknown parameter “colour”."}},
    TranslatedCase{"RepeatCounted", FrontEnd::Url, {"speed=1&speed=2&speed=3&speed=4"},
                   {"speed is given more than once (4 times); the last one counts."}},
    TranslatedCase{"UniverseChanged", FrontEnd::CommandLine, {"--universe=desitter", "--darkenergy=0.5"},
                   {"--darkenergy=0.50 changes the chosen universe: lcdm (matter and dark energy) instead of "
                    "desitter (dark energy only)."}},
    TranslatedCase{"NothingWrong", FrontEnd::CommandLine, {"--speed=150"}, {}}),
    [](const ::testing::TestParamInfo<TranslatedCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(LessonMessages, CutALongValueShort) {
    // The round brackets select the constructor for 1000 copies of one character; with braces the
    // two arguments would be read as a list of characters.
    const std::string value(1000, 'x');
    const LessonOptions options = ParseCommandLine({"--model=" + value});
    // Stops the test here if there is no message, since the next checks read messages[0].
    ASSERT_EQ(options.messages.size(), 1u);
    // size() counts bytes. The limit leaves room for the shortened value and the list of allowed
    // models, but not for a value of 1000 characters.
    EXPECT_LT(options.messages[0].size(), 200u) << options.messages[0];
    // The quotation marks pin the cut at exactly 40 characters: the opening one stands directly
    // before the first x, and the ellipsis and closing one directly after the last. With 39 or 41
    // of them the text would not be found.
    EXPECT_NE(options.messages[0].find("„" + std::string(40, 'x') + "…“"), std::string::npos)
        << options.messages[0];
}

// Tells characters from bytes, which the test with plain x cannot do. In UTF-8 an ü takes two
// bytes, so the value has 50 characters in 100 bytes and the kept part 40 characters in 80 bytes.
// A limit counted in bytes would stop after 20 of them, and one that fell on an odd byte would
// leave half a character, which is no valid UTF-8.
TEST(LessonMessages, CutBetweenCharactersNotInsideOne) {
    std::string value;
    // Appended as a string because ü does not fit in a single char in UTF-8, so the constructor
    // that repeats one character cannot be used as it was for x.
    for (int i = 0; i < 50; ++i) value += "ü";
    const LessonOptions options = ParseCommandLine({"--model=" + value});
    ASSERT_EQ(options.messages.size(), 1u);
    std::string expected;
    for (int i = 0; i < 40; ++i) expected += "ü";
    EXPECT_NE(options.messages[0].find("„" + expected + "…“"), std::string::npos) << options.messages[0];
}

// One row for recognising a request for help. Only the command line is tested, as a URL has no
// such parameter.
struct HelpCase {
    const char* name;
    std::vector<std::string> args;
    // The expected value of helpRequested. The row without a help option expects false, so a
    // parser that reported help for any input would not pass.
    bool help;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class HelpOption : public ::testing::TestWithParam<HelpCase> {};

// A help option counts wherever it stands and in capitals too, as "--HELP" shows. It must not
// cause a message either, so it is never treated as an unknown option or as one without a value.
TEST_P(HelpOption, IsRecognised) {
    const LessonOptions options = ParseCommandLine(GetParam().args);
    EXPECT_EQ(options.helpRequested, GetParam().help);
    EXPECT_TRUE(options.messages.empty()) << Listed(options.messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, HelpOption, ::testing::Values(
    //       name              args                                help
    HelpCase{"Long",           {"--help"},                         true},
    HelpCase{"Short",          {"-h"},                             true},
    HelpCase{"UpperCase",      {"--HELP"},                         true},
    HelpCase{"AmongOptions",   {"--model=photon", "--help"},       true},
    HelpCase{"Absent",         {"--model=photon"},                 false}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });
// clang-format on

// Each option line of the help reads "  --name=a|b|c", "  --name[=0|1]" or
// "  --name=1..200". Every value it names must be accepted, so the help
// and the parser cannot drift apart.
TEST(LessonHelp, EveryValueItNamesIsAccepted) {
    // The help text itself is the test data: the loop reads it line by line, takes each option
    // line apart and feeds the values back to the parser.
    std::istringstream help(LessonOptionsHelp());
    // Counts the option lines that were really checked, because the loop passes over any line it
    // does not recognise without failing.
    int optionLines = 0;
    for (std::string line; std::getline(help, line);) {
        // Option lines are told from running text by exactly two spaces followed by two dashes.
        // The line for --help has no value to try and would fail the search for "=" below, so it
        // is left out; the comparison takes the whole line, hence anything added after "--help"
        // there would make the test fail.
        if (!line.starts_with("  --") || line == "  --help") continue;
        ++optionLines;
        // Drops the indentation, so that the option name starts at its dashes and can be passed to
        // the parser as it is.
        std::string syntax = line.substr(2);
        // The square brackets mark a switch whose value may be left out. Without them
        // "--name[=0|1]" becomes "--name=0|1" and can be split like the other lines.
        std::erase(syntax, '[');
        std::erase(syntax, ']');
        const std::size_t equals = syntax.find('=');
        // Ends the test if an option line has no "=". Going on would be misleading: npos + 1 wraps
        // round to 0, and the whole line would be taken for the value.
        ASSERT_NE(equals, std::string::npos) << line;
        const std::string option = syntax.substr(0, equals);
        std::string values = syntax.substr(equals + 1);
        std::vector<std::string> accepted;
        // For a range only the two ends are tried: "1..200" gives "1" and "200". That is enough to
        // show that the help does not promise more than the parser accepts, but not that the
        // parser stops there; the rows with 0 and 201 check that.
        if (const std::size_t dots = values.find(".."); dots != std::string::npos) {
            accepted = {values.substr(0, dots), values.substr(dots + 2)};
        } else {
            std::istringstream words(values);
            // Splits at "|", so "a|b|c" gives three words. A single value without the sign gives
            // one.
            for (std::string word; std::getline(words, word, '|');) accepted.push_back(word);
        }
        for (const std::string& value : accepted) {
            // Each value gets a command line of its own. Several in one call would bring the note
            // about a repeated option, and the check for no messages would fail for the wrong
            // reason.
            const LessonOptions options = ParseCommandLine({option + "=" + value});
            EXPECT_TRUE(options.messages.empty()) << option << "=" << value << ":" << Listed(options.messages);
        }
    }
    // Keeps the test from passing without checking anything: if the layout of the help changed and
    // the lines were no longer recognised, the loop would simply skip them. The number must be
    // raised with each option that is added to the help.
    EXPECT_EQ(optionLines, 13);
}

// Checks the defaults that the help states in words for model, location, speed and language. The
// tables cannot notice when one of these changes, since their {} changes along with it.
TEST(LessonHelp, NamesEveryDefault) {
    const std::string help = LessonOptionsHelp();
    for (const char* piece : {"chain", "superluminal", "100", "system"})
        EXPECT_NE(help.find("Standard:\u00A0" + std::string(piece)), std::string::npos) << piece << "\n" << help;
    // The help must end its last line itself, so whoever prints it need not add a line break.
    EXPECT_TRUE(help.ends_with("\n"));
}

// The help shows the web page's URL parameters with an example; it must work.
TEST(LessonHelp, ItsUrlExampleParses) {
    const std::string help = LessonOptionsHelp();
    // Takes the first question mark in the whole help as the start of the example. A question mark
    // in an earlier sentence would make the test parse the wrong text. The mark stays part of the
    // query, which the parser accepts with or without it.
    const std::size_t start = help.find('?');
    ASSERT_NE(start, std::string::npos) << help;
    // The example runs to the end of its line, so words placed after it on that line would be
    // parsed as part of the query. If no line break followed, find would give npos and substr
    // would simply take the rest of the text.
    const std::string query = help.substr(start, help.find('\n', start) - start);
    const LessonOptions options = ParseUrlQuery(query);
    EXPECT_TRUE(options.messages.empty()) << query << ":" << Listed(options.messages);
    // No messages alone would prove little, since an empty query gives none either. The example
    // must also change at least one setting from its default.
    EXPECT_NE(options.setup, LessonSetup{}) << query;
}

}  // namespace
}  // namespace orbivast
