#include "ui/controls.h"

#include <QHideEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cstring>

namespace {

// About one display refresh; the models may present a thousand frames a second.
constexpr int kScreenRefreshMs = 15;
constexpr int kFramePenWidth = 2;

void SetUpRefreshTimer(QTimer& timer, QWidget* widget) {
    timer.setSingleShot(true);
    timer.setInterval(kScreenRefreshMs);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, widget, qOverload<>(&QWidget::update));
}

void RequestRefresh(QTimer& timer) {
    if (!timer.isActive()) timer.start();
}

}  // namespace

QImage ToQImage(const orbivast::Bitmap& bitmap) {
    // Stored pixels are 0xFFRRGGBB rows without padding, as RGB32 expects.
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(image.scanLine(y), &bitmap.At(0, y), std::size_t(bitmap.BytesPerLine()));
    }
    return image;
}

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const QColor white(Qt::white);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), kFramePenWidth), white);
    painter.fillRect(QRect(r.left(), r.bottom() - kFramePenWidth + 1, r.width(), kFramePenWidth), white);
    painter.fillRect(QRect(r.left(), r.top(), kFramePenWidth, r.height()), white);
    painter.fillRect(QRect(r.right() - kFramePenWidth + 1, r.top(), kFramePenWidth, r.height()), white);
}

StripView::StripView(QWidget* parent) : QWidget(parent) {
    SetUpRefreshTimer(screenRefresh_, this);
}

void StripView::ShowFrame(const orbivast::Bitmap& frame) {
    if (frame_.width() != frame.Width() || frame_.height() != frame.Height()) {
        frame_ = QImage(frame.Width(), frame.Height(), QImage::Format_RGB32);
    }
    for (int y = 0; y < frame.Height(); ++y) {
        std::memcpy(frame_.scanLine(y), &frame.At(0, y), std::size_t(frame.BytesPerLine()));
    }
    RequestRefresh(screenRefresh_);
}

void StripView::paintEvent(QPaintEvent*) {
    if (frame_.isNull()) return;
    // Default hints: on a scaled screen the strip's pixels are enlarged
    // crisply, never smoothed.
    QPainter painter(this);
    painter.drawImage(0, 0, frame_);
}

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
    SetUpRefreshTimer(screenRefresh_, this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlotView::SetPoint(int x, int y, QRgb colour) {
    if (!isVisible()) return;
    if (trace_.size() != size()) {
        trace_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        trace_.fill(Qt::transparent);
    }
    if (!trace_.rect().contains(x, y)) return;
    trace_.setPixel(x, y, colour);
    RequestRefresh(screenRefresh_);
}

void PlotView::Clear() {
    trace_.fill(Qt::transparent);
    update();
}

void PlotView::paintEvent(QPaintEvent*) {
    if (trace_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, trace_);
}

void PlotView::hideEvent(QHideEvent* event) {
    // Minimising the window is no reason to lose the trace; hiding the panel is.
    if (!event->spontaneous()) Clear();
    QWidget::hideEvent(event);
}

PictureView::PictureView(QWidget* parent) : QLabel(parent) {}

void PictureView::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Default hints: enlarged pixel by pixel, never smoothed.
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

WrappingRadioButton::WrappingRadioButton(QWidget* parent) : QRadioButton(parent) {}

QRect WrappingRadioButton::CaptionRect() const {
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    return rect().adjusted(indicator + spacing, 0, 0, 0);
}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // The indicator sits beside the first line of the caption.
    const int lineHeight = fontMetrics().height();
    option.rect.setHeight(lineHeight);
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(CaptionRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

bool WrappingRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
