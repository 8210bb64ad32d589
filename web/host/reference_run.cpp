// The desktop's run that the web edition's pictures must match: the real
// window, off screen and unpaced, runs "Galaxie + Photon", superluminal, at
// speed 200 with the light-cone panel open. Writes the last presented strip
// and the light-cone trace as raw R, G, B, A bytes, rows top to bottom, and
// prints their sizes.
//
// Usage: orbivast_reference_run <strip.rgba> <trace.rgba>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdio>

#include "ui/Unit1.h"
#include "ui/controls.h"

namespace {

constexpr int kFastestSpeed = 200;

bool WriteRgba(const QImage& picture, const char* path) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path, qPrintable(file.errorString()));
        return false;
    }
    for (int y = 0; y < rgba.height(); ++y) {
        file.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), qsizetype(rgba.width()) * 4);
    }
    std::printf("%s: %d x %d\n", path, rgba.width(), rgba.height());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <strip.rgba> <trace.rgba>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TForm1 form;
    form.SetPaced(false);
    form.show();
    QApplication::processEvents();

    form.findChild<QRadioButton*>("RadioButton2")->click();
    form.findChild<QRadioButton*>("RadioButton4")->click();
    form.findChild<QScrollBar*>("ScrollBar1")->setValue(kFastestSpeed);
    form.findChild<QPushButton*>("Button9")->click();
    form.findChild<QPushButton*>("Button1")->click();  // returns when the run has ended

    const bool written = WriteRgba(form.findChild<StripView*>("PaintBox1")->PresentedFrame(), argv[1]) &&
                         WriteRgba(form.findChild<PlotView*>("PaintBox2")->Trace(), argv[2]);
    return written ? 0 : 1;
}
