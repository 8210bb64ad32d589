// "Messreihe speichern…": the CSV of a real run in German and other
// locales, read back as a spreadsheet would, and saves that fail in every
// way a school computer offers without losing or half-writing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<sys/mount.h>)
#include <sys/mount.h>
#endif
#if __has_include(<unistd.h>)
#include <unistd.h>
#endif
#include <fcntl.h>

#include <cerrno>

#include "instruments/measurement_csv.h"
#include "tests/instruments/observed_run.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;
namespace fs = std::filesystem;

// Keeps empty pieces, so the result has one part more than there are separators: "a\r\nb\r\n"
// gives "a", "b" and "". The tests use that empty last part to see that the last row is
// terminated. The separator must not be empty, since `find` would then return the same position
// again and the loop would not end.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

// A row's fields as a spreadsheet reads them: a field in quotes may hold the
// separator, and a doubled quote inside stands for one.
std::vector<std::string> Fields(const std::string& line, char separator) {
    // Starting with one empty field makes an empty line count as one field, and callers can take
    // `back()` of the result without a check. A separator at the end of the line likewise leaves
    // an empty last field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        // This has to come before the plain quote below, which would otherwise close the field. In
        // `"a ""b"""` the first quote opens the field, each doubled quote adds one to the text,
        // and the last one, with no partner after it, closes it: `a "b"`. An empty quoted field
        // `""` opens and closes at once, because its first quote comes while `quoted` is still
        // false.
        if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == separator && !quoted) {
            // Only a separator outside quotes starts a field; one inside falls through to the last
            // branch and becomes text.
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

// ---- Styles ---------------------------------------------------------------

struct StyleCase {
    std::string name;
    char localeDecimalMark;
    char separator;
    char decimalMark;
};

class CsvStyles : public ::testing::TestWithParam<StyleCase> {};

// The two marks have to differ: with a comma for both, a value such as 12,34 would fall apart into
// two fields.
TEST_P(CsvStyles, SemicolonsGoWithDecimalCommas) {
    const StyleCase& c = GetParam();
    const CsvStyle style = CsvStyleFor(c.localeDecimalMark);
    EXPECT_EQ(style.separator, c.separator);
    EXPECT_EQ(style.decimalMark, c.decimalMark);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Locales, CsvStyles, ::testing::Values(
    //        name       locale mark  separator  decimal mark
    StyleCase{"German",  ',',         ';',       ','},
    StyleCase{"English", '.',         ',',       '.'}),
    RowName());
// clang-format on

// ---- Content ----------------------------------------------------------------

struct ContentCase {
    std::string name;
    Choice scene;
    char localeDecimalMark;
    std::vector<std::string> header;
    // Zero is free to mean none because column 0 holds the time in both headers.
    std::size_t photonColumn;  // read back against the log; 0 for none
};

// A photon's file names its key moments in its last column; the rows of
// whole units leave it empty.
bool IsKeyMomentRow(const std::vector<std::string>& fields, const ContentCase& c) {
    return c.photonColumn != 0 && !fields.back().empty();
}

class MeasurementCsvContent : public ::testing::TestWithParam<ContentCase> {};

// "-12,34" or "-12.34" back to a number, as a spreadsheet of that locale
// does; nothing for a text that is not a number in that locale.
std::optional<double> ReadNumber(std::string text, char decimalMark) {
    // `strtod` alone would take too much: leading spaces, exponents, "inf" and "nan". The filter
    // also refuses the other locale's mark, so "12.34" read with a decimal comma gives nothing
    // instead of a number.
    if (text.empty() || text.find_first_not_of(std::string("-0123456789") + decimalMark) != std::string::npos) {
        return std::nullopt;
    }
    // `strtod` expects the decimal mark of the process's C locale, which is a point unless the
    // program sets another, so the mark is turned into a point whatever the file uses.
    for (char& ch : text) {
        if (ch == decimalMark) ch = '.';
    }
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The filter looks at characters, not their order: "1-2" or "1,2,3" gets through it, but
    // `strtod` stops early and `end` falls short of the end of the text. A lone "-" is refused
    // here too.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return number;
}

// Walks the rows and the log side by side. `logRow` advances only for rows of whole units, so key
// moments standing between them do not shift the comparison.
TEST_P(MeasurementCsvContent, HasGermanTitlesAndOneReadableRowPerUnitOfTime) {
    const ContentCase& c = GetParam();
    const InstrumentState& state = SharedRun(c.scene).state;
    const CsvStyle style = CsvStyleFor(c.localeDecimalMark);
    const std::string csv = MeasurementCsv(state, style);

    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF") << "UTF-8 byte order mark";
    // The three bytes of the mark are cut off first; left in place they would become part of the
    // first title and the header would not match.
    std::vector<std::string> lines = Split(csv.substr(3), "\r\n");
    ASSERT_EQ(lines.back(), "") << "the last row ends with CRLF";
    // Drops the empty part behind the last CRLF, so that the loop below meets real rows only.
    lines.pop_back();
    EXPECT_EQ(Fields(lines[0], style.separator), c.header);

    std::size_t logRow = 0;
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> fields = Fields(lines[row], style.separator);
        // Has to stop the test on failure, since the lines below index into the fields.
        ASSERT_EQ(fields.size(), c.header.size()) << "row " << row << ": " << lines[row];
        if (IsKeyMomentRow(fields, c)) continue;
        ASSERT_LT(logRow, state.log.size()) << "more rows of whole units than the log has";
        const Sample& logged = state.log[logRow++];
        const std::optional<double> time = ReadNumber(fields[0], style.decimalMark);
        ASSERT_TRUE(time) << "row " << row << ", no time: " << lines[row];
        ASSERT_EQ(*time, double(logged.time)) << "row " << row << ": " << lines[row];
        if (c.photonColumn == 0) continue;
        // Strictly later: a row at exactly the time of arrival must still give a distance.
        if (state.arrival && logged.time > state.arrival->time) {
            ASSERT_EQ(fields[c.photonColumn], "") << "row " << row << ": the photon is past the observer";
            continue;
        }
        const std::optional<double> photonX = ReadNumber(fields[c.photonColumn], style.decimalMark);
        ASSERT_TRUE(photonX) << "row " << row << ", no photon distance: " << lines[row];
        // Two decimals can be off by up to half a hundredth: 12.3449 written as 12.34 differs by
        // 0.0049. The time above gets no such margin and must come back exactly as logged.
        ASSERT_NEAR(*photonX, logged.photonX, 0.005) << "row " << row << ": " << lines[row];
    }
    // The loop notices surplus rows but not missing ones; a file that stopped early would pass
    // without this count.
    EXPECT_EQ(logRow, state.log.size()) << "one row per whole unit of the log";
}

const std::vector<std::string> kChainHeader = {"Zeit t (Zeiteinheiten)",
                                               "Dehnung des Raums seit dem Start a(t)/a(t₀)",
                                               "Hubble-Parameter H (1/Zeiteinheit)",
                                               "Hubble-Radius c/H (Pixel)",
                                               "Ausgewählte Galaxie (Nummer)",
                                               "Entfernung d der Galaxie (Pixel)",
                                               "Fluchtgeschwindigkeit v = H·d (Pixel/Zeiteinheit)",
                                               "v/c",
                                               "v/d (1/Zeiteinheit)"};
