// "Messreihe speichern…": the CSV of a real run in German and other
// locales, read back as a spreadsheet would, and saves that fail in every
// way a school computer offers without losing or half-writing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

#include "instruments/measurement_csv.h"
#include "tests/instruments/observed_run.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;
namespace fs = std::filesystem;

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

// ---- Styles ---------------------------------------------------------------

struct StyleCase {
    std::string name;
    char localeDecimalMark;
    char separator;
    char decimalMark;
};

class CsvStyles : public ::testing::TestWithParam<StyleCase> {};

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
    std::size_t photonColumn;  // read back against the log; 0 for none
};

class MeasurementCsvContent : public ::testing::TestWithParam<ContentCase> {};

// "-12,34" or "-12.34" back to a number, as a spreadsheet of that locale
// does; nothing for a text that is not a number in that locale.
std::optional<double> ReadNumber(std::string text, char decimalMark) {
    if (text.empty() || text.find_first_not_of(std::string("-0123456789") + decimalMark) != std::string::npos) {
        return std::nullopt;
    }
    for (char& ch : text) {
        if (ch == decimalMark) ch = '.';
    }
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return number;
}

TEST_P(MeasurementCsvContent, HasGermanTitlesAndOneReadableRowPerUnitOfTime) {
    const ContentCase& c = GetParam();
    const InstrumentState& state = SharedRun(c.scene).state;
    const CsvStyle style = CsvStyleFor(c.localeDecimalMark);
    const std::string csv = MeasurementCsv(state, style);

    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF") << "UTF-8 byte order mark";
    std::vector<std::string> lines = Split(csv.substr(3), "\r\n");
    ASSERT_EQ(lines.back(), "") << "the last row ends with CRLF";
    lines.pop_back();
    ASSERT_EQ(lines.size(), state.log.size() + 1);
    EXPECT_EQ(Split(lines[0], std::string(1, style.separator)), c.header);

    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> fields = Split(lines[row], std::string(1, style.separator));
        ASSERT_EQ(fields.size(), c.header.size()) << "row " << row << ": " << lines[row];
        const Sample& logged = state.log[row - 1];
        const std::optional<double> time = ReadNumber(fields[0], style.decimalMark);
        ASSERT_TRUE(time) << "row " << row << ", no time: " << lines[row];
        ASSERT_EQ(*time, double(logged.time)) << "row " << row << ": " << lines[row];
        if (c.photonColumn == 0) continue;
        if (state.arrival && logged.time > state.arrival->time) {
            ASSERT_EQ(fields[c.photonColumn], "") << "row " << row << ": the photon is past the observer";
            continue;
        }
        const std::optional<double> photonX = ReadNumber(fields[c.photonColumn], style.decimalMark);
        ASSERT_TRUE(photonX) << "row " << row << ", no photon distance: " << lines[row];
        ASSERT_NEAR(*photonX, logged.photonX, 0.005) << "row " << row << ": " << lines[row];
    }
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
    "Fluchtgeschwindigkeit v = H·d (Pixel/Zeiteinheit)"};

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
    const std::vector<std::string> lines = Split(csv, "\r\n");
    ASSERT_GE(lines.size(), 2u) << "no first row after the header in:\n" << csv;
    const std::vector<std::string> first = Split(lines[1], ";");
    ASSERT_EQ(first.size(), kPhotonHeader.size()) << "the first row: " << lines[1];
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
    for (std::size_t row = 1; row <= state.log.size(); ++row) {
        const std::vector<std::string> fields = Split(lines[row], ";");
        ASSERT_EQ(fields.size(), kPhotonHeader.size()) << lines[row];
        const bool after = state.log[row - 1].time > state.arrival->time;
        rowsAfter += after;
        for (std::size_t column : {4, 5, 6, 7}) {
            EXPECT_EQ(fields[column].empty(), after) << kPhotonHeader[column] << " in " << lines[row];
        }
        for (std::size_t column : {0, 1, 2, 3, 8, 9}) EXPECT_FALSE(fields[column].empty()) << lines[row];
    }
    EXPECT_GT(rowsAfter, 0u) << "the run went on past the arrival";
}

