// The window as a person sees it, checked from its pixels and its laid-out
// widgets, not from the program's own numbers: in German and English, as
// made, under Beamer and zoomed, at a photon run's first automatic pause,
// when the strip, the readouts, the caption and the diagram are all filled
// in. No two texts overlap, every text fits inside its control, every text
// stands out from the pixels behind it, and what the pause is about is in
// view.
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <string>
#include <vector>

#include "tests/ui/seen_check.h"
#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

// WCAG's least contrast for normal text.
constexpr double kLeastContrast = 4.5;

struct ShownText {
    QWidget* control;
    QString text;
    QRect box;  // where the text's pixels stand, in the control's coordinates
};

QString PlainText(const QLabel& label) {
    if (!Qt::mightBeRichText(label.text())) return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// Where the text of a check box or radio button stands: beside its indicator.
QRect ChoiceText(QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button);
}

// Every visible text of the client area, with the place its pixels take.
std::vector<ShownText> ShownTexts(QWidget* client) {
    std::vector<ShownText> texts;
    for (QWidget* control : client->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            const QString text = PlainText(*label);
            if (text.trimmed().isEmpty()) continue;
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            texts.push_back({control, text, label->fontMetrics().boundingRect(label->contentsRect(), flags, text)});
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            if (!box->text().isEmpty()) texts.push_back({control, box->text(), ChoiceText(box, QStyle::SE_CheckBoxContents)});
        } else if (auto* choice = qobject_cast<QRadioButton*>(control)) {
            texts.push_back({control, choice->text(), ChoiceText(choice, QStyle::SE_RadioButtonContents)});
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            if (button->text().isEmpty()) continue;
            QRect box = button->fontMetrics().boundingRect(button->text());
            box.moveCenter(button->rect().center());
            texts.push_back({control, button->text(), box});
        }
    }
    return texts;
}

std::string Name(const ShownText& shown) {
    return shown.control->objectName().toStdString() + " \"" + shown.text.left(40).toStdString() + "\"";
}

// Under Beamer a screen this wide shows the readouts and the caption (and
// everything else) in text to be read from the back of a room.
constexpr int kRoomForLargerReadouts = 1920;
constexpr int kBackRowText = 16;

struct SeenCase {
    const char* name;
    const char* language;
    bool beamer;
    bool zoomed;
    QSize window;  // the space a maximized window gets
    bool allInView = true;  // where the arrangement promises the pause's controls in view together
};

void PrintTo(const SeenCase& c, std::ostream* out) { *out << c.name; }

class Seen : public WindowTest, public ::testing::WithParamInterface<SeenCase> {
protected:
    // `box` of `control` where the screen shows it, in the window's pixels.
    QRect OnScreen(QWidget* control, const QRect& box) const {
        const QRect inClient(control->mapTo(form_->ClientArea(), box.topLeft()), box.size());
        if (QGraphicsView* view = form_->ZoomView()) {
            const QPoint topLeft = view->mapFromScene(QPointF(inClient.topLeft()));
            const QRect shown(topLeft, (QSizeF(inClient.size()) * form_->ZoomFactor()).toSize());
            return shown.translated(view->viewport()->mapTo(form_.get(), QPoint(0, 0)));
        }
        return QRect(control->mapTo(form_.get(), box.topLeft()), box.size());
    }

    // The pixels of `box` of `control` as the client area paints them, in
    // its own colours and fonts. Not taken from the zoomed view: that scales
    // by a fraction, and a one-pixel stroke such as "–" then spreads over two
    // rows of lighter pixels; the zoom's colours are the client area's own.
    QImage Pixels(QWidget* control, const QRect& box) const {
        const QRect inClient(control->mapTo(form_->ClientArea(), box.topLeft()), box.size());
        return form_->ClientArea()->grab(inClient).toImage().convertToFormat(QImage::Format_RGB32);
    }