// Several tests address these by position: 4 to 7 belong to the photon, 8 and 9 to the galaxy, 10
// to 12 to the arrival, and the last names the key moment. A column added or moved means changing
// those numbers and the photon column of the cases below. The title at position 11 contains a
// comma, so it must be quoted in a file separated by commas.
const std::vector<std::string> kPhotonHeader = {
    "Zeit t (Zeiteinheiten)",
    "Dehnung des Raums seit dem Start a(t)/a(t₀)",
    "Hubble-Parameter H (1/Zeiteinheit)",
    "Hubble-Radius c/H (Pixel)",
    "Entfernung D des Photons (Pixel)",
    "Geschwindigkeit des Photons dD/dt = H·D − c (Pixel/Zeiteinheit)",
    "Die Entfernung D …",
    "Lage des Photons",
    "Entfernung d der Galaxie (Pixel)",
    "Fluchtgeschwindigkeit v = H·d (Pixel/Zeiteinheit)",
    "Laufzeit des Photons (Zeiteinheiten)",
    "Rotverschiebung 1 + z = a(t_Ankunft)/a(t_Aussendung), gemessen",
    "1 + z nach dem Expansionsgesetz des Modells",
    "Wichtiger Moment"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, MeasurementCsvContent, ::testing::Values(
    //           name                   scene                   locale  header         photon column
    ContentCase{"ChainGerman",          Choice::GalaxyChain,    ',',    kChainHeader,  0},
    ContentCase{"ChainEnglish",         Choice::GalaxyChain,    '.',    kChainHeader,  0},
    ContentCase{"SuperluminalGerman",   Choice::Superluminal,   ',',    kPhotonHeader, 4},
    ContentCase{"SuperluminalEnglish",  Choice::Superluminal,   '.',    kPhotonHeader, 4},
    ContentCase{"StaticGerman",         Choice::StaticUniverse, ',',    kPhotonHeader, 4}),
    RowName());
// clang-format on

TEST(MeasurementCsvContent, GivesWordsWhereThereIsNoNumber) {
    const std::string csv = MeasurementCsv(SharedRun(Choice::StaticUniverse).state, CsvStyleFor(','));
    // The byte order mark stays on the header line, which this test does not read.
    const std::vector<std::string> lines = Split(csv, "\r\n");
    ASSERT_GE(lines.size(), 2u) << "no first row after the header in:\n" << csv;
    const std::vector<std::string> first = Fields(lines[1], ';');
    ASSERT_EQ(first.size(), kPhotonHeader.size()) << "the first row: " << lines[1];
    // With H = 0 the quotient c/H has no value, so a word has to stand in its place.
    EXPECT_EQ(first[3], "unendlich") << "no Hubble radius without expansion";
    EXPECT_EQ(first[6], "nimmt ab");
    EXPECT_EQ(first[7], "innerhalb des Hubble-Radius");
}

// Once the photon has arrived it has no distance, speed or place of its own:
// its four columns end with the arrival, every other column goes on.
TEST(MeasurementCsvContent, ThePhotonsColumnsEndWithItsArrival) {
    const InstrumentState& state = SharedRun(Choice::Superluminal).state;
    ASSERT_TRUE(state.arrival.has_value());
    const std::vector<std::string> lines = Split(MeasurementCsv(state, CsvStyleFor(',')), "\r\n");
    std::size_t rowsAfter = 0;
    std::size_t logRow = 0;
    // `row + 1` leaves out the empty part behind the last CRLF.
    for (std::size_t row = 1; row + 1 < lines.size(); ++row) {
        const std::vector<std::string> fields = Fields(lines[row], ';');
        ASSERT_EQ(fields.size(), kPhotonHeader.size()) << lines[row];
        if (!fields.back().empty()) continue;  // a key moment's row
        // The log index moves on only after the key moment rows have been skipped, which keeps it
        // in step with the rows of whole units.
        const bool after = state.log[logRow++].time > state.arrival->time;
        rowsAfter += after;
        // Checks both directions at once: a column empty too early fails just as one that is still
        // filled after the arrival.
        for (std::size_t column : {4, 5, 6, 7}) {
            EXPECT_EQ(fields[column].empty(), after) << kPhotonHeader[column] << " in " << lines[row];
        }
        // Positions 10 to 12 are in neither list, because they hold measurements of the arrival
        // and not of a running unit of time.
        for (std::size_t column : {0, 1, 2, 3, 8, 9}) EXPECT_FALSE(fields[column].empty()) << lines[row];
    }
    // Without a row after the arrival, the comparisons above would have shown nothing about
    // columns ending.
    EXPECT_GT(rowsAfter, 0u) << "the run went on past the arrival";
}

// The numbers a lesson is about stand in rows of their own at the key
// moments, named and in time order: where the Hubble radius overtook the
// photon, and its arrival with the travel time and both 1 + z.
struct KeyMomentCase {
    const char* name;
    Choice scene;
    std::vector<std::string> moments;  // named in the last column, in this order
};

class KeyMomentRows : public ::testing::TestWithParam<KeyMomentCase> {};

