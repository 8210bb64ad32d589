// Writes the web edition's page from the desktop window itself: builds the
// real window off screen, walks its controls and writes each one as an HTML
// element with the control's name as its id, in the same place, with the
// same text, colours, font, visibility and tab order, and the window's
// pictures as PNG data. The compiled program is put where the page says
// {{{ SCRIPT }}}.
//
// Usage: orbivast_page_maker <page.html>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <map>

#include "ui/Unit1.h"
#include "web/host/tool_support.h"

namespace {

// Metric-compatible stand-ins, for browsers without the desktop's fonts.
constexpr const char* kFallbackFonts = "'Liberation Sans', Arimo, Arial, sans-serif";

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Css(const QColor& colour) { return colour.name(QColor::HexRgb); }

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

class PageWriter {
public:
    explicit PageWriter(QWidget& form) : form_(form) { NumberTabStops(); }

    QString Page() {
        QString body;
        Write(form_, body, "");
        return QString(
                   "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta name=\"viewport\" content=\"width=%1\">\n<title>%2</title>\n<style>\n%3</style>\n"
                   "</head>\n<body>\n%4<p id=\"EndNotice\" hidden></p>\n{{{ SCRIPT }}}\n</body>\n</html>\n")
            .arg(form_.width())
            .arg(Escaped(form_.windowTitle()), StyleSheet(), body);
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
                   // A click on the strip picks a galaxy.
                   "#PaintBox1 { pointer-events: auto; }\n"
                   "button { cursor: default; touch-action: manipulation; }\n"
                   "input[type=range] { touch-action: none; }\n"
                   ".choice { display: flex; align-items: flex-start; gap: 4px; }\n"
                   ".choice input { margin: 1px 0 0 0; flex: none; }\n"
                   ".choice label { white-space: normal; }\n"
                   "#EndNotice { font: 16px %2; color: %3; margin: 2em; }\n")
            .arg(Css(background), kFallbackFonts, Css(form_.palette().color(QPalette::BrightText)));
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
                     .arg(Css(widget.palette().color(widget.foregroundRole())));
        if (widget.autoFillBackground()) {
            style += "background:" + Css(widget.palette().color(widget.backgroundRole())) + ";";
        }
        return style;
    }

    // Where and how the control shows, without its name.
    QString Placement(const QWidget& widget, const QString& extraStyle = {},
                      const QString& classes = "control") const {
        QString placement = QString(" class=\"%1\" style=\"%2%3\"").arg(classes, Style(widget), extraStyle);
        // The window itself is never shown here; only its controls carry a visibility.
        if (!widget.isWindow() && widget.isHidden()) placement += " hidden";
        return placement;
    }

    QString Attributes(const QWidget& widget, const QString& extraStyle = {}) const {
        return QString(" id=\"%1\"").arg(widget.objectName()) + Placement(widget, extraStyle);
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
        // The language box switches the window's translations, which the page
        // does not carry yet.
        if (qobject_cast<QComboBox*>(&widget)) return;
        if (auto* button = qobject_cast<QPushButton*>(&widget)) {
            const QPalette p = button->palette();
            out += QString("<button type=\"button\"%1%2>%3</button>\n")
                       .arg(Attributes(widget, QString("background:%1;border:1px solid %2;border-radius:2px;")
                                                   .arg(Css(p.color(QPalette::Button)),
                                                        Css(p.color(QPalette::Dark)))),
                            TabIndex(widget) + (button->isEnabled() ? "" : " disabled"), Escaped(button->text()));
        } else if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
            // As a choice: the input carries the name; the box round it takes the place.
            out += QString(
                       "<div%1><input type=\"checkbox\" id=\"%2\"%3%4><label for=\"%2\">%5</label></div>\n")
                       .arg(Placement(widget, {}, "control choice"), widget.objectName(),
                            box->isChecked() ? " checked" : "", TabIndex(widget), Escaped(box->text()));
        } else if (auto* choice = qobject_cast<QRadioButton*>(&widget)) {
            // The input carries the name; the box round it takes the place.
            out += QString(
                       "<div%1><input type=\"radio\" id=\"%2\" name=\"%3\"%4%5><label "
                       "for=\"%2\">%6</label></div>\n")
                       .arg(Placement(widget, {}, "control choice"), widget.objectName(), group,
                            choice->isChecked() ? " checked" : "", TabIndex(widget), Escaped(choice->text()));
        } else if (auto* bar = qobject_cast<QScrollBar*>(&widget)) {
            out += QString("<input type=\"range\" min=\"%1\" max=\"%2\" step=\"%3\" data-page-step=\"%4\" value=\"%5\"%6%7>\n")
                       .arg(bar->minimum())
                       .arg(bar->maximum())
                       .arg(bar->singleStep())
                       .arg(bar->pageStep())
                       .arg(bar->value())
                       .arg(Attributes(widget), TabIndex(widget));
        } else if (IsA(&widget, "StripView") || IsA(&widget, "PlotView") || IsA(&widget, "DiagramView")) {
            out += QString("<canvas width=\"%1\" height=\"%2\"%3></canvas>\n")
                       .arg(widget.width())
                       .arg(widget.height())
                       .arg(Attributes(widget));
        } else if (IsA(&widget, "FrameShape")) {
            // Drawn as the desktop draws it, on a transparent ground.
            QImage outline(widget.size(), QImage::Format_ARGB32);
            outline.fill(Qt::transparent);
            widget.render(&outline, QPoint(), QRegion(), QWidget::DrawChildren);
            out += QString("<img alt=\"\" src=\"%1\"%2>\n").arg(PngDataUrl(outline), Attributes(widget));
        } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
            if (!label->pixmap().isNull()) {
                out += QString("<img alt=\"\" src=\"%1\"%2>\n")
                           .arg(PngDataUrl(label->pixmap().toImage()), Attributes(widget));
            } else {
                const QString wrap = label->wordWrap() ? "white-space:pre-wrap;" : "white-space:pre;";
                out += QString("<div%1>%2</div>\n").arg(Attributes(widget, wrap), Escaped(label->text()));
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
    if (!HasOneArgument(argc, argv, "<page.html>")) return 2;
    PreferOffscreenPlatform();
    QApplication application(argc, argv);
    TForm1 form;
    // The page speaks the program's own language, whatever the build machine's is.
    form.SetLanguage("de");
    QApplication::processEvents();
    form.ensurePolished();
    QFile file(argv[1]);
    if (!OpenForWriting(file)) return 1;
    QTextStream(&file) << PageWriter(form).Page();
    return 0;
}
