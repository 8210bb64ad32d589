// The languages the window speaks. German is the program's own; every other
// comes from a translation file, so a new language is one more file.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class LanguageSwitch {
public:
    // Qt's own dialogs and buttons speak German from the start.
    LanguageSwitch();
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
    // Qt's own texts (the file dialog, standard buttons) in `code`, where Qt
    // has them; Qt's source language, English, needs none.
    void UseQtTranslation(const QString& code);

    QTranslator translator_;
    bool installed_ = false;
    QTranslator qtTranslator_;
    bool qtInstalled_ = false;
    QString current_ = QStringLiteral("de");
};
