/*
 * Builds the main window and joins it in both directions to commands_. Control signals become
 * calls on commands_, and commands_ answers through the window's Show..., Present and Announce
 * methods, which block a control's signals where setting it would look like user input. Placement
 * is derived: Arrange recomputes arrangement_ from the window size, label texts and what is shown,
 * so code changing one of these calls it. Construction order matters, because controls are made as
 * children of the window, moved onto client_, and from then on found there by object name.
 * FormCreate ends construction; FormActivate runs once, after the first show or activation.
 */
#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QMessageBox>
#include <QPainter>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <cmath>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QKeySequence>
#include <QRadioButton>
#include <QTimer>
#include <map>
#include <set>
#include <optional>
#include <vector>
#include <utility>

#include "commands/control_texts.h"
#include "commands/front_end.h"
#include "commands/shortcuts.h"
#include "instruments/texts.h"
#include "instruments/measurement_csv.h"
#include "models/light_cone.h"
#include "ui/widgets.h"
#include "ui/instrument_views.h"
#include "ui/pictures.h"

using namespace orbivast;

namespace {

// The fonts the window was designed with, replaced by the nearest free ones.
constexpr const char* kSansSerif = "Liberation Sans";  // for "MS Sans Serif"
// ApplyLook lists kSansSerif behind this family, so a system without it still gets the window's
// usual face.
constexpr const char* kRounded = "Comfortaa";          // for "Arial Rounded MT Bold"

// Colours and fonts of the controls. Sizes are pixel heights, which a form
// description cannot carry, so they live here; a control without its own
// font takes its parent's.
struct Look {
    // An empty colour leaves that palette role as the control already has it, normally inherited
    // from its parent.
    std::optional<QColor> background;
    std::optional<QColor> text;
    int pixelSize;  // 0: the parent's font
    // Read together with family only when pixelSize is above 0, so a row with size 0 cannot change
    // the weight alone.
    bool bold;
    // Null keeps the family the control already has.
    const char* family;
};
struct ControlLook {
    Control control;
    Look look;
};

// These stand before kWindowLook and kLooks, which copy them: objects in one source file are
// initialised in the order of their definition.
const QColor kWindowGrey(75, 75, 75);
const QColor kPanelGrey(65, 65, 65);
const QColor kLightConeTeal(64, 128, 128);
const QColor kNoteYellow(255, 224, 128);

// The window's own: its ground and the font its controls inherit.
const Look kWindowLook{kWindowGrey, Qt::black, 11, false, kSansSerif};

// A panel's row also colours the labels and radio buttons inside it through palette inheritance,
// so a child needs a row of its own only where it differs. A control for which no widget exists is
// skipped by ApplyLooks.
const ControlLook kLooks[] = {
    // control                           background      text            px  bold   family
    {Control::HubbleRadiusMarker,       {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::SuperluminalMarker,       {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::SubluminalMarker,         {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::StripPanel,               {Qt::white,      std::nullopt,   0,  false, nullptr}},
    {Control::LocationPanel,            {kPanelGrey,     Qt::white,      13, true,  nullptr}},
    {Control::RunPanel,                 {kPanelGrey,     Qt::black,      13, true,  nullptr}},
    {Control::SpeedCaption,             {std::nullopt,   Qt::white,      13, true,  nullptr}},
    {Control::ChainChoice,              {std::nullopt,   Qt::white,      13, true,  nullptr}},
    {Control::PhotonChoice,             {std::nullopt,   Qt::white,      13, true,  nullptr}},
    {Control::LightConePanel,           {kLightConeTeal, std::nullopt,   0,  false, nullptr}},
    {Control::CloseLightConeButton,     {std::nullopt,   Qt::black,      21, false, kRounded}},
    {Control::InformationPage,          {kPanelGrey,     std::nullopt,   0,  false, nullptr}},
    {Control::CreditLine,               {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::BackButton,               {std::nullopt,   Qt::black,      13, true,  nullptr}},
    {Control::HelpOverlay,              {kPanelGrey,     Qt::white,      13, false, nullptr}},
    {Control::LessonNotes,              {std::nullopt,   kNoteYellow,    13, true,  nullptr}},
    {Control::StatusLine,               {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::BeamerBox,                {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::InstrumentsToggle,        {std::nullopt,   Qt::white,      13, true,  nullptr}},
    {Control::AutoPauseBox,             {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::ComovingBox,              {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::ConformalBox,             {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::ReadoutPanel,             {kPanelGrey,     Qt::white,      11, false, nullptr}},
    {Control::EventCaption,             {std::nullopt,   kNoteYellow,    12, false, nullptr}},
    {Control::DarkEnergyLabel,          {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::UniverseLabel,            {std::nullopt,   Qt::white,      13, false, nullptr}},
    {Control::SharePanel,               {kPanelGrey,     Qt::white,      13, false, nullptr}},
};

// Converted at compile time, so PlotLightConePixel hands over a finished pixel value for each
// point of the trace.
constexpr QRgb kTraceColour = ToPixel(kLightConeTraceColour);

}  // namespace

namespace {

// Inside the readout panel: the title, then one row per readout.


QKeySequence KeyOf(std::string_view key) { return QKeySequence(QString::fromUtf8(key)); }

// Puts the separator before a line once something has been collected, so there is none at either
// end: "a" and "b" joined by a line break give "a\nb". An empty list gives an empty string, and
// empty lines at the start add no separator.
std::string Join(const std::vector<std::string>& lines, const char* separator) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : separator) + line;
    return joined;
}

// simplified() turns line breaks and runs of spaces into single spaces, so a caption set in two
// lines on its button reads as one line in the key list and in tool tips.
QString Caption(const QAbstractButton* button) {
    // The light-cone panel's "X" is named by what it does.
    return button->text() == "X" ? button->accessibleName() : button->text().simplified();
}

}  // namespace

// commands_ gets the window by reference while no control exists yet. The steps below depend on
// each other: setupUi and AddBelowTheFrame make the controls, ScrollWhenSmall moves them onto
// client_, and the looks, texts and handlers then look them up there.
TForm1::TForm1(QWidget* parent) : QWidget(parent), commands_(*this) {
    runClock_ = new QTimer(this);
    runClock_->setObjectName(QStringLiteral("RunClock"));
    // A tick is not repeated by itself; a further one needs a new call of WakeUpAt with its own
    // time.
    runClock_->setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent, which would show as uneven motion.
    runClock_->setTimerType(Qt::PreciseTimer);
    connect(runClock_, &QTimer::timeout, this, &TForm1::TickRunClock);
    setupUi(this);
    // The speed bar's range is the commands' (as a lesson's speed= has it), whatever the form says.
    ScrollBar1->setRange(kLessonSpeedMin, kLessonSpeedMax);
    // Connected after setRange, so a value that the new range clamps is not reported to the
    // commands as a change of speed.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int position) { commands_.SpeedChange(position); });
    AddBelowTheFrame();
    // Moves the children that exist at this moment, hence after AddBelowTheFrame. A control added
    // to the window later would stay outside the scrolled area and would not be found by Widget.
    ScrollWhenSmall();
    // The instruments come after the language and the projector switch, in reading order.
    QWidget* const belowTheFrame[] = {LanguageBox,     BeamerBox,       InstrumentsToggle, AutoPauseBox,
                                      StepButton,      StepBackButton,  TimeBar,         PreviousMomentButton, NextMomentButton, CsvExportButton, PngExportButton,   ShareButton,
                                      ComovingBox,     ConformalBox,    UniverseBox,     DarkEnergySlider, ShareAddress, CopyCommandLineButton, CloseShareButton};
    // Each pair starts where the last one ended, so the 19 entries form one chain with 18 calls. A
    // new control is put in the array at its place in the reading order.
    for (std::size_t i = 1; i < std::size(belowTheFrame); ++i) setTabOrder(belowTheFrame[i - 1], belowTheFrame[i]);
    InstallShortcuts();
    ApplyLooks();
    setWindowIcon(OrbivastIcon());
    Image1->setPixmap(QPixmap::fromImage(ToQImage(MakeStripBackground())));
    // Several texts, such as the entries of UniverseBox, were created empty. They are filled in
    // here without waiting for a LanguageChange event.
    ShowTexts();
    ConnectHandlers();
    language_.Use(LanguageSwitch::FromSystem());
    // Last, when the controls, their looks and their handlers are in place for what the commands
    // show.
    commands_.FormCreate();
}

// Makes the controls that the form description lacks, as direct children of the window and without
// positions. Their object names come from NameOf, and Arrange, Widget and ConnectHandlers find
// them by these names alone.
void TForm1::AddBelowTheFrame() {
    LanguageBox = new QComboBox(this);
    LanguageBox->setObjectName(NameOf(Control::LanguageBox));
    // The language code travels as item data; the handler below reads it back, and SetLanguage
    // finds the entry by it.
    for (const QString& code : LanguageSwitch::Available()) LanguageBox->addItem(LanguageSwitch::NativeName(code), code);
    // Connected after the entries are in: adding the first entry to an empty box makes it current
    // and emits this signal, which would switch to the first language during construction.
    connect(LanguageBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetLanguage(LanguageBox->itemData(index).toString()); });

    BeamerBox = new QCheckBox(this);
    BeamerBox->setObjectName(NameOf(Control::BeamerBox));
    connect(BeamerBox, &QCheckBox::toggled, this, [this](bool on) {
        commands_.SetStripContrast(on ? StripContrast::Beamer : StripContrast::Screen);
        Arrange();  // larger readouts where there is room for them
    });

    helpOverlay_ = new QLabel(this);
    helpOverlay_->setObjectName(NameOf(Control::HelpOverlay));
    helpOverlay_->setAutoFillBackground(true);
    helpOverlay_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpOverlay_->setMargin(12);
    helpOverlay_->hide();

    lessonNotes_ = new QLabel(this);
    lessonNotes_->setObjectName(NameOf(Control::LessonNotes));
    lessonNotes_->setTextFormat(Qt::PlainText);
    lessonNotes_->setWordWrap(true);
    lessonNotes_->hide();

    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(NameOf(Control::StatusLine));
    // Without this the label would guess the format, and a message containing something like a tag
    // could be drawn as markup.
    statusLine_->setTextFormat(Qt::PlainText);
    // A message as long as a caption wraps inside the window.
    statusLine_->setWordWrap(true);

    AddInstruments();
    AddUniverseChoice();
    AddSharePanel();

    // The information page covers all of it, as it covers the whole form;
    // only the key list (F1) stands above it.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // stackUnder works between siblings only, which is why the loop takes direct children and
        // not the contents of panels. ScrollWhenSmall later moves the widgets in this same
        // stacking order.
        if (control != Panel5 && control != helpOverlay_) control->stackUnder(Panel5);
    }
}

void TForm1::AddUniverseChoice() {
    UniverseBox = new QComboBox(this);
    UniverseBox->setObjectName(NameOf(Control::UniverseBox));
    // The entries are placeholders; ShowControlTexts writes the names by index. Adding them before
    // the connection keeps the first one from being reported as a choice.
    for (std::size_t i = 0; i < std::size(kUniverseBoxEntries); ++i) UniverseBox->addItem(QString());
    connect(UniverseBox, &QComboBox::currentIndexChanged, this, [this](int index) { commands_.UniverseBoxChange(index); });

    // The box's visible name; a screen reader takes it as the box's label.
    UniverseLabel = new QLabel(this);
    UniverseLabel->setObjectName(NameOf(Control::UniverseLabel));
    UniverseLabel->setTextFormat(Qt::PlainText);
    UniverseLabel->setBuddy(UniverseBox);

    DarkEnergyLabel = new QLabel(this);
    DarkEnergyLabel->setObjectName(NameOf(Control::DarkEnergyLabel));
    DarkEnergyLabel->setTextFormat(Qt::PlainText);

    DarkEnergySlider = new QSlider(Qt::Horizontal, this);
    DarkEnergySlider->setObjectName(NameOf(Control::DarkEnergySlider));
    DarkEnergySlider->setRange(0, kDarkEnergyPermilleMax);
    DarkEnergySlider->setSingleStep(kDarkEnergySliderStep);
    DarkEnergySlider->setPageStep(kDarkEnergySliderPage);
    connect(DarkEnergySlider, &QSlider::valueChanged, this,
            [this](int permille) { commands_.DarkEnergySliderChange(permille); });
    // A new slider already stands at 0 and emits nothing for it, so the label gets its first text
    // here.
    ShowDarkEnergy(0);
}

namespace {

// Where the desktop remembers the school's address of the web edition.
QSettings RememberedSettings() { return QSettings(QStringLiteral("Orbivast"), QStringLiteral("Orbivast")); }
// One key for both the write after editing and the read at start-up. Under a changed key, an
// address saved earlier would no longer be found.
constexpr char kWebAddressSetting[] = "share/webAddress";

}  // namespace

// Everything except ShareButton is a child of SharePanel, so hiding or raising the panel takes its
// contents along. The positions come from Arrange, as for the window's own controls.
void TForm1::AddSharePanel() {
    ShareButton = new QPushButton(this);
    ShareButton->setObjectName(NameOf(Control::ShareButton));
    SharePanel = new QFrame(this);
    SharePanel->setObjectName(NameOf(Control::SharePanel));
    SharePanel->setFrameShape(QFrame::Panel);
    SharePanel->setFrameShadow(QFrame::Raised);
    SharePanel->hide();
    ShareCode = new CodeView(SharePanel);
    ShareCode->setObjectName(NameOf(Control::ShareCode));
    // The labels differ only in their names. Wrapping is switched on so that Arrange can ask for
    // their height at a given width.
    const auto text = [this](Control control) {
        auto* label = new QLabel(SharePanel);
        label->setObjectName(NameOf(control));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    ShareNote = text(Control::ShareNote);
    ShareLink = text(Control::ShareLink);
    // To be copied by hand as well.
    ShareLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ShareAddressLabel = text(Control::ShareAddressLabel);
    ShareAddress = new QLineEdit(SharePanel);
    ShareAddress->setObjectName(NameOf(Control::ShareAddress));
    ShareAddressLabel->setBuddy(ShareAddress);
    CopyCommandLineButton = new QPushButton(SharePanel);
    CopyCommandLineButton->setObjectName(NameOf(Control::CopyCommandLineButton));
    CloseShareButton = new QPushButton(SharePanel);
    CloseShareButton->setObjectName(NameOf(Control::CloseShareButton));

    // textEdited reports typing but not setText, so an address that ShowShare writes into the
    // field does not come back as an edit.
    connect(ShareAddress, &QLineEdit::textEdited, this,
            [this](const QString& address) { commands_.ShareAddressChange(address.trimmed().toStdString()); });
    // Saved when Enter is pressed or the field loses the focus, not at each keystroke.
    connect(ShareAddress, &QLineEdit::editingFinished, this,
            [this] { RememberedSettings().setValue(kWebAddressSetting, ShareAddress->text().trimmed()); });
    connect(CopyCommandLineButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(commands_.CopyCommandLine())); });
    // The remembered address goes to the commands and not straight into the field, which ShowShare
    // fills from the view it is given. With nothing saved yet the value is an empty string.
    commands_.SetShareAddress(RememberedSettings().value(kWebAddressSetting).toString().toStdString(), false);
}

// While hidden, the panel keeps its old contents, as the early return skips them. The address
// field is rewritten only if its trimmed text differs: typing "abc " reports "abc", the view
// brings back "abc", and the field keeps its space and cursor.
void TForm1::ShowShare(const ShareView& share) {
    SharePanel->setVisible(share.shown);
    if (!share.shown) return;
    SharePanel->raise();
    // Without a link there is no code, and the words take its place.
    if (share.code.has_value() != shareCode_) {
        // Stored before Arrange, which reads shareCode_ to choose between room for the code and
        // room for the words. As long as the presence of a code does not flip, no new arrangement
        // is needed.
        shareCode_ = share.code.has_value();
        Arrange();
    }
    ShareNote->setText(QString::fromStdString(share.note));
    ShareLink->setText(QString::fromStdString(share.link));
    ShareCode->ShowPicture(share.code ? &*share.code : nullptr);
    ShareAddressLabel->setVisible(share.addressShown);
    ShareAddress->setVisible(share.addressShown);
    // What is being typed stays as typed.
    if (ShareAddress->text().trimmed().toStdString() != share.address)
        ShareAddress->setText(QString::fromStdString(share.address));
    CopyCommandLineButton->setVisible(share.commandLineShown);
}

// Brings the box, the slider and the label to the given universe. Both blockers last to the end of
// the method; without them, setting the controls would call UniverseBoxChange and
// DarkEnergySliderChange as if the user had moved them.
void TForm1::ShowUniverse(const Universe& universe) {
    const QSignalBlocker boxQuiet(UniverseBox);
    const QSignalBlocker sliderQuiet(DarkEnergySlider);
    UniverseBox->setCurrentIndex(UniverseBoxEntry(universe.kind));
    DarkEnergySlider->setValue(universe.darkEnergyPermille);
    ShowDarkEnergy(universe.darkEnergyPermille);
}

// The page depends on arrangement_.kind as well as on the language, so both Arrange, when the kind
// changes, and ShowTexts call this.
void TForm1::ShowDarkEnergyPage() {
    DarkEnergyPage->setPixmap(QPixmap::fromImage(MakeDarkEnergyPage(arrangement_.kind)));
}

void TForm1::ShowDarkEnergy(int permille) {
    DarkEnergyLabel->setText(QString::fromStdString(DarkEnergyText(permille, DecimalMark())));
}

// Makes the instruments with their stepping controls disabled; ShowInstruments enables them from
// the display it receives. Positions follow from Arrange.
void TForm1::AddInstruments() {
    // Sets nothing but the object name, by which Arrange then finds the control to position it.
    const auto place = [this](QWidget* control, const char* name) {
        control->setObjectName(name);
    };
    InstrumentsToggle = new QCheckBox(this);
    place(InstrumentsToggle, NameOf(Control::InstrumentsToggle));
    AutoPauseBox = new QCheckBox(this);
    place(AutoPauseBox, NameOf(Control::AutoPauseBox));
    StepButton = new QPushButton(this);
    place(StepButton, NameOf(Control::StepButton));
    StepButton->setEnabled(false);
    StepBackButton = new QPushButton(this);
    place(StepBackButton, NameOf(Control::StepBackButton));
    StepBackButton->setEnabled(false);
    TimeBar = new SpokenSlider(this);
    place(TimeBar, NameOf(Control::TimeBar));
    TimeBar->setRange(0, kTimeBarEnd);
    TimeBar->setSingleStep(kTimeBarSingleStep);
    TimeBar->setPageStep(kTimeBarPageStep);
    TimeBar->setEnabled(false);
    connect(TimeBar, &QSlider::valueChanged, this, [this](int hundredths) { commands_.TimeBarChange(hundredths); });
    PreviousMomentButton = new QPushButton(this);
    place(PreviousMomentButton, NameOf(Control::PreviousMomentButton));
    PreviousMomentButton->setEnabled(false);
    NextMomentButton = new QPushButton(this);
    place(NextMomentButton, NameOf(Control::NextMomentButton));
    NextMomentButton->setEnabled(false);

    ReadoutPanel = new QFrame(this);
    place(ReadoutPanel, NameOf(Control::ReadoutPanel));
    ReadoutPanel->setFrameShape(QFrame::Panel);
    ReadoutPanel->setFrameShadow(QFrame::Raised);
    readoutTitle_ = new QLabel(ReadoutPanel);
    readoutTitle_->setObjectName(QString::fromUtf8(kReadoutTitleName.data(), int(kReadoutTitleName.size())));
    // A first position for the panel's designed width. Arrange places the title again once the
    // panel's place or its text size changes.
    const Box titlePlace = PlaceOfReadoutTitle(kReadoutPanelWidth);
    readoutTitle_->setGeometry(titlePlace.left, titlePlace.top, titlePlace.width, titlePlace.height);
    // Changing a copy of the font marks only the weight as the title's own, so family and size
    // still follow the panel when ApplyLooks sets its font later.
    QFont bold = readoutTitle_->font();
    bold.setBold(true);
    readoutTitle_->setFont(bold);
    AddReadoutRows();

    CsvExportButton = new QPushButton(this);
    place(CsvExportButton, NameOf(Control::CsvExportButton));
    PngExportButton = new QPushButton(this);
    place(PngExportButton, NameOf(Control::PngExportButton));
    EventCaption = new QLabel(this);
    place(EventCaption, NameOf(Control::EventCaption));
    EventCaption->setTextFormat(Qt::PlainText);
    EventCaption->setWordWrap(true);
    EventCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // One diagram at a time: the space-time diagram for the photon, the
    // Hubble diagram for the chain, in the same place.
    SpaceTimeDiagram = new DiagramView(this);
    SpaceTimeDiagram->setObjectName(NameOf(Control::SpaceTimeDiagram));
    // Hidden to match the starting scene, which shows the Hubble diagram. ShowInstruments switches
    // between the two afterwards.
    SpaceTimeDiagram->hide();
    HubbleDiagram = new DiagramView(this);
    HubbleDiagram->setObjectName(NameOf(Control::HubbleDiagram));
    ComovingBox = new QCheckBox(this);
    ComovingBox->setObjectName(NameOf(Control::ComovingBox));
    ComovingBox->hide();
    ConformalBox = new QCheckBox(this);
    ConformalBox->setObjectName(NameOf(Control::ConformalBox));
    ConformalBox->hide();

    connect(CsvExportButton, &QPushButton::clicked, this, &TForm1::SaveMeasurements);
    connect(PngExportButton, &QPushButton::clicked, this, &TForm1::SavePicture);
    connect(PaintBox1, &StripView::Pressed, this, [this](QPoint at) { commands_.StripClick(at.x(), at.y()); });
}

// Finds the rows by asking Readouts for two sample scenes and taking the union of the names, so no
// separate list has to be kept in step. A readout that appears in neither sample gets no row, and
// ShowInstruments passes over it.
void TForm1::AddReadoutRows() {
    // Every readout either model shows, each in a row of its own; a model
    // shows its own rows from the top.
    InstrumentState none;
    RunSnapshot chain;
    RunSnapshot photon;
    photon.scene = Choice::Superluminal;
    // Other universes add the horizons.
    photon.expansion = ExpansionOf(UniverseOfKind(UniverseKind::MatterAndDarkEnergy), 100);
    for (const RunSnapshot& scene : {chain, photon}) {
        for (const Readout& readout : Readouts(none, scene)) {
            // A readout that both scenes have shares one row; the first scene to name it creates
            // the labels.
            if (readoutRows_.count(readout.name) != 0) continue;
            ReadoutRow row{new QLabel(ReadoutPanel), new QLabel(ReadoutPanel)};
            row.label->setObjectName(QString::fromUtf8(readout.name) + "Label");
            row.value->setObjectName(QString::fromUtf8(readout.name.data(), qsizetype(readout.name.size())));
            row.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row.label->setTextFormat(Qt::PlainText);
            row.value->setTextFormat(Qt::PlainText);
            row.label->hide();
            row.value->hide();
            // The map keeps its own copy of the name, since it outlives the snapshots and the
            // readout list of this loop.
            readoutRows_.emplace(std::string(readout.name), row);
        }
    }
}

// Before the first activation the lesson is only stored and its notes shown, and ActivateOnce
// applies it after the starting scene is set up. Once the window is active it takes effect at
// once.
void TForm1::SetLesson(const LessonOptions& lesson) {
    lesson_ = lesson.setup;
    lessonOptions_ = lesson;
    ShowLessonNotes();
    if (activated_) ApplyLesson();
}

void TForm1::ShowLessonNotes() {
    const std::vector<std::string> lines =
        LessonMessages(lessonOptions_, [this](const char* german) { return commands_.Translated(german); });
    // Plain text: a value quoted from the command line is never markup.
    lessonNotes_->setText(QString::fromStdString(Join(lines, "\n")));
    lessonNotes_->setVisible(!lines.empty());
    // The notes take part in the arrangement with their wrapped height, which has just changed
    // with the text.
    Arrange();
}

// lesson_ must hold a value here, as it is dereferenced without a check.
void TForm1::ApplyLesson() {
    // Through the controls, as a teacher would set them up by hand.
    const LessonSetup& lesson = *lesson_;
    // The language comes first, so that texts produced by the later steps are already in it. An
    // empty code keeps the present language.
    if (const std::string_view code = LessonLanguageCode(lesson.language); !code.empty()) {
        SetLanguage(QString::fromUtf8(code));
    }
    commands_.SpeedChange(lesson.speed);
    for (const LessonStep& step : LessonSteps(lesson)) {
        auto* control = client_->findChild<QAbstractButton*>(NameOf(step.control));
        // A check box is set to the wanted state, which changes nothing if it is there already.
        // Other buttons have no state to compare and are clicked, so their order in LessonSteps
        // counts.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            box->setChecked(step.on);
        } else {
            control->click();
        }
    }
    commands_.ApplyLessonUniverse(lesson);
    commands_.ApplyLessonTime(lesson);
    if (lesson.fullScreen) {
        showFullScreen();
        SetZoomed(true);
    }
}

void TForm1::ScrollWhenSmall() {
    // Everything the form holds moves, unchanged, onto a client area that
    // scrolls when the window is smaller than its arrangement needs, as on
    // a tablet or a large screen scaled up.
    client_ = new QWidget;
    client_->setObjectName("Client");
    // A copy of the list, because setParent takes the children out of the window's own list while
    // the loop runs.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        // Only widgets move. Other children, such as the run clock, stay with the window.
        if (auto* widget = qobject_cast<QWidget*>(child)) widget->setParent(client_);
    }
    new FocusRing(client_);
    // Made before the first full Arrange, which ends by zooming and fitting this view.
    clientView_ = std::make_unique<ClientView>(*this, *client_);
    Arrange();
}

// Asks ArrangementFor for the places that suit the window size, applies them to the controls by
// name, and then passes on whatever depends on them. It is called again after changes of text,
// visibility or size; the old arrangement is kept so that the costly follow-up steps run only on a
// real change.
void TForm1::Arrange() {
    if (!client_) return;  // not yet made
    const Arrangement before = arrangement_;
    // The callback gives the height a label needs at a width, and 0 for an empty or absent label,
    // which then takes no room. The information page is tested with isHidden because isVisible
    // would also be false as long as the window itself is not shown.
    arrangement_ = ArrangementFor(width(), height(), [this](std::string_view control, int width) {
        const auto* text = client_->findChild<QLabel*>(QString::fromUtf8(control.data(), qsizetype(control.size())));
        return text && !text->text().isEmpty() ? text->heightForWidth(width) : 0;
    }, ShownNow{.informationPage = !Panel5->isHidden(), .beamer = BeamerBox->isChecked(), .shareAddress = true,
                .shareCode = shareCode_});
    for (const auto& [name, place] : arrangement_.places) {
        // Used without a check: a name in the arrangement must belong to a widget on client_.
        QWidget* control = client_->findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        control->setGeometry(place.left, place.top, place.width, place.height);
        SetSmallestText(*control, arrangement_.SmallestTextOf(name));
    }
    // A fixed size lets the view scroll when the window is smaller, instead of squeezing the
    // controls.
    client_->setFixedSize(arrangement_.width, arrangement_.height);
    // The second information page says where the universe's controls stand.
    if (!before.places.empty() && before.kind != arrangement_.kind) ShowDarkEnergyPage();
    // The commands supply the diagrams and the share code as finished pictures, so they need the
    // new sizes. One height serves both diagrams, which share a place.
    commands_.SetDiagramHeight(arrangement_.PlaceOf(ObjectName(Control::SpaceTimeDiagram)).height);
    commands_.SetShareCodeSide(arrangement_.PlaceOf(ObjectName(Control::ShareCode)).width);
    // Readout rows of another size or in another panel are placed anew.
    const std::string_view readouts = ObjectName(Control::ReadoutPanel);
    // On the first arrangement there is no earlier place to compare with, so this step is skipped.
    if (!before.places.empty() && (before.PlaceOf(readouts) != arrangement_.PlaceOf(readouts) ||
                                   before.SmallestTextOf(readouts) != arrangement_.SmallestTextOf(readouts))) {
        const Box title = PlaceOfReadoutTitle(arrangement_.PlaceOf(readouts).width, arrangement_.SmallestTextOf(readouts));
        readoutTitle_->setGeometry(title.left, title.top, title.width, title.height);
        // The rows themselves are placed in ShowInstruments. arrangement_ already holds the new
        // values, so an Arrange reached from there through ShowNews sees equal places and does not
        // come back to this line.
        commands_.Display();
    }
    clientView_->SetZoomed(zoomAsked_ || arrangement_.zoomToFill);
    clientView_->Fit();
}

namespace {

// Where the pixel size a widget was made with is kept, before any enlarging.
constexpr char kDesignedPixelSize[] = "orbivastDesignedPixelSize";

}  // namespace

// Raises the texts of a control and its descendants to at least the given pixel size, measured
// from the size they were made with. A text designed at 11 becomes 16 for size 16 and returns to
// 11 for size 0; one designed at 21 stays at 21. Without the stored size, an enlarged text would
// count as designed that way and never shrink again.
void TForm1::SetSmallestText(QWidget& control, int size) {
    QList<QWidget*> texts = control.findChildren<QWidget*>();
    texts.prepend(&control);
    for (QWidget* text : texts) {
        QVariant designed = text->property(kDesignedPixelSize);
        if (!designed.isValid()) {
            if (size == 0) continue;  // never enlarged
            // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize() would
            // return -1.
            designed = QFontInfo(text->font()).pixelSize();
            text->setProperty(kDesignedPixelSize, designed);
        }
        const int pixels = std::max(designed.toInt(), size);
        // Arrange runs often; skipping an unchanged size avoids a font change event and a new
        // layout for each text.
        if (QFontInfo(text->font()).pixelSize() == pixels) continue;
        QFont font = text->font();
        font.setPixelSize(pixels);
        text->setFont(font);
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    // The view takes the new rectangle first, because Arrange ends by fitting the client area into
    // it.
    clientView_->SetGeometry(rect());
    Arrange();
    QWidget::resizeEvent(event);
}

// Returns false and leaves the box alone if the language cannot be used. Otherwise the box
// follows, and its signal calls this method once more; the index then matches already, so the
// exchange ends after that one nested call.
bool TForm1::SetLanguage(const QString& code) {
    if (!language_.Use(code)) return false;
    const int index = LanguageBox->findData(code);
    if (index != LanguageBox->currentIndex()) LanguageBox->setCurrentIndex(index);
    return true;
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi renews the texts of the form description, and ShowTexts follows with those
        // it does not know and those that must replace its own.
        retranslateUi(this);
        ShowTexts();
    }
    QWidget::changeEvent(event);
}

// Renews what depends on the language, including the pictures with words drawn into them. The
// commands learn the language first, since the notes and the display below take their words from
// them.
void TForm1::ShowTexts() {
    // Every text the commands hand over from now on is in it.
    commands_.SetLanguage(language_.Current().toStdString());
    ShowLessonNotes();
    ShowControlTexts();
    Image3->setPixmap(QPixmap::fromImage(MakeLightConeAxes()));
    Image2->setPixmap(QPixmap::fromImage(MakeInformationPage()));
    ShowDarkEnergyPage();
    Label8->setText(CreditLine());
    ShowDarkEnergy(DarkEnergySlider->value());
    commands_.Display();
    // After ShowControlTexts, because the key list takes its captions from the buttons, and its
    // tool tips replace those set there.
    ShowKeyList();
}

namespace {

// The German text is the lookup key, so a text without a translation appears in German.
QString ControlText(const char* german) { return QCoreApplication::translate(kControlTextsContext, german); }

}  // namespace

// A null entry in the table leaves that property untouched. The text reaches buttons and labels;
// for other kinds of control only the accessible texts and the tool tip apply.
void TForm1::ShowControlTexts() {
    for (const ControlTexts& texts : AddedControlTexts()) {
        QWidget* control = Widget(texts.control);
        if (texts.text) {
            if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(ControlText(texts.text));
            if (auto* label = qobject_cast<QLabel*>(control)) label->setText(ControlText(texts.text));
        }
        if (texts.accessibleName) control->setAccessibleName(ControlText(texts.accessibleName));
        if (texts.accessibleDescription) control->setAccessibleDescription(ControlText(texts.accessibleDescription));
        if (texts.descriptionIsToolTip) control->setToolTip(control->accessibleDescription());
    }
    const std::span<const char* const> universes = UniverseNames();
    // Names and entries are matched by index, so UniverseNames needs at least as many names as the
    // box has entries, in the same order.
    for (int i = 0; i < UniverseBox->count(); ++i) UniverseBox->setItemText(i, ControlText(universes[std::size_t(i)]));
    readoutTitle_->setText(ControlText(kReadoutTitleText));
}

// Gives each button that has a key a tool tip naming it, then writes the key overlay as a table.
// Both show the key in the platform's own notation.
void TForm1::ShowKeyList() {
    const auto captionOf = [this](Control control) {
        return Caption(client_->findChild<QAbstractButton*>(NameOf(control))).toStdString();
    };
    const auto nameOf = [](std::string_view key) { return KeyOf(key).toString(QKeySequence::NativeText); };
    for (const ControlRow& control : kControls) {
        if (control.key.empty()) continue;
        auto* button = client_->findChild<QAbstractButton*>(NameOf(control.control));
        button->setToolTip(QString::fromStdString(KeyToolTip(Caption(button).toStdString(), nameOf(control.key).toStdString())));
    }
    QString rows;
    for (const KeyListRow& row : KeyListRows(captionOf, [](const char* german) { return ControlText(german).toStdString(); })) {
        // The overlay is rich text, so keys and captions are escaped: a "<" would otherwise begin
        // a tag. Passing both values to one arg call also keeps a "%2" inside the first from being
        // replaced by the second.
        rows += QString("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(nameOf(row.key).toHtmlEscaped(), QString::fromStdString(row.what).toHtmlEscaped());
    }
    helpOverlay_->setText(QString("<p><b>%1</b></p><table cellspacing=\"3\">%2</table>").arg(ControlText(kKeyListTitle), rows));
}

// Defined here, where ClientView is a complete type, as deleting it through clientView_ requires.
TForm1::~TForm1() = default;

namespace {

void ApplyLook(const Look& look, QWidget* control) {
    QPalette palette = control->palette();
    if (look.background) {
        palette.setColor(QPalette::Window, *look.background);
        // Without this a child widget does not paint its Window colour, and the parent's ground
        // would show through.
        control->setAutoFillBackground(true);
    }
    if (look.text) {
        // A panel's text colour reaches its labels and radio buttons; push
        // buttons keep the usual dark text on their light face.
        palette.setColor(QPalette::WindowText, *look.text);
        // A push button takes its caption from ButtonText, not from WindowText, so only a button
        // with a text colour of its own gets a coloured caption.
        if (qobject_cast<QPushButton*>(control)) palette.setColor(QPalette::ButtonText, *look.text);
    }
    control->setPalette(palette);
    if (look.pixelSize > 0) {
        QFont font = control->font();
        // Families are tried in order, with kSansSerif standing in if the first is missing.
        if (look.family) font.setFamilies({look.family, kSansSerif});
        font.setPixelSize(look.pixelSize);
        font.setBold(look.bold);
        control->setFont(font);
    }
}

}  // namespace

void TForm1::ApplyLooks() {
    // The client area carries the window's look itself: in the zoom it
    // lives in a graphics scene, which would give it the application's.
    ApplyLook(kWindowLook, this);
    ApplyLook(kWindowLook, client_);
    for (const auto& [control, look] : kLooks) {
        if (QWidget* widget = Widget(control)) ApplyLook(look, widget);
    }
}

// Connects buttons by object name, in one of three ways: switches report their new state, choices
// report being checked, and the rest run a handler on a click. Switches and choices listen to
// toggled, so keys and setChecked reach the commands too. A button whose name has no handler is
// left alone.
void TForm1::ConnectHandlers() {
    // Each control the commands know by name reaches its handler.
    for (QAbstractButton* button : client_->findChildren<QAbstractButton*>()) {
        const FormCommands::Handler handler = FormCommands::HandlerFor(button->objectName().toStdString());
        if (!handler) continue;
        if (const std::optional<Switch> which = SwitchNamed(button->objectName().toStdString())) {
            // The commands hold the switch, however it changed, and run its handler.
            connect(button, &QAbstractButton::toggled, this, [this, which = *which](bool on) { commands_.SwitchChange(which, on); });
        } else if (const std::optional<Choice> choice = ChoiceOf(*ControlNamed(button->objectName().toStdString()))) {
            // The commands hold the choice once it is checked, by click or
            // arrow key, and run its handler; the checked one again changes nothing.
            connect(button, &QAbstractButton::toggled, this, [this, chosen = *choice](bool checked) {
                // The button that loses the check also emits toggled, with false, and must not
                // start anything.
                if (checked) commands_.Choose(chosen);
            });
        } else {
            // Both handlers are looked up once, at connection; the Shift key is read at the moment
            // of the click to choose between them.
            const FormCommands::Handler shifted = FormCommands::HandlerFor(button->objectName().toStdString(), true);
            connect(button, &QAbstractButton::clicked, this, [this, handler, shifted] {
                const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
                (commands_.*(shift ? shifted : handler))();
            });
        }
    }
}

// ---- keys ----

void TForm1::InstallShortcuts() {
    // The set removes duplicates. With two shortcuts on one key, Qt reports the key as ambiguous
    // and does not emit activated, so neither would work.
    std::set<std::string_view> keys;
    for (const ControlRow& control : kControls) {
        if (!control.key.empty()) keys.insert(control.key);
    }
    // One shortcut a key: Pause and Weiter share theirs, and the commands
    // say which control it presses now.
    for (const std::string_view key : keys) {
        auto* action = new QShortcut(KeyOf(key), this);
        // Holding a key down counts as one press; repeats would switch a toggle back and forth.
        action->setAutoRepeat(false);
        connect(action, &QShortcut::activated, this, [this, key] {
            // The help question comes first, so a key that opens or closes the overlay at this
            // moment does not press its control as well.
            if (KeyTogglesHelp(key, helpOverlay_->isVisible())) {
                ToggleHelp();
            } else if (const std::optional<Control> control = commands_.ControlForKey(key)) {
                client_->findChild<QAbstractButton*>(NameOf(*control))->click();
            }
        });
    }
    auto* help = new QShortcut(KeyOf(kHelpKey), this);
    connect(help, &QShortcut::activated, this, &TForm1::ToggleHelp);
    auto* fullScreen = new QShortcut(KeyOf(kFullScreenKey), this);
    connect(fullScreen, &QShortcut::activated, this, &TForm1::ToggleFullScreen);
    auto* zoom = new QShortcut(KeyOf(kZoomKey), this);
    connect(zoom, &QShortcut::activated, this, [this] {
        SetZoomed(!zoomAsked_);
        // Reported after SetZoomed, so that the factor is the new one, and only when the zoom is
        // switched on.
        if (zoomAsked_) commands_.ZoomedBy(clientView_->ZoomFactor());
    });
}

// The user's wish is kept apart from the arrangement's own need. Switching the zoom off therefore
// leaves it on while zoomToFill asks for it, and Arrange can combine the two again after a resize.
void TForm1::SetZoomed(bool zoomed) {
    zoomAsked_ = zoomed;
    clientView_->SetZoomed(zoomAsked_ || arrangement_.zoomToFill);
}

void TForm1::ToggleHelp() {
    helpOverlay_->setVisible(!helpOverlay_->isVisible());
    helpOverlay_->raise();
}

// Full screen and zoom are switched together. Leaving goes to a maximized window, whatever size it
// had before.
void TForm1::ToggleFullScreen() {
    if (isFullScreen()) {
        SetZoomed(false);
        showMaximized();
    } else {
        showFullScreen();
        SetZoomed(true);
    }
}

// ---- start-up ----

bool TForm1::event(QEvent* event) {
    // The first activation or the first show, whichever comes first: a window
    // manager may send many activations, a bare X server none.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        // Delayed to the event loop, so the activation work runs after this event is finished.
        // Several events may queue a call before the first one runs; ActivateOnce lets just one
        // through.
        if (!activated_) QTimer::singleShot(0, this, &TForm1::ActivateOnce);
    }
    return QWidget::event(event);
}

void TForm1::ActivateOnce() {
    if (activated_) return;
    // Set before FormActivate, so calls still waiting in the event loop return at once and
    // SetLesson applies later lessons directly.
    activated_ = true;
    commands_.FormActivate();
    // The starting scene is the chain's; a prepared lesson changes it after.
    if (lesson_) ApplyLesson();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing by the window frame ends the program as "Ende" does, even
    // during a run or a pause.
    commands_.RequestEnd();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // A push button outside a dialog lets Enter pass to its window: here it
    // presses the focused button, as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A visible push button with the focus uses up the key. With the focus elsewhere, or for other
    // keys, the event takes its usual way.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- the window as the commands see it ----

void TForm1::ShowSpeed(int position) {
    // Without the blocker, showing a speed would come back to the commands as a new SpeedChange.
    const QSignalBlocker quiet(ScrollBar1);
    ScrollBar1->setValue(position);
}

void TForm1::ShowChoice(Choice choice) {
    // The others of its group uncheck themselves; a choice's handler only
    // follows its becoming checked.
    auto* button = qobject_cast<QRadioButton*>(Widget(ControlOf(choice)));
    // Only this button is silenced. The one losing the check still reports false, which
    // ConnectHandlers ignores.
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

void TForm1::SetVisible(Control control, bool visible) {
    Widget(control)->setVisible(visible);
    // The page's visibility is one of the inputs of the arrangement.
    if (control == Control::InformationPage) Arrange();
}

// Searches client_ at any depth, so controls inside panels are found too. The result is null if
// there is no such widget: ApplyLooks checks for that, while SetVisible and HandFocus rely on the
// control being there.
QWidget* TForm1::Widget(Control control) const { return client_->findChild<QWidget*>(NameOf(control)); }

void TForm1::Present(const Bitmap& frame) { PaintBox1->ShowFrame(frame); }

void TForm1::PlotLightConePixel(int px, int py) { PaintBox2->SetPoint(px, py, kTraceColour); }

void TForm1::ClearLightCone() { PaintBox2->Clear(); }

void TForm1::ShowPictureLabels(const PictureLabels& labels) {
    PaintBox1->SetLabels(labels.strip);
    PaintBox2->SetLabels(labels.lightCone);
}

void TForm1::FocusStart() { Button1->setFocus(); }

void TForm1::HandFocus(Control from, Control to) {
    // Moves the focus only if the first control has it, so a user working elsewhere is not
    // interrupted.
    if (Widget(from)->hasFocus()) Widget(to)->setFocus(Qt::OtherFocusReason);
}

void TForm1::CloseWindow() { close(); }

// An empty text empties the line and gives its room back, without an alert to screen readers.
void TForm1::ClearAnnouncement() { ShowNews(statusLine_, QString()); }

void TForm1::Announce(const std::string& text) { ShowNews(statusLine_, QString::fromStdString(text)); }

// ---- the runs' clock ----

void TForm1::WakeUpAt(std::optional<FramePacer::Clock::time_point> when) {
    // No time means that nothing is due, and a wake-up still pending is dropped.
    if (!when) {
        runClock_->stop();
        return;
    }
    // Rounded up so the timer is not set to fire before its time: 16.2 ms become 17. A time
    // already past gives a negative wait, which is raised to 0 and fires on the next pass of the
    // event loop. Starting again replaces an earlier wake-up.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*when - Now());
    runClock_->start(int(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
}

// A single-shot timer is inactive from the moment it fires, so this is already true inside
// TickRunClock until WakeUpAt is called again.
bool TForm1::RunClockStopped() const { return !runClock_->isActive(); }

void TForm1::TickRunClock() {
    // The hook is optional and runs before the runs advance.
    if (pumpHook_) pumpHook_();
    commands_.AdvanceRuns();
}

// ---- the instruments ----

void TForm1::ShowSwitch(Switch which, bool on) {
    // Indexed by the numeric value of Switch, so the boxes must stand in the order of that
    // enumeration.
    QCheckBox* const boxes[] = {InstrumentsToggle, AutoPauseBox, ComovingBox, ConformalBox};  // by Switch
    QCheckBox* const box = boxes[int(which)];
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// Applies one display from the commands: visibility first, then the diagram, the readout rows, the
// caption and the stepping controls. With the instruments switched off, it ends after the
// visibility.
void TForm1::ShowInstruments(const InstrumentDisplay& display) {
    // Before the early return, since the strip keeps its description while the instruments are
    // off.
    DescribeSurfaces(display);
    for (const auto& [control, shown] : InstrumentControlsShown(display.shown, display.scene))
        Widget(control)->setVisible(shown);
    if (!display.shown) return;

    DiagramView* diagram = DiagramFor(display.scene) == Control::SpaceTimeDiagram ? SpaceTimeDiagram : HubbleDiagram;
    // A changed diagram is passed with the part that differs, so the view need not redraw the
    // whole picture.
    if (display.diagramWhole) {
        diagram->ShowDiagram(*display.diagram);
    } else {
        diagram->ShowChange(*display.diagram, display.diagramChanged);
    }
    std::map<std::string_view, int> rowOf;
    // The map's size before the insertion is the row number: the first three names get 0, 1 and 2.
    // The map is completed in a loop of its own because placing a row needs the total count as
    // well.
    for (const ShownReadout& readout : display.readouts) rowOf.emplace(readout.name, int(rowOf.size()));
    for (const ShownReadout& readout : display.readouts) {
        const auto found = readoutRows_.find(readout.name);
        if (found == readoutRows_.end()) continue;
        const ReadoutRow& row = found->second;
        const ReadoutRowPlace place =
            PlaceOfReadoutRow(rowOf[readout.name], int(rowOf.size()), ReadoutPanel->height(), ReadoutPanel->width(),
                              arrangement_.SmallestTextOf(ObjectName(Control::ReadoutPanel)));
        row.label->setGeometry(place.labelLeft, place.top, place.labelWidth, place.labelHeight);
        row.value->setGeometry(place.valueLeft, place.valueTop, place.valueWidth, place.height);
        row.label->setText(QString::fromStdString(readout.label));
        row.value->setText(QString::fromStdString(readout.value));
        if (row.value->accessibleName() != row.label->text()) row.value->setAccessibleName(row.label->text());
    }
    // Rows the other model used last time are still filled and visible; whatever is not listed now
    // is hidden.
    for (const auto& [name, row] : readoutRows_) {
        const bool listed = rowOf.count(name) != 0;
        row.label->setVisible(listed);
        row.value->setVisible(listed);
    }
    // Only a new caption goes through ShowNews, which would otherwise rearrange the window and
    // alert screen readers on each display.
    if (const QString caption = QString::fromStdString(display.caption); caption != EventCaption->text())
        ShowNews(EventCaption, caption);
    StepButton->setEnabled(display.stepEnabled);
    StepBackButton->setEnabled(display.stepBackEnabled);
    ShowTimeBar(display.timeBar);
    PreviousMomentButton->setEnabled(display.previousMomentEnabled);
    NextMomentButton->setEnabled(display.nextMomentEnabled);
}

void TForm1::ShowTimeBar(const TimeBarView& bar) {
    // Set from the run, the bar must not send the run anywhere.
    const QSignalBlocker quiet(TimeBar);
    // The minimum goes first because setValue clamps to the current range. With an old minimum of
    // 500, a new start of 0 and a value of 200, the reverse order would leave the bar at 500.
    TimeBar->setMinimum(bar.start);
    TimeBar->setValue(bar.value);
    TimeBar->setEnabled(bar.enabled);
    TimeBar->SetSpokenValue(QString::fromStdString(bar.valueText));
}

char TForm1::DecimalMark() const { return commands_.DecimalMark(); }

void TForm1::DescribeSurfaces(const InstrumentDisplay& display) {
    const auto describe = [](QWidget* surface, const std::string& text) {
        const QString described = QString::fromStdString(text);
        // Setting a description notifies assistive technology even if the text is the same, so
        // equal texts are skipped.
        if (surface->accessibleDescription() != described) surface->setAccessibleDescription(described);
    };
    describe(PaintBox1, display.stripText);
    describe(SpaceTimeDiagram, display.spaceTimeText);
    describe(HubbleDiagram, display.hubbleText);
}

// The text is set before Arrange, which measures it, and the accessible name before the alert,
// which makes a screen reader read it.
void TForm1::ShowNews(QLabel* news, const QString& text) {
    news->setText(text);
    news->setAccessibleName(text);
    Arrange();  // a text of more lines takes them
    if (text.isEmpty()) return;
    // Screen readers speak alerts whatever has the focus.
    QAccessibleEvent alert(news, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TForm1::SaveMeasurements() {
    // Titles, words and numbers in the language shown, with the separator a
    // spreadsheet in that language reads.
    const std::string csv = MeasurementCsv(commands_.Instruments(), CsvStyleFor(DecimalMark()), [this](const char* german) { return commands_.Translated(german); });
    SaveAs(tr("Messreihe speichern"), QString::fromStdString(commands_.Translated(kMeasurementFileName)), tr("CSV-Dateien (*.csv)"), csv, SavedContent::Measurements);
}

// Composes the saved picture from what is on the screen: the current diagram, a title above the
// strip's labels in the same font, and the strip's last frame. The measurements come from
// PictureLayout.
QImage TForm1::InstrumentsPicture() const {
    const SavedPictureLayout layout = commands_.PictureLayout();
    const QImage plot =
        (layout.diagram.control == Control::SpaceTimeDiagram ? SpaceTimeDiagram : HubbleDiagram)->Picture();
    QImage picture(layout.width, layout.height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the parts do not cover the whole area.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(layout.diagram.place.left, layout.diagram.place.top, plot);
    // The title in the labels' font; the strip with its labels, as shown.
    PaintLabels(painter, {{layout.title, layout.titlePlace.left, layout.titlePlace.top}});
    // Moves the origin to the strip's corner, so the labels, whose positions are relative to the
    // strip, fall in the right places. The title is painted before this, in the coordinates of the
    // whole picture.
    painter.translate(layout.strip.place.left, layout.strip.place.top);
    painter.drawImage(0, 0, PaintBox1->PresentedFrame());
    PaintLabels(painter, PaintBox1->Labels());
    return picture;
}

// The picture is encoded in memory, so it can be written by the same path as the measurements. The
// view handed to SaveAs points into png, which outlives the call.
void TForm1::SavePicture() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    InstrumentsPicture().save(&buffer, "PNG");
    SaveAs(tr("Bild speichern"), kPictureFileName, tr("PNG-Bilder (*.png)"),
           std::string_view(png.constData(), std::size_t(png.size())), SavedContent::Picture);
}

// Asks for a path, writes the content and reports the outcome. chooseSavePath_, if set, takes the
// place of the file dialog.
void TForm1::SaveAs(const QString& title, const QString& name, const QString& filter, std::string_view content,
                    SavedContent what) {
    const QString path = chooseSavePath_ ? chooseSavePath_(title, name, filter)
                                         : QFileDialog::getSaveFileName(this, title, name, filter);
    // An empty path means that the dialog was cancelled: nothing is written and the status line
    // keeps its text.
    if (path.isEmpty()) return;
    // encodeName turns the path into the byte form the file system uses, so names with umlauts
    // reach the right file.
    const SaveResult result = SaveFileWhole(QFile::encodeName(path).toStdString(), content, what);
    const QString message = QString::fromStdString(SaveMessage(result, [this](const char* german) { return commands_.Translated(german); }));
    if (result.saved) {
        ShowNews(statusLine_, message);
        return;
    }
    // Not modal to the program: a run goes on behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Speichern fehlgeschlagen"), message, QMessageBox::Ok, this);
    box->setObjectName("SaveError");
    // open() returns at once, so the box cannot live on the stack; it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    // The message also stays in the status line, where it can still be read after the box is
    // closed.
    ShowNews(statusLine_, message);
}
