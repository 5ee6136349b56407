/*
 * Points families the program asks for, when they are not installed, at installed look-alikes;
 * installSubstitutions does this once per process.
 */
#include "common/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// An installed family is left alone; otherwise the installed candidates, in their given order,
// become its substitutes, and nothing is set when none is installed.
static void substitute(const QString &family, const QStringList &candidates) {
    if (QFontDatabase::hasFamily(family))
        return;
    QStringList installed;
    for (const QString &c : candidates)
        if (QFontDatabase::hasFamily(c))
            installed.append(c);
    if (!installed.isEmpty())
        QFont::insertSubstitutions(family, installed);
}

void Fonts::installSubstitutions() {
    // The static's initializer runs the lambda only once, so later calls do nothing.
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
