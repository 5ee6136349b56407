#include "common/core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Language {

QStringList available() {
    // The built-in translations are :/translations/tumblewick_<language>.qm.
    static const QStringList languages = [] {
        QStringList found{QStringLiteral("en")};
        const QString prefix = QStringLiteral("tumblewick_");
        const QStringList files = QDir(QStringLiteral(":/translations"))
                                      .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
        for (const QString &file : files)
            found << file.mid(prefix.size()).chopped(3);
        return found;
    }();
    return languages;
}

QString choose(const QStringList &uiLanguages) {
    const QStringList have = available();
    for (const QString &tag : uiLanguages) {
        // "de-DE", "de_AT", "de": the language is the part before the country.
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (have.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QLocale locale(const QString &language) {
    if (language == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // The language's main country: Germany for German.
    return QLocale(language);
}

QString current() {
    return choose({QLocale().name()});
}

QString install(QCoreApplication &app) {
    const QString language = choose(QLocale::system().uiLanguages());
    QLocale::setDefault(locale(language));
    if (language == QLatin1String("en"))
        return language;
    // Owned by the application; a translation that is not there leaves the
    // texts in English.
    auto *own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/translations/tumblewick_") + language))
        QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return language;
}

} // namespace Language