// The log in the language shown: titles and words as the translation gives them.
TEST(MeasurementCsvContent, TitlesAndWordsComeInTheLanguageShown) {
    const std::map<std::string, std::string> english = {
        {"Zeit t (Zeiteinheiten)", "Time t (time units)"},
        {"innerhalb des Hubble-Radius", "inside the Hubble radius"},
    };
    const auto translate = [&](const char* german) {
        const auto found = english.find(german);
        return found == english.end() ? std::string("[") + german + "]" : found->second;
    };
    const std::string csv = MeasurementCsv(SharedRun(Choice::StaticUniverse).state, CsvStyleFor('.'), translate);
    const std::vector<std::string> lines = Split(csv.substr(3), "\r\n");
    const std::vector<std::string> header = Split(lines[0], ",");
    EXPECT_EQ(header[0], "Time t (time units)");
    EXPECT_EQ(header[7], "[Lage des Photons]") << "every title goes through the translation";
    const std::vector<std::string> first = Split(lines[1], ",");
    EXPECT_EQ(first[0], "100.00") << "numbers are never translated";
    EXPECT_EQ(first[7], "inside the Hubble radius");
}

// ---- Saving ---------------------------------------------------------------

// A fresh folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "orbivast_csv_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                           std::to_string(std::random_device()());
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = fs::temp_directory_path() / name;
        fs::create_directories(path_);
    }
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
        content << in.rdbuf();
        files[name] = content.str();
    }
    return files;
}

void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

constexpr std::string_view kContent = "\xEF\xBB\xBFZeit t (Zeiteinheiten);Entfernung\r\n100;300,00\r\n";

TEST(SaveMeasurementLog, WritesTheFileAndLeavesNothingElse) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    const SaveResult result = SaveMeasurementLog(target, kContent);
    EXPECT_TRUE(result.saved) << result.message;
    EXPECT_EQ(result.message, "Die Messreihe wurde gespeichert: " + target.string());
    EXPECT_EQ(Contents(folder.Path()),
              (std::map<std::string, std::string>{{"messreihe.csv", std::string(kContent)}}));
}

TEST(SaveMeasurementLog, ReplacesAnEarlierFile) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    WriteFile(target, "alt");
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
    UnprivilegedScope() {
#if __has_include(<unistd.h>)
        if (geteuid() == 0 && seteuid(kNobody) == 0) dropped_ = true;
#endif
    }
    ~UnprivilegedScope() {
#if __has_include(<unistd.h>)
        if (dropped_ && seteuid(0) != 0) std::abort();
#endif
    }

private:
    static constexpr unsigned kNobody = 65534;
    bool dropped_ = false;
};

bool CanCreateFileIn(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const bool created = std::ofstream(probe).is_open();
    std::error_code ignored;
    fs::remove(probe, ignored);
    return created;
}

std::error_code WriteHalfThenFindTheDiskFull(std::ostream& out, std::string_view content) {
    out.write(content.data(), std::streamsize(content.size() / 2));
    out.flush();
    return std::make_error_code(std::errc::no_space_on_device);
}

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
    const std::map<std::string, std::string> before = Contents(folder.Path());

    SaveResult result;
    {
        std::optional<UnprivilegedScope> scope;
        if (c.unprivileged) scope.emplace();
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

void MakeReadOnlyFolder(const fs::path& folder) {
    const fs::path readOnly = folder / "schreibgeschützt";
    fs::create_directory(readOnly);
    WriteFile(readOnly / "messreihe.csv", "die alte Messreihe");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

void MakeFolderNamedLikeTheFile(const fs::path& folder) {
    fs::create_directory(folder / "ordner.csv");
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
    const std::string content(64 * 1024, 'x');
    EXPECT_EQ(WriteAndFlush(full, content), std::errc::no_space_on_device);
}

// ---- Saving keeps what was there ----------------------------------------------

TEST(SaveFileWhole, WritesThroughASymbolicLinkToTheFileItPointsTo) {
    ScratchFolder folder;
    fs::create_directory(folder.Path() / "daten");
    WriteFile(folder.Path() / "daten" / "messreihe.csv", "alt");
    fs::create_symlink("daten/messreihe.csv", folder.Path() / "verknüpfung.csv");
    const SaveResult result = SaveMeasurementLog(folder.Path() / "verknüpfung.csv", kContent);
    EXPECT_TRUE(result.saved) << result.message;
    ASSERT_TRUE(fs::is_symlink(folder.Path() / "verknüpfung.csv")) << "the link was replaced by a file";
    EXPECT_EQ(fs::read_symlink(folder.Path() / "verknüpfung.csv"), fs::path("daten/messreihe.csv"));
    EXPECT_EQ(Contents(folder.Path() / "daten"),
              (std::map<std::string, std::string>{{"messreihe.csv", std::string(kContent)}}));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"daten", "verknüpfung.csv"})) << "nothing left beside the link";
}

