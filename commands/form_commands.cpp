#include "commands/form_commands.h"

#include <utility>

#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "commands/texts.h"

namespace orbivast {

namespace {

const char* const kRunCompleted = QT_TRANSLATE_NOOP("Orbivast", "Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht.");
const char* const kRunStopped = QT_TRANSLATE_NOOP("Orbivast", "Der Lauf wurde abgebrochen.");

}  // namespace

FormCommands::FormCommands(FormView& view, int slotsBehindBeforeRestart)
    : view_(view),
      pacer_(std::chrono::microseconds(1'000'000 / kFramesPerSecond), slotsBehindBeforeRestart) {}

// ---- start-up ----

void FormCommands::FormCreate() {
    // The scene buffer was made with the state, from the strip's background.
    state_.StopFlag = false;
    state_.PauseFlag = false;
}

void FormCommands::FormActivate() {
    view_.PumpEvents();
    view_.FocusStart();
    ShowChainStart(state_, *this);
}

// ---- commands ----

void FormCommands::Button1Click() {
    ++runDepth_;
    ResetScene();
    state_.StopFlag = false;
    state_.PauseFlag = false;
    SetMarkersVisible(false);
    if (view_.IsChecked(Choice::GalaxyChain)) RunChain(state_, *this);
    if (view_.IsChecked(Choice::GalaxyPhoton)) RunPhoton(state_, *this);
    --runDepth_;
    if (!ended_) view_.Announce(state_.StopFlag ? kRunStopped : kRunCompleted);
}

void FormCommands::Button4Click() {
    state_.PauseFlag = true;
    ShowPauseButton(false);
}

void FormCommands::Button5Click() {
    ShowPauseButton(true);
    state_.PauseFlag = false;
}

void FormCommands::ShowPauseButton(bool pause) {
    const Control shown = pause ? Control::Button4 : Control::Button5;
    const Control hidden = pause ? Control::Button5 : Control::Button4;
    // Shown first, so the focus can move over before its holder disappears.
    view_.SetVisible(shown, true);
    view_.HandFocus(hidden, shown);
    view_.SetVisible(hidden, false);
}

void FormCommands::Button6Click() { ResetScene(); }

void FormCommands::RadioButton1Click() {
    view_.SetVisible(Control::Panel4, false);
    view_.SetVisible(Control::Panel2, false);
    ShowChainStart(state_, *this);
}

void FormCommands::RadioButton2Click() {
    view_.SetVisible(Control::Panel2, true);
    state_.StopFlag = true;
    ShowPhotonStart(state_, *this);
}

void FormCommands::RadioButton3Click() { ShowPhotonStart(state_, *this); }
void FormCommands::RadioButton4Click() { ShowPhotonStart(state_, *this); }
void FormCommands::RadioButton5Click() { ShowPhotonStart(state_, *this); }

void FormCommands::Button9Click() { view_.SetVisible(Control::Panel4, true); }
void FormCommands::Button8Click() { view_.SetVisible(Control::Panel4, false); }

void FormCommands::Button2Click() {
    state_.StopFlag = true;
    view_.SetVisible(Control::Panel5, true);
}

void FormCommands::Button7Click() {
    view_.SetVisible(Control::Panel5, false);
    view_.PumpEvents();
    Button6Click();  // as if "Reset" were clicked
}

void FormCommands::Button3Click() {
    RequestEnd();
    view_.CloseWindow();
}

void FormCommands::RequestEnd() {
    state_.PauseFlag = false;
    state_.StopFlag = true;
    ended_ = true;
}

void FormCommands::SetStripContrast(StripContrast contrast) {
    state_.SceneBuffer.SetContrast(contrast);
    view_.Present(state_.SceneBuffer.Presented());
}

FormCommands::Handler FormCommands::HandlerFor(std::string_view name) {
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"Button1", &FormCommands::Button1Click},           {"Button2", &FormCommands::Button2Click},
        {"Button3", &FormCommands::Button3Click},           {"Button4", &FormCommands::Button4Click},
        {"Button5", &FormCommands::Button5Click},           {"Button6", &FormCommands::Button6Click},
        {"Button7", &FormCommands::Button7Click},           {"Button8", &FormCommands::Button8Click},
        {"Button9", &FormCommands::Button9Click},           {"RadioButton1", &FormCommands::RadioButton1Click},
        {"RadioButton2", &FormCommands::RadioButton2Click}, {"RadioButton3", &FormCommands::RadioButton3Click},
        {"RadioButton4", &FormCommands::RadioButton4Click}, {"RadioButton5", &FormCommands::RadioButton5Click},
    };
    for (const auto& [control, handler] : kHandlers) {
        if (control == name) return handler;
    }
    return nullptr;
}

bool FormCommands::Click(std::string_view name) {
    const Handler handler = HandlerFor(name);
    if (handler) (this->*handler)();
    return handler != nullptr;
}

void FormCommands::ResetScene() {
    view_.ClearLightCone();
    state_.StopFlag = true;
    ShowPauseButton(true);
    if (view_.IsChecked(Choice::GalaxyChain)) ShowChainStart(state_, *this);
    if (view_.IsChecked(Choice::GalaxyPhoton)) ShowPhotonStart(state_, *this);
}

// ---- the models' view of the window ----

void FormCommands::SetMarkersVisible(bool visible) {
    view_.SetVisible(Control::Label1, visible);
    view_.SetVisible(Control::Label2, visible);
    view_.SetVisible(Control::Label3, visible);
}

void FormCommands::WaitWhilePaused() {
    view_.PumpEvents();
    for (;;) {
        if (state_.PauseFlag) {
            // Paused: idle until the next event instead of polling.
            if (paced_) {
                view_.WaitForEvents();
                pacer_.Restart();
            } else {
                view_.PumpEvents();
            }
            continue;
        }
        if (!paced_ || pacer_.SlotReached()) break;
        view_.SleepUntil(pacer_.Deadline());
        view_.PumpEvents();
    }
    pacer_.Advance();
}

}  // namespace orbivast
