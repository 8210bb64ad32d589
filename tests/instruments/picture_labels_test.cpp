// The fitted light-cone scale as its labels write it: the round factors
// as pixels per 100, in the reader's decimal mark.
#include <gtest/gtest.h>

#include <string>

#include "instruments/picture_labels.h"

namespace orbivast::testing {
namespace {

// Rows of factors go into a fitted light-cone scale, LightConeScaleLabels turns it into three
// labels, and the texts of the last two and the heights of all three are checked. The wording
// passes through a callback, which here hands the German text back unchanged. A last test passes
// no scale at all and expects no labels.
struct ScaleTextCase {
    const char* name;
    const char* across;  // the scale's round factors
    const char* up;
    char decimalMark;
    const char* acrossText;
    const char* upText;
};

// Each text is the factor times 100 without trailing zeros: 0.025 up gives 2,5 and 0.8 across
// gives 80.
const ScaleTextCase kScaleTexts[] = {
    // name                across  up       mark  acrossText                     upText
    {"whole_numbers",      "0.8",  "0.3",   ',',  "100 px Entfernung → 80 px",   "100 Zeiteinheiten → 30 px"},
    {"tenths_comma",       "2",    "0.025", ',',  "100 px Entfernung → 200 px",  "100 Zeiteinheiten → 2,5 px"},
    {"tenths_point",       "0.015","0.12",  '.',  "100 px Entfernung → 1.5 px",  "100 Zeiteinheiten → 12 px"},
    {"smallest",           "0.01", "0.01",  ',',  "100 px Entfernung → 1 px",    "100 Zeiteinheiten → 1 px"},
};

class ScaleText : public ::testing::TestWithParam<ScaleTextCase> {};

TEST_P(ScaleText, WritesPixelsPerHundred) {
    const ScaleTextCase& c = GetParam();
    const LightConeScale scale{ExtendedFromDecimal(c.across), 0, ExtendedFromDecimal(c.up), 400, true};
    const auto german = [](const char* text) { return std::string(text); };
    const std::vector<DiagramLabel> labels = LightConeScaleLabels(scale, c.decimalMark, german);
    // The indexing below needs three labels, so a wrong count has to stop the test here.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1].text, c.acrossText);
    EXPECT_EQ(labels[2].text, c.upText);
    // Heights must strictly grow, so two labels at one y fail.
    EXPECT_LT(labels[0].y, labels[1].y);
    EXPECT_LT(labels[1].y, labels[2].y);
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaleText, ::testing::ValuesIn(kScaleTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScaleText, NoneForTheLocationsOwnScale) {
    EXPECT_TRUE(LightConeScaleLabels(std::nullopt, ',', [](const char* text) { return std::string(text); }).empty());
}

}  // namespace
}  // namespace orbivast::testing
