// The program's commands and its run protocol, shared by every front end:
// one handler per control event, the reset routine, the two run flags and
// the runs themselves. A run is state that steps (see ModelRun); runs
// started inside a run wait on a stack. The front end's one clock calls
// AdvanceRuns when the commands ask it to (FormView::WakeUpAt); every
// command arrives between two such calls, which is the pump point of the
// frame that waits then.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/form_view.h"
#include "commands/front_end.h"
#include "commands/lesson_options.h"
#include "instruments/diagrams.h"
#include "instruments/observation.h"
#include "commands/frame_pacer.h"
#include "commands/run_history.h"
#include "commands/share.h"
#include "models/model_run.h"
#include "models/model_state.h"
#include "models/window_port.h"

namespace orbivast {

class FormCommands : public WindowPort {
public:
    static constexpr int kFramesPerSecond = 1000;
    // How many runs may be active, one inside another; a Start at this
    // depth restarts the innermost run in place instead of nesting another
    // one. A waiting run costs a few hundred bytes and its history, so the
    // bound only keeps memory bounded while S is held down: each run waits
    // for the one inside it to reach 2000 (8 s at the usual speed), and a
    // few hundred of them are more than any lesson unwinds.
    static constexpr int kMaxRunDepth = 250;
    // How far the frames may fall behind and still catch up (see FramePacer):
    // a run delayed by a busy machine keeps the model's pace on average
    // instead of losing every delay, and a page that wakes only at display
    // refreshes runs a refresh's worth of frames (and a late one's) at once.
    static constexpr int kSlotsBehindBeforeRestart = 100;
    // Frames run back to back per wake-up of a front end that sleeps between
    // them: a wake-up costs more than several frames, and no screen shows
    // the difference (a display refresh takes 16 frames).
    static constexpr int kFramesPerWakeUp = 8;

    // Which controls are shown as the window opens (kHiddenAtStart).
    static constexpr std::array<bool, kControlCount> ShownAtStart() {
        std::array<bool, kControlCount> shown{};
        shown.fill(true);
        for (const Control hidden : kHiddenAtStart) shown[std::size_t(hidden)] = false;
        return shown;
    }

    FormCommands(FormView& view, RunClock& clock, int slotsBehindBeforeRestart = kSlotsBehindBeforeRestart);
    // A front end that is its own clock, as the window and the page are.
    template <class FrontEnd>
        requires std::derived_from<FrontEnd, FormView> && std::derived_from<FrontEnd, RunClock>
    explicit FormCommands(FrontEnd& frontEnd, int slotsBehindBeforeRestart = kSlotsBehindBeforeRestart)
        : FormCommands(frontEnd, frontEnd, slotsBehindBeforeRestart) {}

    // The front end's clock, when the commands asked for it: presents the
    // frames that have fallen due and composes the next of each, handling
    // nothing else meanwhile, then asks for the next call. Unpaced, one
    // frame at each call, so that commands can come between any two frames.
    void AdvanceRuns();
    // When AdvanceRuns is wanted next: none while nothing runs, and while a
    // paced run is paused (it idles until the next command).
    std::optional<FramePacer::Clock::time_point> NextAdvance() const;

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
    void DarkEnergyPageButtonClick();  // the information's second page
    void FirstPageButtonClick();       // back to its first
    void Button8Click();  // "X" on the light-cone panel
    void Button9Click();  // "Lichtkegel"
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void StepButtonClick();         // "Einzelschritt": on to the next whole unit of model time
    void StepFrameClick();          // "Einzelschritt" with Shift: one frame
    void StepBackClick();           // "Schritt zurück": back to the previous whole unit of model time
    void StepBackFrameClick();      // "Schritt zurück" with Shift: one frame back
    void PreviousMomentClick();     // back to the last key moment the run passed, paused
    void NextMomentClick();         // on to the next key moment, or the run's end, paused
    void InstrumentsToggleClick();  // "Messinstrumente"
    void AutoPauseBoxClick();       // pause at the key moments
    void ComovingBoxClick();        // the space-time diagram in comoving distance
    void ConformalBoxClick();       // ... against conformal time
    void ShareButtonClick();        // "Teilen": shows the set-up as a link and its code, or hides them
    void CloseShareClick();         // "Schließen" on the share panel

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
    // "TimeBar": the run shown goes, paused, to its first frame at or past
    // `hundredths` of a unit of model time, back or forward, as a run that
    // went forward to it shows it; beyond its end, it ends as it would.
    void TimeBarChange(int hundredths);
    // Places the photon model's galaxy `x` pixels from the observer
    // (kPlacedStartXMin..kPlacedStartXMax), while no run is going; false,
    // changing nothing, otherwise.
    bool PlaceGalaxy(int x);
    // A lesson's universe, dark energy and galaxy distance, set as by the
    // controls, after its model and location.
    void ApplyLessonUniverse(const LessonSetup& setup);
    // A lesson's time, last: starts a run of the scene set up and lets it go
    // on unpaced to the first frame at or past that model time, paused there.
    void ApplyLessonTime(const LessonSetup& setup);
    const Universe& ChosenUniverse() const { return state_.ChosenUniverse; }

