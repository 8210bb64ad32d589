// What a person can make out of the window, read off its pixels.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

namespace orbivast::testing {

// What a reader at the back of the room can make out: the contrast between a
// control's text and the pixels actually behind it, read off the screen.
inline double RelativeLuminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

inline double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background is the colour most of the box shows; the text is the pixel
// that stands out from it most.
inline double TextContrast(const QImage& box) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) ++counts[box.pixel(x, y) | 0xFF000000u];
    }
    if (counts.empty()) return 0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (const auto& [colour, count] : counts) best = std::max(best, ContrastRatio(colour, background));
    return best;
}

}  // namespace orbivast::testing
