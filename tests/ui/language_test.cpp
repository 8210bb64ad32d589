// The window in another language, switched while it runs, and back.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFile>
#include <QPushButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>
#include <string>

#include "commands/information_pages.h"
#include "commands/translations.h"
#include "instruments/texts.h"
#include "tests/ui/window_fixture.h"
#include "ui/language.h"
#include "ui/pictures.h"

namespace orbivast::testing {
namespace {

// Switches the running window between German and English and checks that button texts, pictures
// and Qt's own dialogs follow, then compares the translation files with what is built into the
// program. The window tests go through Choose, which works the language box by keyboard and lets
// the events settle before Text and Picture read the controls. The language reaches beyond the
// form, to dialogs that are no children of it, so TearDown sets German again for the next test.
// The TranslationFiles tests need no window and read the .ts files directly.
class LanguageTest : public WindowTest {
protected:
    // SetLanguage is called through form_, so German is restored before the base class cleans up.
    // This also runs after a failed assertion, so English cannot leak into the next test.
    void TearDown() override {
        form_->SetLanguage("de");
        WindowTest::TearDown();
    }

    // Chooses a language in the box as a person would, with the keyboard.
    void Choose(const QString& code) {
        auto* box = Control<QComboBox>("LanguageBox");
        // The search goes by the code stored with each entry, not by the visible name; a code that
        // is not in the box gives -1.
        const int wanted = box->findData(code);
        ASSERT_GE(wanted, 0) << "no " << code.toStdString() << " in the language box";
        box->setFocus();
        // One key press moves one entry, so from index 0 to 2 it takes two presses of Down. The
        // assertion in the loop ends it when a press changes nothing, which would otherwise repeat
        // for ever.
        while (box->currentIndex() != wanted) {
            const int before = box->currentIndex();
            QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(box->currentIndex(), before) << "the arrow keys do not move the language box";
        }
        Settle();  // the windows hear of the change through their event queue
    }

    QString Text(const char* button) { return Control<QAbstractButton>(button)->text(); }
    QImage Picture(const char* view) { return Control<QLabel>(view)->pixmap().toImage(); }
};

// The file dialog the measurements are saved with speaks the language shown.
TEST_F(LanguageTest, QtsOwnDialogsSpeakTheLanguageShown) {
    // Makes a new dialog on each call, so the button gets its text in the language set at that
    // moment. Qt's own dialog is forced because a native one has no Qt button box to search.
    // Without a button box the result is a text that fails the comparison, not a null pointer.
    const auto cancelShown = [] {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        return buttons ? buttons->button(QDialogButtonBox::Cancel)->text() : QString("no buttons");
    };
    EXPECT_EQ(cancelShown(), "Abbrechen");
    Choose("en");
    EXPECT_EQ(cancelShown(), "Cancel");
    Choose("de");
    EXPECT_EQ(cancelShown(), "Abbrechen");
}

TEST_F(LanguageTest, EnglishReachesButtonsPicturesAndDescriptions) {
    // The German pictures are kept from before the switch, as a picture has no text to compare;
    // after it each must differ.
    const QImage germanPage = Picture("Image2");
    const QImage germanSecondPage = Picture("DarkEnergyPage");
    const QImage germanAxes = Picture("Image3");
    Choose("en");
    // A failed assertion inside Choose only leaves Choose, so the test makes sure here that the
    // box stands on English before it compares any text.
    ASSERT_EQ(Control<QComboBox>("LanguageBox")->currentData().toString(), "en");

    struct Row {
        const char* control;
        const char* english;
    };
    const Row rows[] = {
        // control         English
        {"Button5",        "Continue"},
        {"Button3",        "Quit"},
        {"Button7",        "Back"},
        {"Button9",        "Light cone"},
        {"RadioButton1",   "Galaxy chain"},
        {"RadioButton2",   "Galaxy + photon"},
        {"DarkEnergyPageButton", "More: dark energy"},
        {"FirstPageButton", "Page 1: galaxies"},
        {"ConformalBox",   "show conformal time"},
    };
    for (const Row& row : rows) EXPECT_EQ(Text(row.control), row.english) << row.control;
    EXPECT_EQ(Control<QLabel>("Label5")->text(), "Simulation speed");
    EXPECT_EQ(Control("Button1")->accessibleDescription(), "Starts the animation of the chosen model from the beginning.");
    EXPECT_EQ(Control("Button3")->toolTip(), "Quit (Ctrl+Q)");
    EXPECT_NE(Picture("Image2"), germanPage) << "the information page is still German";
    EXPECT_NE(Picture("DarkEnergyPage"), germanSecondPage) << "its second page is still German";
    EXPECT_NE(Picture("Image3"), germanAxes) << "the axes still say Zeit and Entfernung";
}

// The way through English matters: the second switch has to draw the pictures again, and the
// result must equal the first German ones in full.
TEST_F(LanguageTest, BackToGermanRestoresEveryPixelOfThePictures) {
    const QImage germanPage = Picture("Image2");
    const QImage germanAxes = Picture("Image3");
    Choose("en");
    Choose("de");
    EXPECT_EQ(Text("Button5"), "Weiter");
    EXPECT_EQ(Picture("Image2"), germanPage);
    EXPECT_EQ(Picture("Image3"), germanAxes);
}

TEST_F(LanguageTest, SwitchingDuringARunKeepsItRunning) {
    long turn = 0;
    // The hook counts the turns of the run, changes the language in the fifth and asks for the
    // stop in the twentieth. The test relies on Click returning only when the run is over; a run
    // cut short by the switch would leave a count below 20.
    form_->SetPumpHook([&] {
        if (++turn == 5) Choose("en");
        if (turn == 20) form_->State().StopFlag = true;
    });
    Click("Button1");
    // The hook refers to the local turn, so it is taken off before the test returns.
    form_->SetPumpHook({});
    EXPECT_EQ(turn, 20) << "the run ended when the language changed";
    EXPECT_EQ(Text("Button4"), "Pause");
    EXPECT_EQ(Text("Button3"), "Quit");
}

TEST_F(LanguageTest, UnknownLanguagesAreRefused) {
    // A code must match exactly: "en_US" is refused although "en" exists, and so are the empty
    // code and one that contains a path.
    for (const char* code : {"xx", "", "../de", "en_US"}) EXPECT_FALSE(form_->SetLanguage(code)) << code;
    EXPECT_EQ(Text("Button3"), "Ende");
}

// Every text of every translation file has a finished translation.
TEST(TranslationFiles, AreComplete) {
    const QStringList codes = LanguageSwitch::Available();
    ASSERT_TRUE(codes.contains("en")) << "the English translation is not built in";
    for (const QString& code : codes) {
        // The texts in the source are German already, so German needs no translation.
        if (code == "de") continue;
        QFile file(QString("%1/orbivast_%2.ts").arg(ORBIVAST_TRANSLATION_DIR, code));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader ts(&file);
        QString source;
        int messages = 0;
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement) continue;
            // Reading the text moves the reader to the closing tag of the same name, so the test
            // for "translation" below fails and the loop goes on to the next element. The source
            // is kept for the message of its translation.
            if (ts.name() == QLatin1String("source")) source = ts.readElementText();
            if (ts.name() != QLatin1String("translation")) continue;
            ++messages;
            // The attribute has to be read first, because readElementText leaves the opening tag
            // that carries it.
            const bool unfinished = ts.attributes().value("type") == QLatin1String("unfinished");
            EXPECT_FALSE(unfinished || ts.readElementText().isEmpty())
                << code.toStdString() << ": no translation of \"" << source.toStdString() << '"';
        }
        // atEnd is also true after a parse error, so without this check a broken file would just
        // look like a short one.
        EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
        EXPECT_GT(messages, 50) << code.toStdString() << " has hardly any texts";
    }
}

