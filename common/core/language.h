#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the program speaks: the first of the user's UI languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale::system().uiLanguages()
// gives them) that the program has, else English. English is the program's
// own; every other language is a translation built into the program.
namespace Language {

// The languages the program has, by their two-letter codes: English and
// each language whose translation is built into the program ("en", "de").
QStringList available();

// The first of `uiLanguages` ("de-DE", "de", "en-US"...) that the program
// has, by its language alone; "en" when none is.
QString choose(const QStringList &uiLanguages);

// The locale the program formats numbers in for a language: one fixed
// country each (its main one), so that English reads "29,394" whatever
// English-speaking country the user is in, and German "29.394".
QLocale locale(const QString &language);

// The language in use: the one install() chose (its locale is the default
// locale from then on), or English.
QString current();

// Chooses the language from the system's settings, installs the program's
// translation for it and Qt's own (the buttons of message boxes, the file
// and print dialogs; without Qt's, they stay in English), and makes its
// locale the default for numbers. Returns the language chosen.
QString install(QCoreApplication &app);

} // namespace Language
