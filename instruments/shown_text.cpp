#include "instruments/shown_text.h"

namespace orbivast {
namespace {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? (unsigned char)text[i] : 0u; };
    const unsigned lead = byte(at);
    const auto continues = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continues(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return continues(at + 1, low, high) && continues(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(at + 1, low, high) && continues(at + 2) && continues(at + 3) ? 4 : 0;
    }
    return 0;
}

// The code point of the well-formed UTF-8 sequence of `length` bytes at `at`.
char32_t CodePoint(std::string_view text, std::size_t at, std::size_t length) {
    static constexpr unsigned kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = (unsigned char)text[at] & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | ((unsigned char)text[at + i] & 0x3F);
    return point;
}

// Characters that show nothing yet change what a line shows: the marks and
// overrides of bidirectional text (which can turn a message around), zero
// widths, joiners, line and paragraph separators, the soft hyphen, the byte
// order mark, invisible operators and tags.
bool IsInvisibleFormat(char32_t c) {
    return c == 0x00AD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

// An invisible character written so that it can be seen: <U+202E>.
std::string Visible(char32_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string digits;
    for (char32_t rest = c; rest != 0 || digits.size() < 4; rest >>= 4) digits.insert(digits.begin(), kHex[rest & 0xF]);
    return "<U+" + digits + ">";
}

}  // namespace

std::string Printable(std::string_view text, std::size_t mostCharacters) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == mostCharacters) return shown + "…";
        const std::size_t length = Utf8Length(text, at);
        const unsigned lead = (unsigned char)text[at];
        const bool c0 = lead < 0x20 || lead == 0x7F;
        const bool c1 = lead == 0xC2 && length == 2 && (unsigned char)text[at + 1] < 0xA0;
        if (length == 0 || c0 || c1) {
            shown += '?';
            at += length == 0 ? 1 : length;
        } else if (const char32_t c = CodePoint(text, at, length); IsInvisibleFormat(c)) {
            shown += Visible(c);
            at += length;
        } else {
            shown += text.substr(at, length);
            at += length;
        }
    }
    return shown;
}

}  // namespace orbivast