// The commands translate from the same files as the window, built in
// without Qt: each text of the contexts they translate comes out as the
// file says and as Qt's own compiled file gives it.
TEST(TranslationFiles, AreBuiltInForTheCommandsAsQtReadsThem) {
    constexpr std::string_view kCommandsContexts[] = {kMessagesContext, kInformationPagesContext};
    // Three readings of each text are compared: the .ts file, the table built in for the commands
    // and the compiled .qm file.
    for (const TranslationFile& built : BuiltInTranslationFiles()) {
        const QString code = QString::fromUtf8(built.code);
        SCOPED_TRACE(code.toStdString());
        QTranslator compiled;
        ASSERT_TRUE(compiled.load(QString(":/i18n/orbivast_%1.qm").arg(code)));
        QFile file(QString("%1/orbivast_%2.ts").arg(ORBIVAST_TRANSLATION_DIR, code));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(&file);
        std::string context;
        std::string source;
        std::size_t compared = 0;
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement) continue;
            // A context's name comes before its messages, so it holds for every message up to the
            // next name.
            if (ts.name() == QLatin1String("name")) context = ts.readElementText().toStdString();
            if (ts.name() == QLatin1String("source")) source = ts.readElementText().toStdString();
            if (ts.name() != QLatin1String("translation")) continue;
            const std::string translation = ts.readElementText().toStdString();
            // Texts of other contexts are left out before the count, since the built-in table is
            // expected to hold only these two.
            if (std::find(std::begin(kCommandsContexts), std::end(kCommandsContexts), context) ==
                std::end(kCommandsContexts))
                continue;
            EXPECT_EQ(TranslationOf(built.code, context, source), translation) << source;
            EXPECT_EQ(translation, compiled.translate(context.c_str(), source.c_str()).toStdString()) << source;
            ++compared;
        }
        // The loop only finds texts that the file has; equal counts also show an entry built in
        // twice or one the file does not have.
        EXPECT_EQ(compared, built.translations.size()) << "each built in once";
        EXPECT_GT(compared, 150u);
    }
}

}  // namespace
}  // namespace orbivast::testing
