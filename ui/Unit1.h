// The main window: the strip, the control panel, the location panel, the
// light-cone panel and the information page, with one handler per command.
// Runs are cooperative: an animation runs inside "Start" and handles every
// other command inside its event pump, once per frame.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "models/model_state.h"
#include "models/window_port.h"
#include "ui/frame_pacer.h"
#include "ui_Unit1.h"

class TForm1 : public QWidget, public orbivast::WindowPort, private Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window as the models see it.
    int SpeedPosition() const override;
    bool IsChecked(orbivast::Choice choice) const override;
    void SetMarkersVisible(bool visible) override;
    void WaitWhilePaused() override;
    void PlotLightConePixel(int px, int py) override;
    void Present(const orbivast::Bitmap& frame) override;

    // Handlers.
    void FormCreate();
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();

    // Shared by "Start", "Reset" and "zurück".
    void ResetScene();

    orbivast::ModelState& State() { return *state_; }
    const orbivast::ModelState& State() const { return *state_; }

    // For tests and benchmarks: whether frames keep the nominal pace, and a
    // callback run at every turn of the event pump, where scripted commands
    // arrive as a person's clicks would. Unpaced, a paused pump keeps
    // turning instead of waiting for the next event.
    void SetPaced(bool paced) { paced_ = paced; }
    void SetPumpHook(std::function<void()> hook) { pumpHook_ = std::move(hook); }
    // How many runs are active, one inside another.
    int RunDepth() const { return runDepth_; }

    static constexpr int kFramesPerSecond = 1000;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectHandlers();
    void ApplyLooks();
    void ActivateOnce();
    void PumpEvents();
    void WaitForEvents();
    void RequestEnd();

    std::unique_ptr<orbivast::ModelState> state_;
    FramePacer pacer_;
    bool paced_ = true;
    bool activated_ = false;
    int runDepth_ = 0;
    std::function<void()> pumpHook_;
};
