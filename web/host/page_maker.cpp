// Writes the web edition's page from the desktop window itself: builds the
// real window off screen, walks its controls and writes each one as an HTML
// element with the control's name as its id, in the same place, with the
// same text, colours, font, visibility and tab order, and the window's
// pictures as PNG data. The compiled program is put where the page says
// {{{ SCRIPT }}}.
//
// The page is written in German. For every language the window speaks, the
// window is switched to it and its texts, names and pictures are written as
// a table the program shows while it runs. The shared code's own texts it
// translates itself, from the translation files built into it.
//
// Usage: orbivast_page_maker <page.html>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QAbstractSlider>
#include <QTextDocument>
#include <QTextStream>
#include <map>

#include "commands/controls.h"
#include "ui/Unit1.h"
#include "ui/widgets.h"
#include "ui/language.h"
#include "web/host/tool_support.h"

namespace {

// Metric-compatible stand-ins, for browsers without the desktop's fonts.
constexpr const char* kFallbackFonts = "'Liberation Sans', Arimo, Arial, sans-serif";

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Css(const QColor& colour) { return colour.name(QColor::HexRgb); }

// The focus ring as the window draws it (kFocusRing): its width, colour and gap.
QString FocusRingCss() {
    return QString("%1px solid %2; outline-offset: %3px")
        .arg(orbivast::kFocusRing.width)
        .arg(Css(kFocusRingColour))
        .arg(orbivast::kFocusRing.gap);
}

QString PngDataUrl(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

bool IsA(const QWidget* widget, const char* className) {
    return qstrcmp(widget->metaObject()->className(), className) == 0;
}

// The information page's two texts: the desktop draws them as pictures;
// the page holds them as HTML text, which the program writes in the
// language shown.
bool IsInformationText(const QWidget& widget) {
    const QString name = widget.objectName();
    return name == NameOf(orbivast::Control::GalaxiesPage) || name == NameOf(orbivast::Control::DarkEnergyPage);
}

bool IsRich(const QLabel& label) {
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// A label's text as HTML: rich text is the window's own markup.
QString LabelHtml(const QLabel& label) { return IsRich(label) ? label.text() : Escaped(label.text()); }

// What a screen reader and a pointer learn about a control, as HTML
// attributes: the window's accessible name and description and its tooltip.
QJsonObject AccessibleAttributes(const QWidget& widget) {
    QJsonObject attributes;
    attributes["aria-label"] = widget.accessibleName();
    attributes["aria-description"] = widget.accessibleDescription();
    attributes["title"] = widget.toolTip();
    return attributes;
}

QString AsHtmlAttributes(const QJsonObject& attributes) {
    QString html;
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        if (!it.value().toString().isEmpty())
            html += QString(" %1=\"%2\"").arg(it.key(), Escaped(it.value().toString()));
    }
    return html;
}

// A box's entries as a select's options.
QString ComboOptions(const QComboBox& box) {
    QString options;
    for (int i = 0; i < box.count(); ++i) {
        options += QString("<option value=\"%1\"%2>%3</option>")
                       .arg(Escaped(box.itemData(i).toString()), i == box.currentIndex() ? " selected" : "",
                            Escaped(box.itemText(i)));
    }
    return options;
}

// The window's texts, names and pictures in its current language: for each
// element, by CSS selector, its inner HTML and its attributes.
QJsonObject LanguageTable(QWidget& form) {
    QJsonObject html, attributes;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || qobject_cast<QScrollArea*>(widget) || !form.isAncestorOf(widget)) continue;
        const QString id = "#" + name;
        QJsonObject own = AccessibleAttributes(*widget);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A push button holds its text; a choice's label holds it.
            const bool pushButton = qobject_cast<QPushButton*>(widget) != nullptr;
            html[pushButton ? id : QString("label[for=%1]").arg(name)] = Escaped(button->text());
        }
        if (auto* box = qobject_cast<QComboBox*>(widget); box && box->objectName() != "LanguageBox") {
            html[id] = ComboOptions(*box);
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label && !IsInformationText(*widget)) {
            if (label->pixmap().isNull()) {
                html[id] = LabelHtml(*label);
            } else {
                own["src"] = PngDataUrl(label->pixmap().toImage());
            }
        }
        attributes[id] = own;
    }
    QJsonObject table;
    table["html"] = html;
    table["attributes"] = attributes;
    table["title"] = form.windowTitle();
    return table;
}

