// A shown main window, unpaced, with helpers to drive it as a person would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "ui/Unit1.h"
#include "ui/widgets.h"

// Readable QStrings in GoogleTest's failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orbivast::testing {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = MakeForm();
        form_->SetPaced(false);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        Settle();
    }

    void TearDown() override {
        form_->SetPumpHook({});
        form_.reset();
    }

    // The window under test; a fixture may give it a clock of its own.
    virtual std::unique_ptr<TForm1> MakeForm() const { return std::make_unique<TForm1>(); }

    // Lets queued events (activation, repaints) run.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    template <typename T = QWidget>
    T* Control(const char* name) const {
        // Zoomed, the client area lives in the zoom view's scene, not in the window.
        QWidget* client = form_->ClientArea();
        T* control = client->objectName() == name ? qobject_cast<T*>(client) : client->findChild<T*>(name);
        if (!control) ADD_FAILURE() << "no control named " << name;
        return control;
    }

    // Clicks a button where a person would: a radio button near its
    // indicator, any other button in its middle.
    void Click(const char* name) const {
        auto* button = Control<QAbstractButton>(name);
        if (!button) return;
        ASSERT_TRUE(button->isVisible()) << name << " is not visible, so it cannot be clicked";
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        const QPoint where = radio ? QPoint(6, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
        RunOut();
    }

    // Lets a run that a click began go on until it ends, as the window's
    // event loop would, with the window's clock calling the commands (and
    // the pump hook's script) at every tick. A click given by the script
    // itself returns at once: its run goes on in the same loop.
    void RunOut() const {
        if (runningOut_) return;
        runningOut_ = true;
        long idleTurns = 0;
        while (form_->RunDepth() > 0 && !form_->Commands().Ended()) {
            if (!TurnMainLoop(*form_)) {
                idleTurns = 0;
                continue;
            }
            // A script that never continues its paused run would wait forever.
            if (++idleTurns > kMostIdleTurns) {
                ADD_FAILURE() << "a paused run was never continued";
                break;
            }
        }
        runningOut_ = false;
    }

    // One turn of the window's main loop while a run goes on: the events
    // and clock ticks due, waiting for them. A paused run's clock is stopped
    // and the window idle until a person acts: the clock ticks once instead,
    // for the pump hook, which plays that person. Says whether the window
    // was idle.
    static bool TurnMainLoop(TForm1& form) {
        if (form.RunClockStopped()) {
            form.TickRunClock();
            QApplication::processEvents(QEventLoop::AllEvents);
            return true;
        }
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return false;
    }
    static constexpr long kMostIdleTurns = 100000;

    bool Visible(const char* name) const {
        QWidget* control = Control(name);
        return control && control->isVisible();
    }

    const QImage& Strip() const { return Control<StripView>("PaintBox1")->PresentedFrame(); }

    std::unique_ptr<TForm1> form_;

private:
    mutable bool runningOut_ = false;
};

}  // namespace orbivast::testing
