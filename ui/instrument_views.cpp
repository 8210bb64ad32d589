/*
 * Draws diagrams with their text labels, and gives assistive tools a slider that speaks a text in
 * place of its number. ShowDiagram and ShowChange copy pixels into the view's own image; the
 * screen and Picture then draw through the same Paint, which lays the labels out when first needed
 * and keeps their places. The slider stores its spoken text and reports a change, and its
 * accessible object reads that text back.
 */
#include "ui/instrument_views.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "ui/widgets.h"

using namespace orbivast;

// Red is the lowest byte: 0xFF8040 gives red 64, green 128 and blue 255.
QColor ToQColor(Color colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QRect PlaceText(QPoint at, QSize size, Align horizontal, Align vertical) {
    // For anchor 100 and extent 30, Centre starts at 85, End at 70 and the remaining case at 100.
    const auto start = [](int anchor, int extent, Align align) {
        if (align == Align::Centre) return anchor - extent / 2;
        if (align == Align::End) return anchor - extent;
        return anchor;
    };
    return QRect(start(at.x(), size.width(), horizontal), start(at.y(), size.height(), vertical), size.width(),
                 size.height());
}

void PaintLabels(QPainter& painter, const std::vector<DiagramLabel>& labels) {
    constexpr int kLabelPixels = 11;  // as the web page writes them
    constexpr int kBoxMargin = 1;
    QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(kLabelPixels);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const DiagramLabel& label : labels) {
        const QString text = QString::fromStdString(label.text);
        const QRect place = PlaceText({label.x, label.y}, metrics.size(Qt::TextSingleLine, text), label.horizontal,
                                      label.vertical);
        // The box is filled before its text is written and is one pixel wider on both sides; a
        // later label can cover an earlier one.
        if (label.boxed) painter.fillRect(place.adjusted(-kBoxMargin, 0, kBoxMargin, 0), Qt::white);
        painter.setPen(ToQColor(label.colour));
        painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
}

DiagramView::DiagramView(QWidget* parent) : QWidget(parent) {
    // Its height is the arrangement's, the picture's drawn to fit it.
    resize(kDiagramWidth, kDiagramHeight);
}

void DiagramView::ShowDiagram(const Diagram& diagram) {
    picture_ = ToQImage(diagram.picture);
    labels_ = diagram.labels;
    // The kept places belong to the old labels; emptying them makes the next Paint lay out the new
    // ones.
    placed_.clear();
    update();
}

// Copies only pixels while the size stays the same: the labels remain those of the last
// ShowDiagram, so new labels need a call of that.
void DiagramView::ShowChange(const Diagram& diagram, PixelRect changed) {
    if (picture_.isNull() || picture_.size() != QSize(diagram.picture.Width(), diagram.picture.Height())) {
        ShowDiagram(diagram);
        return;
    }
    // Clipping keeps the copy below inside both images, whose sizes are equal by now. Right and
    // bottom are exclusive: 10 to 14 is four pixels.
    changed = ClipToBitmap(changed, diagram.picture);
    if (changed.Empty()) return;
    const std::size_t rowBytes = std::size_t(changed.right - changed.left) * sizeof(Pixel);
    for (int y = changed.top; y < changed.bottom; ++y) {
        std::memcpy(picture_.scanLine(y) + changed.left * int(sizeof(Pixel)), &diagram.picture.At(changed.left, y),
                    rowBytes);
    }
    update(QRect(changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top));
}

QImage DiagramView::Picture() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A painter on an image does not start with the widget's font. Setting it makes the labels
    // match the screen and lets their kept places serve both.
    painter.setFont(font());
    Paint(painter, image.rect());
    return image;
}

void DiagramView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Paint(painter, event->region());
}

// The region only decides which labels are written; the picture is drawn whole, and on screen Qt
// clips it to the part being repainted.
void DiagramView::Paint(QPainter& painter, const QRegion& region) const {
    if (picture_.isNull()) return;
    painter.drawImage(0, 0, picture_);
    // Placing a text costs more than painting the picture: the places are
    // kept until the labels or the font change, and a repaint of a few
    // changed rows writes only the labels there.
    if (placed_.empty() || placedFor_ != painter.font()) PlaceLabels(painter.font());
    for (const PlacedLabel& label : placed_) {
        if (!region.intersects(label.place)) continue;
        painter.setPen(label.colour);
        painter.drawText(label.place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label.text);
    }
}

// Runs inside the const Paint, so it touches only the kept layout. Without labels the list stays
// empty and this runs at every paint, at little cost.
void DiagramView::PlaceLabels(const QFont& font) const {
    placed_.clear();
    placedFor_ = font;
    const QFontMetrics metrics(font);
    for (const DiagramLabel& label : labels_) {
        const QString text = QString::fromStdString(label.text);
        const QRect place = PlaceText({label.x, label.y}, metrics.size(Qt::TextSingleLine, text),
                                      label.horizontal, label.vertical);
        placed_.push_back({text, place, ToQColor(label.colour)});
    }
}

namespace {

// Qt's own slider says its number; this one says the slider's text and
// otherwise acts as a slider does.
class SpokenSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpokenSliderAccessible(SpokenSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Slider()->SpokenValue();
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets a bare void pointer, so the cast must pick the value interface's own
        // part of this object, which has two bases.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return Slider()->value(); }
    // Goes through the slider's setValue, so the value is held within its range and listeners hear
    // of the change as usual.
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    SpokenSlider* Slider() const { return static_cast<SpokenSlider*>(widget()); }
};

// Qt asks with the class names of the object's meta-object chain, so the string must match the
// class's name exactly. Null lets Qt go on looking; the cast in Slider() relies on this check.
QAccessibleInterface* SpokenSliderFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SpokenSlider") && object->isWidgetType())
        return new SpokenSliderAccessible(static_cast<SpokenSlider*>(object));
    return nullptr;
}

}  // namespace

SpokenSlider::SpokenSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // A function's static is initialised once, so the factory is installed with the first slider
    // and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(SpokenSliderFactory);
        return true;
    }();
    (void)installed;
}

void SpokenSlider::SetSpokenValue(const QString& text) {
    // An unchanged text raises no event, which spares listeners repeats. The new text is stored
    // before the event goes out, since a reader may ask for it at once.
    if (text == spokenValue_) return;
    spokenValue_ = text;
    QAccessibleValueChangeEvent changed(this, value());
    QAccessible::updateAccessibility(&changed);
}
