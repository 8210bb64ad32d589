#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>


namespace {

// The context the pictures' words are translated in.
struct Pictures {
    Q_DECLARE_TR_FUNCTIONS(Pictures)
};

const QStringList kFontFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

QFont SansFont(int pixelSize, bool bold = false, bool italic = false) {
    QFont font;
    font.setFamilies(kFontFamilies);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// ---------------------------------------------------------------------------
// Axes of the light-cone diagram

constexpr int kAxesWidth = 200;
constexpr int kAxesHeight = 385;
constexpr QPoint kOrigin{10, 370};
constexpr QPoint kTimeTip{10, 0};
constexpr QPoint kTimeArmLeft{7, 5};
constexpr QPoint kTimeArmRight{12, 5};
constexpr QPoint kDistanceTip{197, 370};
constexpr QPoint kDistanceArmUp{190, 366};
constexpr QPoint kDistanceArmDown{190, 373};

// Boxes (inclusive pixel bounds) that the axis labels' ink must stay inside.
// "Zeit" starts below the arrowhead's arms (rows 1..5 reach column 7) and
// ends at column 8, so a white gap separates it from every line pixel.
const QRect kTimeLabelBox{QPoint{0, 7}, QPoint{8, 33}};
const QRect kDistanceLabelBox{QPoint{133, 374}, QPoint{182, 382}};

// Sets every pixel of the line from `from` to `to`, both end points included
// (Bresenham, integers only). Precondition: both points lie inside `image`.
void DrawPixelLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        image.setPixel(p, colour);
        if (p == to) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
}

// Rectangle (inclusive) of the pixels of `image` that are not pure white;
// null when there are none.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// `text` in black on white, cropped to exactly its ink. The axis labels are
// only 9 or 10 pixels tall: fully hinted glyphs without antialiasing read
// better there than grey, blurred ones.
QImage RenderInk(const QString& text, int pixelSize) {
    QFont font = SansFont(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetricsF metrics(font);
    const QSize size(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 8,
                     static_cast<int>(std::ceil(metrics.height())) + 8);
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, 4 + metrics.ascent()), text);
    }
    return canvas.copy(InkBounds(canvas));
}

// Copies the largest rendering of `text` (turned by `degrees`, a multiple of
// 90, so the turn moves pixels without resampling) whose ink fits `box`,
// centred in it; the pixels outside `box` are left untouched.
void DrawLabelInBox(QImage& image, const QString& text, int degrees, const QRect& box) {
    constexpr int kLargestPixelSize = 14;
    constexpr int kSmallestPixelSize = 8;
    for (int size = kLargestPixelSize; size >= kSmallestPixelSize; --size) {
        const QImage ink = RenderInk(text, size).transformed(QTransform().rotate(degrees));
        if (ink.width() > box.width() || ink.height() > box.height()) continue;
        const QPoint topLeft(box.left() + (box.width() - ink.width()) / 2,
                             box.top() + (box.height() - ink.height()) / 2);
        QPainter painter(&image);
        painter.drawImage(topLeft, ink);
        return;
    }
}

// ---------------------------------------------------------------------------
// Explanatory page

constexpr int kPageWidth = 820;
constexpr int kPageHeight = 600;
constexpr int kPageMargin = kInformationPageMargin;

constexpr int kTitlePixels = 23;
constexpr int kHeadingPixels = 17;
constexpr int kBodyPixels = 14;
constexpr int kFormulaPixels = 18;

// Draws formulas from left to right along one baseline, as they are set in
// print: letters in italics; digits, brackets and operators upright.
class FormulaPen {
public:
    FormulaPen(QPainter& painter, QPointF start) : painter_(painter), x_(start.x()), baseline_(start.y()) {}

    // Upright words such as "Hubble-Gesetz:".
    void Words(const QString& text) { x_ += DrawRun(text, x_, baseline_, kFormulaPixels, false); }

    void Math(const QString& text) { x_ += DrawMath(text, x_, baseline_, kFormulaPixels); }

