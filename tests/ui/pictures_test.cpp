// Pixel checks of the built-in pictures: the light-cone axes, the explanatory
// page, the credit line and the application icon.

#include "ui/pictures.h"

#include "ui/language.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <functional>
#include <string>
#include <vector>


namespace {

bool IsWhite(QRgb pixel) { return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255; }
bool IsBlack(QRgb pixel) { return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0; }

std::string Describe(QPoint p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; }

// Saves `image` next to the other temporary files so a failure can be looked
// at; returns the path for the failure message.
std::string SaveForInspection(const QImage& image, const QString& name) {
    const QString path = QDir::temp().filePath(name);
    image.save(path);
    return path.toStdString();
}

// ---------------------------------------------------------------------------
// Light-cone axes

// Rectangles (inclusive) where line pixels may be: the two axes and the two
// arrowheads. Everything else that is not white must be label text.
const QRect kTimeAxis{QPoint{10, 0}, QPoint{10, 370}};
const QRect kDistanceAxis{QPoint{10, 370}, QPoint{197, 370}};
const QRect kTimeArrowhead{QPoint{7, 0}, QPoint{12, 5}};
const QRect kDistanceArrowhead{QPoint{190, 366}, QPoint{197, 373}};
const QRect kTimeLabelBox{QPoint{0, 3}, QPoint{9, 33}};
const QRect kDistanceLabelBox{QPoint{133, 374}, QPoint{182, 382}};

bool InLineRegion(QPoint p) {
    return kTimeAxis.contains(p) || kDistanceAxis.contains(p) || kTimeArrowhead.contains(p) ||
           kDistanceArrowhead.contains(p);
}

class AxesPicture : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure())
            std::cerr << "axes picture written to "
                      << SaveForInspection(axes_, QStringLiteral("orbivast_axes_actual.png")) << "\n";
    }
    const QImage axes_ = MakeLightConeAxes();
};

TEST_F(AxesPicture, HasTheSizeAndFormatOfThePanelPicture) {
    EXPECT_EQ(axes_.size(), QSize(200, 385));
    EXPECT_EQ(axes_.format(), QImage::Format_RGB32);
}

TEST_F(AxesPicture, AxesAreUnbrokenBlackLines) {
    for (int y = 0; y <= 370; ++y)
        EXPECT_TRUE(IsBlack(axes_.pixel(10, y))) << "time axis at " << Describe({10, y});
    for (int x = 10; x <= 197; ++x)
        EXPECT_TRUE(IsBlack(axes_.pixel(x, 370))) << "distance axis at " << Describe({x, 370});
}

// The neighbours along each axis stay white: the lines are one pixel wide
// and no label touches them.
TEST_F(AxesPicture, PixelsBesideTheAxesAreWhite) {
    for (int y = 6; y <= 371; ++y) {
        EXPECT_TRUE(IsWhite(axes_.pixel(9, y))) << "left of time axis at " << Describe({9, y});
        if (y != 370) {
            EXPECT_TRUE(IsWhite(axes_.pixel(11, y))) << "right of time axis at " << Describe({11, y});
        }
    }
    for (int x = 9; x <= 189; ++x) {
        if (x != 10) {
            EXPECT_TRUE(IsWhite(axes_.pixel(x, 369))) << "above distance axis at " << Describe({x, 369});
        }
        EXPECT_TRUE(IsWhite(axes_.pixel(x, 371))) << "below distance axis at " << Describe({x, 371});
    }
}

struct PixelCase {
    const char* name;
    QPoint at;
    bool black;  // otherwise white
};

void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name << " " << Describe(c.at); }

class AxesPixel : public ::testing::TestWithParam<PixelCase> {};

