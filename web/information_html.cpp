#include "web/information_html.h"

#include <cstdio>
#include <string_view>

namespace orbivast {

namespace {

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return 1;
    if (c < 0xE0) return 2;
    if (c < 0xF0) return 3;
    return 4;
}

// A formula's letters: Latin, with accents, and Greek; not digits,
// brackets, operators ("×", "÷") or the middle dot "·".
bool IsLetter(std::string_view character) {
    const auto byte = [&character](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1) return (byte(0) | 0x20u) >= 'a' && (byte(0) | 0x20u) <= 'z';
    if (character.size() != 2) return false;
    const unsigned codePoint = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    const bool latin = codePoint >= 0xC0 && codePoint <= 0x24F && codePoint != 0xD7 && codePoint != 0xF7;
    const bool greek = codePoint >= 0x370 && codePoint <= 0x3FF;
    return latin || greek;
}

// Math as it is set in print: each run of letters in italics, the rest upright.
std::string MathHtml(std::string_view math) {
    std::string html;
    bool italic = false;
    for (std::size_t at = 0; at < math.size();) {
        const std::size_t length = CharacterLength(math, at);
        const bool letter = IsLetter(math.substr(at, length));
        if (letter != italic) html += letter ? "<i>" : "</i>";
        italic = letter;
        html += Escaped(math.substr(at, length));
        at += length;
    }
    if (italic) html += "</i>";
    return html;
}

// A space wider than this parts one formula from the next, or from words
// about it; a line too narrow for all of them breaks there, and only there.
constexpr double kWidestSpaceInAFormula = 1;

std::string SpaceHtml(double ems) {
    char width[32];
    std::snprintf(width, sizeof width, "%.2fem", ems);
    return std::string("<span class=\"space\" style=\"width:") + width + "\"></span>";
}

std::string RunHtml(const FormulaRun& run) {
    switch (run.kind) {
    case FormulaRun::Kind::Words: return "<span>" + Escaped(run.text) + "</span>";
    case FormulaRun::Kind::Math: return "<span class=\"math\">" + MathHtml(run.text) + "</span>";
    case FormulaRun::Kind::Subscript: return "<sub>" + MathHtml(run.text) + "</sub>";
    case FormulaRun::Kind::Fraction:
        // Read aloud as "numerator / (denominator)"; seen as one over the other.
        return "<span class=\"fraction\"><span class=\"numerator\">" + MathHtml(run.text) +
               "</span><span class=\"spoken\"> / (</span><span class=\"denominator\">" +
               MathHtml(run.denominator) + "</span><span class=\"spoken\">)</span></span>";
    case FormulaRun::Kind::Space: return SpaceHtml(run.ems);
    }
    return {};
}

// The line's formulas, each kept whole in a part of its own (which wraps
// inside only where it is wider than the line, as words do), the wide
// spaces between them where the line may break.
std::string FormulaHtml(const FormulaLine& line) {
    std::string html = "<p class=\"formula\"><span class=\"part\">";
    for (const FormulaRun& run : line) {
        if (run.kind == FormulaRun::Kind::Space && run.ems > kWidestSpaceInAFormula) {
            html += SpaceHtml(run.ems) + "</span><wbr><span class=\"part\">";
        } else {
            html += RunHtml(run);
        }
    }
    return html + "</span></p>";
}

}  // namespace

std::string InformationPageHtml(const InformationPageText& page) {
    std::string html = "<h2>" + Escaped(page.title) + "</h2>";
    for (const InformationSection& section : page.sections) {
        html += "<h3>" + Escaped(section.heading) + "</h3>";
        for (const FormulaLine& line : section.formulas) html += FormulaHtml(line);
        html += "<ul>";
        for (const std::string& point : section.points) html += "<li>" + Escaped(point) + "</li>";
        html += "</ul>";
    }
    return html;
}

}  // namespace orbivast
