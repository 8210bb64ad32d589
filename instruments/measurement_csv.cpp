#include "instruments/measurement_csv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <streambuf>
#include <vector>

#include "instruments/descriptions.h"
#include "instruments/readouts.h"
#include "instruments/shown_text.h"
#include "instruments/texts.h"

namespace orbivast {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// A field as a spreadsheet reads it back: one that holds the separator (a
// title such as "…, gemessen" where the comma separates), a quote or a line
// break goes in quotes, its quotes doubled.
std::string CsvField(const std::string& text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

void AppendRow(std::string& csv, const std::vector<std::string>& fields, char separator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) csv += separator;
        csv += CsvField(fields[i], separator);
    }
    csv += kLineEnd;
}

constexpr const char* kKeyMomentTitle = QT_TRANSLATE_NOOP("Orbivast", "Wichtiger Moment");

// A key moment of a photon's run: a row of its own, in time order between
// the rows of whole units, named in the last column.
struct KeyMomentRow {
    const char* name;
    Measurement measured;
    bool photonGone = false;  // after its arrival: the photon's columns stay empty
};

// The name of a moment of the galaxy that sent the photon.
const char* GalaxyMomentName(KeyMoment moment) {
    switch (moment) {
        case KeyMoment::GalaxyLeavesHubbleRadius:
            return QT_TRANSLATE_NOOP("Orbivast", "Die Galaxie wandert über den Hubble-Radius hinaus");
        case KeyMoment::GalaxyCrossesEventHorizon:
            return QT_TRANSLATE_NOOP("Orbivast", "Die Galaxie überschreitet den Ereignishorizont");
        default: return QT_TRANSLATE_NOOP("Orbivast", "Der Hubble-Radius überholt die Galaxie");
    }
}

std::vector<KeyMomentRow> KeyMomentRows(const InstrumentState& state) {
    // The galaxy moves with the grid, unless it is where it was seen.
    const auto measuredAt = [&state](const Crossing& crossing, std::optional<double> galaxyX = std::nullopt) {
        Sample sample;
        sample.time = crossing.time;
        sample.stretch = crossing.stretch;
        sample.galaxyX = galaxyX.value_or(state.photonStartX * crossing.stretch);
        sample.photonX = crossing.distance;
        return Measure(sample, state.scene, state.expansion);
    };
    std::vector<KeyMomentRow> rows;
    if (state.turnAround) {
        rows.push_back({QT_TRANSLATE_NOOP("Orbivast", "Der Hubble-Radius überholt das Photon"), measuredAt(*state.turnAround)});
    }
    if (state.doubled) {
        rows.push_back({QT_TRANSLATE_NOOP("Orbivast", "Das Photon ist doppelt so weit entfernt wie beim Start"),
                        measuredAt(*state.doubled)});
    }
    if (state.arrival) rows.push_back({QT_TRANSLATE_NOOP("Orbivast", "Das Photon erreicht den Beobachter"), MeasuredArrival(state)});
    for (const GalaxyMoment& moment : state.galaxyMoments) {
        rows.push_back({GalaxyMomentName(moment.moment), measuredAt(moment.at, moment.galaxyX),
                        state.arrival && moment.at.time > state.arrival->time});
    }
    // Stable: moments of one instant keep the order they were found in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KeyMomentRow& a, const KeyMomentRow& b) { return a.measured.time < b.measured.time; });
    return rows;
}

// errno after a failed stream operation, which the C library sets.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }
std::error_code ErrnoError() { return {errno, std::generic_category()}; }