TEST_P(AxesPixel, HasItsColour) {
    const PixelCase& c = GetParam();
    const QRgb pixel = MakeLightConeAxes().pixel(c.at);
    EXPECT_TRUE(c.black ? IsBlack(pixel) : IsWhite(pixel))
        << c.name << " at " << Describe(c.at) << " should be " << (c.black ? "black" : "white") << ", is "
        << QColor(pixel).name().toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Axes, AxesPixel, ::testing::Values(
    //         name                        at                black
    PixelCase{"TimeTip",                   QPoint{10, 0},    true},
    PixelCase{"TimeArmLeftEnd",            QPoint{7, 5},     true},
    PixelCase{"TimeArmRightEnd",           QPoint{12, 5},    true},
    PixelCase{"Origin",                    QPoint{10, 370},  true},
    PixelCase{"DistanceTip",               QPoint{197, 370}, true},
    PixelCase{"DistanceArmUpEnd",          QPoint{190, 366}, true},
    PixelCase{"DistanceArmDownEnd",        QPoint{190, 373}, true},
    PixelCase{"LeftOfTimeTip",             QPoint{9, 0},     false},
    PixelCase{"RightOfTimeTip",            QPoint{11, 0},    false},
    PixelCase{"BeyondTimeArmLeft",         QPoint{6, 6},     false},
    PixelCase{"BeyondTimeArmRight",        QPoint{13, 6},    false},
    PixelCase{"InsideTimeArrowhead",       QPoint{9, 4},     false},
    PixelCase{"BelowOrigin",               QPoint{10, 371},  false},
    PixelCase{"LeftOfOrigin",              QPoint{9, 370},   false},
    PixelCase{"BeyondDistanceTip",         QPoint{198, 370}, false},
    PixelCase{"BeyondDistanceArmUp",       QPoint{189, 365}, false},
    PixelCase{"BeyondDistanceArmDown",     QPoint{189, 374}, false},
    PixelCase{"InsideDistanceArrowhead",   QPoint{192, 369}, false},
    PixelCase{"RightEdgeOnDistanceAxis",   QPoint{199, 370}, false}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });
// clang-format on

// An open arrowhead of 1-px lines without antialiasing: in and around each
// arrowhead's box exactly the axis pixels and, for every step along an arm's
// longer direction, the pixel nearest to the ideal line are black (none of
// these arms passes exactly between two pixels); all others are white.
TEST_F(AxesPicture, ArrowheadsAreOpenThinArms) {
    struct Arrowhead {
        const char* name;
        QRect box;
        QRect axis;
        QPoint tip, armEnds[2];
    };
    // clang-format off
    const Arrowhead heads[] = {
        //  name        box                  axis        tip               arm ends
        {"time",       kTimeArrowhead,     kTimeAxis,     QPoint{10, 0},    {QPoint{7, 5},     QPoint{12, 5}}},
        {"distance",   kDistanceArrowhead, kDistanceAxis, QPoint{197, 370}, {QPoint{190, 366}, QPoint{190, 373}}},
    };
    // clang-format on
    for (const Arrowhead& head : heads) {
        QSet<QPair<int, int>> expected;
        for (const QPoint end : head.armEnds) {
            const QPoint delta = end - head.tip;
            const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
            for (int s = 0; s <= steps; ++s) {
                const double t = static_cast<double>(s) / steps;
                expected.insert({static_cast<int>(std::lround(head.tip.x() + t * delta.x())),
                                 static_cast<int>(std::lround(head.tip.y() + t * delta.y()))});
            }
        }
        // One pixel beyond the arm ends too, so an arm drawn too long shows.
        const QRect box = head.box.adjusted(-1, -1, 1, 1) & axes_.rect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const bool line = head.axis.contains(x, y) || expected.contains({x, y});
                const QRgb pixel = axes_.pixel(x, y);
                EXPECT_TRUE(line ? IsBlack(pixel) : IsWhite(pixel))
                    << head.name << " arrowhead at " << Describe({x, y}) << " should be "
                    << (line ? "black" : "white") << ", is " << QColor(pixel).name().toStdString();
            }
        }
    }
}

TEST_F(AxesPicture, LabelsStayInsideTheirBoxes) {
    for (int y = 0; y < axes_.height(); ++y) {
        for (int x = 0; x < axes_.width(); ++x) {
            const QPoint p(x, y);
            if (IsWhite(axes_.pixel(p)) || InLineRegion(p)) continue;
            EXPECT_TRUE(kTimeLabelBox.contains(p) || kDistanceLabelBox.contains(p))
                << "stray ink at " << Describe(p);
        }
    }
}

