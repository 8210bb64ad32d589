// The instruments' own kind of control: a diagram drawn by the shared code,
// shown pixel for pixel, with its labels written in the window's font.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "instruments/diagrams.h"

class DiagramView : public QWidget {
    Q_OBJECT
public:
    explicit DiagramView(QWidget* parent = nullptr);

    // Shows `diagram` (a copy), its label texts in the window's language.
    void ShowDiagram(const orbivast::Diagram& diagram);
    // The picture as shown, labels included.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter) const;

    QImage picture_;
    std::vector<orbivast::DiagramLabel> labels_;
};