// Every failure of a save, and its outcome, in German; %1 is the file, %2
// its folder, %3 the system's words for the error.
constexpr struct SaveTexts {
    const char* measurementsSaved = QT_TRANSLATE_NOOP("Orbivast", "Die Messreihe wurde gespeichert: %1");
    const char* pictureSaved = QT_TRANSLATE_NOOP("Orbivast", "Das Bild wurde gespeichert: %1");
    const char* measurementsNotSaved = QT_TRANSLATE_NOOP("Orbivast", "Die Messreihe wurde nicht gespeichert.");
    const char* pictureNotSaved = QT_TRANSLATE_NOOP("Orbivast", "Das Bild wurde nicht gespeichert.");

    const char* missingFolder = QT_TRANSLATE_NOOP("Orbivast", "Der Ordner „%2“ existiert nicht.");
    const char* noPermission = QT_TRANSLATE_NOOP("Orbivast", "In den Ordner „%2“ kann nicht geschrieben werden: Dafür fehlt die Berechtigung.");
    const char* readOnlyDisk = QT_TRANSLATE_NOOP("Orbivast", "Der Ordner „%2“ liegt auf einem schreibgeschützten Datenträger.");
    const char* noSpace = QT_TRANSLATE_NOOP("Orbivast", "Auf dem Datenträger ist nicht genug Platz.");
    const char* noInodes = QT_TRANSLATE_NOOP("Orbivast", "Auf dem Datenträger ist kein Platz für eine weitere Datei: Alle Dateieinträge sind belegt.");
    const char* nameTooLong = QT_TRANSLATE_NOOP("Orbivast", "Der Name „%1“ ist zu lang für den Datenträger.");
    const char* readOnlyFile = QT_TRANSLATE_NOOP("Orbivast", "Die Datei „%1“ ist schreibgeschützt und wurde nicht ersetzt.");
    const char* folderOfThatName = QT_TRANSLATE_NOOP("Orbivast", "„%1“ ist ein Ordner und kann nicht ersetzt werden.");
    const char* writeError = QT_TRANSLATE_NOOP("Orbivast", "Beim Schreiben von „%1“ ist ein Fehler aufgetreten (%3).");
    const char* replaceError = QT_TRANSLATE_NOOP("Orbivast", "„%1“ kann nicht ersetzt werden (%3).");
    const char* linkLoop = QT_TRANSLATE_NOOP("Orbivast", "„%1“ ist eine Verknüpfung, die im Kreis (oder über zu viele Verknüpfungen) und zu keiner Datei führt.");
} kSaveTexts;

// Links followed before giving up; as many as Linux follows itself.
constexpr int kMaxLinkHops = 40;

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The file a save replaces: `target`, or through any symbolic links the
// file they point to, so that the link stays and the file gets the content;
// none where the links go round in a circle.
std::optional<std::filesystem::path> ResolveLinks(const std::filesystem::path& target) {
    std::filesystem::path at = target;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(at, error)) return at;
        const std::filesystem::path link = std::filesystem::read_symlink(at, error);
        if (error) return at;
        at = link.is_absolute() ? link : at.parent_path() / link;
    }
    std::error_code error;
    if (std::filesystem::is_symlink(at, error)) return std::nullopt;
    return at;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A full disk reports ENOSPC both when its blocks and when its file entries
// (inodes) run out; only the folder's file system can tell which.
bool OutOfFileEntries(const std::filesystem::path& folder) {
    struct statvfs disk {};
    return statvfs(folder.c_str(), &disk) == 0 && disk.f_files > 0 && disk.f_favail == 0 && disk.f_bavail > 0;
}

// The text that names `error` for what it is; null where only the system's words say it.
const char* ReasonFor(std::error_code error, const std::filesystem::path& folder) {
    if (error == std::errc::no_space_on_device)
        return OutOfFileEntries(folder) ? kSaveTexts.noInodes : kSaveTexts.noSpace;
    if (error == std::errc::file_too_large) return kSaveTexts.noSpace;
#ifdef EDQUOT
    if (error.value() == EDQUOT) return kSaveTexts.noSpace;
#endif
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return kSaveTexts.noPermission;
    if (error == std::errc::read_only_file_system) return kSaveTexts.readOnlyDisk;
    if (error == std::errc::filename_too_long) return kSaveTexts.nameTooLong;
    if (error == std::errc::is_a_directory) return kSaveTexts.folderOfThatName;
    return nullptr;
}

class Save {
public:
    Save(const std::filesystem::path& target, SavedContent what)
        : target_(target), resolved_(ResolveLinks(target)), final_(resolved_.value_or(target)),
          folder_(FolderOf(final_)), what_(what) {}

    SaveResult Saved() const {
        return Result(true, nullptr, what_ == SavedContent::Picture ? kSaveTexts.pictureSaved
                                                                    : kSaveTexts.measurementsSaved);
    }
    SaveResult Failed(const char* reason, std::error_code error = {}) const {
        return Result(false, reason, what_ == SavedContent::Picture ? kSaveTexts.pictureNotSaved
                                                                    : kSaveTexts.measurementsNotSaved,
                      error);
    }
    // Named for what it is where possible, else with `fallback` and the system's words.
    SaveResult Failed(std::error_code error, const char* fallback) const {
        const char* reason = ReasonFor(error, folder_);
        return Failed(reason ? reason : fallback, error);
    }

