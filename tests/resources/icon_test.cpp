// The committed PNG icons, as the window gets them from the compiled-in
// resource: one file per size of the hicolor theme, each with the right
// dimensions and the design of the scalable icon.
#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

#include <ostream>
#include <string>

namespace {

const QString kIconPath = QStringLiteral(":/icons/hicolor/%1x%1/apps/io.github.orbivast.Orbivast.png");

struct IconCase {
    const char* name;
    int size;
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.name; }

class CommittedIcon : public ::testing::TestWithParam<IconCase> {};

bool IsRed(QRgb pixel) { return qAlpha(pixel) == 255 && qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }
bool IsBlue(QRgb pixel) { return qAlpha(pixel) == 255 && qBlue(pixel) > 150 && qRed(pixel) < 120; }

TEST_P(CommittedIcon, HasItsSizeAndTheDesign) {
    const int size = GetParam().size;
    const QImage image = QImage(kIconPath.arg(size)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << "no icon at " << kIconPath.arg(size).toStdString();
    EXPECT_EQ(image.width(), size);
    EXPECT_EQ(image.height(), size);

    // A round tile: the corners stay transparent, the middle is covered.
    const int last = size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);

    // The Hubble radius line is a red column, the galaxies blue; both must
    // survive the smallest sizes.
    int redColumns = 0;
    for (int x = 0; x < size; ++x) {
        int red = 0;
        for (int y = 0; y < size; ++y) red += IsRed(image.pixel(x, y));
        if (red >= size / 2) ++redColumns;
    }
    EXPECT_GE(redColumns, 1) << "no red line";
    int blue = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) blue += IsBlue(image.pixel(x, y));
    EXPECT_GE(blue, 2) << "no blue galaxies";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, CommittedIcon, ::testing::Values(
    //      name     size
    IconCase{"px16",  16},
    IconCase{"px22",  22},
    IconCase{"px24",  24},
    IconCase{"px32",  32},
    IconCase{"px48",  48},
    IconCase{"px64",  64},
    IconCase{"px128", 128},
    IconCase{"px256", 256}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });
// clang-format on

// The window builds its icon from these files; every size must reach it.
TEST(WindowIcon, OffersEverySize) {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) icon.addFile(kIconPath.arg(size));
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes.size(), 8);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size << " px missing";
}

}  // namespace
