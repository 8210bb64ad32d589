#include "ui/Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "ui/pictures.h"

using namespace orbivast;

namespace {

// The fonts the window was designed with, replaced by the nearest free ones.
constexpr const char* kSansSerif = "Liberation Sans";  // for "MS Sans Serif"
constexpr const char* kRounded = "Comfortaa";          // for "Arial Rounded MT Bold"

// Colours and fonts of the controls. Sizes are pixel heights, which a form
// description cannot carry, so they live here; a control without its own
// font takes its parent's.
struct Look {
    const char* control;
    std::optional<QColor> background;
    std::optional<QColor> text;
    int pixelSize;  // 0: the parent's font
    bool bold;
    const char* family;
};

const QColor kWindowGrey(75, 75, 75);
const QColor kPanelGrey(65, 65, 65);
const QColor kLightConeTeal(64, 128, 128);

const Look kLooks[] = {
    // control        background      text            px  bold   family
    {"Form1",         kWindowGrey,    Qt::black,      11, false, kSansSerif},
    {"Label1",        std::nullopt,   Qt::white,      13, false, nullptr},
    {"Label2",        std::nullopt,   Qt::white,      13, false, nullptr},
    {"Label3",        std::nullopt,   Qt::white,      13, false, nullptr},
    {"Panel1",        Qt::white,      std::nullopt,   0,  false, nullptr},
    {"Panel2",        kPanelGrey,     Qt::white,      13, true,  nullptr},
    {"Panel3",        kPanelGrey,     Qt::black,      13, true,  nullptr},
    {"Label5",        std::nullopt,   Qt::white,      13, true,  nullptr},
    {"RadioButton1",  std::nullopt,   Qt::white,      13, true,  nullptr},
    {"RadioButton2",  std::nullopt,   Qt::white,      13, true,  nullptr},
    {"Panel4",        kLightConeTeal, std::nullopt,   0,  false, nullptr},
    {"Button8",       std::nullopt,   Qt::black,      21, false, kRounded},
    {"Panel5",        kPanelGrey,     std::nullopt,   0,  false, nullptr},
    {"Label8",        std::nullopt,   Qt::white,      13, false, nullptr},
    {"Button7",       std::nullopt,   Qt::black,      13, true,  nullptr},
};

constexpr QRgb kTraceColour = qRgb(0, 0, 255);

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), pacer_(std::chrono::microseconds(1'000'000 / kFramesPerSecond)) {
    setupUi(this);
    ApplyLooks();
    setWindowIcon(OrbivastIcon());
    Image1->setPixmap(QPixmap::fromImage(ToQImage(MakeStripBackground())));
    Image3->setPixmap(QPixmap::fromImage(MakeLightConeAxes()));
    Image2->setPixmap(QPixmap::fromImage(MakeInformationPage()));
    Label8->setText(CreditLine());
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::ApplyLooks() {
    for (const Look& look : kLooks) {
        QWidget* control = objectName() == look.control ? this : findChild<QWidget*>(look.control);
        if (!control) continue;
        QPalette palette = control->palette();
        if (look.background) {
            palette.setColor(QPalette::Window, *look.background);
            control->setAutoFillBackground(true);
        }
        if (look.text) {
            // A panel's text colour reaches its labels and radio buttons; push
            // buttons keep the usual dark text on their light face.
            palette.setColor(QPalette::WindowText, *look.text);
            if (qobject_cast<QPushButton*>(control)) palette.setColor(QPalette::ButtonText, *look.text);
        }
        control->setPalette(palette);
        if (look.pixelSize > 0) {
            QFont font = control->font();
            if (look.family) font.setFamilies({look.family, kSansSerif});
            font.setPixelSize(look.pixelSize);
            font.setBold(look.bold);
            control->setFont(font);
        }
    }
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    // A choice's handler runs when it becomes checked, by click or arrow
    // key; clicking the checked one again changes nothing.
    const std::pair<QRadioButton*, void (TForm1::*)()> choices[] = {
        {RadioButton1, &TForm1::RadioButton1Click}, {RadioButton2, &TForm1::RadioButton2Click},
        {RadioButton3, &TForm1::RadioButton3Click}, {RadioButton4, &TForm1::RadioButton4Click},
        {RadioButton5, &TForm1::RadioButton5Click},
    };
    for (const auto& [button, handler] : choices) {
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
            if (checked) (this->*handler)();
        });
    }
}

// ---- start-up ----