TEST_P(KeyMomentRows, NameEachMomentWithItsMeasurementsInTimeOrder) {
    const KeyMomentCase& c = GetParam();
    const InstrumentState& state = SharedRun(c.scene).state;
    ASSERT_TRUE(state.arrival.has_value());
    // The English style is the harder one for the header, as its separator also occurs in a title.
    // It also writes decimal points, which `std::stod` can read without conversion.
    const std::vector<std::string> lines = Split(MeasurementCsv(state, CsvStyleFor('.')).substr(3), "\r\n");
    EXPECT_EQ(Fields(lines[0], ','), kPhotonHeader) << "a title with a comma is quoted: " << lines[0];
    // A title that is not found gives the header's size, one past the last field, so the texts
    // looked up below must match `kPhotonHeader` letter for letter.
    const auto column = [](const std::string& title) {
        return std::size_t(std::find(kPhotonHeader.begin(), kPhotonHeader.end(), title) - kPhotonHeader.begin());
    };
    const std::size_t travel = column("Laufzeit des Photons (Zeiteinheiten)");
    const std::size_t measured = column("Rotverschiebung 1 + z = a(t_Ankunft)/a(t_Aussendung), gemessen");
    const std::size_t expected = column("1 + z nach dem Expansionsgesetz des Modells");
    const std::size_t photon = column("Entfernung D des Photons (Pixel)");
    const std::size_t recession = column("Fluchtgeschwindigkeit v = H·d (Pixel/Zeiteinheit)");

    std::vector<std::string> moments;
    double before = 0;
    for (std::size_t row = 1; row + 1 < lines.size(); ++row) {
        const std::vector<std::string> fields = Fields(lines[row], ',');
        const double time = std::stod(fields[0]);
        // Equal times are allowed, since a key moment may fall on a whole unit or be rounded to
        // it: a moment at 250.004 is written as 250.00, the same as the row of that unit.
        EXPECT_GE(time, before) << "out of time order: " << lines[row];
        before = time;
        if (fields.back().empty()) {
            EXPECT_EQ(fields[travel], "") << "the travel time only where the photon arrives: " << lines[row];
            continue;
        }
        moments.push_back(fields.back());
        if (fields.back() == "Das Photon erreicht den Beobachter") {
            EXPECT_NEAR(time, double(state.arrival->time), 0.005);
            // Compared as text, so that a rounding remainder shown as "-0.00" or "0.01" would
            // fail.
            EXPECT_EQ(fields[photon], "0.00");
            // The travel time counts from the start of the photon's run and not from time zero, so
            // it is smaller than the time in the first column by `kPhotonRunStart`.
            EXPECT_NEAR(std::stod(fields[travel]), double(state.arrival->time - kPhotonRunStart), 0.005);
            // Both values of 1 + z are held to four decimals where times and distances get two:
            // 2.71828 may come back as 2.7183, which is 0.00002 off, but not as 2.72.
            EXPECT_NEAR(std::stod(fields[measured]), double(state.arrival->stretch), 0.00005);
            EXPECT_NEAR(std::stod(fields[expected]), double(*state.expectedStretch), 0.00005);
        } else if (fields.back() == "Der Hubble-Radius überholt die Galaxie") {
            // The galaxy recedes at c there; the photon arrived before.
            ASSERT_EQ(state.galaxyMoments.size(), 1u);
            EXPECT_NEAR(time, double(state.galaxyMoments[0].at.time), 0.005);
            // In these units c is 1 pixel per unit of time, so a galaxy receding at c reads 1.00.
            EXPECT_NEAR(std::stod(fields[recession]), 1.0, 0.005);
            EXPECT_EQ(fields[photon], "");
            EXPECT_EQ(fields[travel], "");
        } else {
            // Here the Hubble radius c/H equals the distance D, so the photon's speed H·D − c is
            // zero and it turns around. Any other name would land in this branch too; the
            // comparison of `moments` after the loop is what checks the names.
            EXPECT_NEAR(time, double(state.turnAround->time), 0.005);
            EXPECT_NEAR(std::stod(fields[photon]), state.turnAround->distance, 0.005);
            EXPECT_EQ(fields[travel], "");
        }
    }
    // Comparing the whole list catches a moment that is missing, repeated, misnamed or in the
    // wrong place.
    EXPECT_EQ(moments, c.moments);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, KeyMomentRows, ::testing::Values(
    KeyMomentCase{"beyond_turns_then_arrives", Choice::Superluminal,
                  {"Der Hubble-Radius überholt das Photon", "Das Photon erreicht den Beobachter",
                   "Der Hubble-Radius überholt die Galaxie"}},
    KeyMomentCase{"inside_arrives",            Choice::Subluminal,     {"Das Photon erreicht den Beobachter"}},
    KeyMomentCase{"static_arrives",            Choice::StaticUniverse, {"Das Photon erreicht den Beobachter"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The log in the language shown: titles and words as the translation gives them.
TEST(MeasurementCsvContent, TitlesAndWordsComeInTheLanguageShown) {
    const std::map<std::string, std::string> english = {
        {"Zeit t (Zeiteinheiten)", "Time t (time units)"},
        {"innerhalb des Hubble-Radius", "inside the Hubble radius"},
    };
    // A text not in the small table comes back in brackets instead of unchanged. That way a title
    // which bypassed the translation would show up as bare German, while "[Lage des Photons]"
    // proves that it was asked for.
    const auto translate = [&](const char* german) {
        const auto found = english.find(german);
        return found == english.end() ? std::string("[") + german + "]" : found->second;
    };
    const std::string csv = MeasurementCsv(SharedRun(Choice::StaticUniverse).state, CsvStyleFor('.'), translate);
    const std::vector<std::string> lines = Split(csv.substr(3), "\r\n");
    const std::vector<std::string> header = Fields(lines[0], ',');
    EXPECT_EQ(header[0], "Time t (time units)");
    EXPECT_EQ(header[7], "[Lage des Photons]") << "every title goes through the translation";
    const std::vector<std::string> first = Fields(lines[1], ',');
    EXPECT_EQ(first[0], "100.00") << "numbers are never translated";
    EXPECT_EQ(first[7], "inside the Hubble radius");
}

// ---- Saving ---------------------------------------------------------------

// A fresh folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    // The random number keeps runs going on at the same time, or folders left by an earlier one,
    // apart; the names of suite and test tell which test a folder belongs to.
    ScratchFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "orbivast_csv_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                           std::to_string(std::random_device()());
        // Parameterized tests have slashes in their names, such as "Failures/SaveFailure". Left
        // in, they would make nested folders, and the destructor would remove only the innermost.
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = fs::temp_directory_path() / name;
        fs::create_directories(path_);
    }
    // Gives the owner full rights back first, as a folder without them cannot be emptied. Both
    // calls take an error code because an exception leaving a destructor would end the whole test
    // program.
    ~ScratchFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Every file below `folder` with its content.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = fs::relative(entry.path(), folder).generic_string();
        if (entry.is_directory()) {
            files[name + "/"] = "";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        // An empty file sets the fail bit of `content`, because nothing was inserted; `str()`
        // still gives the empty text that is wanted.
        content << in.rdbuf();
        files[name] = content.str();
    }
    return files;
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and the
// next step sees all of it. An existing file is emptied first. Failure is not reported, so a test
// that depends on the file being there has to check for it.
void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// The byte order mark, the CRLFs and the decimal comma are there so that any change of encoding or
// line ends during a save breaks the exact comparisons.
constexpr std::string_view kContent = "\xEF\xBB\xBFZeit t (Zeiteinheiten);Entfernung\r\n100;300,00\r\n";

TEST(SaveMeasurementLog, WritesTheFileAndLeavesNothingElse) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    const SaveResult result = SaveMeasurementLog(target, kContent);
    EXPECT_TRUE(result.saved) << result.message;
    EXPECT_EQ(result.message, "Die Messreihe wurde gespeichert: " + target.string());
    // The whole folder is compared, not just the file, so a temporary file left behind fails the
    // test too.
    EXPECT_EQ(Contents(folder.Path()),
              (std::map<std::string, std::string>{{"messreihe.csv", std::string(kContent)}}));
}

TEST(SaveMeasurementLog, ReplacesAnEarlierFile) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    WriteFile(target, "alt");
    // A neighbour whose name resembles a backup of the target; the save must neither use that name
    // nor tidy the file away.
    WriteFile(folder.Path() / "messreihe.csv.~1", "someone else's");
    EXPECT_TRUE(SaveMeasurementLog(target, kContent).saved);
    EXPECT_EQ(Contents(folder.Path()),
              (std::map<std::string, std::string>{{"messreihe.csv", std::string(kContent)},
                                                  {"messreihe.csv.~1", "someone else's"}}));
}

// Drops root's right to write anywhere for the life of the scope, so that
// a folder without write permission refuses the test as it refuses a pupil.
class UnprivilegedScope {
public:
    // Does nothing unless the test runs as root, because other users are refused by the folder
    // anyway. Only the effective user id changes; the real and saved ids stay, which is what lets
    // the destructor go back. The effective id belongs to the whole process, so no other thread
    // should depend on root's rights meanwhile.
    UnprivilegedScope() {
#if __has_include(<unistd.h>)
        if (geteuid() == 0 && seteuid(kNobody) == 0) dropped_ = true;
#endif
    }
    ~UnprivilegedScope() {
#if __has_include(<unistd.h>)
        // Carrying on without root would make later tests fail or skip for reasons of their own
        // surroundings, so the program stops instead.
        if (dropped_ && seteuid(0) != 0) std::abort();
#endif
    }

private:
    static constexpr unsigned kNobody = 65534;
    bool dropped_ = false;
};

// Tries it out instead of reading the permission bits, because a privileged process may write
// where the bits forbid it. The probe is removed again, so the folder's content is the same as
// before.
bool CanCreateFileIn(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const bool created = std::ofstream(probe).is_open();
    std::error_code ignored;
    fs::remove(probe, ignored);
    return created;
}

// The flush matters: it puts the first half really into the file before the error is reported, so
// the save has a partly written file to get rid of and not just an empty one.
std::error_code WriteHalfThenFindTheDiskFull(std::ostream& out, std::string_view content) {
    out.write(content.data(), std::streamsize(content.size() / 2));
    out.flush();
    return std::make_error_code(std::errc::no_space_on_device);
}

// Ignores the stream it is given and writes to a device that refuses every write for lack of
// space. The error is thus the system's own, passed through `WriteAndFlush`, and not one made up
// here as in the two functions around it.
std::error_code WriteToAFullDevice(std::ostream&, std::string_view content) {
    std::ofstream full("/dev/full", std::ios::binary);
    return WriteAndFlush(full, content);
}

std::error_code FailToWrite(std::ostream&, std::string_view) {
    return std::make_error_code(std::errc::io_error);
}

struct FailureCase {
    std::string name;
    std::string target;  // below the scratch folder
    // Runs before the folder's content is recorded; null where the old file alone is enough.
    void (*prepare)(const fs::path& folder);
    ContentWriter write;
    bool unprivileged;
    bool fullDevice;     // needs /dev/full
    std::string reason;  // what the message must say
};

class SaveFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailure, SaysWhyInGermanAndChangesNothing) {
    const FailureCase& c = GetParam();
    if (c.fullDevice && !fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    ScratchFolder folder;
    WriteFile(folder.Path() / "messreihe.csv", "die alte Messreihe");
    if (c.prepare) c.prepare(folder.Path());
    // Taken after `prepare`, so that differences found at the end can only come from the save.
    const std::map<std::string, std::string> before = Contents(folder.Path());

    SaveResult result;
    {
        // The block ends the scope before the folder is read again and removed, both of which need
        // the original rights. A skip from inside it is covered as well: the scope is destroyed
        // before `folder`.
        std::optional<UnprivilegedScope> scope;
        if (c.unprivileged) scope.emplace();
        // Asked only after the rights were dropped, since root would be able to write there in any
        // case.
        if (c.unprivileged && CanCreateFileIn(folder.Path() / "schreibgeschützt")) {
            GTEST_SKIP() << "this system lets the test write into a folder without write permission";
        }
        result = SaveMeasurementLog(folder.Path() / c.target, kContent, c.write);
    }
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
    EXPECT_TRUE(result.message.ends_with("Die Messreihe wurde nicht gespeichert.")) << result.message;
    EXPECT_EQ(Contents(folder.Path()), before);
}

// The old file goes in before the rights are taken away, as afterwards none could be created.
// Reading and searching stay allowed for everyone, so the test can still list the folder and
// compare its content.
void MakeReadOnlyFolder(const fs::path& folder) {
    const fs::path readOnly = folder / "schreibgeschützt";
    fs::create_directory(readOnly);
    WriteFile(readOnly / "messreihe.csv", "die alte Messreihe");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

void MakeFolderNamedLikeTheFile(const fs::path& folder) {
    fs::create_directory(folder / "ordner.csv");
    // The file inside shows whether the folder's content survives the refused save.
    WriteFile(folder / "ordner.csv" / "darin", "bleibt");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Failures, SaveFailure, ::testing::Values(
    //          name                 target                              prepare                     write                         unprivileged  full device  reason
    FailureCase{"MissingFolder",     "fehlt/messreihe.csv",              nullptr,                    WriteAndFlush,                false,        false,       "existiert nicht"},
    FailureCase{"UnwritableFolder",  "schreibgeschützt/messreihe.csv",   MakeReadOnlyFolder,         WriteAndFlush,                true,         false,       "kann nicht geschrieben werden"},
    FailureCase{"DiskFullHalfway",   "messreihe.csv",                    nullptr,                    WriteHalfThenFindTheDiskFull, false,        false,       "nicht genug Platz"},
    FailureCase{"FullDevice",        "messreihe.csv",                    nullptr,                    WriteToAFullDevice,           false,        true,        "nicht genug Platz"},
    FailureCase{"WriteError",        "messreihe.csv",                    nullptr,                    FailToWrite,                  false,        false,       "ist ein Fehler aufgetreten"},
    FailureCase{"TargetIsAFolder",   "ordner.csv",                       MakeFolderNamedLikeTheFile, WriteAndFlush,                false,        false,       "kann nicht ersetzt werden"}),
    RowName());
// clang-format on

TEST(WriteAndFlush, ReportsAFullDevice) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    std::ofstream full("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());
    // Much longer than the text of the "FullDevice" case above. A short text can wait in the
    // stream's buffer until the flush, while this much may already meet the full device during the
    // write; the reason has to come out the same both ways.
    const std::string content(64 * 1024, 'x');
    EXPECT_EQ(WriteAndFlush(full, content), std::errc::no_space_on_device);
}

// ---- Saving keeps what was there ----------------------------------------------

TEST(SaveFileWhole, WritesThroughASymbolicLinkToTheFileItPointsTo) {
    ScratchFolder folder;
    fs::create_directory(folder.Path() / "daten");
    WriteFile(folder.Path() / "daten" / "messreihe.csv", "alt");
    // The link holds a relative path, which counts from the link's own folder and not from the
    // working directory.
    fs::create_symlink("daten/messreihe.csv", folder.Path() / "verknüpfung.csv");
    const SaveResult result = SaveMeasurementLog(folder.Path() / "verknüpfung.csv", kContent);
    EXPECT_TRUE(result.saved) << result.message;
    // Has to stop the test on failure, because `read_symlink` throws for anything that is not a
    // link.
    ASSERT_TRUE(fs::is_symlink(folder.Path() / "verknüpfung.csv")) << "the link was replaced by a file";
    EXPECT_EQ(fs::read_symlink(folder.Path() / "verknüpfung.csv"), fs::path("daten/messreihe.csv"));
    EXPECT_EQ(Contents(folder.Path() / "daten"),
              (std::map<std::string, std::string>{{"messreihe.csv", std::string(kContent)}}));
    // Looks beside the link as well as in "daten", since a temporary file could have been left in
    // either folder. The names are sorted because the order of directory entries is unspecified.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"daten", "verknüpfung.csv"})) << "nothing left beside the link";
}

// Links that go round in a circle lead to no file: nothing can be saved
// through them, and the links stay as they are.
struct LinkLoopCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, where it points
    std::string target;
};
// googletest finds this by argument type and prints the name of the case; otherwise it would dump
// the bytes of the struct.
void PrintTo(const LinkLoopCase& c, std::ostream* out) { *out << c.name; }

class SaveThroughALinkLoop : public ::testing::TestWithParam<LinkLoopCase> {};


// Everything below `folder`, links not followed: each file with its content
// and mode, each folder, each link with where it points.
std::map<std::string, std::string> Everything(const fs::path& folder, const fs::path& below = {}) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder / below)) {
        const fs::path name = below / entry.path().filename();
        // Asks about the entry itself. Following it would fail for links in a circle, and would
        // make a link look like the file or folder it leads to; for the same reason links are
        // tested for first below.
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) {
            found[name.generic_string()] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_directory(status)) {
            found[name.generic_string()] = "folder";
            // Each key from the subfolder begins with its name, so none collides with one already
            // found and `merge` takes them all.
            found.merge(Everything(folder, name));
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            found[name.generic_string()] = "file \"" + std::string(std::istreambuf_iterator<char>(in), {}) +
                                           "\" mode " + std::to_string(int(status.permissions()));
        }
    }
    return found;
}

