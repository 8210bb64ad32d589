#include "instruments/measurement_csv.h"

#include <cerrno>
#include <fstream>

#include "instruments/readouts.h"

namespace orbivast {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kNotSaved = " Die Messreihe wurde nicht gespeichert.";

// No title or word of ours holds a separator or a quote, so no field needs quoting.
template <class FieldOf>
void AppendRow(std::string& csv, std::span<const Quantity> quantities, char separator, FieldOf fieldOf) {
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        if (i > 0) csv += separator;
        csv += fieldOf(quantities[i]);
    }
    csv += kLineEnd;
}

// errno after a failed stream operation, which the C library sets.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

bool MeansDiskFull(std::error_code error) {
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large
#ifdef EDQUOT
           || error.value() == EDQUOT
#endif
        ;
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string Quoted(const std::filesystem::path& path) { return "„" + PathText(path) + "“"; }

SaveResult NotSaved(const std::string& reason) { return {false, reason + std::string(kNotSaved)}; }

// A name beside `target` that no file has yet.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = target;
        candidate += ".~" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

}  // namespace

CsvStyle CsvStyleFor(char localeDecimalMark) {
    if (localeDecimalMark == ',') return {';', ','};
    return {',', '.'};
}

std::string MeasurementCsv(const InstrumentState& state, CsvStyle style) {
    const std::span<const Quantity> quantities = LoggedQuantities(state.scene, state.expansion);
    std::string csv(kByteOrderMark);
    AppendRow(csv, quantities, style.separator, [](const Quantity& q) { return std::string(q.label); });
    for (const Sample& row : state.log) {
        const Measurement m = Measure(row, state.scene, state.expansion);
        AppendRow(csv, quantities, style.separator, [&](const Quantity& q) {
            return FormatCell(q.read(m), q.decimals, style.decimalMark, "");
        });
    }
    return csv;
}

std::error_code WriteAndFlush(std::ostream& out, std::string_view content) {
    errno = 0;
    out.write(content.data(), std::streamsize(content.size()));
    out.flush();
    if (out) return {};
    return LastError();
}

SaveResult SaveMeasurementLog(const std::filesystem::path& target, std::string_view content,
                              const ContentWriter& write) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return NotSaved("Der Ordner " + Quoted(folder) + " existiert nicht.");
    }

    const std::filesystem::path temporary = TemporaryNameFor(target);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return NotSaved("In den Ordner " + Quoted(folder) + " kann nicht geschrieben werden.");
    error = write(out, content);
    errno = 0;
    out.close();
    if (!error && out.fail()) error = LastError();
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        if (MeansDiskFull(error)) return NotSaved("Auf dem Datenträger ist nicht genug Platz.");
        return NotSaved("Beim Schreiben von " + Quoted(target) + " ist ein Fehler aufgetreten (" +
                        error.message() + ").");
    }

    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return NotSaved(Quoted(target) + " kann nicht ersetzt werden (" + error.message() + ").");
    }
    return {true, "Die Messreihe wurde gespeichert: " + PathText(target)};
}

}  // namespace orbivast