// Leaves out what reads the same in every language, which the page shows already.
void DropCommonEntries(QJsonObject& languages, const char* part) {
    const QString first = languages.begin().key();
    const QJsonObject reference = languages[first].toObject()[part].toObject();
    for (auto entry = reference.begin(); entry != reference.end(); ++entry) {
        bool same = true;
        for (const QJsonValue language : languages) {
            same = same && language.toObject()[part].toObject()[entry.key()] == entry.value();
        }
        if (!same) continue;
        for (auto language = languages.begin(); language != languages.end(); ++language) {
            QJsonObject table = language.value().toObject();
            QJsonObject entries = table[part].toObject();
            entries.remove(entry.key());
            table[part] = entries;
            language.value() = table;
        }
    }
}

// Every language the window speaks, German first, as the page carries them.
QJsonObject Languages(TForm1& form) {
    QJsonObject languages;
    QJsonArray order;
    for (const QString& code : LanguageSwitch::Available()) {
        form.SetLanguage(code);
        QApplication::processEvents();
        QJsonObject table = LanguageTable(form);
        table["name"] = LanguageSwitch::NativeName(code);
        languages[code] = table;
        order.append(code);
    }
    form.SetLanguage("de");
    QApplication::processEvents();
    DropCommonEntries(languages, "html");
    DropCommonEntries(languages, "attributes");
    QJsonObject page;
    page["order"] = order;
    page["tables"] = languages;
    return page;
}

class WebPageWriter {
public:
    explicit WebPageWriter(QWidget& form) : form_(form) { NumberTabStops(); }

    // `languages`: the table of every language, which the program shows from.
    QString Page(const QJsonObject& languages) {
        QString body;
        Write(form_, body, "");
        // Inside a script element only "</" could end it early.
        const QString table =
            QString::fromUtf8(QJsonDocument(languages).toJson(QJsonDocument::Compact)).replace("</", "<\\/");
        return QString(
                   "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>%1</title>\n<style>\n%2</style>\n"
                   "</head>\n<body>\n%3<p id=\"EndNotice\" hidden></p>\n"
                   "<script type=\"application/json\" id=\"Languages\">%4</script>\n{{{ SCRIPT }}}\n</body>\n</html>\n")
            .arg(Escaped(form_.windowTitle()), StyleSheet(), body, table);
    }

private:
    QString StyleSheet() const {
        const QColor background = form_.palette().color(form_.backgroundRole());
        return QString(
                   "html, body { margin: 0; background: %1; }\n"
                   ".control { position: absolute; box-sizing: border-box; margin: 0; padding: 0; }\n"
                   "[hidden] { display: none !important; }\n"
                   // Whole pixels, never smoothed: on a high-density screen each
                   // pixel becomes a block of device pixels.
                   "canvas, img { image-rendering: crisp-edges; image-rendering: pixelated; }\n"
                   "canvas, img, .frame { pointer-events: none; }\n"
                   "canvas[data-picks] { pointer-events: auto; }\n"
                   "button { cursor: default; touch-action: manipulation; }\n"
                   "button:disabled { color: %6 !important; }\n"
                   "input[type=range] { touch-action: none; }\n"
                   ".choice { display: flex; align-items: flex-start; gap: 4px; }\n"
                   ".choice input { margin: 1px 0 0 0; flex: none; }\n"
                   ".choice label { white-space: normal; }\n"
                   // For a finger (stacked): the box larger, its words beside its middle.
                   "#%5[data-arrangement=stacked] .choice { align-items: center; gap: 8px; }\n"
                   "#%5[data-arrangement=stacked] .choice input { width: 20px; height: 20px; margin: 0; }\n"
                   "#EndNotice { font: 16px %2; color: %3; margin: 2em; }\n"
                   ".control p { margin: 0 0 0.5em 0; }\n"
                   // Where the keyboard is, on every control, even on grey.
                   ":focus-visible { outline: %4; }\n"
                   // A zoom scales the window from its top left corner.
                   "#%5 { transform-origin: 0 0; }\n"
                   // Until the program has arranged the window for the room
                   // there is, nothing of it may widen the page: a mobile
                   // browser would lay the page out that wide.
                   "#%5:not([data-arranged]) { max-width: 100vw; overflow: hidden; }\n")
                   .arg(Css(background), kFallbackFonts, Css(form_.palette().color(QPalette::BrightText)),
                        FocusRingCss(), form_.objectName())
                   .arg(Css(form_.palette().color(QPalette::Disabled, QPalette::ButtonText))) +
               InformationStyleSheet();
    }

