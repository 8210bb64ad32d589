// "Messreihe speichern…": the run's log as CSV, and a save that never
// leaves a half-written file behind a report that it was saved.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "instruments/observation.h"
#include "instruments/texts.h"

namespace orbivast {

struct CsvStyle {
    char separator;
    char decimalMark;
};

// Where numbers take a decimal comma (as in a German locale), fields are
// separated by semicolons, so that a spreadsheet there reads the numbers;
// elsewhere by commas, with decimal points.
CsvStyle CsvStyleFor(char localeDecimalMark);

// A German text of the instruments (context "Orbivast") in the language shown.
using InstrumentText = std::function<std::string(const char* german)>;

// The names the saved files are offered under, in German; translated like
// every text of the instruments.
inline constexpr const char* kMeasurementFileName = QT_TRANSLATE_NOOP("Orbivast", "messreihe.csv");
inline constexpr const char* kPictureFileName = "orbivast.png";  // the program's name, in every language

// The log of the run in `state`: a header row of column titles with their
// units, then one row per unit of model time; titles and words as
// `translate` gives them. UTF-8 with a byte order mark (so that
// spreadsheets do not guess another encoding), CRLF line ends.
std::string MeasurementCsv(const InstrumentState& state, CsvStyle style,
                           const InstrumentText& translate = [](const char* german) { return std::string(german); });

// Writes all of `content` to `out` and flushes it; the error, if any.
using ContentWriter = std::function<std::error_code(std::ostream& out, std::string_view content)>;
std::error_code WriteAndFlush(std::ostream& out, std::string_view content);

// What a save writes; its messages name it.
enum class SavedContent { Measurements, Picture };

// The calls a save makes on the disk, as POSIX has them: each returns what
// the system call returns and sets errno as it does. The real ones unless a
// test watches them or makes one fail.
struct SaveCalls {
    std::function<int(const char* path, int flags, unsigned mode)> open;
    std::function<long(int handle, const char* bytes, std::size_t count)> write;
    std::function<int(int handle)> fsync;
    std::function<int(int handle)> close;
    std::function<int(const char* from, const char* to)> rename;
};
const SaveCalls& SystemSaveCalls();

struct SaveResult {
    bool saved = false;
    // German texts marked for translation, with %1 the file, %2 its folder
    // (both as a message may show them: invisible and control characters
    // named or replaced) and %3 the system's own words for an error: why it
    // failed (null once saved), and what became of the file.
    const char* reason = nullptr;
    const char* outcome = nullptr;
    std::vector<std::string> fields;
    std::string message;  // German, for the user
};

// The whole message of `result` with each text put through `translate`.
std::string SaveMessage(const SaveResult& result, const std::function<std::string(const char*)>& translate);

// Saves `content` as `target` so that a failure loses nothing: creates a
// temporary file of its own in the target's folder (never opening one that
// is there already, nor following a link planted under its name), writes it
// with `write`, flushes it to the disk, gives it the mode of the file it
// replaces and renames it over that file (through a symbolic link, to the
// file the link points to), then flushes the folder. A read-only file is not
// replaced, nor are links that go round in a circle. On any failure the
// temporary file is removed, an existing `target` stays as it was, and the
// message says what went wrong and that `what` was not saved.
SaveResult SaveFileWhole(const std::filesystem::path& target, std::string_view content, SavedContent what,
                         const ContentWriter& write = WriteAndFlush, const SaveCalls& calls = SystemSaveCalls());

// SaveFileWhole for the measurement log.
SaveResult SaveMeasurementLog(const std::filesystem::path& target, std::string_view content,
                              const ContentWriter& write = WriteAndFlush);

}  // namespace orbivast
