/*
 * Switches the running application between German, which is compiled in, and the languages whose
 * translation files are found among the resources. Two translators are kept, one for the program's
 * texts and one for Qt's own, each with a flag that tells whether it is installed and so has to be
 * removed. The list of files found decides which codes a switch accepts and which ones are matched
 * against the system's languages.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <string>
#include <vector>

#include "commands/front_end.h"

namespace {

constexpr const char* kGerman = "de";
// Where the build puts the compiled translations, one file a language.
constexpr const char* kTranslationFolder = ":/i18n";
constexpr const char* kFilePrefix = "orbivast_";

QString TranslationFile(const QString& code) {
    return QString("%1/%2%3.qm").arg(kTranslationFolder, kFilePrefix, code);
}

}  // namespace

// The current code already starts as German, so Use("de") would return early and never load Qt's
// German texts; they are loaded here instead.
LanguageSwitch::LanguageSwitch() { UseQtTranslation(kGerman); }

LanguageSwitch::~LanguageSwitch() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qtTranslator_);
}

void LanguageSwitch::UseQtTranslation(const QString& code) {
    if (qtInstalled_) QCoreApplication::removeTranslator(&qtTranslator_);
    // Installs only after a successful load; where Qt has no file for the language, the flag ends
    // up false and Qt's texts stay untranslated.
    qtInstalled_ = qtTranslator_.load(QLocale(code), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                   QCoreApplication::installTranslator(&qtTranslator_);
}

QStringList LanguageSwitch::Available() {
    QStringList codes{kGerman};
    const QStringList files = QDir(kTranslationFolder).entryList({QString("%1*.qm").arg(kFilePrefix)}, QDir::Files, QDir::Name);
    // Cuts off the nine-character prefix, then ".qm": "orbivast_en.qm" becomes "en.qm", then "en".
    for (const QString& file : files) codes << file.mid(int(qstrlen(kFilePrefix))).chopped(3);
    return codes;
}

QString LanguageSwitch::FromSystem() {
    std::vector<std::string> preferred, spoken;
    for (const QString& tag : QLocale::system().uiLanguages()) preferred.push_back(tag.toStdString());
    for (const QString& code : Available()) spoken.push_back(code.toStdString());
    return QString::fromStdString(orbivast::PreferredLanguage(preferred, spoken));
}

QString LanguageSwitch::NativeName(const QString& code) {
    // Each translation names its own language, as the translation of this word.
    static const char* const kOwnName = QT_TRANSLATE_NOOP("LanguageSwitch", "Deutsch");
    if (code == kGerman) return kOwnName;
    // A local translator that is never installed, so asking for a name leaves the language shown
    // untouched.
    QTranslator translation;
    if (!translation.load(TranslationFile(code))) return code;
    const QString name = translation.translate("LanguageSwitch", kOwnName);
    return name.isEmpty() ? code : name;
}

bool LanguageSwitch::Use(const QString& code) {
    if (code == current_) return true;
    if (!Available().contains(code)) return false;
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    // Stays false when switching to German, so that neither the next switch nor the destructor
    // removes a translator that is not installed.
    installed_ = false;
    // German is what the program is written in: it needs no translator, and
    // removing one tells every window of the change.
    if (code != kGerman) {
        if (!translator_.load(TranslationFile(code))) return false;
        installed_ = QCoreApplication::installTranslator(&translator_);
    }
    UseQtTranslation(code);
    current_ = code;
    return true;
}