struct ModeCase {
    const char* name;
    fs::perms mode;
};

class SaveKeepsTheMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SaveKeepsTheMode, OfTheFileItReplaces) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / "messreihe.csv";
    WriteFile(target, "alt");
    fs::permissions(target, GetParam().mode);
    ASSERT_TRUE(SaveMeasurementLog(target, kContent).saved);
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
    const std::string name = std::string(kLongestName - 4, 'm') + ".csv";
    const fs::path target = folder.Path() / name;
    WriteFile(target, "alt");
    ASSERT_EQ(Contents(folder.Path()).count(name), 1u) << "this file system takes no names of " << kLongestName << " bytes";
    const SaveResult result = SaveMeasurementLog(target, kContent);
    EXPECT_TRUE(result.saved) << result.message;
    EXPECT_EQ(Contents(folder.Path()), (std::map<std::string, std::string>{{name, std::string(kContent)}}));
}

TEST(SaveFileWhole, NamesATooLongName) {
    ScratchFolder folder;
    const fs::path target = folder.Path() / (std::string(300, 'm') + ".csv");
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
    for (const auto& [mark, path] : {std::pair<std::string, fs::path>{"%1", target}, {"%2", target.parent_path()}}) {
        const std::size_t at = expected.find(mark);
        if (at != std::string::npos) expected.replace(at, 2, path.string());
    }
    EXPECT_EQ(SaveMessage(result, SaveInEnglish), expected);
}

INSTANTIATE_TEST_SUITE_P(English, SaveMessages, ::testing::Values(
    //          name                       what                         fails  english
    MessageCase{"MeasurementsNotSaved",    SavedContent::Measurements,  true,  "The folder “%2” does not exist. The measurements were not saved."},
    MessageCase{"PictureNotSaved",         SavedContent::Picture,       true,  "The folder “%2” does not exist. The picture was not saved."},
    MessageCase{"PictureSaved",            SavedContent::Picture,       false, "The picture was saved: %1"}),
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
        mounted_ = mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted_) why_ = std::error_code(errno, std::generic_category()).message();
#else
        why_ = "no mount(2) on this system";
#endif
    }
    ~SmallFileSystem() {
#if __has_include(<sys/mount.h>)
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
    while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
    }
}

// Takes every free file entry with empty files.
void FillFileEntries(const fs::path& folder) {
    for (int n = 0; std::ofstream(folder / ("leer" + std::to_string(n))).is_open(); ++n) {
    }
}

struct SmallDiskCase {
    const char* name;
    const char* options;                     // of the tmpfs
    void (*fill)(const fs::path& folder);    // after the old file is there; null for none
    std::size_t contentBytes;
    const char* reason;                      // null: saved
};

void FillBlocksBeside(const fs::path& folder) { FillBlocks(folder / "voll"); }

class SmallDisk : public ::testing::TestWithParam<SmallDiskCase> {};

TEST_P(SmallDisk, SavesWholeOrKeepsTheOldFileAndSaysWhy) {
    const SmallDiskCase& c = GetParam();
    ScratchFolder scratch;
    SmallFileSystem disk(scratch.Path() / "disk", c.options);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.Why() << "); the injected writers above stand in";
    const fs::path target = disk.Path() / "messreihe.csv";
    WriteFile(target, "die alte Messreihe");
    if (c.fill) c.fill(disk.Path());
    const std::string content(c.contentBytes, 'x');

    const SaveResult result = SaveMeasurementLog(target, content);
    std::ifstream in(target, std::ios::binary);
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!c.reason) {
        EXPECT_TRUE(result.saved) << result.message;
        EXPECT_EQ(now, content);
    } else {
        EXPECT_FALSE(result.saved);
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
        EXPECT_EQ(now, "die alte Messreihe");
    }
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
