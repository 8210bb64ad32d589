// The program's commands and its run protocol, shared by every front end:
// one handler per control event, the reset routine, the two run flags and
// the event pump of a running animation. Runs are cooperative: an animation
// runs inside "Start" and every other command reaches it only inside
// WaitWhilePaused, nested in the running handler.
#pragma once

#include <string_view>

#include "commands/form_view.h"
#include "commands/lesson_options.h"
#include "instruments/diagrams.h"
#include "instruments/observation.h"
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
    void StepButtonClick();         // "Einzelschritt"
    void InstrumentsToggleClick();  // "Messinstrumente"
    void AutoPauseBoxClick();       // pause at the key moments
    void ComovingBoxClick();        // the space-time diagram in comoving distance

    // A click on the strip at pixel (x, y): with the chain and the
    // instruments shown, selects the galaxy there, if any, and marks it;
    // in the photon model, while no run is going, places the galaxy there.
    void StripClick(int x, int y);

    // "UniverseBox": the universe of that entry (kUniverseBoxEntries); the
    // slider follows, and the scene starts again in the new universe.
    void UniverseBoxChange(int entry);
    // "DarkEnergySlider": a flat universe with ΩΛ = permille / 1000, taken
    // to the slider's step; the box follows (none is the original, all is
    // de Sitter).
    void DarkEnergySliderChange(int permille);
    // Places the photon model's galaxy `x` pixels from the observer
    // (kPlacedStartXMin..kPlacedStartXMax), while no run is going; false,
    // changing nothing, otherwise.
    bool PlaceGalaxy(int x);
    // A lesson's universe, dark energy and galaxy distance, set as by the
    // controls, after its model and location.
    void ApplyLessonUniverse(const LessonSetup& setup);
    const Universe& ChosenUniverse() const { return state_.ChosenUniverse; }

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
    // With the chain, the instruments shown and a galaxy picked on the strip,
    // the front end gets a copy of the frame with that galaxy marked.
    void Present(const Bitmap& frame) override;

    ModelState& State() { return state_; }
    const ModelState& State() const { return state_; }
    const InstrumentState& Instruments() const { return instruments_; }
    // How the readouts write numbers: with the decimal mark of the language
    // shown (',' in German, '.' in English).
    void SetDecimalMark(char decimalMark) { decimalMark_ = decimalMark; }
    // Hands the instruments to the front end now (as after a change of language).
    void Display();
    // The instruments' view of the models now.
    RunSnapshot Snapshot() const;
    // How many runs are active, one inside another.
    int RunDepth() const { return runDepth_; }
    bool Ended() const { return ended_; }

    // Tests and benchmarks run unpaced; a paused pump then keeps turning
    // instead of waiting for the next event.
    void SetPaced(bool paced) { paced_ = paced; }

    // How long the front end's instruments stay as shown before the next update.
    static constexpr auto kDisplayInterval = std::chrono::milliseconds(16);

private:
    // Shows "Pause" (true) or "Weiter" (false) in their shared place.
    void ShowPauseButton(bool pause);
    void Pause();
    // The initial scene of the checked model, and the instruments with it.
    void ShowChain();
    void ShowPhoton();
    void ShowCheckedScene();
    void UseUniverse(const Universe& universe);
    void BeginObserving();
    // Takes in the frame the run is about to show; pauses at a key moment
    // when asked to.
    void ObserveFrame();
    Choice CheckedScene() const;
    bool InstrumentsShown() const { return view_.IsOn(Switch::InstrumentsToggle); }
    bool MarksGalaxy() const;
    void PresentStrip();

    InstrumentState instruments_;
    Diagram diagram_;
    Bitmap markedStrip_{kStripWidth, kStripHeight};
    const Bitmap* lastFrame_ = nullptr;  // as presented by the models; stays until the next
    // The strip marks the selected galaxy once a person has picked one, so
    // that until then it looks exactly as it always has.
    bool galaxyMarked_ = false;
    bool stepRequested_ = false;
    char decimalMark_ = ',';
    FramePacer::Clock::time_point nextDisplay_{};

    FormView& view_;
    ModelState state_;
    FramePacer pacer_;
    bool paced_ = true;
    bool ended_ = false;
    int runDepth_ = 0;
};

}  // namespace orbivast
