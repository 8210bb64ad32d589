#include "commands/form_commands.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "instruments/readouts.h"
#include "commands/translations.h"
#include "instruments/texts.h"

namespace orbivast {

namespace {

const char* const kRunCompleted = QT_TRANSLATE_NOOP("Orbivast", "Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht.");
const char* const kRunStopped = QT_TRANSLATE_NOOP("Orbivast", "Der Lauf wurde abgebrochen.");
const char* const kZoomHasNoRoom =
    QT_TRANSLATE_NOOP("Orbivast", "Z vergrößert nicht: Der Bildschirm hat keinen Platz für ein größeres Fenster.");
const char* const kInnerRunCompleted = QT_TRANSLATE_NOOP(
    "Orbivast", "Der innere Lauf hat die Modellzeit 2000 erreicht; der Lauf, in dem er gestartet wurde, geht weiter.");
// The caption beside the strip says what the moment is; the status line only
// says that the run waits.
const char* const kPausedAtKeyMoment = QT_TRANSLATE_NOOP("Orbivast", "Der Lauf hält an einem wichtigen Moment an.");
const char* const kShareHowTo = QT_TRANSLATE_NOOP(
    "Orbivast", "Mit der Kamera eines Tablets oder Handys scannen oder den Link öffnen: Orbivast öffnet sich dort genau so eingerichtet.");
const char* const kShareNeedsAddress = QT_TRANSLATE_NOOP(
    "Orbivast", "Trage die Adresse ein, unter der eure Schule die Webausgabe von Orbivast anbietet; dann steht hier ihr Link mit QR-Code.");
const char* const kShareFromFile = QT_TRANSLATE_NOOP(
    "Orbivast", "Diese Seite ist als Datei geöffnet, und ein Link auf sie öffnet sich nur auf diesem Gerät. Zum Teilen muss sie von einer Webadresse kommen, etwa vom Webspace der Schule.");
const char* const kCommandLineCopied = QT_TRANSLATE_NOOP("Orbivast", "Die Befehlszeile ist kopiert: {line}");

}  // namespace

FormCommands::FormCommands(FormView& view, RunClock& clock, int slotsBehindBeforeRestart)
    : view_(view),
      clock_(clock),
      pacer_(std::chrono::microseconds(1'000'000 / kFramesPerSecond), slotsBehindBeforeRestart,
             [this] { return clock_.Now(); }) {}

// ---- start-up ----

void FormCommands::FormCreate() {
    // The scene buffer was made with the state, from the strip's background.
    state_.StopFlag = false;
    state_.PauseFlag = false;
    for (std::size_t which = 0; which < kSwitchCount; ++which) view_.ShowSwitch(Switch(which), switches_[which]);
    view_.ShowSpeed(speed_);
    view_.ShowChoice(model_);
    view_.ShowChoice(location_);
}

void FormCommands::SpeedChange(int position) {
    speed_ = std::clamp(position, kLessonSpeedMin, kLessonSpeedMax);
    view_.ShowSpeed(speed_);
}

void FormCommands::FormActivate() {
    view_.FocusStart();
    ShowChain();
}

// ---- commands ----

void FormCommands::Button1Click() {
    if (RunDepth() >= kMaxRunDepth) {
        // The reset's stop request ends the innermost run after its frame,
        // which then shows the initial scene and begins again.
        ResetScene();
        state_.PauseFlag = false;
        SetMarkersVisible(false);
        restartRequested_ = true;
        ScheduleAdvance();
        return;
    }
    ResetScene();
    StartRun(false);
}

void FormCommands::StartRun(bool inPlace) {
    state_.StopFlag = false;
    state_.PauseFlag = false;
    SetMarkersVisible(false);
    view_.ClearAnnouncement();
    StartedRun run;
    if (IsChecked(Choice::GalaxyPhoton)) {
        run.model = std::make_unique<PhotonRun>(state_);
    } else {
        run.model = std::make_unique<ChainRun>(state_);
        run.photonMayFollow = true;
    }
    if (inPlace) {
        runs_.back() = std::move(run);
    } else {
        runs_.push_back(std::move(run));
    }
    // The first frame at once, the others on the schedule from it.
    pacer_.StartNow();
    ComposeNextFrame(runs_.back());
    ObserveFrame();
    ScheduleAdvance();
}

void FormCommands::AdvanceRuns() {
    for (int frames = 0; !runs_.empty() && !ended_ && FrameMayGo(frames); ++frames) {
        pacer_.Advance();
        StartedRun& run = runs_.back();
        if (run.model->PresentFrame(state_, *this)) {
            ComposeNextFrame(run);
            ObserveFrame();
        } else {
            EndInnermostRun();
        }
    }
    ScheduleAdvance();
}

bool FormCommands::FrameMayGo(int frames) {
    if (state_.PauseFlag) {
        // Paused, only a step lets frames through: one frame, or as many as
        // reach the next whole unit of model time.
        if (stepRequested_) {
            stepRequested_ = false;
            return true;
        }
        if (stepUntil_) {
            if (static_cast<long double>(state_.ModelTime) < *stepUntil_) return true;
            stepUntil_.reset();
        }
        return false;
    }
    if (!paced_) return frames == 0;
    return pacer_.SlotReached();
}

void FormCommands::EndInnermostRun() {
    if (StartedRun& ended = runs_.back(); ended.photonMayFollow && IsChecked(Choice::GalaxyPhoton)) {
        // The flags stay as the chain's run left them: after a stop, the
        // photon's run shows one frame.
        ended = {std::make_unique<PhotonRun>(state_), false, {}};
        ComposeNextFrame(ended);
        ObserveFrame();
        return;
    }
    if (restartRequested_) {
        restartRequested_ = false;
        StartRun(true);
        return;
    }
    if (keepStoppedRun_ && state_.StopFlag && !stoppedRun_) {
        // The innermost run is the one shown; the runs it was started in end with it.
        stoppedRun_ = StoppedRun{std::move(runs_.back()), instruments_.log, instruments_.previousRuns};
    }
    runs_.pop_back();
    Display();
    // A completed inner run hands the strip back to the run it was started
    // in, which goes on: the news must not say that the run is over.
    const char* news = state_.StopFlag ? kRunStopped : runs_.empty() ? kRunCompleted : kInnerRunCompleted;
    view_.Announce(Translated(news));
}

void FormCommands::ZoomedBy(double factor) {
    if (factor <= 1) view_.Announce(Translated(kZoomHasNoRoom));
}

std::optional<FramePacer::Clock::time_point> FormCommands::NextAdvance() const {
    if (runs_.empty() || ended_) return std::nullopt;
    // Paused, paced or not, the program waits idle for the next command.
    if (state_.PauseFlag) {
        if (stepRequested_ || stepUntil_) return clock_.Now();
        return std::nullopt;
    }
    if (!paced_) return clock_.Now();
    // Once due, the frames that fall due meanwhile run back to back.
    return pacer_.SlotReached() ? clock_.Now() : pacer_.WakeUp(kFramesPerWakeUp);
}

void FormCommands::ScheduleAdvance() { clock_.WakeUpAt(NextAdvance()); }

void FormCommands::ComposeNextFrame(StartedRun& run, std::optional<int> replayedSpeed) {
    frameSpeed_ = replayedSpeed ? *replayedSpeed : speed_;
    run.history.BeforeComposing(state_, *run.model, instruments_, frameSpeed_);
    run.model->ComposeFrame(state_, *this);
    run.history.Composed(static_cast<long double>(state_.ModelTime));
}

void FormCommands::PlotLightConePixel(int px, int py) {
    if (!runs_.empty()) runs_.back().history.Plotted(px, py);
    // A closed panel shows no trace, and keeps none for when it opens.
    if (lightConeOpen_) view_.PlotLightConePixel(px, py);
}

// ---- going back in time ----

bool FormCommands::CanGoBack() const {
    return !runs_.empty() && state_.PauseFlag && !state_.StopFlag && runs_.back().history.Frames() > 1;
}

// The mirror of "Einzelschritt": to the first frame at or past the last
// whole unit of model time that the run reached before this frame.
void FormCommands::StepBackClick() {
    if (!CanGoBack()) return;
    const RunHistory& history = runs_.back().history;
    const long now = history.Frames();
    const long double unit = std::ceil(history.TimeOf(now)) - 1;
    long frame = history.FirstFrameAt(unit);
    // At the first frame of a unit, back to the first of the unit before.
    if (frame >= now) frame = history.FirstFrameAt(unit - 1);
    GoBackTo(std::clamp(frame, 1L, now - 1));
}

void FormCommands::StepBackFrameClick() {
    if (CanGoBack()) GoBackTo(runs_.back().history.Frames() - 1);
}

void FormCommands::GoBackTo(long frame) {
    StartedRun& run = runs_.back();
    RunHistory& history = run.history;
    const ModelCheckpoint& from = history.CheckpointBefore(frame);
    const long fromFrame = from.frame;
    std::vector<int> speeds;
    for (long replayed = fromFrame; replayed <= frame; ++replayed) speeds.push_back(history.SpeedOf(replayed));

    replaying_ = true;
    stepRequested_ = false;
    stepUntil_.reset();
    view_.ClearLightCone();
    history.ForEachTracePixelBefore(fromFrame, [this](int x, int y) { view_.PlotLightConePixel(x, y); });
    if (fromFrame == 1) {
        // Before its first frame a run shows its initial scene, as Start drew it.
        run.photonMayFollow ? ShowChainStart(state_, *this) : ShowPhotonStart(state_, *this);
        state_.StopFlag = false;
        SetMarkersVisible(false);
    }
    run.model = Restore(from, state_, instruments_);
    const std::size_t logRows = from.logRows;
    history.SetAsideFrom(fromFrame, instruments_.log, logRows);  // `from` goes aside with the rest
    instruments_.log.resize(logRows);
    for (long replayed = fromFrame; replayed <= frame; ++replayed) {
        // Only the frame before the one reached is seen: it is on the strip
        // while the reached one waits to be presented.
        if (replayed > fromFrame) {
            if (replayed == frame) {
                run.model->PresentFrame(state_, *this);
            } else {
                run.model->PassFrame(state_);
            }
        }
        state_.SceneBuffer.SetRecording(replayed >= frame - 1);
        ComposeNextFrame(run, speeds[std::size_t(replayed - fromFrame)]);
        ObserveComposed();
    }
    state_.SceneBuffer.SetRecording(true);
    replaying_ = false;
    PresentStrip();
    Display();
}

// The frames on the way go by unseen, nothing drawn, and the frame reached
// is then shown as going back to it shows it, from the checkpoint before
// it: that costs at most a checkpoint's interval of frames more.
void FormCommands::GoForwardTo(long double time, bool toKeyMoment) {
    StartedRun& run = runs_.back();
    // The frames composed before the run went back come out the same at
    // the speed it goes at now: taken up, the frame sought among them is
    // reached as going back reaches it.
    const long present = run.history.Frames();
    if (run.history.TakeUpSetAside(speed_, instruments_.log) > 0) {
        long sought = run.history.FirstFrameAt(time);
        if (toKeyMoment) sought = std::min(sought, run.history.KeyMomentAfter(present).value_or(sought));
        if (sought <= run.history.Frames()) {
            GoBackTo(sought);
            return;
        }
        GoBackTo(run.history.Frames());
    }
    replaying_ = true;
    state_.SceneBuffer.SetRecording(false);
    bool goesOn = true;
    bool reached = false;
    while (!reached && (goesOn = run.model->PassFrame(state_))) {
        ComposeNextFrame(run);
        const Observation seen = ObserveComposed();
        reached = (toKeyMoment && seen.moment) || static_cast<long double>(state_.ModelTime) >= time;
    }
    state_.SceneBuffer.SetRecording(true);
    replaying_ = false;
    GoBackTo(run.history.Frames());
    if (goesOn) return;
    // The run ended with the frame that waited: presented, it ends the run
    // again, as in a forward run.
    runs_.back().model->PresentFrame(state_, *this);
    EndInnermostRun();
    ScheduleAdvance();
}

bool FormCommands::CanTravel() const {
    if (ended_) return false;
    if (runs_.empty()) return stoppedRun_.has_value();
    return !state_.StopFlag || keepStoppedRun_;
}

const RunHistory& FormCommands::TravelledHistory() const {
    return runs_.empty() ? stoppedRun_->run.history : runs_.back().history;
}

void FormCommands::PrepareToTravel() {
    if (!state_.PauseFlag) Pause();
    if (!state_.StopFlag) return;
    if (runs_.empty()) {
        runs_.push_back(std::move(stoppedRun_->run));
        instruments_.log = std::move(stoppedRun_->log);
        instruments_.previousRuns = std::move(stoppedRun_->previousRuns);
    }
    stoppedRun_.reset();
    keepStoppedRun_ = false;
    state_.StopFlag = false;
    Pause();
    view_.ClearAnnouncement();
    SetMarkersVisible(false);
    // The scene was shown again meanwhile: first the run's own frame.
    GoBackTo(runs_.back().history.Frames());
}

void FormCommands::TimeBarChange(int hundredths) {
    if (!CanTravel()) return;
    PrepareToTravel();
    const long double time = std::clamp(hundredths, 0, kTimeBarEnd) / 100.0L;
    const RunHistory& history = runs_.back().history;
    const long frame = history.FirstFrameAt(time);
    if (frame < history.Frames()) {
        GoBackTo(std::max(frame, 1L));
    } else if (frame > history.Frames()) {
        GoForwardTo(time);
    }
}

// A key moment is seen in the frame that passed it, where the run pauses
// at it when asked to: both jumps go to such frames.
void FormCommands::PreviousMomentClick() {
    if (!CanTravel()) return;
    const std::optional<long> frame = TravelledHistory().KeyMomentBefore(TravelledHistory().Frames());
    if (!frame) return;
    PrepareToTravel();
    GoBackTo(*frame);
}

void FormCommands::NextMomentClick() {
    if (!CanTravel()) return;
    PrepareToTravel();
    // With none left, to the run's last frame, where the time bar's end leads.
    GoForwardTo(kTimeBarEnd / 100.0L, /*toKeyMoment=*/true);
}

Observation FormCommands::ObserveComposed() {
    const Observation seen = Observe(instruments_, Snapshot());
    if (seen.moment && !runs_.empty()) runs_.back().history.PassedKeyMoment();
    return seen;
}

TimeBarView FormCommands::TimeBarNow() const {
    const auto hundredths = [](const Extended& time) {
        return int(std::clamp(std::round(static_cast<long double>(time) * 100), 0.0L, static_cast<long double>(kTimeBarEnd)));
    };
    TimeBarView bar;
    bar.start = hundredths(state_.RunStartTime);
    bar.value = std::max(bar.start, hundredths(state_.ModelTime));
    bar.enabled = CanTravel();
    bar.valueText = "t = " + FormatNumber(static_cast<long double>(state_.ModelTime), 2, decimalMark_);
    return bar;
}

void FormCommands::SetPaced(bool paced) {
    paced_ = paced;
    ScheduleAdvance();
}

void FormCommands::Button4Click() { Pause(); }

void FormCommands::Pause() {
    state_.PauseFlag = true;
    stepUntil_.reset();
    ShowPauseButton(false);
    Display();  // "Einzelschritt" follows the pause
    ScheduleAdvance();
}

void FormCommands::Button5Click() {
    stepUntil_.reset();
    ShowPauseButton(true);
    state_.PauseFlag = false;
    // The schedule starts afresh from the end of the pause.
    pacer_.Restart();
    Display();
    ScheduleAdvance();
}

void FormCommands::ShowPauseButton(bool pause) {
    const Control shown = pause ? Control::PauseButton : Control::ContinueButton;
    const Control hidden = pause ? Control::ContinueButton : Control::PauseButton;
    // Shown first, so the focus can move over before its holder disappears.
    SetShown(shown, true);
    view_.HandFocus(hidden, shown);
    SetShown(hidden, false);
}

void FormCommands::Button6Click() {
    ResetScene();
    // After the scene: showing it files the run that just ended among the earlier ones.
    ForgetPreviousRuns(instruments_);
    Display();
}

// The information page is a look aside: the scene starts again as after
// "Reset", but the earlier runs stay in the diagram until "Reset" itself.
void FormCommands::Button7Click() {
    SetShown(Control::InformationPage, false);
    // The scene is the same: the stopped run can still be taken up.
    std::optional<StoppedRun> stopped = std::move(stoppedRun_);
    const bool keep = keepStoppedRun_;
    ResetScene();
    stoppedRun_ = std::move(stopped);
    keepStoppedRun_ = keep;
    Display();
}

void FormCommands::RadioButton1Click() {
    ShowLightCone(false);
    SetShown(Control::LocationPanel, false);
    ShowChain();
}

void FormCommands::RadioButton2Click() {
    SetShown(Control::LocationPanel, true);
    state_.StopFlag = true;
    ShowPhoton();
}

// A location puts the galaxy at its own place again.
void FormCommands::RadioButton3Click() {
    state_.ChosenStartX = 0;
    ShowPhoton();
}
void FormCommands::RadioButton4Click() {
    state_.ChosenStartX = 0;
    ShowPhoton();
}
void FormCommands::RadioButton5Click() {
    state_.ChosenStartX = 0;
    ShowPhoton();
}

void FormCommands::ShowCheckedScene() {
    if (IsChecked(Choice::GalaxyPhoton)) {
        ShowPhoton();
    } else {
        ShowChain();
    }
}

void FormCommands::UseUniverse(const Universe& universe) {
    state_.ChosenUniverse = universe;
    view_.ShowUniverse(universe);
    ShowCheckedScene();
}

void FormCommands::UniverseBoxChange(int entry) {
    if (entry < 0 || entry >= int(std::size(kUniverseBoxEntries))) return;
    UseUniverse(UniverseOfKind(kUniverseBoxEntries[entry]));
}

void FormCommands::DarkEnergySliderChange(int permille) {
    const int steps = (std::clamp(permille, 0, kDarkEnergyPermilleMax) + kDarkEnergySliderStep / 2) / kDarkEnergySliderStep;
    // Planck's 0.685 lies between two steps; it stays while the slider does.
    if (permille == kPlanckDarkEnergyPermille && state_.ChosenUniverse.darkEnergyPermille == permille) return;
    UseUniverse(UniverseWithDarkEnergy(steps * kDarkEnergySliderStep));
}

bool FormCommands::PlaceGalaxy(int x) {
    if (RunDepth() > 0 || x < kPlacedStartXMin || x > kPlacedStartXMax) return false;
    state_.ChosenStartX = x;
    if (!IsChecked(Choice::GalaxyPhoton)) return true;
    ShowPhoton();
    // The location's name says where the galaxy starts: inside the Hubble
    // radius or beyond it (exactly on it, neither; the choice stays).
    if (IsChecked(Choice::Subluminal) || IsChecked(Choice::Superluminal)) {
        if (x < state_.HubbleX) ShowChoice(Choice::Subluminal);
        if (x > state_.HubbleX) ShowChoice(Choice::Superluminal);
    }
    return true;
}

void FormCommands::ApplyLessonUniverse(const LessonSetup& setup) {
    constexpr UniverseKind kLessonUniverses[] = {UniverseKind::Matter, UniverseKind::MatterAndDarkEnergy,
                                                 UniverseKind::DarkEnergy, UniverseKind::Radiation};
    const UniverseKind kind = kLessonUniverses[int(setup.universe)];
    if (kind != state_.ChosenUniverse.kind) UseUniverse(UniverseOfKind(kind));
    if (setup.darkEnergyHundredths != kLessonNotGiven)
        UseUniverse(UniverseWithDarkEnergy(setup.darkEnergyHundredths * kDarkEnergySliderStep));
    if (setup.distance != kLessonNotGiven) PlaceGalaxy(setup.distance);
}

void FormCommands::ApplyLessonTime(const LessonSetup& setup) {
    if (setup.time == kLessonNotGiven) return;
    Button1Click();
    Pause();
    // As "Einzelschritt" does: the frames go through until the run reaches it.
    stepUntil_ = setup.time;
    ScheduleAdvance();
}

void FormCommands::ShowChain() {
    restartRequested_ = false;
    ForgetStoppedRun();
    ShowChainStart(state_, *this);
    BeginObserving();
}

void FormCommands::ShowPhoton() {
    restartRequested_ = false;
    ForgetStoppedRun();
    ShowPhotonStart(state_, *this);
    BeginObserving();
}

// A new scene, or the same begun again: what was stopped stays stopped.
void FormCommands::ForgetStoppedRun() {
    stoppedRun_.reset();
    keepStoppedRun_ = false;
}

// ---- the instruments ----

// Both are honoured by the paused run's pump. One frame moves the photon a
// hundredth of a pixel, too little to see; a unit of model time is what the
// readouts and the log count in.
void FormCommands::StepButtonClick() {
    if (RunDepth() == 0 || !state_.PauseFlag) return;
    stepUntil_ = std::floor(static_cast<long double>(state_.ModelTime)) + 1;
    pacer_.Restart();
    ScheduleAdvance();
}

void FormCommands::StepFrameClick() {
    if (RunDepth() == 0 || !state_.PauseFlag) return;
    stepRequested_ = true;
    pacer_.Restart();
    ScheduleAdvance();
}

void FormCommands::InstrumentsToggleClick() {
    Display();
    PresentStrip();
}

void FormCommands::SwitchChange(Switch which, bool on) {
    if (IsOn(which) == on) return;
    switches_[std::size_t(which)] = on;
    view_.ShowSwitch(which, on);
    (this->*HandlerFor(NameOf(which)))();
}

void FormCommands::AutoPauseBoxClick() { instruments_.pauseAtKeyMoments = IsOn(Switch::AutoPauseBox); }

// Conformal time goes with comoving distance, in which light then runs at
// 45 degrees, so it wins over the comoving box alone.
void FormCommands::ComovingBoxClick() {
    instruments_.spaceTimeView = IsOn(Switch::ConformalBox)  ? SpaceTimeView::ConformalTime
                                 : IsOn(Switch::ComovingBox) ? SpaceTimeView::ComovingDistance
                                                                   : SpaceTimeView::ProperDistance;
    Display();
}

void FormCommands::ConformalBoxClick() { ComovingBoxClick(); }

void FormCommands::StripClick(int x, int y) {
    if (IsPhotonScene(CheckedScene())) {
        PlaceGalaxy(x);
        return;
    }
    if (!InstrumentsShown()) return;
    const std::optional<int> galaxy =
        GalaxyAt(std::span<const double>(state_.GalaxyX).subspan(1, kGalaxyCount), x, y);
    if (!galaxy) return;
    SelectGalaxy(instruments_, *galaxy);
    galaxyMarked_ = true;
    Display();
    PresentStrip();
}

Choice FormCommands::CheckedScene() const {
    if (IsChecked(Choice::GalaxyChain)) return Choice::GalaxyChain;
    for (Choice location : kLocationChoices) {
        if (IsChecked(location)) return location;
    }
    return Choice::GalaxyChain;
}

RunSnapshot FormCommands::Snapshot() const {
    return SnapshotOf(state_, CheckedScene(), static_cast<long double>(state_.RunStartTime),
                      static_cast<long double>(state_.ModelTime));
}

void FormCommands::BeginObserving() {
    BeginRun(instruments_, Snapshot());
    Display();
}

void FormCommands::ObserveFrame() {
    const Observation seen = ObserveComposed();
    if (seen.pause && InstrumentsShown() && !state_.PauseFlag) {
        Pause();
        view_.Announce(Translated(kPausedAtKeyMoment));
    }
    // A paused run, after a single step or at a key moment, shows where it
    // stands; the frames a step to the next whole unit passes on its way
    // (5,000 at the slowest speed) are shown at the display's rate only.
    const bool stepping = stepUntil_ && static_cast<long double>(state_.ModelTime) < *stepUntil_;
    const bool settled = state_.PauseFlag && !stepping;
    const auto now = clock_.Now();
    if (now < nextDisplay_ && !settled) return;
    nextDisplay_ = now + kDisplayInterval;
    Display(settled ? Refresh::Settled : Refresh::Running);
}

void FormCommands::Display() { Display(Refresh::Settled); }

void FormCommands::SetDiagramHeight(int height) {
    height = std::clamp(height, kSmallestDiagramHeight, kDiagramHeight);
    if (height == diagram_.picture.Height()) return;
    diagram_.picture = Bitmap(kDiagramWidth, height);
    nextDiagram_.picture = Bitmap(kDiagramWidth, height);
    diagramHandedOver_ = false;
    Display();
}

SavedPictureLayout FormCommands::PictureLayout() const {
    const PictureSubject subject{CheckedScene(), ChosenUniverse(), state_.StartX,
                                 static_cast<long double>(state_.ModelTime)};
    return SavedPicture(CheckedScene(), diagram_.picture.Width(), diagram_.picture.Height(),
                        PictureTitle(subject, decimalMark_, [this](const char* german) { return Translated(german); }));
}

void FormCommands::ShowPictureLabels() {
    const Choice scene = CheckedScene();
    const auto translate = [this](const char* german) { return Translated(german); };
    PictureLabels labels{StripLabels(scene, state_, translate),
                         IsPhotonScene(scene) ? LightConeScaleLabels(state_.FittedLightCone, decimalMark_, translate)
                                              : std::vector<DiagramLabel>()};
    if (pictureLabels_ == labels) return;
    pictureLabels_ = std::move(labels);
    view_.ShowPictureLabels(*pictureLabels_);
}

void FormCommands::Display(Refresh refresh) {
    ShowPictureLabels();
    InstrumentDisplay display;
    display.shown = InstrumentsShown();
    display.now = Snapshot();
    display.state = &instruments_;
    DescribeNow(display.now, refresh);
    display.stripDescription = stripDescription_;
    display.diagramDescription = diagramDescription_;
    display.stripText = stripText_;
    display.spaceTimeText = spaceTimeText_;
    display.hubbleText = hubbleText_;
    if (display.shown) {
        const RunSnapshot& now = display.now;
        display.scene = now.scene;
        const auto clock = clock_.Now();
        if (refresh == Refresh::Settled || clock >= nextReadouts_ || readouts_.empty()) {
            readouts_ = ShownReadouts(now);
            nextReadouts_ = clock + kReadoutInterval;
        }
        display.readouts = readouts_;
        DrawDiagram(now, refresh, display);
        if (const std::string_view caption = CurrentCaption(instruments_); !caption.empty())
            display.caption = Translated(caption.data());
        display.stepEnabled = RunDepth() > 0 && state_.PauseFlag;
        display.stepBackEnabled = CanGoBack();
        display.timeBar = TimeBarNow();
        display.nextMomentEnabled = CanTravel();
        display.previousMomentEnabled =
            CanTravel() && TravelledHistory().KeyMomentBefore(TravelledHistory().Frames()).has_value();
    }
    // A hidden diagram may be shown again with anything on it.
    diagramHandedOver_ = display.shown;
    view_.ShowInstruments(display);
    if (shareShown_) ShowShare();
}

// ---- "Teilen" ----

std::string FormCommands::Translated(const char* german) const {
    return translateWith_ ? translateWith_(german) : TranslationOf(language_, kMessagesContext, german);
}

void FormCommands::SetLanguage(std::string_view code) {
    language_ = code;
    decimalMark_ = DecimalMarkOf(code);
    shared_ = {};  // its texts anew
}

void FormCommands::SetShareAddress(std::string address, bool pageOwn) {
    shareAddress_ = std::move(address);
    shareAddressIsPageOwn_ = pageOwn;
    if (shareShown_) ShowShare();
}

void FormCommands::SetShareCodeSide(int side) {
    side = std::max(side, kShareCodeSmallest);
    if (side == shareCodeSide_) return;
    shareCodeSide_ = side;
    shared_.code.reset();
    shared_.link.clear();  // made anew at the new size
    if (shareShown_) ShowShare();
}

void FormCommands::ShareAddressChange(std::string address) {
    if (shareAddressIsPageOwn_ || address == shareAddress_) return;
    SetShareAddress(std::move(address), false);
}

void FormCommands::ShareButtonClick() {
    shareShown_ = !shareShown_;
    ShowShare();
}

void FormCommands::CloseShareClick() {
    shareShown_ = false;
    ShowShare();
}

LessonSetup FormCommands::SetupNow() const {
    LessonSetup setup;
    const Choice scene = CheckedScene();
    setup.model = scene == Choice::GalaxyChain ? LessonModel::GalaxyChain : LessonModel::GalaxyPhoton;
    for (std::size_t i = 0; i < std::size(kLocationChoices); ++i) {
        if (IsChecked(kLocationChoices[i])) setup.location = LessonLocation(i);
    }
    setup.speed = speed_;
    setup.lightConeOpen = lightConeOpen_;
    setup.instrumentsShown = InstrumentsShown();
    setup.autoPause = instruments_.pauseAtKeyMoments;
    setup.language = language_ == "en" ? LessonLanguage::English : LessonLanguage::German;
    setup.beamer = instruments_.beamer;
    const Universe& universe = state_.ChosenUniverse;
    constexpr LessonUniverse kUniverses[] = {LessonUniverse::Matter, LessonUniverse::LambdaCdm,
                                             LessonUniverse::DeSitter, LessonUniverse::Radiation};
    setup.universe = kUniverses[UniverseBoxEntry(universe.kind)];
    // The box's own fraction goes without saying; the slider moves in hundredths.
    if (universe.darkEnergyPermille != UniverseOfKind(universe.kind).darkEnergyPermille)
        setup.darkEnergyHundredths = universe.darkEnergyPermille / kDarkEnergySliderStep;
    if (state_.ChosenStartX > 0) setup.distance = int(std::lround(state_.ChosenStartX));
    if (CanTravel()) setup.time = int(std::floor(static_cast<long double>(state_.ModelTime)));
    return setup;
}

std::string FormCommands::CopyCommandLine() {
    const std::string line = LessonCommandLine(SetupNow());
    std::string news = Translated(kCommandLineCopied);
    news.replace(news.find("{line}"), 6, line);
    view_.Announce(news);
    return line;
}

void FormCommands::ShowShare() {
    ShareView share;
    share.shown = shareShown_;
    if (share.shown) {
        share.addressShown = share.commandLineShown = !shareAddressIsPageOwn_;
        share.address = shareAddress_;
        const char* problem = PageAddressProblem(shareAddress_);
        if (shareAddress_.empty()) {
            share.note = Translated(shareAddressIsPageOwn_ ? kShareFromFile : kShareNeedsAddress);
        } else if (problem) {
            share.note = Translated(shareAddressIsPageOwn_ ? kShareFromFile : problem);
        } else {
            share.link = ShareLink(shareAddress_, SetupNow());
            share.note = Translated(kShareHowTo);
        }
    }
    const bool same = share.shown == shared_.shown && share.link == shared_.link && share.note == shared_.note &&
                      share.address == shared_.address && share.addressShown == shared_.addressShown;
    if (same) return;
    // The code is made only for a new link.
    if (share.link == shared_.link && shared_.code) {
        share.code = std::move(shared_.code);
    } else if (!share.link.empty()) {
        share.code = ShareCodePicture(share.link, shareCodeSide_);
    }
    shared_ = std::move(share);
    view_.ShowShare(shared_);
}

void FormCommands::DescribeNow(const RunSnapshot& now, Refresh refresh) {
    const auto described = [this](const char* own, const Description& present) {
        return Translated(own) + " " + Finished(present);
    };
    const auto unchanged = [refresh](const Description& shown, const Description& latest) {
        return refresh == Refresh::Running && std::string_view(latest.text) == shown.text;
    };
    if (Description latest = DescribeStrip(instruments_, now, decimalMark_); !unchanged(stripDescription_, latest)) {
        stripDescription_ = std::move(latest);
        stripText_ = described(kStripOwnDescription, stripDescription_);
        if (const auto horizon = DescribeEventHorizon(now, decimalMark_)) stripText_ += " " + Finished(*horizon);
    }
    if (Description latest = DescribeDiagram(instruments_, now, decimalMark_); !unchanged(diagramDescription_, latest)) {
        diagramDescription_ = std::move(latest);
        const bool photon = IsPhotonScene(now.scene);
        spaceTimeText_ = photon ? described(kSpaceTimeOwnDescription, diagramDescription_)
                                : Translated(kSpaceTimeOwnDescription);
        hubbleText_ = photon ? Translated(kHubbleOwnDescription)
                             : described(kHubbleOwnDescription, diagramDescription_);
    }
}

std::string FormCommands::Finished(const Description& description) const {
    return Filled(Translated(description.text), description.values);
}

// Words are translated; numbers have no entry and stay as they are.
std::vector<ShownReadout> FormCommands::ShownReadouts(const RunSnapshot& now) const {
    std::vector<ShownReadout> shown;
    for (const Readout& readout : Readouts(instruments_, now, decimalMark_)) {
        shown.push_back({readout.name, Translated(std::string(readout.label).c_str()),
                         Translated(readout.value.c_str())});
    }
    return shown;
}

void FormCommands::DrawDiagram(const RunSnapshot& now, Refresh refresh, InstrumentDisplay& display) {
    if (IsPhotonScene(now.scene)) {
        DrawSpaceTimeDiagram(instruments_, nextDiagram_);
    } else {
        DrawHubbleDiagram(instruments_, now, nextDiagram_);
    }
    for (DiagramLabel& label : nextDiagram_.labels) label.text = Translated(label.text.c_str());
    // Growing curves change a few rows between displays; a front end then
    // copies and repaints those alone.
    display.diagramWhole = refresh == Refresh::Settled || !diagramHandedOver_ ||
                           IsPhotonScene(diagramScene_) != IsPhotonScene(now.scene) ||
                           nextDiagram_.labels != diagram_.labels;
    if (!display.diagramWhole) display.diagramChanged = DifferingArea(diagram_.picture, nextDiagram_.picture);
    std::swap(diagram_, nextDiagram_);
    diagramScene_ = now.scene;
    display.diagram = &diagram_;
}

bool FormCommands::MarksGalaxy() const {
    return galaxyMarked_ && InstrumentsShown() && CheckedScene() == Choice::GalaxyChain;
}

void FormCommands::Present(const Bitmap& frame) {
    lastFrame_ = &frame;
    if (replaying_) return;
    if (!MarksGalaxy()) {
        view_.Present(frame);
        return;
    }
    markedStrip_ = frame;
    DrawGalaxyMarker(markedStrip_, state_.GalaxyX[std::size_t(instruments_.selectedGalaxy)]);
    view_.Present(markedStrip_);
}

void FormCommands::PresentStrip() {
    if (lastFrame_) Present(*lastFrame_);
    ShowPictureLabels();
}

void FormCommands::Button9Click() { ShowLightCone(true); }
void FormCommands::Button8Click() { ShowLightCone(false); }

void FormCommands::ShowLightCone(bool open) {
    const bool closing = lightConeOpen_ && !open;
    lightConeOpen_ = open;
    SetShown(Control::LightConePanel, open);
    // Closed, the panel forgets its trace; opened again, it starts anew.
    if (closing) view_.ClearLightCone();
}

void FormCommands::Button2Click() {
    restartRequested_ = false;
    state_.StopFlag = true;
    keepStoppedRun_ = !runs_.empty();
    ShowInformationPage(InformationPage::First);
    SetShown(Control::InformationPage, true);
}

void FormCommands::ShowInformationPage(InformationPage page) {
    const bool second = page == InformationPage::DarkEnergy;
    const Control from = second ? Control::DarkEnergyPageButton : Control::FirstPageButton;
    const Control to = second ? Control::FirstPageButton : Control::DarkEnergyPageButton;
    SetShown(Control::DarkEnergyPage, second);
    SetShown(to, true);
    // The keyboard stays on the page button, now the one back.
    view_.HandFocus(from, to);
    SetShown(from, false);
}

void FormCommands::DarkEnergyPageButtonClick() { ShowInformationPage(InformationPage::DarkEnergy); }
void FormCommands::FirstPageButtonClick() { ShowInformationPage(InformationPage::First); }

void FormCommands::Button3Click() {
    RequestEnd();
    view_.CloseWindow();
}

void FormCommands::RequestEnd() {
    state_.PauseFlag = false;
    state_.StopFlag = true;
    ended_ = true;
    // The runs end at once, after the frame that waits, as a stop would end them.
    if (!runs_.empty()) PresentScene(state_.SceneBuffer, *this);
    runs_.clear();
    ScheduleAdvance();
}

void FormCommands::SetStripContrast(StripContrast contrast) {
    state_.SceneBuffer.SetContrast(contrast);
    view_.Present(state_.SceneBuffer.Presented());
    instruments_.beamer = contrast == StripContrast::Beamer;
    Display();
}

FormCommands::Handler FormCommands::HandlerFor(std::string_view name, bool shift) {
    const std::optional<Control> control = ControlNamed(name);
    if (!control) return nullptr;
    const ControlRow& row = RowOf(*control);
    return shift && row.shiftHandler ? row.shiftHandler : row.handler;
}

void FormCommands::Choose(Choice choice) {
    if (IsChecked(choice)) return;
    ShowChoice(choice);
    (this->*RowOf(ControlOf(choice)).handler)();
}

void FormCommands::SetShown(Control control, bool shown) {
    shown_[std::size_t(control)] = shown;
    view_.SetVisible(control, shown);
}

std::optional<Control> FormCommands::ControlForKey(std::string_view key) const {
    const auto shown = [this](Control control) { return shown_[std::size_t(control)]; };
    const std::string_view name = orbivast::ControlForKey(key, [&](std::string_view objectName) {
        const Control control = *ControlNamed(objectName);
        const std::optional<Control> panel = PanelOf(control);
        return KeyCanPress(shown(control) && (!panel || shown(*panel)), shown(Control::InformationPage),
                           panel == Control::InformationPage);
    });
    if (name.empty()) return std::nullopt;
    return ControlNamed(name);
}

void FormCommands::ShowChoice(Choice choice) {
    (IsModelChoice(choice) ? model_ : location_) = choice;
    view_.ShowChoice(choice);
}

bool FormCommands::Click(std::string_view name, bool shift) {
    // A click on a switch turns it over; one on a choice chooses it.
    if (const std::optional<Switch> which = SwitchNamed(name)) {
        SwitchChange(*which, !IsOn(*which));
        return true;
    }
    if (const std::optional<Control> control = ControlNamed(name)) {
        if (const std::optional<Choice> choice = ChoiceOf(*control)) {
            Choose(*choice);
            return true;
        }
    }
    const Handler handler = HandlerFor(name, shift);
    if (handler) (this->*handler)();
    return handler != nullptr;
}

void FormCommands::ResetScene() {
    view_.ClearLightCone();
    state_.StopFlag = true;
    stepRequested_ = false;
    stepUntil_.reset();
    ShowPauseButton(true);
    if (IsChecked(Choice::GalaxyChain)) ShowChain();
    if (IsChecked(Choice::GalaxyPhoton)) ShowPhoton();
}

// ---- the models' view of the window ----

void FormCommands::SetMarkersVisible(bool visible) {
    SetShown(Control::HubbleRadiusMarker, visible);
    SetShown(Control::SuperluminalMarker, visible);
    SetShown(Control::SubluminalMarker, visible);
}

}  // namespace orbivast