    bool LinksGoRoundInACircle() const { return !resolved_; }
    const std::filesystem::path& FinalTarget() const { return final_; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    SaveResult Result(bool saved, const char* reason, const char* outcome, std::error_code error = {}) const {
        SaveResult result{saved, reason, outcome,
                          {Printable(PathText(target_)), Printable(PathText(folder_)),
                           error ? error.message() : std::string()},
                          ""};
        result.message = SaveMessage(result, [](const char* german) { return std::string(german); });
        return result;
    }

    std::filesystem::path target_;
    std::optional<std::filesystem::path> resolved_;
    std::filesystem::path final_;
    std::filesystem::path folder_;
    SavedContent what_;
};

// A file of our own beside the target, under a short name, so that it fits
// wherever the target's name fits; created with the mode a new file gets.
// Only a name that is free will do: whatever lies under a taken one (a
// file, a folder, a link planted there to make us write through it) is left
// alone and the next name tried.
int CreateTemporaryFile(const std::filesystem::path& folder, std::filesystem::path& name, const SaveCalls& calls) {
    constexpr unsigned kNewFileMode = 0666;  // less the user's umask, as for any new file
    for (unsigned n = 1;; ++n) {
        name = folder / (".orbivast-" + std::to_string(n) + ".tmp");
        const int file = calls.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (file >= 0 || errno != EEXIST) return file;
    }
}

// Hands every byte straight to the handle of the file we created, so that
// the content goes there and nowhere else; errno says why a write stopped.
class HandleBuffer : public std::streambuf {
public:
    HandleBuffer(int handle, const SaveCalls& calls) : handle_(handle), calls_(calls) {}

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        std::streamsize written = 0;
        while (written < count) {
            const long done = calls_.write(handle_, bytes + written, std::size_t(count - written));
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) break;
            written += done;
        }
        return written;
    }
    int_type overflow(int_type byte) override {
        if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
        const char one = traits_type::to_char_type(byte);
        return xsputn(&one, 1) == 1 ? byte : traits_type::eof();
    }

private:
    int handle_;
    const SaveCalls& calls_;
};

// Writes the folder's entry of a renamed file to the disk. Some file systems
// cannot sync a folder; the file itself is on the disk by then.
void SyncFolder(const std::filesystem::path& folder, const SaveCalls& calls) {
    const int handle = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (handle < 0) return;
    calls.fsync(handle);
    calls.close(handle);
}

}  // namespace

CsvStyle CsvStyleFor(char localeDecimalMark) {
    if (localeDecimalMark == ',') return {';', ','};
    return {',', '.'};
}

std::string MeasurementCsv(const InstrumentState& state, CsvStyle style, const InstrumentText& translate) {
    const std::span<const Quantity> logged = LoggedQuantities(state.scene, state.expansion);
    // A photon's file adds what its arrival measures and names its key moments.
    const bool photon = IsPhotonScene(state.scene);
    const std::span<const Quantity> atArrival = photon ? ArrivalQuantities() : std::span<const Quantity>();
    const auto field = [&](const Quantity& q, const Measurement& m) {
        const Cell cell = q.read(m);
        if (const auto* word = std::get_if<std::string_view>(&cell)) return translate(std::string(*word).c_str());
        return FormatCell(cell, q.decimals, style.decimalMark, "");
    };
    const auto row = [&](const Measurement& m, bool photonGone, const char* moment) {
        std::vector<std::string> fields;
        for (const Quantity& q : logged) fields.push_back(photonGone && EndsWithTheArrival(q) ? "" : field(q, m));
        for (const Quantity& q : atArrival) fields.push_back(field(q, m));
        if (photon) fields.push_back(moment ? translate(moment) : "");
        return fields;
    };

    std::string csv(kByteOrderMark);
    std::vector<std::string> titles;
    for (const Quantity& q : logged) titles.push_back(translate(std::string(q.label).c_str()));
    for (const Quantity& q : atArrival) titles.push_back(translate(std::string(q.label).c_str()));
    if (photon) titles.push_back(translate(kKeyMomentTitle));
    AppendRow(csv, titles, style.separator);

    const std::vector<KeyMomentRow> moments = photon ? KeyMomentRows(state) : std::vector<KeyMomentRow>();
    auto nextMoment = moments.begin();
    for (const Sample& sample : state.log) {
        for (; nextMoment != moments.end() && nextMoment->measured.time < sample.time; ++nextMoment)
            AppendRow(csv, row(nextMoment->measured, nextMoment->photonGone, nextMoment->name), style.separator);
        // Past the observer the photon is gone: its columns end with its arrival.
        const bool arrived = state.arrival && sample.time > state.arrival->time;
        AppendRow(csv, row(Measure(sample, state.scene, state.expansion), arrived, nullptr), style.separator);
    }
    for (; nextMoment != moments.end(); ++nextMoment)
        AppendRow(csv, row(nextMoment->measured, nextMoment->photonGone, nextMoment->name), style.separator);
    return csv;
}