    // The information pages' text, set as the desktop sets its pictures of
    // them: black on white, a centred title, underlined headings, bulleted
    // points, formulas with letters in italics and fractions on a bar. On
    // a phone (the stacked arrangement) the margin is narrower.
    QString InformationStyleSheet() const {
        return QString(
                   ".information { background: #ffffff; color: #000000; box-sizing: border-box; padding: 36px; "
                   "overflow: auto; overflow-wrap: break-word; font: 14px %1; }\n"
                   "#%2[data-arrangement=stacked] .information { padding: 12px; }\n"
                   ".information h2 { font-size: 23px; font-weight: bold; text-align: center; margin: 0 0 20px; }\n"
                   ".information h3 { font-size: 17px; font-weight: bold; text-decoration: underline; "
                   "margin: 21px 0 3px; }\n"
                   ".information h2 + h3 { margin-top: 0; }\n"
                   ".information ul { margin: 0; padding-left: 22px; }\n"
                   ".information li { margin: 0 0 5px; font-size: 14px; }\n"
                   ".information .formula { font-size: 18px; line-height: 1.3; margin: 10px 0 12px 22px; }\n"
                   ".information .part { display: inline-block; }\n"
                   ".information .math, .information .fraction { white-space: nowrap; }\n"
                   ".information .space { display: inline-block; }\n"
                   ".information sub { font-size: 12px; }\n"
                   ".information .fraction { display: inline-flex; flex-direction: column; text-align: center; "
                   "vertical-align: middle; line-height: 1.2; margin: 0 0.15em; }\n"
                   ".information .numerator { border-bottom: 1px solid; padding: 0 0.15em; }\n"
                   // Read by a screen reader, not seen.
                   ".information .spoken { position: absolute; width: 1px; height: 1px; overflow: hidden; "
                   "clip-path: inset(50%); white-space: nowrap; }\n")
            .arg(kFallbackFonts, form_.objectName());
    }