// The cases include entering the circle from a link outside it, and a circle in which one file is
// spelled both "a.csv" and "./a.csv", so comparing paths as they are written does not find it at
// once.
TEST_P(SaveThroughALinkLoop, FailsSayingWhyAndReplacesNoLink) {
    const LinkLoopCase& c = GetParam();
    ScratchFolder folder;
    // A link may be made before its target exists, which is how two links can point at each other.
    for (const auto& [name, to] : c.links) fs::create_symlink(to, folder.Path() / name);
    const std::map<std::string, std::string> before = Everything(folder.Path());

    const SaveResult result = SaveMeasurementLog(folder.Path() / c.target, kContent);
    EXPECT_FALSE(result.saved) << result.message;
    EXPECT_NE(result.message.find("im Kreis"), std::string::npos) << result.message;
    EXPECT_TRUE(result.message.ends_with("Die Messreihe wurde nicht gespeichert.")) << result.message;
    EXPECT_EQ(Everything(folder.Path()), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Loops, SaveThroughALinkLoop, ::testing::Values(
    //           name              links (name -> where it points)                              target
    LinkLoopCase{"TwoLinks",       {{"a.csv", "b.csv"}, {"b.csv", "a.csv"}},                 "a.csv"},
    LinkLoopCase{"LinkToItself",   {{"a.csv", "a.csv"}},                                     "a.csv"},
    LinkLoopCase{"IntoALoop",      {{"c.csv", "a.csv"}, {"a.csv", "b.csv"}, {"b.csv", "a.csv"}}, "c.csv"},
    LinkLoopCase{"DottedPath",     {{"a.csv", "b.csv"}, {"b.csv", "./a.csv"}},               "b.csv"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct ModeCase {
    const char* name;
    fs::perms mode;
};

class SaveKeepsTheMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SaveKeepsTheMode, OfTheFileItReplaces) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    WriteFile(target, "alt");
    // Set explicitly after writing, because the umask decides the mode of a newly created file.
    fs::permissions(target, GetParam().mode);
    ASSERT_TRUE(SaveMeasurementLog(target, kContent).saved);
    // The save puts a new file in the old one's place, so the mode has to be carried over on
    // purpose. For "GroupMayWrite", a file created as 0660 under a umask of 022 would come out as
    // 0640 and the group could no longer write.
    EXPECT_EQ(fs::status(target).permissions(), GetParam().mode);
    EXPECT_EQ(Contents(folder.Path()), (std::map<std::string, std::string>{{"messreihe.csv", std::string(kContent)}}));
}

using P = fs::perms;
INSTANTIATE_TEST_SUITE_P(Modes, SaveKeepsTheMode, ::testing::Values(
    //       name                 mode
    ModeCase{"GroupMayWrite",     P::owner_read | P::owner_write | P::group_read | P::group_write},
    ModeCase{"OwnerOnly",         P::owner_read | P::owner_write},
    ModeCase{"EveryoneMayRead",   P::owner_read | P::owner_write | P::group_read | P::others_read}),
    [](const auto& info) { return std::string(info.param.name); });

// Renaming over a file needs write permission on its folder, not on the file, so the system by
// itself would let the replacement happen. The refusal therefore has to come from the save looking
// at the file's own mode, which also makes it hold for root.
TEST(SaveFileWhole, LeavesAReadOnlyFileAndSaysSo) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    WriteFile(target, "die alte Messreihe");
    const fs::perms readOnly = P::owner_read | P::group_read | P::others_read;
    fs::permissions(target, readOnly);
    const SaveResult result = SaveMeasurementLog(target, kContent);
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.message.find("ist schreibgeschützt und wurde nicht ersetzt"), std::string::npos) << result.message;
    EXPECT_EQ(fs::status(target).permissions(), readOnly);
    EXPECT_EQ(Contents(folder.Path()), (std::map<std::string, std::string>{{"messreihe.csv", "die alte Messreihe"}}));
}

