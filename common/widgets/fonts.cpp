#include "common/widgets/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>

// Whether a family can be had. QFontDatabase::hasFamily() runs fontconfig's
// alias substitution on every call (about a millisecond each, a good part of
// start-up with a dozen calls): a family the database lists is found without
// it, and only names it does not list go through the alias look-up.
static bool available(const QString &family) {
    static const QSet<QString> installed = [] {
        QSet<QString> set;
        for (const QString &f : QFontDatabase::families()) {
            set.insert(f.toCaseFolded());
            // A family that several foundries make is listed once for each,
            // as "Nimbus Sans [UKWN]"; by its plain name it is there too.
            if (f.endsWith(QLatin1Char(']'))) {
                const qsizetype open = f.lastIndexOf(QLatin1String(" ["));
                if (open > 0)
                    set.insert(f.left(open).toCaseFolded());
            }
        }
        return set;
    }();
    return installed.contains(family.toCaseFolded()) || QFontDatabase::hasFamily(family);
}

static void substitute(const QString &family, const QStringList &candidates) {
    if (available(family))
        return;
    QStringList installed;
    for (const QString &c : candidates)
        if (available(c))
            installed.append(c);
    if (!installed.isEmpty())
        QFont::insertSubstitutions(family, installed);
}

void Fonts::installSubstitutions() {
    static const bool done = [] {
        substitute(QStringLiteral("Helvetica Neue"),
                   {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Helvetica"), QStringLiteral("Arial")});
        substitute(QStringLiteral("Courier"),
                   {QStringLiteral("Nimbus Mono PS"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("Courier New")});
        substitute(QStringLiteral("Arial"),
                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("Nimbus Sans")});
        return true;
    }();
    (void)done;
}
