// The desktop pictures the web edition's must match. The real window, off
// screen and unpaced, shows its start-up strip (start.rgba), then runs
// "Galaxie + Photon", superluminal, at speed 200 with the light-cone panel
// open: the last presented strip (strip.rgba) and the light-cone trace
// (trace.rgba). Each is raw R, G, B, A bytes, rows top to bottom.
//
// Usage: orbivast_reference_run <directory>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdio>

#include "ui/Unit1.h"
#include "ui/widgets.h"
#include "web/host/tool_support.h"

namespace {

constexpr int kFastestSpeed = 200;

bool WriteRgba(const QImage& picture, const QString& path) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    if (!OpenForWriting(file)) return false;
    for (int y = 0; y < rgba.height(); ++y) {
        file.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), qsizetype(rgba.width()) * 4);
    }
    std::printf("%s: %d x %d\n", qPrintable(path), rgba.width(), rgba.height());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasOneArgument(argc, argv, "<directory>")) return 2;
    PreferOffscreenPlatform();
    QApplication application(argc, argv);
    TForm1 form;
    form.SetPaced(false);
    form.show();
    QApplication::processEvents();
    const QString directory = QString::fromLocal8Bit(argv[1]) + "/";
    const auto* strip = form.findChild<StripView*>(orbivast::NameOf(orbivast::Control::Strip));
    if (!WriteRgba(strip->PresentedFrame(), directory + "start.rgba")) return 1;

    using orbivast::Control;
    using orbivast::NameOf;
    form.findChild<QRadioButton*>(NameOf(Control::PhotonChoice))->click();
    form.findChild<QRadioButton*>(NameOf(Control::SuperluminalChoice))->click();
    form.findChild<QScrollBar*>(NameOf(Control::SpeedBar))->setValue(kFastestSpeed);
    form.findChild<QPushButton*>(NameOf(Control::LightConeButton))->click();
    form.findChild<QPushButton*>(NameOf(Control::StartButton))->click();
    // The run goes on at the window's clock, one frame a tick while unpaced.
    while (form.RunDepth() > 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const bool written = WriteRgba(strip->PresentedFrame(), directory + "strip.rgba") &&
                         WriteRgba(form.findChild<PlotView*>(NameOf(Control::LightConePlot))->Trace(), directory + "trace.rgba");
    return written ? 0 : 1;
}