// The longest name a file system of the usual kind accepts: 255 bytes.
TEST(SaveFileWhole, SavesUnderTheLongestNameTheFolderAccepts) {
    constexpr std::size_t kLongestName = 255;
    ScratchFolder folder;
    // 251 letters and the 4 bytes of ".csv" make exactly 255. That leaves no room for a temporary
    // name formed by adding something to the target's name.
    const std::string name = std::string(kLongestName - 4, 'm') + ".csv";
    const fs::path target = folder.Path() / name;
    WriteFile(target, "alt");
    // `WriteFile` does not report a failure, so this is where a file system with shorter names is
    // noticed.
    ASSERT_EQ(Contents(folder.Path()).count(name), 1u) << "this file system takes no names of " << kLongestName << " bytes";
    const SaveResult result = SaveMeasurementLog(target, kContent);
    EXPECT_TRUE(result.saved) << result.message;
    EXPECT_EQ(Contents(folder.Path()), (std::map<std::string, std::string>{{name, std::string(kContent)}}));
}

TEST(SaveFileWhole, NamesATooLongName) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / (std::string(300, 'm') + ".csv");
    // Saved as a picture, to show that the last sentence follows the kind of content and not the
    // ending ".csv".
    const SaveResult result = SaveFileWhole(target, kContent, SavedContent::Picture);
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.message.find("ist zu lang"), std::string::npos) << result.message;
    EXPECT_TRUE(result.message.ends_with("Das Bild wurde nicht gespeichert.")) << result.message;
    EXPECT_TRUE(Contents(folder.Path()).empty());
}

struct MessageCase {
    const char* name;
    SavedContent what;
    bool fails;
    const char* english;  // the whole message, the file being "x/y.csv" in a missing folder or "y.png"
};

// A small English table, as the front end's translations give it.
std::string SaveInEnglish(const char* german) {
    static const std::map<std::string, std::string> kTable{
        {"Der Ordner „%2“ existiert nicht.", "The folder “%2” does not exist."},
        {"Die Messreihe wurde nicht gespeichert.", "The measurements were not saved."},
        {"Das Bild wurde nicht gespeichert.", "The picture was not saved."},
        {"Das Bild wurde gespeichert: %1", "The picture was saved: %1"},
    };
    const auto found = kTable.find(german);
    return found == kTable.end() ? std::string(german) : found->second;
}

class SaveMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(SaveMessages, SpeakTheFrontEndsLanguageAndNameWhatWasSaved) {
    const MessageCase& c = GetParam();
    ScratchFolder folder;
    const fs::path target = c.fails ? folder.Path() / "fehlt" / "y.csv" : folder.Path() / "y.png";
    const SaveResult result = SaveFileWhole(target, kContent, c.what);
    EXPECT_EQ(result.saved, !c.fails) << result.message;
    std::string expected = c.english;
    // Fills in the expected text by the same marks: %1 is the file and %2 its folder. A mark that
    // does not occur is passed over, so one loop serves both kinds of message.
    for (const auto& [mark, path] : {std::pair<std::string, fs::path>{"%1", target}, {"%2", target.parent_path()}}) {
        const std::size_t at = expected.find(mark);
        if (at != std::string::npos) expected.replace(at, 2, path.string());
    }
    // The same result holds a German `message`; here it is told again through another translation,
    // with no second save.
    EXPECT_EQ(SaveMessage(result, SaveInEnglish), expected);
}