void TForm1::FormCreate() {
    // Qt widgets paint double-buffered already; nothing to switch on.
    state_ = std::make_unique<ModelState>(MakeStripBackground());
    state_->StopFlag = false;
    state_->PauseFlag = false;
}

bool TForm1::event(QEvent* event) {
    // The first activation or the first show, whichever comes first: a window
    // manager may send many activations, a bare X server none.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        if (!activated_) QTimer::singleShot(0, this, &TForm1::ActivateOnce);
    }
    return QWidget::event(event);
}

void TForm1::ActivateOnce() {
    if (activated_) return;
    activated_ = true;
    FormActivate();
}

void TForm1::FormActivate() {
    PumpEvents();
    Button1->setFocus();
    ShowChainStart(*state_, *this);
}

// ---- commands ----

void TForm1::Button1Click() {
    ++runDepth_;
    ResetScene();
    state_->StopFlag = false;
    state_->PauseFlag = false;
    SetMarkersVisible(false);
    if (RadioButton1->isChecked()) RunChain(*state_, *this);
    if (RadioButton2->isChecked()) RunPhoton(*state_, *this);
    --runDepth_;
}

void TForm1::Button4Click() {
    state_->PauseFlag = true;
    Button4->hide();
    Button5->show();
}

void TForm1::Button5Click() {
    Button5->hide();
    Button4->show();
    state_->PauseFlag = false;
}

void TForm1::Button6Click() { ResetScene(); }

void TForm1::RadioButton1Click() {
    Panel4->hide();
    Panel2->hide();
    ShowChainStart(*state_, *this);
}

void TForm1::RadioButton2Click() {
    Panel2->show();
    state_->StopFlag = true;
    ShowPhotonStart(*state_, *this);
}

void TForm1::RadioButton3Click() { ShowPhotonStart(*state_, *this); }
void TForm1::RadioButton4Click() { ShowPhotonStart(*state_, *this); }
void TForm1::RadioButton5Click() { ShowPhotonStart(*state_, *this); }

void TForm1::Button9Click() { Panel4->show(); }
void TForm1::Button8Click() { Panel4->hide(); }

void TForm1::Button2Click() {
    state_->StopFlag = true;
    Panel5->show();
}

void TForm1::Button7Click() {
    Panel5->hide();
    PumpEvents();
    Button6->click();
}

void TForm1::Button3Click() {
    RequestEnd();
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing by the window frame ends the program as "Ende" does, even
    // during a run or a pause.
    RequestEnd();
    event->accept();
}

void TForm1::RequestEnd() {
    state_->PauseFlag = false;
    state_->StopFlag = true;
}

void TForm1::ResetScene() {
    PaintBox2->Clear();
    state_->StopFlag = true;
    Button4->show();
    Button5->hide();
    if (RadioButton1->isChecked()) ShowChainStart(*state_, *this);
    if (RadioButton2->isChecked()) ShowPhotonStart(*state_, *this);
}

// ---- the models' view of the window ----

int TForm1::SpeedPosition() const { return ScrollBar1->value(); }

bool TForm1::IsChecked(Choice choice) const {
    switch (choice) {
        case Choice::GalaxyChain: return RadioButton1->isChecked();
        case Choice::GalaxyPhoton: return RadioButton2->isChecked();
        case Choice::Subluminal: return RadioButton3->isChecked();
        case Choice::Superluminal: return RadioButton4->isChecked();
        case Choice::StaticUniverse: return RadioButton5->isChecked();
    }
    return false;
}

void TForm1::SetMarkersVisible(bool visible) {
    Label1->setVisible(visible);
    Label2->setVisible(visible);
    Label3->setVisible(visible);
}

void TForm1::Present(const Bitmap& frame) { PaintBox1->ShowFrame(frame); }

void TForm1::PlotLightConePixel(int px, int py) { PaintBox2->SetPoint(px, py, kTraceColour); }

// ---- run control ----

void TForm1::PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (pumpHook_) pumpHook_();
}

void TForm1::WaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (pumpHook_) pumpHook_();
}

void TForm1::WaitWhilePaused() {
    PumpEvents();
    for (;;) {
        if (state_->PauseFlag) {
            // Paused: sleep until the next event instead of polling.
            if (paced_) {
                WaitForEvents();
                pacer_.Restart();
            } else {
                PumpEvents();
            }
            continue;
        }
        if (!paced_ || pacer_.SlotReached()) break;
        pacer_.SleepUntilSlot();
        PumpEvents();
    }
    pacer_.Advance();
}