    void Subscript(const QString& text) {
        constexpr int kSubscriptPixels = 12;
        x_ += DrawMath(text, x_, baseline_ + 0.3 * kFormulaPixels, kSubscriptPixels);
    }

    // A numerator over a denominator, both centred on a bar at the height of
    // the "=" sign's middle.
    void Fraction(const QString& numerator, const QString& denominator) {
        const QFontMetricsF metrics(SansFont(kFormulaPixels));
        const qreal barY = std::round(baseline_ - metrics.strikeOutPos());
        const qreal numeratorWidth = MathWidth(numerator, kFormulaPixels);
        const qreal denominatorWidth = MathWidth(denominator, kFormulaPixels);
        const qreal overhang = 0.15 * kFormulaPixels;
        const qreal width = std::max(numeratorWidth, denominatorWidth) + 2 * overhang;
        const qreal gap = 0.22 * kFormulaPixels;
        DrawMath(numerator, x_ + (width - numeratorWidth) / 2, barY - gap - metrics.descent() / 2,
                 kFormulaPixels);
        painter_.fillRect(QRectF(x_, barY, width, 1.2), Qt::black);
        DrawMath(denominator, x_ + (width - denominatorWidth) / 2, barY + gap + metrics.capHeight(),
                 kFormulaPixels);
        x_ += width;
    }

    void Space(qreal ems) { x_ += ems * kFormulaPixels; }

private:
    static bool IsLetter(QChar c) { return c.isLetter(); }

    qreal DrawRun(const QString& text, qreal x, qreal baseline, int pixels, bool italic) {
        painter_.setFont(SansFont(pixels, false, italic));
        painter_.drawText(QPointF(x, baseline), text);
        return QFontMetricsF(painter_.font()).horizontalAdvance(text);
    }

    qreal DrawMath(const QString& text, qreal x, qreal baseline, int pixels) {
        qreal advance = 0;
        for (const QChar c : text) advance += DrawRun(QString(c), x + advance, baseline, pixels, IsLetter(c));
        return advance;
    }

    static qreal MathWidth(const QString& text, int pixels) {
        qreal width = 0;
        for (const QChar c : text)
            width += QFontMetricsF(SansFont(pixels, false, IsLetter(c))).horizontalAdvance(c);
        return width;
    }

    QPainter& painter_;
    qreal x_;
    qreal baseline_;
};

// Sets an information page from top to bottom: the title, then each
// section's heading, formula lines and bulleted points. Each block is set
// below the previous one, so blocks cannot overlap.
class PageWriter {
public:
    explicit PageWriter(QPainter& painter)
        : painter_(painter), left_(kPageMargin), right_(kPageWidth - kPageMargin), y_(kPageMargin) {}

    void Write(const orbivast::InformationPageText& page) {
        constexpr int kBelowTitle = 20;
        constexpr int kBetweenSections = 18;
        constexpr int kBelowHeading = 3;
        Title(page.title);
        Skip(kBelowTitle);
        for (std::size_t i = 0; i < page.sections.size(); ++i) {
            const orbivast::InformationSection& section = page.sections[i];
            if (i > 0) Skip(kBetweenSections);
            Heading(section.heading);
            Skip(kBelowHeading);
            for (const orbivast::FormulaLine& formula : section.formulas) Formula(formula);
            for (const std::string& point : section.points) Point(point);
        }
    }

    // Where the last block ends, in pixels from the page's top.
    int Bottom() const { return y_; }

private:
    void Title(const std::string& text) { Block(text, SansFont(kTitlePixels, true), left_, Qt::AlignHCenter); }

    void Heading(const std::string& text) {
        QFont font = SansFont(kHeadingPixels, true);
        font.setUnderline(true);
        Block(text, font, left_, Qt::AlignLeft);
    }

