// Measures the real window at its real pace: frames per second reached
// against the nominal 1000, CPU time while running and while paused, the
// time from "Start" to the first presented frame, the time from the
// program's start to the strip's first paint, and peak memory.
// Runs on whatever display Qt finds (use xvfb-run where there is none; it
// falls back to the offscreen platform).
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QEvent>
#include <chrono>
#include <optional>
#include <cstdio>
#include <string>
#include <sys/resource.h>

#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The real window, counting the frames it presents.
class CountingForm : public TForm1 {
public:
    void Present(const orbivast::Bitmap& frame) override {
        if (frames == 0) firstFrame = Clock::now();
        ++frames;
        TForm1::Present(frame);
    }
    long frames = 0;
    Clock::time_point firstFrame;
};

struct RunFigures {
    double framesPerSecond;
    double cpuShare;  // of one core
    double firstFrameMs;
};

// Runs the chosen model for `seconds` of wall time, then stops it.
RunFigures MeasureRun(CountingForm& form, const char* model, double seconds) {
    form.findChild<QRadioButton*>(model)->click();
    form.frames = 0;
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    form.SetPumpHook([&] {
        if (Seconds(Clock::now() - start) >= seconds) form.State().StopFlag = true;
    });
    form.findChild<QPushButton*>("Button1")->click();
    const auto end = Clock::now();
    const double cpu = CpuSeconds() - cpuStart;
    form.SetPumpHook({});
    const double runSeconds = Seconds(end - form.firstFrame);
    return {double(form.frames - 1) / runSeconds, cpu / Seconds(end - start),
            1000.0 * Seconds(form.firstFrame - start)};
}

// Pauses a run for `seconds` and returns the CPU share used meanwhile.
double MeasurePause(CountingForm& form, double seconds) {
    double cpuAtPause = 0;
    Clock::time_point pausedAt;
    double share = 0;
    bool paused = false;
    form.SetPumpHook([&] {
        if (!paused && form.frames >= 100) {
            paused = true;
            form.findChild<QPushButton*>("Button4")->click();
            pausedAt = Clock::now();
            cpuAtPause = CpuSeconds();
            QTimer::singleShot(int(seconds * 1000), &form, [&] {
                share = (CpuSeconds() - cpuAtPause) / Seconds(Clock::now() - pausedAt);
                form.findChild<QPushButton*>("Button5")->click();
                form.State().StopFlag = true;
            });
        }
    });
    form.frames = 0;
    form.findChild<QPushButton*>("Button1")->click();
    form.SetPumpHook({});
    return share;
}

// Notes when a widget is first painted.
class FirstPaint : public QObject {
public:
    std::optional<Clock::time_point> at;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !at) at = Clock::now();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const auto programStart = Clock::now();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;

    CountingForm form;
    FirstPaint stripPainted;
    form.findChild<QWidget*>("PaintBox1")->installEventFilter(&stripPainted);
    form.showMaximized();
    QTimer::singleShot(500, &form, [&] {
        std::printf("platform: %s, %.1f s per measurement, nominal pace %d frames/s\n",
                    qPrintable(QGuiApplication::platformName()), seconds, TForm1::kFramesPerSecond);
        if (stripPainted.at) {
            std::printf("program start to the strip's first paint: %.0f ms\n",
                        1000.0 * Seconds(*stripPainted.at - programStart));
        }
        std::printf("%-30s %12s %14s %12s %16s\n", "model", "frames/s", "vs nominal", "CPU (core)",
                    "first frame (ms)");
        const struct {
            const char* name;
            const char* radio;
        } models[] = {{"galaxy chain", "RadioButton1"}, {"galaxy + photon", "RadioButton2"}};
        // Each model with the instruments shown (as the window opens) and hidden, one after the other.
        auto* instruments = form.findChild<QCheckBox*>("InstrumentsToggle");
        for (const auto& model : models) {
            for (const bool shown : {true, false}) {
                instruments->setChecked(shown);
                const RunFigures f = MeasureRun(form, model.radio, seconds);
                std::printf("%-30s %12.1f %13.2f%% %11.1f%% %16.2f\n",
                            (std::string(model.name) + (shown ? ", instruments" : ", no instruments")).c_str(),
                            f.framesPerSecond, 100.0 * (f.framesPerSecond / TForm1::kFramesPerSecond - 1),
                            100.0 * f.cpuShare, f.firstFrameMs);
            }
        }
        instruments->setChecked(true);
        std::printf("paused: %.2f%% of a core\n", 100.0 * MeasurePause(form, seconds));
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak memory (max RSS): %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
        std::fflush(stdout);
        form.close();
    });
    return application.exec();
}
