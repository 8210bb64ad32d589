// The program's commands and its run protocol, shared by every front end:
// one handler per control event, the reset routine, the two run flags and
// the event pump of a running animation. Runs are cooperative: an animation
// runs inside "Start" and every other command reaches it only inside
// WaitWhilePaused, nested in the running handler.
#pragma once

#include <string_view>

#include "commands/form_view.h"
#include "commands/frame_pacer.h"
#include "models/model_state.h"
#include "models/window_port.h"

namespace orbivast {

class FormCommands : public WindowPort {
public:
    static constexpr int kFramesPerSecond = 1000;

    // `slotsBehindBeforeRestart`: see FramePacer.
    explicit FormCommands(FormView& view, int slotsBehindBeforeRestart = 4);

    // Handlers.
    void FormCreate();
    void FormActivate();
    void Button1Click();  // "Start"
    void Button2Click();  // "Info"
    void Button3Click();  // "Ende"
    void Button4Click();  // "Pause"
    void Button5Click();  // "Weiter"
    void Button6Click();  // "Reset"
    void Button7Click();  // "zurück"
    void Button8Click();  // "X" on the light-cone panel
    void Button9Click();  // "Lichtkegel"
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();

    // The handler of the control called `name` ("Button1", "RadioButton3",
    // ...), for front ends that deliver events by name. A radio button's
    // handler is for its becoming checked. False for an unknown name.
    bool Click(std::string_view name);

    using Handler = void (FormCommands::*)();
    // The handler of the control called `name`; null for an unknown name.
    static Handler HandlerFor(std::string_view name);

    // Shared by "Start", "Reset" and "zurück".
    void ResetScene();
    // Ends any run and any pause, as "Ende" does, without closing the window
    // (for a window that is being closed by other means).
    void RequestEnd();

    // "Beamer": draws the strip in `contrast` from now on and shows the
    // presented frame in it at once, in a run, a pause or at rest.
    void SetStripContrast(StripContrast contrast);

    // The window as the models see it.
    int SpeedPosition() const override { return view_.SpeedPosition(); }
    bool IsChecked(Choice choice) const override { return view_.IsChecked(choice); }
    void SetMarkersVisible(bool visible) override;
    void WaitWhilePaused() override;
    void PlotLightConePixel(int px, int py) override { view_.PlotLightConePixel(px, py); }
    void Present(const Bitmap& frame) override { view_.Present(frame); }

    ModelState& State() { return state_; }
    const ModelState& State() const { return state_; }
    // How many runs are active, one inside another.
    int RunDepth() const { return runDepth_; }
    bool Ended() const { return ended_; }

    // Tests and benchmarks run unpaced; a paused pump then keeps turning
    // instead of waiting for the next event.
    void SetPaced(bool paced) { paced_ = paced; }

private:
    // Shows "Pause" (true) or "Weiter" (false) in their shared place.
    void ShowPauseButton(bool pause);

    FormView& view_;
    ModelState state_;
    FramePacer pacer_;
    bool paced_ = true;
    bool ended_ = false;
    int runDepth_ = 0;
};

}  // namespace orbivast