    // The handler of the control called `name` ("Button1", "RadioButton3",
    // ...), for front ends that deliver events by name. A radio button's
    // handler is for its becoming checked. False for an unknown name.
    // `shift`: the click came with Shift held. A click on a switch turns it over.
    bool Click(std::string_view name, bool shift = false);

    // The speed bar moved to `position`, by hand or by a lesson; the
    // commands keep it within the bar's range and the view shows it.
    void SpeedChange(int position);
    int SpeedNow() const { return speed_; }

    // A switch turned on or off, by hand or by a lesson: the commands hold
    // it, the view shows it, and its handler runs. Setting it as it is
    // changes nothing.
    void SwitchChange(Switch which, bool on);
    bool IsOn(Switch which) const { return switches_[std::size_t(which)]; }

    // A radio button chosen, by hand, by key or by a lesson: the commands
    // hold the model's and the location's choice, the view shows it, and
    // the button's handler runs. Choosing the checked one changes nothing.
    void Choose(Choice choice);

    // The control that `key` ("S", "Esc", "Ctrl+Q") presses now: one a
    // person could click, shown and not covered by the information page
    // (Pause or Weiter, whichever is shown); none for no such control.
    std::optional<Control> ControlForKey(std::string_view key) const;

    using Handler = void (FormCommands::*)();
    // The handler of the control called `name`; null for an unknown name.
    // With `shift`, the handler of a Shift-click, where a control has one.
    static Handler HandlerFor(std::string_view name, bool shift = false);

    // Shared by "Start", "Reset" and "zurück".
    void ResetScene();
    // Ends any run and any pause, as "Ende" does, without closing the window
    // (for a window that is being closed by other means).
    void RequestEnd();

    // "Beamer": draws the strip in `contrast` from now on and shows the
    // presented frame in it at once, in a run, a pause or at rest; the
    // diagrams' curves widen with it.
    void SetStripContrast(StripContrast contrast);

    // The window as the models see it: a frame goes at the speed it was
    // composed with, the speed bar's or, replayed, its own.
    int SpeedPosition() const override { return frameSpeed_; }
    bool IsChecked(Choice choice) const override { return choice == model_ || choice == location_; }
    void SetMarkersVisible(bool visible) override;
    void PlotLightConePixel(int px, int py) override;
    // With the chain, the instruments shown and a galaxy picked on the strip,
    // the front end gets a copy of the frame with that galaxy marked.
    void Present(const Bitmap& frame) override;

    ModelState& State() { return state_; }
    const ModelState& State() const { return state_; }
    const InstrumentState& Instruments() const { return instruments_; }
    // The language shown, by its code ("de", "en"): every text the commands
    // hand over is in it, numbers are written with its decimal mark, and a
    // shared link opens in it.
    void SetLanguage(std::string_view code);
    const std::string& Language() const { return language_; }
    char DecimalMark() const { return decimalMark_; }
    // A German text of the program (kMessagesContext) in the language shown,
    // from the translation files; the text itself where they have none (numbers).
    std::string Translated(const char* german) const;
    // For tests: every text translated by `translate` from now on, in place
    // of the translation files.
    void TranslateWith(Translate translate) { translateWith_ = std::move(translate); }
    // Where the web edition is, for the links "Teilen" shows: the page's
    // own address (`pageOwn`), or on the desktop the one a school set,
    // which "Teilen" then shows in a field to change.
    void SetShareAddress(std::string address, bool pageOwn);
    // The side of the QR code's place, in pixels, in the arrangement shown.
    void SetShareCodeSide(int side);
    // The desktop's field of that address: what was typed.
    void ShareAddressChange(std::string address);
    // The set-up shown, as a lesson that reproduces it: the model, the
    // location or distance, the universe, the speed, the language, the
    // switches, the light cone and the time on the time bar (its whole units).
    LessonSetup SetupNow() const;
    // "Befehlszeile kopieren": the desktop's command line for SetupNow,
    // Beamer included; the status line says that it was copied.
    std::string CopyCommandLine();
    // Hands the instruments to the front end now (as after a change of language).
    void Display();
    // "Z" turned the zoom on, at `factor`: where that does not enlarge (the
    // screen has no room for a larger window) the status line says so, in
    // the language shown.
    void ZoomedBy(double factor);
    // Draws the diagrams `height` pixels high from now on (kSmallestDiagramHeight
    // .. kDiagramHeight), for the arrangement the front end shows, and hands
    // them over whole.
    void SetDiagramHeight(int height);
    // The instruments' view of the models now.
    RunSnapshot Snapshot() const;
    // Where "Bild speichern" puts the strip and the diagram shown now.
    // With its title in the language shown.
    SavedPictureLayout PictureLayout() const;
    // How many runs are active, one inside another.
    int RunDepth() const { return int(runs_.size()); }
    bool Ended() const { return ended_; }