// Text pixels are never neighbours (diagonals included) of line pixels.
TEST_F(AxesPicture, LabelsDoNotTouchTheLines) {
    for (int y = 0; y < axes_.height(); ++y) {
        for (int x = 0; x < axes_.width(); ++x) {
            const QPoint p(x, y);
            if (IsWhite(axes_.pixel(p)) || InLineRegion(p)) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint n(x + dx, y + dy);
                    if (!axes_.rect().contains(n) || !InLineRegion(n)) continue;
                    EXPECT_TRUE(IsWhite(axes_.pixel(n)))
                        << "text at " << Describe(p) << " touches line pixel " << Describe(n);
                }
            }
        }
    }
}

// Rectangle of the pixels in `area` that are not white, leaving out those in
// `skip`; null when there are none.
QRect InkBounds(const QImage& image, const QRect& area, bool (*skip)(QPoint) = nullptr) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!IsWhite(image.pixel(x, y)) && !(skip && skip({x, y}))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// "Zeit" runs upwards, so its ink is taller than wide; "Entfernung" runs
// across. Each is large enough to read and fills most of its box's length.
TEST_F(AxesPicture, LabelsAreWrittenAlongTheirAxes) {
    const QRect zeit = InkBounds(axes_, kTimeLabelBox, InLineRegion);
    ASSERT_FALSE(zeit.isNull()) << "no ink for \"Zeit\"";
    EXPECT_GT(zeit.height(), 2 * zeit.width()) << zeit.width() << " x " << zeit.height();
    EXPECT_GE(zeit.height(), 16);
    EXPECT_GE(zeit.width(), 6);
    // Read upwards, the word starts at the bottom and the tops of the letters
    // face away from the axis: the longest stroke on that side is the top bar
    // of the "Z", in the lower half.
    int runStart = 0, runLength = 0, longestMiddle = -1, longestLength = 0;
    for (int y = zeit.top(); y <= zeit.bottom() + 1; ++y) {
        if (y <= zeit.bottom() && !IsWhite(axes_.pixel(zeit.left(), y))) {
            if (runLength++ == 0) runStart = y;
        } else if (runLength > 0) {
            if (runLength > longestLength) {
                longestLength = runLength;
                longestMiddle = runStart + runLength / 2;
            }
            runLength = 0;
        }
    }
    EXPECT_GE(longestLength, 3);
    EXPECT_GT(2 * (longestMiddle - zeit.top()), zeit.height())
        << "\"Zeit\" should read upwards; longest stroke on its outer side around row " << longestMiddle;
    const QRect entfernung = InkBounds(axes_, kDistanceLabelBox, InLineRegion);
    ASSERT_FALSE(entfernung.isNull()) << "no ink for \"Entfernung\"";
    EXPECT_GT(entfernung.width(), 4 * entfernung.height())
        << entfernung.width() << " x " << entfernung.height();
    EXPECT_GE(entfernung.width(), 36);
    EXPECT_GE(entfernung.height(), 6);
}

// ---------------------------------------------------------------------------
// Explanatory page

class InformationPage : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure())
            std::cerr << "page written to "
                      << SaveForInspection(page_, QStringLiteral("orbivast_page_actual.png")) << "\n";
    }
    const QImage page_ = MakeInformationPage();
};

TEST_F(InformationPage, HasTheSizeAndFormatOfThePanelPicture) {
    EXPECT_EQ(page_.size(), QSize(820, 600));
    EXPECT_EQ(page_.format(), QImage::Format_RGB32);
}

TEST_F(InformationPage, MarginsStayWhite) {
    // clang-format off
    struct Margin { const char* name; QRect area; };
    const Margin margins[] = {
        //  name       area
        {"top",    QRect{0,   0,   820, 20}},
        {"bottom", QRect{0,   580, 820, 20}},
        {"left",   QRect{0,   0,   20,  600}},
        {"right",  QRect{800, 0,   20,  600}},
    };
    // clang-format on
    for (const Margin& margin : margins) {
        const QRect ink = InkBounds(page_, margin.area);
        EXPECT_TRUE(ink.isNull()) << margin.name << " margin has ink from " << Describe(ink.topLeft())
                                  << " to " << Describe(ink.bottomRight());
    }
}

