// The main window: the strip, the control panel, the location panel, the
// light-cone panel and the information page, with one handler per command.
// A run is stepped by the window's one clock (a timer the commands set);
// every command arrives between two ticks, at the waiting frame's pump point.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsView>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/arrangement.h"
#include "commands/form_commands.h"
#include "commands/form_view.h"
#include "commands/lesson_options.h"
#include "instruments/measurement_csv.h"
#include "ui/client_view.h"
#include "ui/language.h"
#include "ui_Unit1.h"

class CodeView;
class DiagramView;
class SpokenSlider;

class TForm1 : public QWidget, public orbivast::FormView, public orbivast::RunClock, private Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window as the commands see it.
    void ShowSpeed(int position) override;
    void SetVisible(orbivast::Control control, bool visible) override;
    void Present(const orbivast::Bitmap& frame) override;
    void PlotLightConePixel(int px, int py) override;
    void ClearLightCone() override;
    void ShowPictureLabels(const orbivast::PictureLabels& labels) override;
    void FocusStart() override;
    void HandFocus(orbivast::Control from, orbivast::Control to) override;
    void CloseWindow() override;
    void Announce(const std::string& text) override;
    void ClearAnnouncement() override;
    void WakeUpAt(std::optional<orbivast::FramePacer::Clock::time_point> when) override;
    void ShowSwitch(orbivast::Switch which, bool on) override;
    void ShowInstruments(const orbivast::InstrumentDisplay& display) override;
    void ShowChoice(orbivast::Choice choice) override;
    void ShowUniverse(const orbivast::Universe& universe) override;
    void ShowShare(const orbivast::ShareView& share) override;

    orbivast::FormCommands& Commands() { return commands_; }
    orbivast::ModelState& State() { return commands_.State(); }
    const orbivast::ModelState& State() const { return commands_.State(); }
    // How many runs are active, one inside another.
    int RunDepth() const { return commands_.RunDepth(); }

    // For tests and benchmarks: whether frames keep the nominal pace, and a
    // callback run at every tick of the runs' clock before the frames due,
    // where scripted commands arrive as a person's clicks would.
    void SetPaced(bool paced) { commands_.SetPaced(paced); }
    void SetPumpHook(std::function<void()> hook) { pumpHook_ = std::move(hook); }
    // A paused run waits idle, with the clock stopped, for a person's next
    // command; a test that plays that person ticks the clock itself there,
    // the hook first, as the clock's own tick does.
    bool RunClockStopped() const;
    void TickRunClock();

    // Where "Messreihe speichern…" and "Bild speichern…" save: asks with
    // a file dialog (title, suggested file name, filter); an empty answer
    // cancels. Tests answer in its place.
    using SavePathChooser = std::function<QString(const QString& title, const QString& name, const QString& filter)>;
    void SetSavePathChooser(SavePathChooser chooser) { chooseSavePath_ = std::move(chooser); }
    // The picture "Bild speichern…" saves: the strip above the diagram shown.
    QImage InstrumentsPicture() const;

    // Sets the window up for a prepared lesson once it is shown, and shows
    // what was wrong with the options.
    void SetLesson(const orbivast::LessonOptions& lesson);

    // Switches the window's language ("de", "en", ...); false for one it
    // does not speak.
    bool SetLanguage(const QString& code);

    // Zoom: the whole client area enlarged to fill the window, for a
    // projector. Full screen switches it on, leaving full screen off.
    // Beamer on a large screen zooms too, whatever was asked (zoomToFill).
    void SetZoomed(bool zoomed);
    bool Zoomed() const { return clientView_->Zoomed(); }
    // How much the zoom enlarges now; 1 without it.
    double ZoomFactor() const { return clientView_->ZoomFactor(); }
    // Everything the window shows, its controls and pictures, with or
    // without zoom.
    QWidget* ClientArea() const { return client_; }
    // The view that shows the enlarged client area; null without zoom.
    QGraphicsView* ZoomView() const { return clientView_->ZoomView(); }
    // Where the controls beside and below the form stand now, for the
    // window's size and the texts shown.
    const orbivast::Arrangement& CurrentArrangement() const { return arrangement_; }

    static constexpr int kFramesPerSecond = orbivast::FormCommands::kFramesPerSecond;
    static constexpr int kMaxRunDepth = orbivast::FormCommands::kMaxRunDepth;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectHandlers();
    void AddBelowTheFrame();
    void AddInstruments();
    void AddUniverseChoice();
    // "Teilen"'s panel, over the form while it is shown.
    void AddSharePanel();
    // The information page's second page, for the arrangement shown.
    void ShowDarkEnergyPage();
    // The dark-energy fraction beside its slider, in the language shown.
    void ShowDarkEnergy(int permille);
    void AddReadoutRows();
    void SaveMeasurements();
    void SavePicture();
    // Saves `content`, which is `what`, as the file the user chooses, and
    // says how that went in the language shown.
    void SaveAs(const QString& title, const QString& name, const QString& filter, std::string_view content,
                orbivast::SavedContent what);
    // Shows a text whose every change screen readers speak (Role::News).
    void ShowNews(QLabel* news, const QString& text);
    void ScrollWhenSmall();
    // Places the controls around the form for the window's size and the
    // texts' heights now; the diagrams are drawn as high as their place.
    void Arrange();
    // Sets every text of `control` at least `size` px high; 0 gives each its own size back.
    static void SetSmallestText(QWidget& control, int size);
    void InstallShortcuts();
    void ApplyLesson();
    // What was wrong with the lesson's options, in the current language.
    void ShowLessonNotes();
    // The texts that are not in the form, in the current language.
    void ShowTexts();
    void ShowControlTexts();
    void ShowKeyList();
    void ToggleFullScreen();
    void DescribeSurfaces(const orbivast::InstrumentDisplay& display);
    void ShowTimeBar(const orbivast::TimeBarView& bar);
    // The decimal mark of the language shown.
    char DecimalMark() const;
    void ToggleHelp();
    void ApplyLooks();
    void ActivateOnce();
    QWidget* Widget(orbivast::Control control) const;

    orbivast::FormCommands commands_;
    LanguageSwitch language_;
    QComboBox* LanguageBox = nullptr;
    QCheckBox* BeamerBox = nullptr;
    // The universe: always shown, below the frame.
    QComboBox* UniverseBox = nullptr;
    QSlider* DarkEnergySlider = nullptr;
    QLabel* DarkEnergyLabel = nullptr;
    QLabel* UniverseLabel = nullptr;
    QLabel* helpOverlay_ = nullptr;
    QLabel* lessonNotes_ = nullptr;
    QLabel* statusLine_ = nullptr;

    // The instruments, below the white frame.
    QCheckBox* InstrumentsToggle = nullptr;
    QCheckBox* AutoPauseBox = nullptr;
    QCheckBox* ComovingBox = nullptr;
    QCheckBox* ConformalBox = nullptr;
    QPushButton* StepButton = nullptr;
    QPushButton* StepBackButton = nullptr;
    SpokenSlider* TimeBar = nullptr;
    QPushButton* PreviousMomentButton = nullptr;
    QPushButton* NextMomentButton = nullptr;
    QPushButton* CsvExportButton = nullptr;
    QPushButton* PngExportButton = nullptr;
    QPushButton* ShareButton = nullptr;
    QFrame* SharePanel = nullptr;
    CodeView* ShareCode = nullptr;
    QLabel* ShareNote = nullptr;
    QLabel* ShareLink = nullptr;
    QLabel* ShareAddressLabel = nullptr;
    QLineEdit* ShareAddress = nullptr;
    QPushButton* CopyCommandLineButton = nullptr;
    QPushButton* CloseShareButton = nullptr;
    QFrame* ReadoutPanel = nullptr;
    QLabel* readoutTitle_ = nullptr;
    QLabel* EventCaption = nullptr;
    DiagramView* SpaceTimeDiagram = nullptr;
    DiagramView* HubbleDiagram = nullptr;
    struct ReadoutRow {
        QLabel* label;
        QLabel* value;
    };
    std::map<std::string, ReadoutRow, std::less<>> readoutRows_;
    SavePathChooser chooseSavePath_;
    QWidget* client_ = nullptr;
    std::unique_ptr<ClientView> clientView_;
    bool zoomAsked_ = false;  // by Z or full screen
    bool shareCode_ = true;   // the share panel shows a code, as arranged
    orbivast::Arrangement arrangement_;
    std::optional<orbivast::LessonSetup> lesson_;
    orbivast::LessonOptions lessonOptions_;  // what the lesson asked for, and what was wrong with it
    bool activated_ = false;
    std::function<void()> pumpHook_;
    // The one clock the runs go by: a single shot at the time the commands
    // ask for, stopped while nothing runs or a run is paused.
    QTimer* runClock_ = nullptr;
};