std::error_code WriteAndFlush(std::ostream& out, std::string_view content) {
    errno = 0;
    out.write(content.data(), std::streamsize(content.size()));
    out.flush();
    if (out) return {};
    return LastError();
}

const SaveCalls& SystemSaveCalls() {
    static const SaveCalls kSystem{
        .open = [](const char* path, int flags, unsigned mode) { return ::open(path, flags, mode_t(mode)); },
        .write = [](int handle, const char* bytes, std::size_t count) { return long(::write(handle, bytes, count)); },
        .fsync = [](int handle) { return ::fsync(handle); },
        .close = [](int handle) { return ::close(handle); },
        .rename = [](const char* from, const char* to) { return ::rename(from, to); },
    };
    return kSystem;
}

std::string SaveMessage(const SaveResult& result, const std::function<std::string(const char*)>& translate) {
    const std::string outcome = result.outcome ? Filled(translate(result.outcome), result.fields) : std::string();
    if (!result.reason) return outcome;
    return Filled(translate(result.reason), result.fields) + " " + outcome;
}

SaveResult SaveFileWhole(const std::filesystem::path& target, std::string_view content, SavedContent what,
                         const ContentWriter& write, const SaveCalls& calls) {
    const Save save(target, what);
    std::error_code error;
    if (save.LinksGoRoundInACircle()) return save.Failed(kSaveTexts.linkLoop);
    if (!std::filesystem::is_directory(save.Folder(), error)) return save.Failed(kSaveTexts.missingFolder);

    if (access(save.Folder().c_str(), W_OK | X_OK) != 0) return save.Failed(ErrnoError(), kSaveTexts.noPermission);

    struct stat existing {};
    const bool replaces = stat(save.FinalTarget().c_str(), &existing) == 0;
    if (replaces && S_ISDIR(existing.st_mode)) return save.Failed(kSaveTexts.folderOfThatName);
    // Root may write any file; a file without any write permission is still
    // meant to stay as it is.
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (replaces && ((existing.st_mode & kAnyWrite) == 0 || access(save.FinalTarget().c_str(), W_OK) != 0))
        return save.Failed(kSaveTexts.readOnlyFile);

    std::filesystem::path temporary;
    const int file = CreateTemporaryFile(save.Folder(), temporary, calls);
    if (file < 0) return save.Failed(ErrnoError(), kSaveTexts.writeError);
    // A failure leaves no temporary file behind; `closed` once the handle is.
    const auto discard = [&](std::error_code failure, const char* fallback, bool closed = false) {
        if (!closed) calls.close(file);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return save.Failed(failure, fallback);
    };

    {
        HandleBuffer buffer(file, calls);
        std::ostream out(&buffer);
        error = write(out, content);
        if (!error && !out) error = LastError();
    }
    if (error) return discard(error, kSaveTexts.writeError);
    if (calls.fsync(file) != 0) return discard(ErrnoError(), kSaveTexts.writeError);
    if (replaces) {
        // The owner may be another user's, which only root can keep; the mode anyone can.
        if (fchown(file, existing.st_uid, existing.st_gid) != 0) errno = 0;
        if (fchmod(file, existing.st_mode & 07777) != 0) return discard(ErrnoError(), kSaveTexts.writeError);
    }
    if (calls.close(file) != 0) return discard(ErrnoError(), kSaveTexts.writeError, true);
    if (calls.rename(temporary.c_str(), save.FinalTarget().c_str()) != 0)
        return discard(ErrnoError(), kSaveTexts.replaceError, true);
    SyncFolder(save.Folder(), calls);
    return save.Saved();
}

SaveResult SaveMeasurementLog(const std::filesystem::path& target, std::string_view content,
                              const ContentWriter& write) {
    return SaveFileWhole(target, content, SavedContent::Measurements, write);
}

}  // namespace orbivast
