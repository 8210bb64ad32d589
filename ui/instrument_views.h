// The instruments' own kind of control: a diagram drawn by the shared code,
// shown pixel for pixel, with its labels written in the window's font.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QSlider>
#include <QString>
#include <QWidget>
#include <vector>

#include "instruments/diagrams.h"

class QPainter;

// Colours of the shared code are 0x00BBGGRR.
QColor ToQColor(orbivast::Color colour);
// The rectangle a text of `size` takes when it stands at `at` aligned as asked.
QRect PlaceText(QPoint at, QSize size, orbivast::Align horizontal, orbivast::Align vertical);
// Writes `labels` over what `painter` painted, in the 11-pixel sans font that
// the web page writes them in; a boxed one on white.
void PaintLabels(QPainter& painter, const std::vector<orbivast::DiagramLabel>& labels);

class DiagramView : public QWidget {
    Q_OBJECT
public:
    explicit DiagramView(QWidget* parent = nullptr);

    // Shows `diagram` (a copy), its label texts in the window's language.
    void ShowDiagram(const orbivast::Diagram& diagram);
    // Shows the pixels of `diagram` in `changed`, the only place in which it
    // differs from the diagram shown, and repaints that place alone.
    void ShowChange(const orbivast::Diagram& diagram, orbivast::PixelRect changed);
    // The picture as shown, labels included.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Paints what lies in `region`.
    void Paint(QPainter& painter, const QRegion& region) const;
    void PlaceLabels(const QFont& font) const;

    struct PlacedLabel {
        QString text;  // translated
        QRect place;
        QColor colour;
    };

    QImage picture_;
    std::vector<orbivast::DiagramLabel> labels_;
    // The labels as written in `placedFor_`; empty until first painted.
    mutable std::vector<PlacedLabel> placed_;
    mutable QFont placedFor_;
};

// A slider whose value a screen reader hears as a text of its own
// ("t = 237,08") rather than as the number it moves by.
class SpokenSlider : public QSlider {
    Q_OBJECT
public:
    explicit SpokenSlider(QWidget* parent = nullptr);

    void SetSpokenValue(const QString& text);
    const QString& SpokenValue() const { return spokenValue_; }

private:
    QString spokenValue_;
};
