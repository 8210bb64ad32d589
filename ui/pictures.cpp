#include "ui/pictures.h"

#include <initializer_list>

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
constexpr int kPageMargin = 36;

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

// Lays out the page from top to bottom; each call draws one block below the
// previous one, so blocks cannot overlap.
class PageWriter {
public:
    explicit PageWriter(QPainter& painter)
        : painter_(painter), left_(kPageMargin), right_(kPageWidth - kPageMargin), y_(kPageMargin) {}

    void Title(const QString& text) { Block(text, SansFont(kTitlePixels, true), left_, Qt::AlignHCenter); }

    void Heading(const QString& text) {
        QFont font = SansFont(kHeadingPixels, true);
        font.setUnderline(true);
        Block(text, font, left_, Qt::AlignLeft);
    }

    // A bulleted paragraph, wrapped at word boundaries.
    void Point(const QString& text) {
        constexpr int kIndent = 22;
        const QFont font = SansFont(kBodyPixels);
        painter_.setFont(font);
        painter_.drawText(QPointF(left_ + 6, y_ + QFontMetricsF(font).ascent()), QStringLiteral("•"));
        Block(text, font, left_ + kIndent, Qt::AlignLeft);
        Skip(5);
    }

    // A line of height `height` for a formula; returns its baseline's start.
    QPointF FormulaLine(int indent, int height) {
        const QPointF start(left_ + indent, y_ + 0.6 * height);
        y_ += height;
        return start;
    }

    void Skip(int pixels) { y_ += pixels; }

private:
    // The rectangle reaches the page's bottom edge, so text that does not fit
    // spills into the margin instead of being cut off unseen.
    void Block(const QString& text, const QFont& font, int left, Qt::Alignment alignment) {
        painter_.setFont(font);
        const QRect area(QPoint(left, y_), QPoint(right_, kPageHeight - 1));
        QRect used;
        painter_.drawText(area, static_cast<int>(alignment | Qt::AlignTop | Qt::TextWordWrap), text, &used);
        y_ = used.bottom() + 1;
    }

    QPainter& painter_;
    int left_;
    int right_;
    int y_;
};

void WriteChainSection(QPainter& painter, PageWriter& page) {
    page.Heading(Pictures::tr("Galaxienkette"));
    page.Skip(2);
    FormulaPen pen(painter, page.FormulaLine(22, 58));
    pen.Words(Pictures::tr("Hubble-Gesetz:"));
    pen.Space(1);
    pen.Math(QStringLiteral("v = H(t) · d"));
    pen.Space(3);
    pen.Words(Pictures::tr("mit"));
    pen.Space(1);
    pen.Math(QStringLiteral("H(t) = "));
    pen.Fraction(QStringLiteral("2"), QStringLiteral("3 · t"));
    page.Skip(4);
    page.Point(
        Pictures::tr("Der Streifen zeigt eine Linie durch das Weltall; das Gitter dehnt sich mit dem Raum."));
    page.Point(
        Pictures::tr("Die Expansion wird langsamer: H(t) nimmt ab, wie in einem Universum nur aus Materie "
                     "(Einstein-de-Sitter)."));
    page.Point(
        Pictures::tr("Die Galaxien sitzen fest auf dem Gitter und werden so vom Beobachter am linken Rand "
                     "fortgetragen."));
    page.Point(
        Pictures::tr("Eine doppelt so weit entfernte Galaxie entfernt sich doppelt so schnell."));
    page.Point(
        Pictures::tr("Einheiten: Entfernungen in Pixeln, Zeiten in Zeiteinheiten. Licht legt in jeder "
                     "Zeiteinheit 1 Pixel zurück (c = 1)."));
}

void WritePhotonSection(QPainter& painter, PageWriter& page) {
    page.Heading(Pictures::tr("Licht aus großer Entfernung"));
    page.Skip(2);
    FormulaPen pen(painter, page.FormulaLine(22, 58));
    pen.Words(Pictures::tr("Hubble-Radius:"));
    pen.Space(1);
    pen.Math(QStringLiteral("r"));
    pen.Subscript(QStringLiteral("H"));
    pen.Math(QStringLiteral("(t) = "));
    pen.Fraction(QStringLiteral("c"), QStringLiteral("H(t)"));
    pen.Space(1.5);
    pen.Words(Pictures::tr("(dort ist die Fluchtgeschwindigkeit gleich c)"));
    page.Skip(4);
    page.Point(
        Pictures::tr("Ein Photon fliegt immer mit c durch den Raum an seinem Ort; zugleich trägt die Expansion "
                     "es mit."));
    page.Point(
        Pictures::tr("Startet es jenseits des Hubble-Radius (rote Linie), wo die Fluchtgeschwindigkeit größer "
                     "als c ist, wächst seine Entfernung zunächst, obwohl es auf uns zufliegt."));
    page.Point(
        Pictures::tr("Weil die Expansion langsamer wird, wächst der Hubble-Radius und überholt das Photon. "
                     "Von da an nimmt seine Entfernung ab, bis es bei uns ankommt."));
    page.Point(
        Pictures::tr("Der Lichtkegel zeichnet den Weg des Photons auf: seine Entfernung nach rechts, die Zeit "
                     "nach oben."));
    page.Point(
        Pictures::tr("Im statischen Universum dehnt sich nichts: Das Licht kommt mit c an, ohne "
                     "Rotverschiebung."));
}