    // Tests and benchmarks run unpaced; the clock then keeps turning while a
    // run is paused instead of waiting for the next command.
    void SetPaced(bool paced);

    // How long the front end's instruments stay as shown before the next
    // update during a run: the diagram grows smoothly enough at this rate.
    static constexpr auto kDisplayInterval = std::chrono::milliseconds(50);
    // How long the readouts' numbers stay during a run: a few a second are
    // what a person can read; faster, they only flicker.
    static constexpr auto kReadoutInterval = std::chrono::milliseconds(250);

private:
    enum class InformationPage { First, DarkEnergy };
    // Shows `page` of the information and the button to the other one.
    void ShowInformationPage(InformationPage page);
    // Opens or closes the light-cone panel; closing it wipes its trace.
    void ShowLightCone(bool open);
    // Shows "Pause" (true) or "Weiter" (false) in their shared place.
    void ShowPauseButton(bool pause);
    // Holds and shows `choice` without running its handler.
    void ShowChoice(Choice choice);
    // Shows or hides `control`, and holds whether it is shown.
    void SetShown(Control control, bool shown);
    // Start's steps after the reset: clears both flags, hides the markers
    // and begins a run of the checked model, in place of the innermost run
    // or inside it; its first frame waits at the pump point.
    void StartRun(bool inPlace);
    // Whether the frame waiting at the pump point may be presented now, the
    // `frames`-th of this turn of the clock.
    bool FrameMayGo(int frames);
    // The innermost run has ended with the frame just presented: the photon
    // follows the chain when it is checked now, or the run begins again when
    // a Start asked for that, else the run it was started in goes on, and
    // the news says how it ended.
    void EndInnermostRun();
    // Tells the front end when to call AdvanceRuns next.
    void ScheduleAdvance();
    struct StartedRun;
    // Composes the innermost run's next frame at the speed bar's speed, or
    // at `replayedSpeed`, and keeps what going back needs.
    void ComposeNextFrame(StartedRun& run, std::optional<int> replayedSpeed = std::nullopt);
    // Whether the run shown can go back: it is paused, not stopped, and past its first frame.
    bool CanGoBack() const;
    // Takes the innermost run back to where `frame` waits at its pump
    // point: replays the frames before it from the last checkpoint, showing
    // nothing meanwhile, then shows the strip, the trace and the instruments
    // as a run that went forward to it shows them.
    void GoBackTo(long frame);
    // Takes the innermost run on, showing nothing meanwhile, to its first
    // frame at or past `time` or, with `toKeyMoment`, the frame that passes
    // its next key moment if that comes first; then shows it as GoBackTo
    // does. A run that ends before ends as it would.
    void GoForwardTo(long double time, bool toKeyMoment = false);
    // Takes in the frame just composed; a key moment passed is kept in the run's history.
    Observation ObserveComposed();
    TimeBarView TimeBarNow() const;
    // Whether the run shown can be taken anywhere in time: one goes on or
    // waits paused and was not stopped, or the information page stopped it.
    bool CanTravel() const;
    // The run that the time bar and the key-moment jumps take in time.
    const RunHistory& TravelledHistory() const;
    // Makes the run that is to travel the innermost, paused: a run the
    // information page stopped is taken up again where it stood.
    void PrepareToTravel();
    void Pause();
    // The initial scene of the checked model, and the instruments with it.
    void ShowChain();
    void ForgetStoppedRun();
    void ShowPhoton();
    void ShowCheckedScene();
    void UseUniverse(const Universe& universe);
    void BeginObserving();
    // Takes in the frame the run is about to show; pauses at a key moment
    // when asked to.
    void ObserveFrame();
    Choice CheckedScene() const;
    bool InstrumentsShown() const { return IsOn(Switch::InstrumentsToggle); }
    bool MarksGalaxy() const;
    void PresentStrip();
    // Hands the strip's and the light cone's labels over where they changed.
    void ShowPictureLabels();
    // A display during a running run shows numbers at the readout rate and
    // descriptions when their sentence changes; any other display shows
    // everything as it is now.
    enum class Refresh { Running, Settled };
    void Display(Refresh refresh);
    void DescribeNow(const RunSnapshot& now, Refresh refresh);
    std::vector<ShownReadout> ShownReadouts(const RunSnapshot& now) const;
    std::string Finished(const Description& description) const;
    // Draws the diagram of `now` and says how it differs from the one handed over before.
    void DrawDiagram(const RunSnapshot& now, Refresh refresh, InstrumentDisplay& display);
    // Hands "Teilen"'s panel over where it changed: the link of the set-up now and its code.
    void ShowShare();