    void NumberTabStops() {
        int next = 1;
        for (QWidget* w = form_.nextInFocusChain(); w != &form_; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()) tabIndex_[w] = next++;
        }
    }

    QString Style(const QWidget& widget) const {
        const QRect g = widget.geometry();
        QString style = QString("left:%1px;top:%2px;width:%3px;height:%4px;")
                            .arg(g.x())
                            .arg(g.y())
                            .arg(g.width())
                            .arg(g.height());
        const QFont font = widget.font();
        QStringList families;
        for (const QString& family : font.families()) families << "'" + family + "'";
        style += QString("font:%1 %2px %3;color:%4;")
                     .arg(font.bold() ? "bold" : "normal")
                     .arg(font.pixelSize())
                     .arg(families.join(", ") + ", " + kFallbackFonts)
                     // As enabled: a control the program enables later must not keep a
                     // greyed-out text; the style sheet greys out disabled buttons.
                     .arg(Css(widget.palette().color(QPalette::Active, widget.foregroundRole())));
        if (widget.autoFillBackground()) {
            style += "background:" + Css(widget.palette().color(widget.backgroundRole())) + ";";
        }
        return style;
    }

    // Where and how the control shows, without its name.
    QString Placement(const QWidget& widget, const QString& extraStyle = {},
                      const QString& classes = "control") const {
        QString placement =
            QString(" class=\"%1\" style=\"%2%3\"").arg(classes, Style(widget), extraStyle) + DesignedPlace(widget);
        // The window itself is never shown here; only its controls carry a visibility.
        if (!widget.isWindow() && widget.isHidden()) placement += " hidden";
        return placement;
    }

    // Where it was made, for a front end that moves it and gives it back.
    static QString DesignedPlace(const QWidget& widget) {
        const QRect g = widget.geometry();
        return QString(" data-designed=\"%1 %2 %3 %4\"").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    }

    QString Attributes(const QWidget& widget, const QString& extraStyle = {}) const {
        return QString(" id=\"%1\"").arg(widget.objectName()) + Placement(widget, extraStyle) +
               AsHtmlAttributes(AccessibleAttributes(widget));
    }

    QString TabIndex(const QWidget& widget) const {
        const auto found = tabIndex_.find(&widget);
        return found == tabIndex_.end() ? QString() : QString(" tabindex=\"%1\"").arg(found->second);
    }

    void Write(QWidget& widget, QString& out, const QString& group) {
        if (auto* scroller = qobject_cast<QScrollArea*>(&widget)) {
            // A page scrolls by itself: only what the window scrolls is written.
            WriteChildren(*scroller->widget(), out);
            return;
        }
        if (auto* box = qobject_cast<QComboBox*>(&widget)) {
            out += QString("<select%1%2>%3</select>\n").arg(Attributes(widget), TabIndex(widget), ComboOptions(*box));
        } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
            const QPalette p = button->palette();
            out += QString("<button type=\"button\"%1%2>%3</button>\n")
                       .arg(Attributes(widget, QString("background:%1;border:1px solid %2;border-radius:2px;")
                                                   .arg(Css(p.color(QPalette::Button)),
                                                        Css(p.color(QPalette::Dark)))),
                            TabIndex(widget) + (button->isEnabled() ? "" : " disabled"), Escaped(button->text()));
        } else if (auto* choice = qobject_cast<QAbstractButton*>(&widget)) {
            // A radio button or a check box. The input carries the name; the
            // box round it takes the place.
            const bool radio = qobject_cast<QRadioButton*>(&widget) != nullptr;
            out += QString(
                       "<div%1><input type=\"%2\" id=\"%3\"%4%5%6%7><label "
                       "for=\"%3\">%8</label></div>\n")
                       .arg(Placement(widget, {}, "control choice"), radio ? "radio" : "checkbox",
                            widget.objectName(), radio ? QString(" name=\"%1\"").arg(group) : QString(),
                            choice->isChecked() ? " checked" : "", TabIndex(widget),
                            AsHtmlAttributes(AccessibleAttributes(widget)), Escaped(choice->text()));
        } else if (auto* bar = qobject_cast<QAbstractSlider*>(&widget)) {
            out += QString("<input type=\"range\" min=\"%1\" max=\"%2\" step=\"1\" data-single-step=\"%3\" data-page-step=\"%4\" value=\"%5\"%6%7>\n")
                       .arg(bar->minimum())
                       .arg(bar->maximum())
                       .arg(bar->singleStep())
                       .arg(bar->pageStep())
                       .arg(bar->value())
                       .arg(Attributes(widget), TabIndex(widget));
        } else if (qobject_cast<QLineEdit*>(&widget)) {
            out += QString("<input type=\"url\"%1%2>\n").arg(Attributes(widget), TabIndex(widget));
        } else if (IsA(&widget, "StripView") || IsA(&widget, "PlotView") || IsA(&widget, "DiagramView") ||
                   IsA(&widget, "CodeView")) {
            // A click on the strip picks a galaxy: the page hands the pixel on.
            out += QString("<canvas role=\"img\" width=\"%1\" height=\"%2\"%3%4></canvas>\n")
                       .arg(widget.width())
                       .arg(widget.height())
                       .arg(Attributes(widget), IsA(&widget, "StripView") ? " data-picks" : "");
        } else if (IsA(&widget, "FrameShape")) {
            // Drawn as the desktop draws it, on a transparent ground.
            QImage outline(widget.size(), QImage::Format_ARGB32);
            outline.fill(Qt::transparent);
            widget.render(&outline, QPoint(), QRegion(), QWidget::DrawChildren);
            out += QString("<img alt=\"\" src=\"%1\"%2>\n").arg(PngDataUrl(outline), Attributes(widget));
        } else if (IsInformationText(widget)) {
            // Its own style sheet ("information") sets the text; the place is the picture's.
            const QRect g = widget.geometry();
            out += QString("<div id=\"%1\" class=\"control information\" role=\"region\" "
                           "style=\"left:%2px;top:%3px;width:%4px;height:%5px;\"%6%7%8></div>\n")
                       .arg(widget.objectName())
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(DesignedPlace(widget), AsHtmlAttributes(AccessibleAttributes(widget)),
                            widget.isHidden() ? " hidden" : "");
        } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
            if (!label->pixmap().isNull()) {
                out += QString("<img alt=\"\" src=\"%1\"%2>\n")
                           .arg(PngDataUrl(label->pixmap().toImage()), Attributes(widget));
            } else {
                QString wrap = label->wordWrap() ? "white-space:pre-wrap;" : "white-space:pre;";
                // A list of rows, as the key overview: it grows to hold a
                // longer translation.
                if (IsRich(*label)) {
                    wrap += QString("padding:%1px;height:auto;min-height:%2px;")
                                .arg(label->margin())
                                .arg(label->height());
                }
                // A one-line label on the window's ground ("v > c") holds its
                // text even where the browser's font sets it a little wider.
                const bool oneLineOnTheGround = !label->wordWrap() && !label->autoFillBackground() &&
                                                (label->alignment() & Qt::AlignLeft) && !IsRich(*label);
                if (oneLineOnTheGround) wrap += QString("min-width:%1px;width:max-content;").arg(label->width());
                // Numbers stand right-aligned in their column, as on the desktop.
                if (label->alignment() & Qt::AlignRight) wrap += "text-align:right;";
                if (label->alignment() & Qt::AlignHCenter) wrap += "text-align:center;";
                const std::optional<orbivast::Control> control = orbivast::ControlNamed(widget.objectName().toStdString());
                const QString live = control && orbivast::RowOf(*control).role == orbivast::Role::News
                                         ? " role=\"status\" aria-live=\"polite\""
                                         : "";
                out += QString("<div%1%2>%3</div>\n").arg(Attributes(widget, wrap), live, LabelHtml(*label));
            }
        } else {
            QString frame;
            if (auto* panel = qobject_cast<QFrame*>(&widget); panel && panel->frameShape() == QFrame::Panel) {
                // A raised one-pixel panel edge, under the panel's children as on the desktop.
                const QPalette p = panel->palette();
                frame = QString("box-shadow:inset 1px 1px %1, inset -1px -1px %2;")
                            .arg(Css(p.color(QPalette::Light)), Css(p.color(QPalette::Dark)));
            }
            out += QString("<div%1>\n").arg(Attributes(widget, frame));
            WriteChildren(widget, out);
            out += "</div>\n";
        }
    }

    void WriteChildren(QWidget& parent, QString& out) {
        for (QObject* child : parent.children()) {
            if (auto* control = qobject_cast<QWidget*>(child); control && !control->objectName().isEmpty()) {
                Write(*control, out, parent.objectName());
            }
        }
    }

    QWidget& form_;
    std::map<const QWidget*, int> tabIndex_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <page.html>\n", argv[0]);
        return 2;
    }
    PreferOffscreenPlatform();
    QApplication application(argc, argv);
    TForm1 form;
    // The page speaks the program's own language, whatever the build machine's is.
    form.SetLanguage("de");
    QApplication::processEvents();
    form.ensurePolished();
    QFile file(argv[1]);
    if (!OpenForWriting(file)) return 1;
    const QJsonObject languages = Languages(form);
    QTextStream(&file) << WebPageWriter(form).Page(languages);
    return 0;
}
