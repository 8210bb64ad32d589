// Helpers for pixel tests: pictures written as rows of characters, and a
// whole-picture comparison that explains a mismatch.
//
// The expected pictures in these tests are composed from the drawing rules
// (a background, lines, the disc patterns below), never read from a stored
// file. When a comparison fails, the actual picture, the expected one and a
// diff are written next to the test binary as PPM files; to accept an
// intended change of the drawing, change the rule or pattern in the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "scene/raster.h"

namespace orbivast::testing {

using Pattern = std::vector<std::string>;

// Ellipses and discs as the pictures show them: '#' pen, 'o' brush,
// '.' left as it was. A disc of radius r uses the pattern of size 2r.
inline const Pattern kDisc4 = {
    ".##.",
    "#oo#",
    "#oo#",
    ".##.",
};
inline const Pattern kDisc6 = {
    "..##..",
    ".#oo#.",
    "#oooo#",
    "#oooo#",
    ".#oo#.",
    "..##..",
};
inline const Pattern kDisc8 = {
    "..####..",
    ".#oooo#.",
    "#oooooo#",
    "#oooooo#",
    "#oooooo#",
    "#oooooo#",
    ".#oooo#.",
    "..####..",
};

inline const Pattern& DiscPattern(int radius) {
    switch (radius) {
        case 2: return kDisc4;
        case 3: return kDisc6;
        default: return kDisc8;
    }
}

// Writes `pattern` with its top-left character at (left, top): '#' takes
// `pen`, 'o' takes `brush`, '.' leaves the pixel; parts off the picture are
// dropped.
inline void StampPattern(Bitmap& picture, int left, int top, const Pattern& pattern, Color pen, Color brush) {
    for (int row = 0; row < int(pattern.size()); ++row) {
        for (int col = 0; col < int(pattern[row].size()); ++col) {
            const char symbol = pattern[row][col];
            const int x = left + col;
            const int y = top + row;
            if (symbol == '.' || !picture.Contains(x, y)) continue;
            picture.At(x, y) = ToPixel(symbol == '#' ? pen : brush);
        }
    }
}

// Paints column x, rows [top, bottom) clipped, as the expected picture of a line.
inline void PaintColumn(Bitmap& picture, int x, int top, int bottom, Color colour) {
    for (int y = top; y < bottom; ++y) {
        if (picture.Contains(x, y)) picture.At(x, y) = ToPixel(colour);
    }
}

inline std::string Hex(Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", unsigned(c));
    return text;
}

inline void WritePpm(const Bitmap& picture, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.Width() << ' ' << picture.Height() << "\n255\n";
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color c = picture.ColorAt(x, y);  // 0x00BBGGRR
            out.put(char(c & 0xFF)).put(char((c >> 8) & 0xFF)).put(char((c >> 16) & 0xFF));
        }
    }
}

// Compares two pictures pixel by pixel. On a mismatch, lists the first
// differing pixels and writes <name>.actual.ppm, <name>.expected.ppm and
// <name>.diff.ppm (differing pixels red on white).
inline ::testing::AssertionResult SamePicture(const Bitmap& actual, const Bitmap& expected, const std::string& name) {
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        return ::testing::AssertionFailure()
               << name << ": size " << actual.Width() << "x" << actual.Height() << ", expected "
               << expected.Width() << "x" << expected.Height();
    }
    Bitmap diff(actual.Width(), actual.Height(), kWhite);
    long differing = 0;
    std::ostringstream first;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.At(x, y) == expected.At(x, y)) continue;
            diff.At(x, y) = ToPixel(kRed);
            if (++differing <= 12) {
                first << "\n  (" << x << ", " << y << "): " << Hex(actual.ColorAt(x, y)) << ", expected "
                      << Hex(expected.ColorAt(x, y));
            }
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    WritePpm(actual, name + ".actual.ppm");
    WritePpm(expected, name + ".expected.ppm");
    WritePpm(diff, name + ".diff.ppm");
    return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ (colours 0x00BBGGRR)"
                                         << first.str() << "\n  pictures written to " << name
                                         << ".{actual,expected,diff}.ppm";
}

// Prints a table row as its name, in test listings and failure messages.
// Each test file brings it into its own namespace with a using-declaration,
// where GoogleTest finds it by argument-dependent lookup.
template <class Case>
    requires requires(const Case& row) { std::string(row.name); }
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

// Gives a named test parameter its name, for INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        return info.param.name;
    }
};

}  // namespace orbivast::testing
