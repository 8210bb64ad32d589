#include "ui/widgets.h"

#include <cmath>
#include <QApplication>
#include <QFocusEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cstring>

#include "ui/instrument_views.h"

namespace {

// About one display refresh; the models may present a thousand frames a second.
constexpr int kScreenRefreshMs = 15;
constexpr int kFramePenWidth = 2;

}  // namespace

QImage ToQImage(const orbivast::Bitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    // Stored pixels are 0xFFRRGGBB rows without padding, as RGB32 expects.
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(image.scanLine(y), &bitmap.At(0, y), std::size_t(bitmap.BytesPerLine()));
    }
    return image;
}

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

// The outline of `widget`, `width` pixels wide, inside its rectangle.
void PaintOutline(QWidget* widget, int width, const QColor& colour) {
    QPainter painter(widget);
    const QRect r = widget->rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

}  // namespace

void FrameShape::paintEvent(QPaintEvent*) { PaintOutline(this, kFramePenWidth, Qt::white); }

namespace {

constexpr int kFocusRingWidth = orbivast::kFocusRing.width;
constexpr int kFocusRingGap = orbivast::kFocusRing.gap;  // between the control and the ring

}  // namespace

FocusRing::FocusRing(QWidget* area) : QWidget(area), area_(area) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    qApp->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here, a run's repaints included:
    // the ones that do not concern the ring leave at once.
    if (event->type() != QEvent::FocusIn && watched != control_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (event->type() == QEvent::FocusIn && area_->isAncestorOf(widget)) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            byKeyboard_ = true;
            break;
        case Qt::MouseFocusReason:
            byKeyboard_ = false;
            break;
        default:  // handed on by the program, as from Pause to Weiter: as it was
            break;
        }
        control_ = widget;
        Follow();
    } else if (widget == control_) {
        switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::Hide:
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            Follow();
            break;
        default:
            break;
        }
    }
    return false;
}

void FocusRing::Follow() {
    const bool shown = byKeyboard_ && control_ && control_->hasFocus() && control_->isVisible();
    if (shown) {
        const int margin = kFocusRingGap + kFocusRingWidth;
        const QRect around(control_->mapTo(area_, QPoint(0, 0)), control_->size());
        setGeometry(around.adjusted(-margin, -margin, margin, margin));
        raise();
    }
    setVisible(shown);
}

void FocusRing::paintEvent(QPaintEvent*) { PaintOutline(this, kFocusRingWidth, kFocusRingColour); }

RetainedImageView::RetainedImageView(QWidget* parent) : QWidget(parent) {
    screenRefresh_.setSingleShot(true);
    screenRefresh_.setInterval(kScreenRefreshMs);
    screenRefresh_.setTimerType(Qt::PreciseTimer);
    connect(&screenRefresh_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void RetainedImageView::RequestRefresh() {
    if (!screenRefresh_.isActive()) screenRefresh_.start();
}

void RetainedImageView::SetLabels(const std::vector<orbivast::DiagramLabel>& labels) {
    if (labels == labels_) return;
    labels_ = labels;
    update();
}

void RetainedImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!image_.isNull()) painter.drawImage(0, 0, image_);
    PaintLabels(painter, labels_);
}

void StripView::ShowFrame(const orbivast::Bitmap& frame) {
    // Stored pixels are 0xFFRRGGBB rows, as RGB32 expects. The image only
    // refers to them: the frame stays as it is until the next one is shown.
    Image() = QImage(reinterpret_cast<const uchar*>(frame.Data()), frame.Width(), frame.Height(),
                     frame.BytesPerLine(), QImage::Format_RGB32);
    setAttribute(Qt::WA_OpaquePaintEvent, Image().rect().contains(rect()));
    RequestRefresh();
}

void CodeView::ShowPicture(const orbivast::Bitmap* picture) {
    Image() = picture ? ToQImage(*picture) : QImage();
    RequestRefresh();
}

void StripView::mousePressEvent(QMouseEvent* event) {
    // The pixel under the pointer: toPoint() would round a position in the
    // right half of a pixel up to the next one, which a high-density screen
    // or a tablet's pen delivers.
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton) emit Pressed(QPoint(int(std::floor(at.x())), int(std::floor(at.y()))));
    QWidget::mousePressEvent(event);
}

PlotView::PlotView(QWidget* parent) : RetainedImageView(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlotView::SetPoint(int x, int y, QRgb colour) {
    QImage& trace = Image();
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
    update();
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