// A page of the information: white, written from the top by `write`.
template <class Write>
QImage MakePage(Write write) {
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    PageWriter page(painter);
    write(painter, page);
    painter.end();
    return image;
}

// A headed section of bulleted points, below the block before it.
void WriteSection(PageWriter& page, const QString& heading, std::initializer_list<QString> points) {
    page.Skip(14);
    page.Heading(heading);
    page.Skip(4);
    for (const QString& point : points) page.Point(point);
}

void WriteDarkEnergyPage(PageWriter& page) {
    page.Title(Pictures::tr("Dunkle Energie und Horizonte"));
    page.Skip(6);
    WriteSection(page, Pictures::tr("Dunkle Energie"), {
        Pictures::tr("Seit 1998 wissen wir: Die Expansion des Universums wird nicht langsamer, sondern "
                     "schneller. Die Ursache nennt man dunkle Energie. Heute macht sie etwa 68,5 % des "
                     "Universums aus, Materie etwa 31,5 % (ΩΛ = 0,685)."),
        Pictures::tr("Unter dem Rahmen wählst du das Universum und mit dem Schieberegler den Anteil der "
                     "dunklen Energie. Entfernungen zählen in Pixeln, Zeiten in Zeiteinheiten; Licht "
                     "legt ein Pixel je Zeiteinheit zurück. Ein Klick auf den Streifen setzt die Galaxie."),
    });
    WriteSection(page, Pictures::tr("Hubble-Radius und Ereignishorizont"), {
        Pictures::tr("Am Hubble-Radius (rote Linie) entfernt sich der Raum gerade mit "
                     "Lichtgeschwindigkeit von uns."),
        Pictures::tr("Der Ereignishorizont (violette Linie) ist die größte Entfernung, aus der jetzt "
                     "ausgesandtes Licht uns noch erreicht. Licht von jenseits kommt nie an: Die "
                     "beschleunigte Expansion trägt es schneller fort, als es auf uns zukommt."),
        Pictures::tr("Licht zwischen Hubble-Radius und Ereignishorizont entfernt sich zuerst von uns. "
                     "Der Hubble-Radius wächst aber, überholt das Licht, und es kommt doch an."),
        Pictures::tr("Ohne dunkle Energie, nur mit Materie oder Strahlung, gibt es keinen "
                     "Ereignishorizont: Jedes Licht kommt irgendwann an."),
    });
    WriteSection(page, Pictures::tr("Teilchenhorizont und Diagramm"), {
        Pictures::tr("Der Teilchenhorizont (grün) ist die Entfernung der fernsten Orte, deren Licht uns "
                     "seit dem Urknall erreichen konnte. Weiter können wir nicht sehen."),
        Pictures::tr("Mit „konforme Zeit zeigen“ trägt das Diagramm die mitbewegte Entfernung gegen die "
                     "konforme Zeit auf. Dort läuft Licht unter 45°, und Licht von jenseits des "
                     "Ereignishorizonts erreicht die Linie des Beobachters nie."),
    });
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

QImage MakeInformationPage() {
    return MakePage([](QPainter& painter, PageWriter& page) {
        page.Title(Pictures::tr("Die Flucht der Galaxien im expandierenden Universum"));
        page.Skip(26);
        WriteChainSection(painter, page);
        page.Skip(26);
        WritePhotonSection(painter, page);
    });
}

QImage MakeDarkEnergyPage() {
    return MakePage([](QPainter&, PageWriter& page) { WriteDarkEnergyPage(page); });
}

QString CreditLine() { return Pictures::tr("Orbivast – Lehrprogramm"); }

QIcon OrbivastIcon() {
    // Rendered from the scalable icon at the sizes desktops ask for.
    constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (int size : kSizes) icon.addFile(QString(":/icons/hicolor/%1x%1/apps/io.github.orbivast.Orbivast.png").arg(size));
    return icon;
}
