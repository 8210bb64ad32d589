// The window's own kinds of control: the frame round the strip, the two
// drawing surfaces, the pictures, and a radio button whose caption wraps.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "commands/front_end.h"
#include "instruments/diagrams.h"
#include "scene/raster.h"

// The same pixels as a desktop image (a copy).
QImage ToQImage(const orbivast::Bitmap& bitmap);

// A rectangle outline two pixels wide, not filled; clicks go through it.
class FrameShape : public QWidget {
    Q_OBJECT
public:
    explicit FrameShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The keyboard focus's colour (kFocusRing).
inline const QColor kFocusRingColour = QColor::fromRgb(orbivast::kFocusRing.rgb);

// A ring round the control that has the keyboard's focus within `area`,
// wide enough to be seen from the back of a room. As browsers do, it shows
// once the focus has moved by the keyboard and goes with a click, so the
// window looks as made until someone uses Tab. Clicks go through it.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    QWidget* area_;
    QPointer<QWidget> control_;
    bool byKeyboard_ = false;
};

// A surface that keeps what was last drawn on it and shows it on every
// repaint, unscaled, with the painter's default hints: on a scaled screen
// each pixel becomes a crisp block. Until something is drawn it is
// transparent. Screen updates are coalesced to about a display refresh:
// the animation draws far more often than a screen can show.
class RetainedImageView : public QWidget {
    Q_OBJECT
public:
    explicit RetainedImageView(QWidget* parent = nullptr);

    // Texts written over the image, at its pixels, until replaced.
    void SetLabels(const std::vector<orbivast::DiagramLabel>& labels);
    const std::vector<orbivast::DiagramLabel>& Labels() const { return labels_; }

protected:
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    void RequestRefresh();
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    std::vector<orbivast::DiagramLabel> labels_;
    QTimer screenRefresh_;
};

// The visible strip: the last presented frame.
class StripView : public RetainedImageView {
    Q_OBJECT
public:
    explicit StripView(QWidget* parent = nullptr) : RetainedImageView(parent) {}

    // Shows `frame` without copying it: it must stay unchanged, and alive,
    // until the next frame is shown.
    void ShowFrame(const orbivast::Bitmap& frame);
    // The last presented frame; null before the first.
    const QImage& PresentedFrame() const { return Image(); }

signals:
    // A press of the left mouse button at strip pixel `at`.
    void Pressed(QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The light-cone plot: a transparent surface over the axes picture that
// keeps its points until cleared (the commands clear it when its panel
// closes, and plot nothing while it is closed).
class PlotView : public RetainedImageView {
    Q_OBJECT
public:
    explicit PlotView(QWidget* parent = nullptr);

    void SetPoint(int x, int y, QRgb colour);
    void Clear();
    const QImage& Trace() const { return Image(); }
};

// A picture the commands made (the share panel's QR code), shown pixel
// for pixel from the top left; nothing until one is shown.
class CodeView : public RetainedImageView {
    Q_OBJECT
public:
    explicit CodeView(QWidget* parent = nullptr) : RetainedImageView(parent) {}

    // Shows a copy of `picture`, or nothing.
    void ShowPicture(const orbivast::Bitmap* picture);
    const QImage& Picture() const { return Image(); }
};

// A picture at its natural size in the top left corner. On a scaled screen
// each of its pixels becomes a block of whole device pixels of its own
// colour; a plain label would smooth it.
class PictureView : public QLabel {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A radio button whose caption wraps within its width. The whole control,
// caption included, takes clicks.
class WrappingRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit WrappingRadioButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect CaptionRect() const;
};
