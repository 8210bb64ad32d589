/*
 * Paints the window's own widgets: a frame, retained pictures, a plotted trace, a picture label
 * and a radio button with a wrapping caption. Frames and plotted points only change the retained
 * image and ask for a refresh; a single-shot timer then repaints once for whatever arrived
 * meanwhile. The image is therefore the state that the drawing methods and paintEvent share.
 */
#include "ui/controls.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cstring>

namespace {

// About one display refresh; the models may present a thousand frames a second.
constexpr int kScreenRefreshMs = 15;
constexpr int kFramePenWidth = 2;

}  // namespace

// The result owns its pixels, so the bitmap may change afterwards, unlike the image that
// StripView::ShowFrame wraps.
QImage ToQImage(const orbivast::Bitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    // Stored pixels are 0xFFRRGGBB rows without padding, as RGB32 expects.
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(image.scanLine(y), &bitmap.At(0, y), std::size_t(bitmap.BytesPerLine()));
    }
    return image;
}

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to whatever lies beneath the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const QColor white(Qt::white);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), kFramePenWidth), white);
    // QRect's bottom is its last row, hence the + 1: at height 100, bottom is 99 and the pen fills
    // rows 98 and 99.
    painter.fillRect(QRect(r.left(), r.bottom() - kFramePenWidth + 1, r.width(), kFramePenWidth), white);
    painter.fillRect(QRect(r.left(), r.top(), kFramePenWidth, r.height()), white);
    painter.fillRect(QRect(r.right() - kFramePenWidth + 1, r.top(), kFramePenWidth, r.height()), white);
}

RetainedImageView::RetainedImageView(QWidget* parent) : QWidget(parent) {
    screenRefresh_.setSingleShot(true);
    screenRefresh_.setInterval(kScreenRefreshMs);
    screenRefresh_.setTimerType(Qt::PreciseTimer);
    connect(&screenRefresh_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void RetainedImageView::RequestRefresh() {
    // A running timer is left alone. Restarting it would push the repaint back with every frame,
    // and frames coming faster than the interval would never be seen.
    if (!screenRefresh_.isActive()) screenRefresh_.start();
}

void RetainedImageView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void StripView::ShowFrame(const orbivast::Bitmap& frame) {
    // Stored pixels are 0xFFRRGGBB rows, as RGB32 expects. The image only
    // refers to them: the frame stays as it is until the next one is shown.
    Image() = QImage(reinterpret_cast<const uchar*>(frame.Data()), frame.Width(), frame.Height(),
                     frame.BytesPerLine(), QImage::Format_RGB32);
    // Opaque promises Qt that painting covers the whole widget, so the background is not erased. A
    // frame 800 wide in a widget 900 wide must not promise that, or the last 100 columns would
    // keep stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent, Image().rect().contains(rect()));
    RequestRefresh();
}

void StripView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Pressed(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

PlotView::PlotView(QWidget* parent) : RetainedImageView(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlotView::SetPoint(int x, int y, QRgb colour) {
    // Points that arrive while the view is hidden are dropped, not saved up.
    if (!isVisible()) return;
    QImage& trace = Image();
    // A trace of another size is thrown away and begun afresh, which also covers the first point,
    // when the image is still null.
    if (trace.size() != size()) {
        trace = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        trace.fill(Qt::transparent);
    }
    if (!trace.rect().contains(x, y)) return;
    trace.setPixel(x, y, colour);
    RequestRefresh();
}

void PlotView::Clear() {
    Image().fill(Qt::transparent);
    // Repaints without waiting for the refresh timer; one still pending merely repaints again.
    update();
}

void PlotView::hideEvent(QHideEvent* event) {
    // Minimising the window is no reason to lose the trace; hiding the panel is.
    if (!event->spontaneous()) Clear();
    QWidget::hideEvent(event);
}

PictureView::PictureView(QWidget* parent) : QLabel(parent) {}

void PictureView::paintEvent(QPaintEvent* event) {
    // Without a picture this is an ordinary text label. With one, the picture goes to the top left
    // corner, whatever the label's alignment.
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
    // With an indicator 16 wide and a spacing of 6, a button 200 wide has its caption from x = 22,
    // 178 wide.
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    return rect().adjusted(indicator + spacing, 0, 0, 0);
}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style then draws only the indicator; otherwise the caption would appear twice, once
    // unwrapped.
    option.text.clear();
    // The indicator sits beside the first line of the caption.
    const int lineHeight = fontMetrics().height();
    option.rect.setHeight(lineHeight);
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(CaptionRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

// The whole widget takes the click, so the further lines of a wrapped caption work like the first.
bool WrappingRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