    void ExpectReadoutsAndCaptionLarge() const {
        QList<QLabel*> texts = Control("ReadoutPanel")->findChildren<QLabel*>();
        texts.append(Control<QLabel>("EventCaption"));
        for (QLabel* text : texts) {
            if (!text->isVisible() || text->text().isEmpty()) continue;
            // As large as the screen shows it, enlarged or not.
            EXPECT_GE(QFontInfo(text->font()).pixelSize() * form_->ZoomFactor(), kBackRowText)
                << text->objectName().toStdString();
        }
    }

    void CheckWhatIsSeen() const {
        const std::vector<ShownText> texts = ShownTexts(form_->ClientArea());
        ASSERT_FALSE(texts.empty());
        for (const ShownText& shown : texts) {
            const QRect room = qobject_cast<QLabel*>(shown.control) ? static_cast<QLabel*>(shown.control)->contentsRect()
                                                                   : shown.control->rect();
            EXPECT_TRUE(room.contains(shown.box)) << Name(shown) << " needs " << shown.box.width() << " x "
                                                  << shown.box.height() << " but has " << room.width() << " x "
                                                  << room.height();
            if (!shown.control->isEnabled()) continue;  // an inactive control need not stand out
            EXPECT_GE(TextContrast(Pixels(shown.control, shown.box & room)), kLeastContrast) << Name(shown);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const ShownText& a = texts[i];
                const ShownText& b = texts[j];
                if (a.control->isAncestorOf(b.control) || b.control->isAncestorOf(a.control)) continue;
                EXPECT_FALSE(OnScreen(a.control, a.box).intersects(OnScreen(b.control, b.box)))
                    << Name(a) << " overlaps " << Name(b);
            }
        }
        if (!GetParam().allInView) return;
        // What the pause is about: where it happened, how to go on, why, and the diagram.
        for (const char* name : {"PaintBox1", "Button5", "EventCaption", "SpaceTimeDiagram"}) {
            QWidget* control = Control(name);
            ASSERT_TRUE(control && control->isVisible()) << name;
            EXPECT_TRUE(form_->rect().contains(OnScreen(control, control->rect())))
                << name << " is not in view in a window of " << form_->width() << " x " << form_->height();
        }
    }
};

TEST_P(Seen, AtTheFirstAutomaticPauseEveryTextFitsStandsOutAndNothingOverlaps) {
    const SeenCase& c = GetParam();
    form_->resize(c.window);
    ASSERT_TRUE(form_->SetLanguage(c.language));
    if (c.beamer) Click("BeamerBox");
    Click("RadioButton2");
    Click("RadioButton4");
    Control<QScrollBar>("ScrollBar1")->setValue(200);
    Click("AutoPauseBox");
    form_->SetZoomed(c.zoomed);
    Settle();
    bool checked = false;
    form_->SetPumpHook([&] {
        if (!Visible("Button5")) return;
        if (!checked) {
            checked = true;
            Settle();
            CheckWhatIsSeen();
            if (c.beamer && c.window.width() >= kRoomForLargerReadouts) ExpectReadoutsAndCaptionLarge();
        }
        Click("Button5");
    });
    Click("Button1");
    EXPECT_TRUE(checked) << "the run never paused";
}

// clang-format off
const SeenCase kSeenCases[] = {
    //  name                    language beamer zoomed window
    {"german_full_hd",          "de",    false, false, QSize(1920, 1080 - 60)},
    {"english_full_hd",         "en",    false, false, QSize(1920, 1080 - 60)},
    {"german_beamer",           "de",    true,  false, QSize(1920, 1080 - 60)},
    {"english_beamer_zoomed",   "en",    true,  true,  QSize(1920, 1080 - 60)},
    {"german_zoomed",           "de",    false, true,  QSize(1920, 1080 - 60)},
    {"german_laptop",           "de",    false, false, QSize(1366, 768 - 60)},
    {"english_laptop_beamer",   "en",    true,  false, QSize(1366, 768 - 60)},
    {"german_laptop_1280",      "de",    false, false, QSize(1280, 800 - 60)},
    // Narrower than the window: its content scrolls, so not all is in view at once.
    {"german_1024",             "de",    false, false, QSize(1024, 768 - 60),  false},
    {"english_1024_beamer",     "en",    true,  false, QSize(1024, 768 - 60),  false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Window, Seen, ::testing::ValuesIn(kSeenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
