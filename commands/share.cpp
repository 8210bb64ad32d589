#include "commands/share.h"

#include <algorithm>
#include <cstdint>

#include "instruments/texts.h"
#include "qrcodegen.hpp"

namespace orbivast {

namespace {

// Four modules of white round the code, as QR readers expect.
constexpr int kQuietZone = 4;

constexpr int kPadding = kShareMargin;
constexpr int kGap = 8;  // between the panel's parts
// The words beside the code need at least this much room.
constexpr int kNarrowestWords = 300;
// The note says in two or three lines what the link is for; the link
// itself wraps over up to six.
constexpr int kNoteHeight = 64;
constexpr int kLinkHeight = 96;
constexpr int kAddressLabelHeight = 20;
constexpr int kCommandLineWidth = 220;
constexpr int kCloseWidth = 120;

constexpr const char* kNotHttp =
    QT_TRANSLATE_NOOP("Orbivast", "Die Adresse der Webausgabe muss mit https:// oder http:// beginnen.");
constexpr const char* kNotOneWord =
    QT_TRANSLATE_NOOP("Orbivast", "Die Adresse der Webausgabe darf keine Leerzeichen oder Steuerzeichen enthalten.");
constexpr const char* kTooLong = QT_TRANSLATE_NOOP("Orbivast", "Die Adresse der Webausgabe ist zu lang für einen QR-Code.");

}  // namespace

const char* PageAddressProblem(std::string_view address) {
    const auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            const char c = address[i];
            if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != scheme[i]) return false;
        }
        return true;
    };
    if (!startsWith("https://") && !startsWith("http://")) return kNotHttp;
    const bool plain = std::all_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
    if (!plain) return kNotOneWord;
    if (address.size() > kLongestSharedLink / 2) return kTooLong;
    return nullptr;
}

std::string ShareLink(std::string_view address, const LessonSetup& setup) {
    const std::string_view page = address.substr(0, address.find_first_of("?#"));
    const std::string query = LessonQuery(setup);
    return std::string(page) + (query.empty() ? "" : "?" + query);
}

std::optional<Bitmap> ShareCodePicture(std::string_view text, int side) {
    if (text.empty() || text.size() > kLongestSharedLink) return std::nullopt;
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // The lowest correction gives the fewest, so the largest, modules; the
    // library raises it where that costs no modules.
    const qrcodegen::QrCode code = qrcodegen::QrCode::encodeBinary(bytes, qrcodegen::QrCode::Ecc::LOW);
    const int modules = code.getSize() + 2 * kQuietZone;
    const int modulePixels = std::max((kShareCodeSmallest + modules - 1) / modules, side / modules);
    Bitmap picture(modules * modulePixels, modules * modulePixels, kWhite);
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (!code.getModule(x, y)) continue;
            for (int dy = 0; dy < modulePixels; ++dy) {
                for (int dx = 0; dx < modulePixels; ++dx)
                    picture.At((x + kQuietZone) * modulePixels + dx, (y + kQuietZone) * modulePixels + dy) =
                        ToPixel(kBlack);
            }
        }
    }
    return picture;
}

SharePanelLayout LayOutSharePanel(int width, int codeSide, int controlHeight, bool withAddress) {
    SharePanelLayout layout;
    layout.code = {kPadding, kPadding, codeSide, codeSide};
    // Without a code (no link to make one of) the words take its place.
    const bool withCode = codeSide > 0;
    const bool beside = withCode && width >= codeSide + 3 * kPadding + kNarrowestWords;
    const int left = beside ? layout.code.Right() + kPadding : kPadding;
    int top = beside || !withCode ? kPadding : layout.code.Bottom() + kGap;
    const int words = width - left - kPadding;
    const auto next = [&](int rowWidth, int height) {
        const Box row{left, top, std::min(rowWidth, words), height};
        top += height + kGap;
        return row;
    };
    layout.note = next(words, kNoteHeight);
    layout.link = next(words, withCode ? kLinkHeight : 0);  // no code, no link: its row takes no room
    if (withAddress) {
        layout.addressLabel = next(words, kAddressLabelHeight);
        layout.address = next(words, controlHeight);
        layout.commandLine = next(kCommandLineWidth, controlHeight);
    }
    // Beside the code, "Schließen" ends the words' column level with the
    // code's foot; below it, it ends the panel.
    const int closeWidth = std::min(kCloseWidth, words);
    const int closeTop = beside ? std::max(top, layout.code.Bottom() - controlHeight) : top;
    layout.close = {width - kPadding - closeWidth, closeTop, closeWidth, controlHeight};
    layout.height = std::max(layout.code.Bottom(), layout.close.Bottom()) + kPadding;
    return layout;
}

}  // namespace orbivast