    // A line of formulas, indented like the points' text.
    void Formula(const orbivast::FormulaLine& runs) {
        constexpr int kHeight = 58;
        FormulaPen pen(painter_, QPointF(left_ + kIndent, y_ + 0.6 * kHeight));
        for (const orbivast::FormulaRun& run : runs) {
            const QString text = QString::fromStdString(run.text);
            switch (run.kind) {
            case orbivast::FormulaRun::Kind::Words: pen.Words(text); break;
            case orbivast::FormulaRun::Kind::Math: pen.Math(text); break;
            case orbivast::FormulaRun::Kind::Subscript: pen.Subscript(text); break;
            case orbivast::FormulaRun::Kind::Fraction:
                pen.Fraction(text, QString::fromStdString(run.denominator));
                break;
            case orbivast::FormulaRun::Kind::Space: pen.Space(run.ems); break;
            }
        }
        y_ += kHeight;
        Skip(4);
    }

    // A bulleted paragraph, wrapped at word boundaries.
    void Point(const std::string& text) {
        const QFont font = SansFont(kBodyPixels);
        painter_.setFont(font);
        painter_.drawText(QPointF(left_ + 6, y_ + QFontMetricsF(font).ascent()), QStringLiteral("•"));
        Block(text, font, left_ + kIndent, Qt::AlignLeft);
        Skip(5);
    }

    void Skip(int pixels) { y_ += pixels; }

    // The rectangle reaches the page's bottom edge, so text that does not fit
    // spills into the margin instead of being cut off unseen.
    void Block(const std::string& text, const QFont& font, int left, Qt::Alignment alignment) {
        painter_.setFont(font);
        const QRect area(QPoint(left, y_), QPoint(right_, std::max(y_, kPageHeight - 1)));
        QRect used;
        painter_.drawText(area, static_cast<int>(alignment | Qt::AlignTop | Qt::TextWordWrap),
                          QString::fromStdString(text), &used);
        y_ = used.bottom() + 1;
    }

    // Where a point's text and a formula line begin, right of the bullet.
    static constexpr int kIndent = 22;

    QPainter& painter_;
    int left_;
    int right_;
    int y_;
};

// `page` on a white picture; returns where its text ends.
int SetPage(QImage& picture, const orbivast::InformationPageText& page) {
    picture = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    PageWriter writer(painter);
    writer.Write(page);
    return writer.Bottom();
}

std::string InLanguageShown(const char* german) {
    return QCoreApplication::translate(orbivast::kInformationPagesContext, german).toStdString();
}

}  // namespace

QImage MakeLightConeAxes() {
    QImage image(kAxesWidth, kAxesHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb black = qRgb(0, 0, 0);

    DrawPixelLine(image, kOrigin, kTimeTip, black);
    DrawPixelLine(image, kTimeTip, kTimeArmLeft, black);
    DrawPixelLine(image, kTimeTip, kTimeArmRight, black);

    DrawPixelLine(image, kOrigin, kDistanceTip, black);
    DrawPixelLine(image, kDistanceTip, kDistanceArmUp, black);
    DrawPixelLine(image, kDistanceTip, kDistanceArmDown, black);

    DrawLabelInBox(image, Pictures::tr("Zeit"), -90, kTimeLabelBox);
    DrawLabelInBox(image, Pictures::tr("Entfernung"), 0, kDistanceLabelBox);
    return image;
}

QImage MakeInformationPage(const orbivast::InformationPageText& page) {
    QImage picture;
    SetPage(picture, page);
    return picture;
}

int InformationPageTextBottom(const orbivast::InformationPageText& page) {
    QImage picture;
    return SetPage(picture, page);
}

QImage MakeInformationPage() { return MakeInformationPage(orbivast::GalaxiesPageText(InLanguageShown)); }

QImage MakeDarkEnergyPage(orbivast::ArrangementKind arrangement) {
    return MakeInformationPage(orbivast::DarkEnergyPageText(arrangement, InLanguageShown));
}

QString CreditLine() { return Pictures::tr("Orbivast – Lehrprogramm"); }

QIcon OrbivastIcon() {
    // Rendered from the scalable icon at the sizes desktops ask for.
    constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (int size : kSizes) icon.addFile(QString(":/icons/hicolor/%1x%1/apps/io.github.orbivast.Orbivast.png").arg(size));
    return icon;
}
