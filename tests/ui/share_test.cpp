// "Teilen" in the window: the QR code on screen, read by a code reader,
// is the link shown, and the link gives the set-up shown.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "commands/lesson_options.h"
#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

constexpr char kSchool[] = "https://schule.example/orbivast/";

class ShareTest : public WindowTest {
protected:
    // Clears the stored settings before the base set-up runs, because an address kept from an
    // earlier test would already give a link where the first test expects none.
    void SetUp() override {
        QSettings(QStringLiteral("Orbivast"), QStringLiteral("Orbivast")).clear();
        WindowTest::SetUp();
    }

    // Types the school's address as a teacher would, and leaves the field.
    void TypeAddress(const QString& address) {
        // The share panel must be open already, since keys go to the visible field. Selecting
        // everything first makes the typed address replace what stood there, and Tab moves the
        // focus on, which ends the editing.
        auto* field = Control<QLineEdit>("ShareAddress");
        ASSERT_TRUE(field->isVisible());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, address);
        QTest::keyClick(field, Qt::Key_Tab);
        Settle();
    }

    // What a phone's camera reads from the code as the window shows it.
    static QString ReadCode(QWidget* code) {
        // Goes through a picture file because the reader is a separate program; the folder and the
        // picture vanish on return. The checks are EXPECT, as ASSERT cannot be used in a function
        // that returns a value, so after a failure the caller still gets whatever text was read.
        QTemporaryDir dir;
        const QString picture = dir.filePath("code.png");
        EXPECT_TRUE(code->grab().save(picture));
        QProcess reader;
        // With --raw the reader prints the content without the code type in front, and trimming
        // drops the line end, so the result can be compared with the link directly.
        reader.start("zbarimg", {"--quiet", "--raw", picture});
        EXPECT_TRUE(reader.waitForFinished(30000)) << "zbarimg (zbar-tools) did not answer";
        EXPECT_EQ(reader.exitCode(), 0) << "no code found: " << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
    }
};

TEST_F(ShareTest, TheCodeOnScreenIsTheLinkOfTheSetUpShown) {
    Click("RadioButton2");
    Click("RadioButton3");
    Click("Button9");
    // The slider counts in thousandths: 700 here must come back from the link as 70 hundredths.
    form_->Commands().DarkEnergySliderChange(700);
    Click("ShareButton");
    ASSERT_TRUE(Visible("SharePanel"));
    EXPECT_TRUE(Control<QLabel>("ShareLink")->text().isEmpty()) << "no link before the school's address";
    TypeAddress(kSchool);

    const QString link = Control<QLabel>("ShareLink")->text();
    ASSERT_TRUE(link.startsWith(QString(kSchool) + "?")) << link.toStdString();
    EXPECT_EQ(ReadCode(Control("ShareCode")), link);
    EXPECT_GE(Control("ShareCode")->width(), kShareCodeSmallest);
    // The query is passed on with its question mark; the prefix check above guarantees that there
    // is one.
    const LessonOptions opened = ParseUrlQuery(link.mid(link.indexOf('?')).toStdString());
    EXPECT_TRUE(opened.problems.empty());
    EXPECT_EQ(opened.setup, form_->Commands().SetupNow());
    // The single values are checked too, since the comparison above would also pass if both sides
    // had missed the same click.
    EXPECT_EQ(opened.setup.model, LessonModel::GalaxyPhoton);
    EXPECT_EQ(opened.setup.location, LessonLocation::Subluminal);
    EXPECT_TRUE(opened.setup.lightConeOpen);
    EXPECT_EQ(opened.setup.darkEnergyHundredths, 70);

    Click("CloseShareButton");
    EXPECT_FALSE(Visible("SharePanel"));
}

TEST_F(ShareTest, TheSchoolsAddressIsRemembered) {
    Click("ShareButton");
    TypeAddress(kSchool);
    // The first window is destroyed before the second is made, so the address can only come from
    // what was stored.
    form_.reset();
    form_ = MakeForm();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    Settle();
    Click("ShareButton");
    EXPECT_EQ(Control<QLineEdit>("ShareAddress")->text(), kSchool);
    EXPECT_TRUE(Control<QLabel>("ShareLink")->text().startsWith(kSchool));
}

TEST_F(ShareTest, AnAddressThatIsNoWebAddressGetsNoLink) {
    Click("ShareButton");
    TypeAddress("file:///etc/passwd");
    EXPECT_TRUE(Control<QLabel>("ShareLink")->text().isEmpty());
    EXPECT_TRUE(Control<CodeView>("ShareCode")->Picture().isNull());
    EXPECT_TRUE(Control<QLabel>("ShareNote")->text().contains("https://")) << Control<QLabel>("ShareNote")->text().toStdString();
}

TEST_F(ShareTest, TheCommandLineIsCopiedForThisProgram) {
    Click("RadioButton2");
    Click("ShareButton");
    // No address has been typed here: the command line does not depend on one.
    Click("CopyCommandLineButton");
    const QString line = QGuiApplication::clipboard()->text();
    EXPECT_EQ(line.toStdString(), LessonCommandLine(form_->Commands().SetupNow()));
    EXPECT_TRUE(line.contains("--model=photon")) << line.toStdString();
    EXPECT_TRUE(Control<QLabel>("StatusLine")->text().contains(line)) << Control<QLabel>("StatusLine")->text().toStdString();
}

}  // namespace
}  // namespace orbivast::testing
