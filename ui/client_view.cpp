/*
 * Hosts one client widget in either of two places: a scroll area, or a graphics scene whose view
 * enlarges it. The widget itself moves between them, so its state survives the switch. zoomView_
 * is both the view and the mode, null while scrolled. SetGeometry refits the zoom to a new area; a
 * client that changes its own size needs a separate call of Fit.
 */
#include "ui/client_view.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollArea>
#include <algorithm>
#include <utility>

#include "commands/front_end.h"

namespace {

// A fit of 0.8 gives 1.0, while a fit of 1.5 stays 1.5.
double ZoomFactorFor(QSize space, QSize client, double devicePixelRatio) {
    // A zoom never shrinks: a small screen scrolls instead.
    return std::max(1.0, orbivast::FitScale(space.width(), space.height(), client.width(), client.height(),
                                            devicePixelRatio));
}

}  // namespace

ClientView::ClientView(QWidget& window, QWidget& client)
    : window_(window), client_(client), scroller_(new QScrollArea(&window)) {
    scroller_->setObjectName("ClientScroller");
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidget(&client_);
    scroller_->setGeometry(window.rect());
    // Wherever the focus goes, by Tab, a key or a click, it is in view.
    // Only the scroller is reached from here: it goes with the window.
    QObject::connect(qApp, &QApplication::focusChanged, scroller_, [scroller = scroller_](QWidget*, QWidget* now) {
        QWidget* const scrolled = scroller->widget();  // none while zoomed
        if (now && scrolled && scrolled->isAncestorOf(now)) scroller->ensureWidgetVisible(now);
    });
}

void ClientView::SetGeometry(const QRect& area) {
    // Done while zoomed too, so the hidden scroller already has the right place when the zoom
    // ends.
    scroller_->setGeometry(area);
    if (zoomView_) {
        zoomView_->setGeometry(area);
        Fit();
    }
}

void ClientView::SetZoomed(bool zoomed) {
    if (zoomed == Zoomed()) return;
    QWidget* const focused = QApplication::focusWidget();
    if (zoomed) {
        // takeWidget leaves the client without a parent, as addWidget needs: a scene does not
        // embed a widget that still sits in an ordinary parent.
        scroller_->takeWidget();
        auto* scene = new QGraphicsScene(&window_);
        scene->setBackgroundBrush(window_.palette().color(window_.backgroundRole()));
        scene->addWidget(&client_);
        zoomView_ = new QGraphicsView(scene, &window_);
        zoomView_->setObjectName("ZoomView");
        zoomView_->setFrameShape(QFrame::NoFrame);
        zoomView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        zoomView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        zoomView_->setBackgroundBrush(window_.palette().color(window_.backgroundRole()));
        // Pictures are enlarged pixel by pixel, never smoothed.
        zoomView_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        zoomView_->setGeometry(scroller_->geometry());
        scroller_->hide();
        zoomView_->show();
        Fit();
    } else {
        QGraphicsView* const view = std::exchange(zoomView_, nullptr);
        // The proxy must let go of the client before the scene is deleted, since a proxy deletes
        // the widget it still holds.
        client_.graphicsProxyWidget()->setWidget(nullptr);
        scroller_->setWidget(&client_);
        client_.show();
        scroller_->show();
        // Deleted only back in the event loop, so a key or click still being delivered through the
        // view can finish.
        view->scene()->deleteLater();
        view->deleteLater();
    }
    // Changing hosts can cost a control the focus, so it is given back.
    if (focused && client_.isAncestorOf(focused)) focused->setFocus();
}

double ClientView::ZoomFactor() const { return zoomView_ ? zoomView_->transform().m11() : 1.0; }

void ClientView::Fit() {
    if (!zoomView_) return;
    const double factor = ZoomFactorFor(zoomView_->viewport()->size(), client_.size(), window_.devicePixelRatioF());
    zoomView_->setTransform(QTransform::fromScale(factor, factor));
    zoomView_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(client_.size())));
}
