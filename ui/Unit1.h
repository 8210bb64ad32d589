// The main window: the strip, the control panel, the location panel, the
// light-cone panel and the information page, with one handler per command.
// Runs are cooperative: an animation runs inside "Start" and handles every
// other command inside its event pump, once per frame.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "commands/form_commands.h"
#include "commands/form_view.h"
#include "commands/lesson_options.h"
#include "ui/language.h"
#include "ui_Unit1.h"

class TForm1 : public QWidget, public orbivast::FormView, private Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window as the commands see it.
    int SpeedPosition() const override;
    bool IsChecked(orbivast::Choice choice) const override;
    void SetVisible(orbivast::Control control, bool visible) override;
    void Present(const orbivast::Bitmap& frame) override;
    void PlotLightConePixel(int px, int py) override;
    void ClearLightCone() override;
    void FocusStart() override;
    void HandFocus(orbivast::Control from, orbivast::Control to) override;
    void CloseWindow() override;
    void Announce(const char* text) override;
    void PumpEvents() override;
    void WaitForEvents() override;
    void SleepUntil(orbivast::FramePacer::Clock::time_point deadline) override;

    orbivast::FormCommands& Commands() { return commands_; }
    orbivast::ModelState& State() { return commands_.State(); }
    const orbivast::ModelState& State() const { return commands_.State(); }
    // How many runs are active, one inside another.
    int RunDepth() const { return commands_.RunDepth(); }

    // For tests and benchmarks: whether frames keep the nominal pace, and a
    // callback run at every turn of the event pump, where scripted commands
    // arrive as a person's clicks would.
    void SetPaced(bool paced) { commands_.SetPaced(paced); }
    void SetPumpHook(std::function<void()> hook) { pumpHook_ = std::move(hook); }

    // Sets the window up for a prepared lesson once it is shown, and shows
    // what was wrong with the options.
    void SetLesson(const orbivast::LessonOptions& lesson);

    // Switches the window's language ("de", "en", ...); false for one it
    // does not speak.
    bool SetLanguage(const QString& code);

    // Zoom: the whole client area enlarged to fill the window, for a
    // projector. Full screen switches it on, leaving full screen off.
    void SetZoomed(bool zoomed);
    bool Zoomed() const { return zoomView_ != nullptr; }
    // How much the zoom enlarges now; 1 without it.
    double ZoomFactor() const;
    // Everything the window shows, its controls and pictures, with or
    // without zoom.
    QWidget* ClientArea() const { return client_; }
    // The view that shows the enlarged client area; null without zoom.
    QGraphicsView* ZoomView() const { return zoomView_; }

    static constexpr int kFramesPerSecond = orbivast::FormCommands::kFramesPerSecond;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectHandlers();
    void AddBelowTheFrame();
    void ScrollWhenSmall();
    void InstallShortcuts();
    void ApplyLesson();
    // The texts that are not in the form, in the current language.
    void ShowTexts();
    void ToggleFullScreen();
    void FitZoom();
    // Whether a person could click `control` now: shown, and not under the
    // information page.
    bool Reachable(const QWidget* control) const;
    void ApplyLooks();
    void ActivateOnce();
    QWidget* Widget(orbivast::Control control) const;

    orbivast::FormCommands commands_;
    LanguageSwitch language_;
    QComboBox* LanguageBox = nullptr;
    QCheckBox* BeamerBox = nullptr;
    QLabel* helpOverlay_ = nullptr;
    QLabel* lessonNotes_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QWidget* client_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QGraphicsView* zoomView_ = nullptr;
    std::optional<orbivast::LessonSetup> lesson_;
    bool activated_ = false;
    std::function<void()> pumpHook_;
};