// The title is the first text on the page, dark and centred.
TEST_F(InformationPage, TitleIsCentredAtTheTop) {
    const QRect titleBand{20, 20, 780, 50};
    const QRect ink = InkBounds(page_, titleBand);
    ASSERT_FALSE(ink.isNull()) << "no title";
    int darkest = 255;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) darkest = std::min(darkest, qGray(page_.pixel(x, y)));
    EXPECT_LT(darkest, 60);
    const int leftGap = ink.left();
    const int rightGap = page_.width() - 1 - ink.right();
    EXPECT_LE(std::abs(leftGap - rightGap), 8) << "left gap " << leftGap << ", right gap " << rightGap;
    EXPECT_GT(ink.width(), 300) << "title too short to name the topic";
}

// Black text on white: antialiasing may add greys, but no colour.
TEST_F(InformationPage, HasOnlyGreys) {
    for (int y = 0; y < page_.height(); ++y) {
        for (int x = 0; x < page_.width(); ++x) {
            const QRgb pixel = page_.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << "coloured pixel at " << Describe({x, y});
        }
    }
}

// ---------------------------------------------------------------------------
// Both information pages in every language and every arrangement the window
// has: the texts are all translated, and each page fits its picture.

// The pages in `language`, set as the window sets them, the second page
// for `arrangement`. German is the program's own; any other language is
// looked up in its translation file, a text it lacks comes back empty.
struct PageInLanguage {
    explicit PageInLanguage(const QString& language) {
        if (language != "de") loaded = translator.load(QString(":/i18n/orbivast_%1.qm").arg(language));
    }
    std::string operator()(const char* german) {
        looked.push_back(german);
        if (!loaded) return german;
        return translator.translate(orbivast::kInformationPagesContext, german).toStdString();
    }
    QTranslator translator;
    bool loaded = false;
    std::vector<std::string> looked;  // every German text looked up, in order
};

constexpr orbivast::ArrangementKind kEveryArrangement[] = {
    orbivast::ArrangementKind::Designed, orbivast::ArrangementKind::SideColumn, orbivast::ArrangementKind::Stacked};

// Every text of a page: title, headings, points and the words of formulas.
std::vector<std::string> TextsOf(const orbivast::InformationPageText& page) {
    std::vector<std::string> texts{page.title};
    for (const orbivast::InformationSection& section : page.sections) {
        texts.push_back(section.heading);
        for (const orbivast::FormulaLine& line : section.formulas) {
            for (const orbivast::FormulaRun& run : line) {
                if (run.kind == orbivast::FormulaRun::Kind::Words) texts.push_back(run.text);
            }
        }
        texts.insert(texts.end(), section.points.begin(), section.points.end());
    }
    return texts;
}

std::vector<orbivast::InformationPageText> EveryPage(const orbivast::TranslateText& translate) {
    std::vector<orbivast::InformationPageText> pages{orbivast::GalaxiesPageText(translate)};
    for (const orbivast::ArrangementKind arrangement : kEveryArrangement)
        pages.push_back(orbivast::DarkEnergyPageText(arrangement, translate));
    return pages;
}

// A text given to a front end without being looked up would stay German in
// every language; one looked up but missing from a translation file too.
TEST(InformationPageTexts, AreEachLookedUpAndTranslatedIntoEveryLanguage) {
    const auto marked = [](const char* german) { return "\u00ab" + std::string(german) + "\u00bb"; };
    for (const orbivast::InformationPageText& page : EveryPage(marked)) {
        for (const std::string& text : TextsOf(page)) {
            EXPECT_TRUE(text.starts_with("\u00ab") && text.ends_with("\u00bb")) << "not looked up: " << text;
        }
    }
    const QStringList languages = LanguageSwitch::Available();
    ASSERT_TRUE(languages.contains("en"));
    for (const QString& language : languages) {
        if (language == "de") continue;
        PageInLanguage translate(language);
        ASSERT_TRUE(translate.loaded) << language.toStdString();
        EveryPage(std::ref(translate));
        const std::vector<std::string> looked = translate.looked;
        ASSERT_FALSE(looked.empty());
        for (const std::string& german : looked) {
            EXPECT_FALSE(translate(german.c_str()).empty())
                << language.toStdString() << " has no translation of \"" << german << '"';
        }
    }
}

