#include "ui/instrument_views.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/controls.h"

using namespace orbivast;

namespace {

// Colours of the shared code are 0x00BBGGRR.
QColor ToQColor(Color colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The rectangle a text of `size` takes when it stands at `at` aligned as asked.
QRect PlaceText(QPoint at, QSize size, Align horizontal, Align vertical) {
    const auto start = [](int anchor, int extent, Align align) {
        if (align == Align::Centre) return anchor - extent / 2;
        if (align == Align::End) return anchor - extent;
        return anchor;
    };
    return QRect(start(at.x(), size.width(), horizontal), start(at.y(), size.height(), vertical), size.width(),
                 size.height());
}

}  // namespace

DiagramView::DiagramView(QWidget* parent) : QWidget(parent) {
    setFixedSize(kDiagramWidth, kDiagramHeight);
}

void DiagramView::ShowDiagram(const Diagram& diagram) {
    picture_ = ToQImage(diagram.picture);
    labels_ = diagram.labels;
    update();
}

QImage DiagramView::Picture() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font());
    Paint(painter);
    return image;
}

void DiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void DiagramView::Paint(QPainter& painter) const {
    if (picture_.isNull()) return;
    painter.drawImage(0, 0, picture_);
    const QFontMetrics metrics(painter.font());
    for (const DiagramLabel& label : labels_) {
        const QString text = QCoreApplication::translate("Orbivast", label.text.c_str());
        const QRect place = PlaceText({label.x, label.y}, metrics.size(Qt::TextSingleLine, text),
                                      label.horizontal, label.vertical);
        painter.setPen(ToQColor(label.colour));
        painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
}
