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
#include <functional>
#include <memory>
#include <vector>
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

// Calls `then` once the window's runs have ended. "Start" returns at once:
// a run goes on at the window's own clock, in the application's one event
// loop, so the end is looked for between its events.
void WhenTheRunsHaveEnded(CountingForm& form, std::function<void()> then) {
    auto* watch = new QTimer(&form);
    QObject::connect(watch, &QTimer::timeout, &form, [&form, watch, then = std::move(then)] {
        if (form.Commands().RunDepth() > 0) return;
        watch->deleteLater();
        watch->stop();
        then();
    });
    watch->start(20);
}

// Runs the chosen model for `seconds` of wall time, then stops it, and
// hands the figures, up to the stop, to `done`.
void MeasureRun(CountingForm& form, const char* model, double seconds, std::function<void(RunFigures)> done) {
    form.findChild<QRadioButton*>(model)->click();
    form.frames = 0;
    struct Stop {
        Clock::time_point at;
        double cpu = 0;
        long frames = 0;
    };
    auto stop = std::make_shared<Stop>();
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    form.SetPumpHook([&form, start, seconds, stop] {
        if (form.State().StopFlag || Seconds(Clock::now() - start) < seconds) return;
        *stop = {Clock::now(), CpuSeconds(), form.frames};
        form.State().StopFlag = true;
    });
    form.findChild<QPushButton*>("Button1")->click();
    WhenTheRunsHaveEnded(form, [&form, start, cpuStart, stop, done = std::move(done)] {
        form.SetPumpHook({});
        const double runSeconds = Seconds(stop->at - form.firstFrame);
        done({double(stop->frames - 1) / runSeconds, (stop->cpu - cpuStart) / Seconds(stop->at - start),
              1000.0 * Seconds(form.firstFrame - start)});
    });
}

// Pauses a run for `seconds` and hands the CPU share used meanwhile to `done`.
void MeasurePause(CountingForm& form, double seconds, std::function<void(double)> done) {
    auto share = std::make_shared<double>(0);
    auto paused = std::make_shared<bool>(false);
    // Nothing of the measurement's own wakes the program while it is paused.
    form.SetPumpHook([&form, seconds, share, paused, done = std::move(done)] {
        if (*paused || form.frames < 100) return;
        *paused = true;
        form.findChild<QPushButton*>("Button4")->click();
        const auto pausedAt = Clock::now();
        const double cpuAtPause = CpuSeconds();
        QTimer::singleShot(int(seconds * 1000), &form, [&form, share, pausedAt, cpuAtPause, done] {
            *share = (CpuSeconds() - cpuAtPause) / Seconds(Clock::now() - pausedAt);
            form.findChild<QPushButton*>("Button5")->click();
            form.State().StopFlag = true;
            WhenTheRunsHaveEnded(form, [&form, share, done] {
                form.SetPumpHook({});
                done(*share);
            });
        });
    });
    form.frames = 0;
    form.findChild<QPushButton*>("Button1")->click();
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
        std::printf("%-32s %12s %14s %12s %16s\n", "model", "frames/s", "vs nominal", "CPU (core)",
                    "first frame (ms)");
        // Each model with the instruments shown (as the window opens) and
        // hidden, one after the other, then a pause; each measurement begins
        // when the one before has ended.
        struct Measurement {
            std::string name;
            const char* radio;
            bool instruments;
        };
        auto measurements = std::make_shared<std::vector<Measurement>>(std::vector<Measurement>{
            {"galaxy chain, instruments", "RadioButton1", true},
            {"galaxy chain, no instruments", "RadioButton1", false},
            {"galaxy + photon, instruments", "RadioButton2", true},
            {"galaxy + photon, no instruments", "RadioButton2", false},
        });
        auto* instruments = form.findChild<QCheckBox*>("InstrumentsToggle");
        const auto finish = [&form, instruments, seconds] {
            instruments->setChecked(true);
            MeasurePause(form, seconds, [&form](double share) {
                std::printf("paused: %.2f%% of a core\n", 100.0 * share);
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("peak memory (max RSS): %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
                std::fflush(stdout);
                form.close();
            });
        };
        auto next = std::make_shared<std::function<void(std::size_t)>>();
        *next = [&form, instruments, seconds, measurements, finish, next](std::size_t i) {
            if (i == measurements->size()) {
                finish();
                return;
            }
            const Measurement& m = (*measurements)[i];
            instruments->setChecked(m.instruments);
            MeasureRun(form, m.radio, seconds, [m, i, next](RunFigures f) {
                std::printf("%-32s %12.1f %13.2f%% %11.1f%% %16.2f\n", m.name.c_str(), f.framesPerSecond,
                            100.0 * (f.framesPerSecond / TForm1::kFramesPerSecond - 1), 100.0 * f.cpuShare,
                            f.firstFrameMs);
                std::fflush(stdout);
                (*next)(i + 1);
            });
        };
        (*next)(0);
    });
    return application.exec();
}