    InstrumentState instruments_;
    Diagram diagram_;       // as handed over last
    Diagram nextDiagram_;   // drawn anew, then compared with it
    bool diagramHandedOver_ = false;
    Choice diagramScene_ = Choice::GalaxyChain;
    std::vector<ShownReadout> readouts_;  // as handed over last
    Description stripDescription_;
    Description diagramDescription_;
    std::string stripText_;     // the descriptions finished
    std::string spaceTimeText_;
    std::string hubbleText_;
    std::optional<PictureLabels> pictureLabels_;  // as handed over last
    FramePacer::Clock::time_point nextReadouts_{};
    Bitmap markedStrip_{kStripWidth, kStripHeight};
    const Bitmap* lastFrame_ = nullptr;  // as presented by the models; stays until the next
    // The strip marks the selected galaxy once a person has picked one, so
    // that until then it looks exactly as it always has.
    bool galaxyMarked_ = false;
    bool stepRequested_ = false;  // one frame
    // A step to the next whole unit of model time: frames go through until
    // the run reaches this time, the log's next row.
    std::optional<long double> stepUntil_;
    // A Start at kMaxRunDepth: the innermost run ends after its frame and
    // begins again. A later command that stops the run cancels it.
    bool restartRequested_ = false;
    char decimalMark_ = ',';
    std::string language_{kProgramLanguage};
    Translate translateWith_;
    bool lightConeOpen_ = false;
    // "Teilen": whether its panel shows, the web edition's address, and the
    // panel as handed over last.
    bool shareShown_ = false;
    std::string shareAddress_;
    bool shareAddressIsPageOwn_ = false;
    ShareView shared_;
    int shareCodeSide_ = kShareCodeSmallest;
    FramePacer::Clock::time_point nextDisplay_{};

    FormView& view_;
    RunClock& clock_;
    std::array<bool, kSwitchCount> switches_ = kSwitchesAtStart;  // by Switch
    int speed_ = LessonSetup{}.speed;  // the speed bar's position
    std::array<bool, kControlCount> shown_ = ShownAtStart();  // by Control
    // The radio buttons' two groups, as the window opens.
    Choice model_ = kModelAtStart;
    Choice location_ = kLocationAtStart;
    ModelState state_;
    FramePacer pacer_;
    bool paced_ = true;
    bool ended_ = false;
    // A Start's run: the chain's run if the chain is checked, and then the
    // photon's if the photon is checked by the time the chain's has ended.
    struct StartedRun {
        std::unique_ptr<ModelRun> model;
        bool photonMayFollow = false;
        RunHistory history;
    };
    // The active runs, the innermost last: only it moves; each other one
    // waits with its frame at the pump point where the Start came.
    std::vector<StartedRun> runs_;
    // The run that opening the information page stopped, with its
    // measurements, which showing the scene again filed among the earlier
    // runs: until the scene changes, the time bar takes it up again.
    struct StoppedRun {
        StartedRun run;
        std::vector<Sample> log;
        std::vector<EarlierRun> previousRuns;
    };
    std::optional<StoppedRun> stoppedRun_;
    bool keepStoppedRun_ = false;  // the information page stopped the runs
    int frameSpeed_ = 100;     // of the frame being composed
    bool replaying_ = false;   // going back: frames are composed again, not shown
};

}  // namespace orbivast