struct PageCase {
    const char* name;
    const char* language;
    bool second;  // the page on dark energy, else the first
    orbivast::ArrangementKind arrangement;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class InformationPageFit : public ::testing::TestWithParam<PageCase> {};

// Every block ends above the bottom margin, and nothing, not even a long
// formula line, reaches into any margin: a sentence added to a page (or a
// longer translation) that does not fit shows here, not on a pupil's screen.
TEST_P(InformationPageFit, KeepsItsMarginsWhite) {
    const PageCase& c = GetParam();
    PageInLanguage translate(c.language);
    const orbivast::InformationPageText page = c.second ? orbivast::DarkEnergyPageText(c.arrangement, std::ref(translate))
                                                        : orbivast::GalaxiesPageText(std::ref(translate));
    const QImage picture = MakeInformationPage(page);
    ASSERT_EQ(picture.size(), QSize(820, 600));
    const int bottom = InformationPageTextBottom(page);
    EXPECT_LE(bottom, picture.height() - kInformationPageMargin) << c.name << ": the text ends at row " << bottom;
    const int m = kInformationPageMargin;
    // clang-format off
    struct Margin { const char* name; QRect area; };
    const Margin margins[] = {
        //  name       area
        {"top",    QRect{0,       0,       820, m}},
        {"bottom", QRect{0,       600 - m, 820, m}},
        {"left",   QRect{0,       0,       m,   600}},
        {"right",  QRect{820 - m, 0,       m,   600}},
    };
    // clang-format on
    for (const Margin& margin : margins) {
        const QRect ink = InkBounds(picture, margin.area);
        EXPECT_TRUE(ink.isNull()) << c.name << ": " << margin.name << " margin has ink from " << Describe(ink.topLeft())
                                  << " to " << Describe(ink.bottomRight()) << "; page written to "
                                  << SaveForInspection(picture, QString("orbivast_%1.png").arg(c.name));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndArrangement, InformationPageFit, ::testing::Values(
    //       name                            language  second  arrangement
    PageCase{"galaxies_de",                  "de",     false,  orbivast::ArrangementKind::Designed},
    PageCase{"galaxies_en",                  "en",     false,  orbivast::ArrangementKind::Designed},
    PageCase{"dark_energy_designed_de",      "de",     true,   orbivast::ArrangementKind::Designed},
    PageCase{"dark_energy_designed_en",      "en",     true,   orbivast::ArrangementKind::Designed},
    PageCase{"dark_energy_side_column_de",   "de",     true,   orbivast::ArrangementKind::SideColumn},
    PageCase{"dark_energy_side_column_en",   "en",     true,   orbivast::ArrangementKind::SideColumn}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---------------------------------------------------------------------------
// Credit line and icon

struct FontCase {
    const char* name;
    const char* family;
    bool required;  // installed by scripts/install-deps; the other one may be missing
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.family; }

class CreditLineFont : public ::testing::TestWithParam<FontCase> {};

// The label is 182 x 16 px with a 13 px font; the text must not be cut off in
// either of the fonts that may stand in for the window's own.
TEST_P(CreditLineFont, FitsTheLabel) {
    QFont font(QString::fromLatin1(GetParam().family));
    font.setPixelSize(13);
    if (QFontInfo(font).family() != QString::fromLatin1(GetParam().family)) {
        ASSERT_FALSE(GetParam().required) << GetParam().family << " is not installed";
        GTEST_SKIP() << GetParam().family << " is not installed";
    }
    const QFontMetrics metrics(font);
    const QString text = CreditLine();
    EXPECT_FALSE(text.trimmed().isEmpty());
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_LE(metrics.horizontalAdvance(text), 182) << text.toStdString();
    EXPECT_LE(metrics.height(), 16);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fonts, CreditLineFont, ::testing::Values(
    //        name              family             required
    FontCase{"LiberationSans", "Liberation Sans", true},
    FontCase{"DejaVuSans",     "DejaVu Sans",     false}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Icon, OffersEverySizeCrispFromItsOwnPicture) {
    const QIcon icon = OrbivastIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, size * size / 2) << size << " px: mostly transparent";
    }
}

}  // namespace
