// How the window shows its client area: scrolled where the window is
// smaller than the arrangement needs (a tablet, a large screen scaled up),
// or zoomed, enlarged to fill the window for a projector.
#pragma once

#include <QRect>

class QGraphicsView;
class QScrollArea;
class QWidget;

class ClientView {
public:
    // Shows `client` in `window`, scrolled.
    ClientView(QWidget& window, QWidget& client);

    // Fills `area` of the window.
    void SetGeometry(const QRect& area);
    // Zoomed, the client area moves, unchanged and still live, into a scene
    // that a view shows enlarged; clicks and keys reach it through the view.
    void SetZoomed(bool zoomed);
    bool Zoomed() const { return zoomView_ != nullptr; }
    // How much the zoom enlarges now; 1 without it.
    double ZoomFactor() const;
    // The view that shows the enlarged client area; null without zoom.
    QGraphicsView* ZoomView() const { return zoomView_; }
    // Fits the zoom to a client area of another size.
    void Fit();

private:
    QWidget& window_;
    QWidget& client_;
    QScrollArea* scroller_;
    QGraphicsView* zoomView_ = nullptr;
};
