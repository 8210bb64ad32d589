// The languages the window speaks. German is the program's own; every other
// comes from a translation file, so a new language is one more file.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class LanguageSwitch {
public:
    LanguageSwitch() = default;
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;
    ~LanguageSwitch();

    // Language codes ("de", "en", ...), German first.
    static QStringList Available();
    // The first of the system's languages that the program speaks, else German.
    static QString FromSystem();
    // The name of a language in itself ("Deutsch", "English").
    static QString NativeName(const QString& code);

    // Translates the whole application into `code`; false, and unchanged,
    // for a language the program does not speak.
    bool Use(const QString& code);
    QString Current() const { return current_; }

private:
    QTranslator translator_;
    bool installed_ = false;
    QString current_ = QStringLiteral("de");
};
