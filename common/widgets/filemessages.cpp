/*
 * Builds the translated read and save failure texts and shows them through MsgBox;
 * MessageBoxReporter also remembers, per path, the last save failure it told, so that repeats stay
 * silent.
 */
#include "common/widgets/filemessages.h"

#include "common/widgets/msgbox.h"

#include <QCoreApplication>
#include <QDir>

namespace FileMessages {

// An empty consequence leaves the text as it is; any other is put after a blank line ("\n\n").
static QString withConsequence(QString text, const QString &consequence) {
    if (!consequence.isEmpty())
        text += QStringLiteral("\n\n") + consequence;
    return text;
}

QString readFailure(const QString &path, const QString &reason, const QString &consequence) {
    return withConsequence(
        QCoreApplication::translate("FileMessages", "Tumblewick could not read the file \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), reason),
        consequence);
}

QString saveFailure(const QString &path, const QString &reason, const QString &consequence) {
    return withConsequence(
        QCoreApplication::translate("FileMessages", "Tumblewick could not save the file \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), reason),
        consequence);
}

void tellReadFailure(Desktop &desktop, const QString &path, const QString &reason,
                     const QString &consequence) {
    MsgBox::show(desktop, readFailure(path, reason, consequence));
}

void tellSaveFailure(Desktop &desktop, const QString &path, const QString &reason,
                     const QString &consequence) {
    MsgBox::show(desktop, saveFailure(path, reason, consequence));
}

// Each failure gives one save line without a consequence; the shared consequence follows once,
// after a blank line, below all of them.
QString quitFailure(const QList<Store::Failure> &failures) {
    QStringList lines;
    for (const Store::Failure &f : failures)
        lines << saveFailure(f.path, f.reason);
    return withConsequence(
        lines.join(u'\n'),
        QCoreApplication::translate("FileMessages", "Your changes could not be saved."));
}

} // namespace FileMessages

void MessageBoxReporter::readFailed(const QString &path, const QString &reason,
                                    const QString &consequence) {
    if (!m_quiet)
        FileMessages::tellReadFailure(m_desktop, path, reason, consequence);
}

bool MessageBoxReporter::toldAbout(const QString &path, const QString &reason) const {
    const auto it = m_told.constFind(path);
    // A path never told, or one cleared since by a successful save, gives false.
    return it != m_told.constEnd() && it->reason == reason;
}

void MessageBoxReporter::saveFailed(const QString &path, const QString &reason,
                                    const QByteArray &contentDigest) {
    const auto it = m_told.constFind(path);
    // The same digest and reason as the box already shown for this path: there is nothing new to
    // say. A different reason or different content is told again and replaces the entry.
    if (it != m_told.constEnd() && it->contentDigest == contentDigest && it->reason == reason)
        return;
    // While quiet, nothing is recorded either, so a failure after stopTelling() is never marked as
    // told.
    if (m_quiet)
        return;
    m_told.insert(path, {contentDigest, reason});
    FileMessages::tellSaveFailure(
        m_desktop, path, reason,
        QCoreApplication::translate("FileMessages",
                                    "Your changes are kept while the program runs."));
}