INSTANTIATE_TEST_SUITE_P(English, SaveMessages, ::testing::Values(
    //          name                       what                         fails  english
    MessageCase{"MeasurementsNotSaved",    SavedContent::Measurements,  true,  "The folder “%2” does not exist. The measurements were not saved."},
    MessageCase{"PictureNotSaved",         SavedContent::Picture,       true,  "The folder “%2” does not exist. The picture was not saved."},
    MessageCase{"PictureSaved",            SavedContent::Picture,       false, "The picture was saved: %1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file's name is shown in a message as a lesson's values are: what could
// turn the line around, break it or steer a terminal is named or replaced,
// so that the message reads as it is; the file keeps its real name.
struct ShownNameCase {
    const char* name;
    std::string file;      // in the scratch folder, or the folder that is missing
    bool missingFolder;
    std::string shown;     // how the message shows it
};
void PrintTo(const ShownNameCase& c, std::ostream* out) { *out << c.name; }

class SaveMessageNames : public ::testing::TestWithParam<ShownNameCase> {};

TEST_P(SaveMessageNames, ShowTheFileAsItCanBeSeen) {
    const ShownNameCase& c = GetParam();
    ScratchFolder folder;
    // In the missing folder case the odd name is part of the folder's path, so the sentence about
    // the folder is tested as well as the one about the file.
    const fs::path target = c.missingFolder ? folder.Path() / c.file / "x.csv" : folder.Path() / c.file;
    const SaveResult result = SaveMeasurementLog(target, kContent);
    EXPECT_EQ(result.saved, !c.missingFolder) << result.message;
    EXPECT_NE(result.message.find((folder.Path() / c.shown).string()), std::string::npos) << result.message;
    // Looked for in each case, not only in the one whose name contains the character. Together
    // with the check above, this rules out a message that shows the replaced name and the raw one
    // as well.
    for (const std::string_view hidden : {"\u202E", "\u2028", "\n", "\x1b"})
        EXPECT_EQ(result.message.find(hidden), std::string::npos) << result.message;
    if (!c.missingFolder) {
        // Only the message is changed: the file must be on the disk under the name that was asked
        // for, odd characters included.
        EXPECT_EQ(Contents(folder.Path()).at(c.file), kContent);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, SaveMessageNames, ::testing::Values(
    //            name                       file                              missing folder  shown
    ShownNameCase{"RightToLeftOverride",     "\u202Evsc.exe",                  false,          "<U+202E>vsc.exe"},
    ShownNameCase{"LineBreak",               "zeile\nzwei.csv",                false,          "zeile?zwei.csv"},
    ShownNameCase{"LineSeparator",           "zeile\u2028zwei.csv",            false,          "zeile<U+2028>zwei.csv"},
    ShownNameCase{"TerminalEscape",          "\x1b[31mrot.csv",                false,          "?[31mrot.csv"},
    ShownNameCase{"LongNameWhole",           std::string(120, 'm') + ".csv",   false,          std::string(120, 'm') + ".csv"},
    ShownNameCase{"OverrideInMissingFolder", "\u202Eredner",                   true,           "<U+202E>redner"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- What a save asks of the disk ------------------------------------------------

// One call a save made, as the seam saw it.
struct Call {
    std::string call;   // open, write, fsync, close or rename
    std::string path;   // what open opened, where rename put the file
    int flags = 0;      // open's
    int handle = -1;    // the handle used, or the one open gave (-1: failed)
};

// Which file a call is about: the temporary file (and its rename) or the folder.
enum class On { TemporaryFile, Folder };

// A call the seam makes fail, with the errno it sets.
struct Refusal {
    std::string_view call;
    On on;
    int error;
};

// Hands every call on to the system and writes it down; a refused call
// fails as the system's would (a refused close still closes).
class WatchedCalls {
public:
    explicit WatchedCalls(std::optional<Refusal> refusal = std::nullopt) : refusal_(refusal) {}

    // The functions it returns keep a pointer to this object, so it must outlive the save and stay
    // where it is while they are in use.
    SaveCalls Seam() {
        const SaveCalls& system = SystemSaveCalls();
        return {
            .open = [this, &system](const char* path, int flags, unsigned mode) {
                // The `O_DIRECTORY` flag is what tells the folder from the temporary file
                // throughout this class.
                const int handle = Refused("open", (flags & O_DIRECTORY) ? On::Folder : On::TemporaryFile)
                                       ? -1 : system.open(path, flags, mode);
                // Adding to the log may allocate memory and change `errno`, which the save reads
                // to learn why the open failed. It is kept here and put back afterwards.
                const int error = errno;
                log.push_back({"open", path, flags, handle});
                errno = error;
                return handle;
            },
            .write = [this, &system](int handle, const char* bytes, std::size_t count) {
                // Written down before the call, so nothing comes between the call and the save's
                // look at `errno`. `open` cannot do it this way, because its entry needs the
                // handle that the call gives.
                log.push_back({"write", "", 0, handle});
                return Refused("write", OnOf(handle)) ? -1L : system.write(handle, bytes, count);
            },
            .fsync = [this, &system](int handle) {
                log.push_back({"fsync", "", 0, handle});
                return Refused("fsync", OnOf(handle)) ? -1 : system.fsync(handle);
            },
            .close = [this, &system](int handle) {
                log.push_back({"close", "", 0, handle});
                const On on = OnOf(handle);
                // Closed for real even when it is to be refused, so no handle leaks. `Refused` is
                // asked only afterwards, as it sets `errno` and the real close could overwrite
                // that.
                const int closed = system.close(handle);
                return Refused("close", on) ? -1 : closed;
            },
            .rename = [this, &system](const char* from, const char* to) {
                // A rename works on paths, so its entry has no handle and keeps only the new name;
                // it always counts as a call on the temporary file.
                log.push_back({"rename", to, 0, -1});
                return Refused("rename", On::TemporaryFile) ? -1 : system.rename(from, to);
            },
        };
    }

    // Where in the log the first call of `call` on `handle` (any handle: -1)
    // is, after `from`; the log's size where there is none.
    std::size_t Find(std::string_view call, int handle = -1, std::size_t from = 0) const {
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].call == call && (handle == -1 || log[i].handle == handle)) return i;
        return log.size();
    }
    // The last call of `call` on `handle`; the log's size where there is none.
    std::size_t FindLast(std::string_view call, int handle) const {
        // The test comes before the decrement, so the unsigned index runs from the last entry down
        // to 0 without wrapping round.
        for (std::size_t i = log.size(); i-- > 0;)
            if (log[i].call == call && log[i].handle == handle) return i;
        return log.size();
    }
    // The successful open that created a file, and the one that opened a folder.
    std::size_t Created() const { return FindOpen([](int flags) { return (flags & O_CREAT) != 0; }); }
    std::size_t OpenedFolder() const { return FindOpen([](int flags) { return (flags & O_DIRECTORY) != 0; }); }

    std::vector<Call> log;

private:
    // Sets `errno` as a side effect, so it belongs directly before the return of the failing call.
    // Every call that matches is refused, not just the first, so a second attempt would fail as
    // well.
    bool Refused(std::string_view call, On on) const {
        if (!refusal_ || refusal_->call != call || refusal_->on != on) return false;
        errno = refusal_->error;
        return true;
    }
    // Searches from the newest entry because the system hands out closed handle numbers again. If
    // the file was 5 and is closed, the folder may be opened as 5 too; the latest open with that
    // number is the one in force.
    On OnOf(int handle) const {
        for (std::size_t i = log.size(); i-- > 0;)
            if (log[i].call == "open" && log[i].handle == handle)
                return (log[i].flags & O_DIRECTORY) ? On::Folder : On::TemporaryFile;
        return On::TemporaryFile;
    }
    // Failed opens are passed over: when a temporary name is already taken, the first attempt
    // fails and the one that counts comes later.
    std::size_t FindOpen(const std::function<bool(int)>& kind) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].call == "open" && log[i].handle >= 0 && kind(log[i].flags)) return i;
        return log.size();
    }

    std::optional<Refusal> refusal_;
};

std::string Listed(const std::vector<Call>& log) {
    std::string listed;
    for (const Call& c : log) listed += "\n  " + c.call + " " + c.path + " handle " + std::to_string(c.handle);
    return listed;
}

// The file reaches the disk before it takes the old one's name, and the new
// name reaches the disk after: a power cut at any moment leaves the old file
// or the new one whole.
TEST(SaveCalls, FlushTheFileBeforeItsRenameAndTheFolderAfter) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    WriteFile(target, "alt");
    WatchedCalls watched;
    const SaveResult result = SaveFileWhole(target, kContent, SavedContent::Measurements, WriteAndFlush, watched.Seam());
    ASSERT_TRUE(result.saved) << result.message;
    const auto& log = watched.log;

    const std::size_t created = watched.Created();
    ASSERT_LT(created, log.size()) << "no file created:" << Listed(log);
    // With both flags the open fails if anything has that name, even a link that points nowhere,
    // so the save cannot write into something that was there before.
    EXPECT_EQ(log[created].flags & (O_CREAT | O_EXCL), O_CREAT | O_EXCL) << "created where a file may already be";
    const int file = log[created].handle;
    const std::size_t lastWrite = watched.FindLast("write", file);
    // Searched from the last write on, so a flush between two writes does not count: it would
    // leave the later bytes unprotected. A missing flush gives the log's size, which is not less
    // than `renamed` and so fails the comparison below.
    const std::size_t fileFlushed = watched.Find("fsync", file, lastWrite);
    const std::size_t renamed = watched.Find("rename");
    ASSERT_LT(lastWrite, log.size()) << "nothing written:" << Listed(log);
    EXPECT_LT(fileFlushed, renamed) << "the file not flushed between its last write and its rename:" << Listed(log);
    ASSERT_LT(renamed, log.size()) << Listed(log);
    EXPECT_EQ(log[renamed].path, target.string());

    // Starts at the rename, so that a folder opened earlier is not taken for this one. The
    // comparison with `OpenedFolder` then shows that no folder was opened before it.
    const std::size_t folderOpened = watched.Find("open", -1, renamed);
    ASSERT_LT(folderOpened, log.size()) << "the folder not opened after the rename:" << Listed(log);
    EXPECT_EQ(log[folderOpened].path, folder.Path().string());
    EXPECT_EQ(watched.OpenedFolder(), folderOpened);
    // The folder may have been given the handle number the file had, so the search must start at
    // its own open; from the beginning it could find the file's flush.
    EXPECT_LT(watched.Find("fsync", log[folderOpened].handle, folderOpened), log.size())
        << "the folder not flushed after the rename:" << Listed(log);
}

struct RefusedCallCase {
    const char* name;
    Refusal refusal;
    bool saved;
    const char* reason;  // what the message says; null once saved
};
void PrintTo(const RefusedCallCase& c, std::ostream* out) { *out << c.name; }

class SaveCallRefused : public ::testing::TestWithParam<RefusedCallCase> {};

// Any call on the temporary file that fails fails the save, which then keeps
// the old file and leaves nothing behind; only a folder that cannot be
// flushed (some file systems cannot) does not, as the file is on the disk.
TEST_P(SaveCallRefused, KeepsTheOldFileAndSaysWhy) {
    const RefusedCallCase& c = GetParam();
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    WriteFile(target, "die alte Messreihe");
    WatchedCalls watched(c.refusal);
    const SaveResult result = SaveFileWhole(target, kContent, SavedContent::Measurements, WriteAndFlush, watched.Seam());
    // Shows that the save really made such a call. Otherwise a case that expects success, such as
    // "FolderNotFlushed", would pass without having tested anything.
    ASSERT_LT(watched.Find(c.refusal.call), watched.log.size()) << "never called:" << Listed(watched.log);
    EXPECT_EQ(result.saved, c.saved) << result.message;
    EXPECT_EQ(Contents(folder.Path()),
              (std::map<std::string, std::string>{{"messreihe.csv", c.saved ? std::string(kContent) : "die alte Messreihe"}}));
    if (c.reason) {
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
        EXPECT_TRUE(result.message.ends_with("Die Messreihe wurde nicht gespeichert.")) << result.message;
    }
    for (const Call& call : watched.log)
        if (call.call == "open" && call.handle >= 0) {
            // The pointer difference is the position of this open in the log. Searching from there
            // keeps an earlier close of the same, reused number from counting. A refused close
            // counts, as it was logged and really carried out.
            EXPECT_LT(watched.Find("close", call.handle, &call - watched.log.data()), watched.log.size())
                << call.path << " left open:" << Listed(watched.log);
        }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calls, SaveCallRefused, ::testing::Values(
    //              name                 refusal: call     on                  errno     saved  reason
    RefusedCallCase{"CreateRefused",     {"open",   On::TemporaryFile, EACCES},  false, "Dafür fehlt die Berechtigung"},
    RefusedCallCase{"WriteDiskFull",     {"write",  On::TemporaryFile, ENOSPC},  false, "nicht genug Platz"},
    RefusedCallCase{"FileNotFlushed",    {"fsync",  On::TemporaryFile, EIO},     false, "ist ein Fehler aufgetreten"},
    RefusedCallCase{"FlushDiskFull",     {"fsync",  On::TemporaryFile, ENOSPC},  false, "nicht genug Platz"},
    RefusedCallCase{"CloseFails",        {"close",  On::TemporaryFile, EIO},     false, "ist ein Fehler aufgetreten"},
    RefusedCallCase{"RenameRefused",     {"rename", On::TemporaryFile, EXDEV},   false, "kann nicht ersetzt werden"},
    RefusedCallCase{"FolderNotFlushed",  {"fsync",  On::Folder,        EINVAL},  true,  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Whatever lies under the names of the temporary file (a link planted to
// make a save write through it, a file, a folder) is left alone: the save
// takes another name, and the file a link points to keeps its content and
// its mode.
struct PlantedCase {
    const char* name;
    void (*plant)(const fs::path& at);  // at the first name of a temporary file; a file goes at the second
};
void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

void LinkToAnotherFile(const fs::path& at) { fs::create_symlink("fremd/geheim.txt", at); }
// Points to a file that does not exist. An open that creates without insisting on a new file would
// follow the link and make "fremd/neu.txt".
void LinkToNothingYet(const fs::path& at) { fs::create_symlink("fremd/neu.txt", at); }
// Writing through this one would overwrite the old file in place, before the new content is
// complete.
void LinkToTheTarget(const fs::path& at) { fs::create_symlink("messreihe.csv", at); }
void AFolder(const fs::path& at) { fs::create_directory(at); }
void AFile(const fs::path& at) { WriteFile(at, "liegt schon da"); }

class PlantedAtTheTemporaryName : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedAtTheTemporaryName, IsLeftAloneAndTheSaveTakesAnotherName) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    WriteFile(target, "alt");
    fs::permissions(target, P::owner_read | P::owner_write | P::group_read | P::others_read);
    fs::create_directory(folder.Path() / "fremd");
    WriteFile(folder.Path() / "fremd" / "geheim.txt", "nicht überschreiben");
    fs::permissions(folder.Path() / "fremd" / "geheim.txt", P::owner_read | P::owner_write);

    // The names a save tries first, as a save in an empty folder shows them.
    std::vector<fs::path> names;
    // Learns the names by watching instead of assuming how they are formed. The first round finds
    // the first name; the second, with that name occupied, finds the one tried next. This works
    // only while the names depend on neither the folder nor the target's name, since the probe
    // saves "x.csv" somewhere else.
    for (int n = 0; n < 2; ++n) {
        ScratchFolder probe;
        for (const fs::path& taken : names) AFile(probe.Path() / taken.filename());
        WatchedCalls watched;
        ASSERT_TRUE(SaveFileWhole(probe.Path() / "x.csv", "", SavedContent::Measurements, WriteAndFlush, watched.Seam()).saved);
        ASSERT_LT(watched.Created(), watched.log.size());
        // Only the file name is carried over, and put under the folder in which the real save will
        // take place.
        names.push_back(folder.Path() / fs::path(watched.log[watched.Created()].path).filename());
    }
    GetParam().plant(names[0]);
    AFile(names[1]);
    // Recorded with the plants in place; only the entry of the target is changed below. The final
    // comparison therefore also covers the planted things, the private file's content and mode,
    // and any file left behind or created through a link.
    std::map<std::string, std::string> expected = Everything(folder.Path());

    const SaveResult result = SaveMeasurementLog(target, kContent);
    EXPECT_TRUE(result.saved) << result.message;
    expected["messreihe.csv"] = "file \"" + std::string(kContent) + "\" mode " +
                                std::to_string(int(P::owner_read | P::owner_write | P::group_read | P::others_read));
    EXPECT_EQ(Everything(folder.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Plants, PlantedAtTheTemporaryName, ::testing::Values(
    //          name                   plant
    PlantedCase{"LinkToAnotherFile",   LinkToAnotherFile},
    PlantedCase{"LinkToNothingYet",    LinkToNothingYet},
    PlantedCase{"LinkToTheTarget",     LinkToTheTarget},
    PlantedCase{"Folder",              AFolder},
    PlantedCase{"File",                AFile}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Saving on a small real file system ---------------------------------------

// A tmpfs of its own, as small as a test needs; mounting needs root (or a
// user namespace of one's own), which CI containers usually grant. Where
// they do not, the tests below say so and skip.
class SmallFileSystem {
public:
    SmallFileSystem(const fs::path& at, const std::string& options) : at_(at) {
        fs::create_directories(at_);
#if __has_include(<sys/mount.h>)
        // The options go to the tmpfs as text, such as "size=256k,nr_inodes=16", and limit its
        // space and its number of file entries separately.
        mounted_ = mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        // `errno` has to be read before any other call can change it; the text goes into the skip
        // message.
        if (!mounted_) why_ = std::error_code(errno, std::generic_category()).message();
#else
        why_ = "no mount(2) on this system";
#endif
    }
    ~SmallFileSystem() {
#if __has_include(<sys/mount.h>)
        // Unmounts only what was mounted here. This has to happen while the folder still exists
        // and no file on it is open, because a mount point in use can be neither unmounted nor
        // removed.
        if (mounted_) umount(at_.c_str());
#endif
    }
    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const fs::path& Path() const { return at_; }

private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

// Fills the file system's free blocks with one file, as far as it goes.
void FillBlocks(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const std::string block(4096, 'f');
    // The flush after each block makes a full disk show at once instead of hiding in the buffer.
    // The failed stream then ends the loop, so on a large disk this would write until that is
    // full.
    while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
    }
}

// Takes every free file entry with empty files.
void FillFileEntries(const fs::path& folder) {
    // Each stream is closed again within the condition, so it is the file entries that run out and
    // not the process's open handles. The loop ends only when a file cannot be created, so this
    // too is meant for a file system with few entries.
    for (int n = 0; std::ofstream(folder / ("leer" + std::to_string(n))).is_open(); ++n) {
    }
}

struct SmallDiskCase {
    const char* name;
    const char* options;                     // of the tmpfs
    void (*fill)(const fs::path& folder);    // after the old file is there; null for none
    // 100'000 bytes fit beside the old file in 256k, which is 262'144 bytes, so only the filler
    // file causes the lack of space. The case without file entries needs just 100, to keep space
    // from being the reason.
    std::size_t contentBytes;
    const char* reason;                      // null: saved
};

void FillBlocksBeside(const fs::path& folder) { FillBlocks(folder / "voll"); }

class SmallDisk : public ::testing::TestWithParam<SmallDiskCase> {};

TEST_P(SmallDisk, SavesWholeOrKeepsTheOldFileAndSaysWhy) {
    const SmallDiskCase& c = GetParam();
    ScratchFolder scratch;
    // Declared after `scratch`, so it is destroyed first: the unmounting comes before the scratch
    // folder is removed.
    SmallFileSystem disk(scratch.Path() / "disk", c.options);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.Why() << "); the injected writers above stand in";
    const fs::path target = disk.Path() / "messreihe.csv";
    WriteFile(target, "die alte Messreihe");
    // Comes after the old file is written, because a full disk would not have taken it.
    if (c.fill) c.fill(disk.Path());
    const std::string content(c.contentBytes, 'x');

    const SaveResult result = SaveMeasurementLog(target, content);
    std::ifstream in(target, std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!c.reason) {
        EXPECT_TRUE(result.saved) << result.message;
        EXPECT_EQ(now, content);
    } else {
        EXPECT_FALSE(result.saved);
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
        EXPECT_EQ(now, "die alte Messreihe");
    }
    // The filler files are still there, so the folder is not compared as a whole; a leftover
    // temporary file is recognized by the beginning of its name.
    for (const auto& entry : fs::directory_iterator(disk.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".orbivast")) << "left behind: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Tmpfs, SmallDisk, ::testing::Values(
    //            name               options                      fill              content    reason
    SmallDiskCase{"Fits",            "size=256k,nr_inodes=16",    nullptr,          100'000,   nullptr},
    SmallDiskCase{"NoSpaceLeft",     "size=256k,nr_inodes=16",    FillBlocksBeside, 100'000,   "nicht genug Platz"},
    SmallDiskCase{"NoFileEntryLeft", "size=256k,nr_inodes=16",    FillFileEntries,  100,       "Alle Dateieinträge sind belegt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
