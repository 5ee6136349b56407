/*
 * Saves and reads the program's store files in the config folder, keeping per-path state shared by
 * every call. readLines() and each successful save record a digest of the file's content, so a
 * later save of identical bytes is skipped while the file exists. A failed save keeps its bytes
 * for unsaved(), which loaders consult before the file. It also tells the user once for each
 * pairing of content and reason. setEnding(true) must come before the final saves so that their
 * messages say the changes are lost and failedWhileEnding() records it.
 */
#include "common/widgets/storage.h"

#include "common/core/textfile.h"
#include "common/widgets/msgbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace Storage {

namespace {

// Every hash is keyed by the full path from filePath(), not by the bare file name.
struct State {
    // Per file: the digest of the content this copy last read or wrote.
    QHash<QString, QByteArray> known;
    // Per file: the content and reason of the last failure told.
    QHash<QString, QByteArray> told;
    // Per file: the content of a failed save, until one succeeds.
    QHash<QString, QByteArray> unsaved;
    bool ending = false;
    bool failedWhileEnding = false;
};

State &state() {
    static State s;
    return s;
}

} // namespace

QString preferencesFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    // The result is ignored; a folder that could not be made shows up as a failed write, which
    // saveBytes() then explains.
    QDir().mkpath(folder);
    return folder;
}

QString filePath(const QString &name) {
    return preferencesFolder() + u'/' + name;
}

static void tell(const char *verb, const QString &path, const QString &reason,
                 const QString &consequence) {
    QString text = QStringLiteral("Tumblewick could not %1 the file \"%2\": %3")
                       .arg(QLatin1String(verb), QDir::toNativeSeparators(path), reason);
    if (!consequence.isEmpty())
        text += QStringLiteral("\n\n") + consequence;
    MsgBox::show(text);
}

void tellReadFailure(const QString &path, const QString &reason, const QString &consequence) {
    tell("read", path, reason, consequence);
}

void tellSaveFailure(const QString &path, const QString &reason, const QString &consequence) {
    tell("save", path, reason, consequence);
}

static bool saveBytes(const QString &name, const QByteArray &bytes) {
    State &s = state();
    const QString path = filePath(name);
    const QByteArray sum = TextFile::contentDigest(bytes);
    // A file deleted meanwhile is written again even when the content is unchanged.
    if (s.known.value(path) == sum && QFileInfo::exists(path))
        return true;
    QString error;
    if (TextFile::writeBytes(path, bytes, &error)) {
        // Clearing told lets a later failure be reported again, and clearing unsaved makes loaders
        // go back to the file.
        s.known.insert(path, sum);
        s.told.remove(path);
        s.unsaved.remove(path);
        return true;
    }
    // The bytes are kept even when the message below is suppressed, so the changes are never
    // dropped silently.
    s.unsaved.insert(path, bytes);
    if (s.ending)
        s.failedWhileEnding = true;

    QString reason = error;
    const QFileInfo dir(QFileInfo(path).absolutePath());
    if (!dir.exists())
        reason = QStringLiteral("The folder %1 does not exist and could not be created.")
                     .arg(QDir::toNativeSeparators(dir.absoluteFilePath()));
    else if (!dir.isDir())
        reason = QStringLiteral("%1 is a file, not a folder.")
                     .arg(QDir::toNativeSeparators(dir.absoluteFilePath()));
    // The user has been told already that this very content could not be
    // saved there, for this reason.
    const QByteArray failure = sum + reason.toUtf8();
    // The key joins the content digest and the reason. The same content failing for a new reason
    // is told again, and so is new content failing for the same reason.
    if (s.told.value(path) == failure)
        return false;
    s.told.insert(path, failure);
    // The consequence follows the ending flag at the moment of this failure, not when the message
    // was first shown.
    tellSaveFailure(path, reason,
                    s.ending ? QStringLiteral("Your changes could not be saved.")
                             : QStringLiteral("Your changes are kept while the program runs."));
    return false;
}

bool save(const QString &name, const PackedLines &lines) {
    return saveBytes(name, TextFile::joinLines(lines));
}

bool save(const QString &name, const QStringList &lines) {
    return saveBytes(name, TextFile::joinLines(lines));
}

bool readLines(const QString &name, PackedLines &lines, QString *error,
               TextFile::EmptyLines empty) {
    const QString path = filePath(name);
    QByteArray digest;
    if (!TextFile::readLines(path, lines, error, empty, -1, PackedLines::Ends::LF, &digest))
        return false;
    state().known.insert(path, digest);
    return true;
}

bool readLines(const QString &name, QStringList &lines, QString *error, TextFile::EmptyLines empty,
               int maxLines) {
    const QString path = filePath(name);
    QByteArray digest;
    if (!TextFile::readLines(path, lines, error, empty, maxLines, &digest))
        return false;
    state().known.insert(path, digest);
    return true;
}

bool unsaved(const QString &name, PackedLines &lines) {
    const auto it = state().unsaved.constFind(filePath(name));
    if (it == state().unsaved.constEnd())
        return false;
    // The kept bytes are split back into lines, so a loader sees exactly what the failed save
    // tried to write.
    lines = PackedLines::split(it->toStdString(), false);
    return true;
}

bool unsaved(const QString &name, QStringList &lines) {
    PackedLines packed;
    if (!unsaved(name, packed))
        return false;
    lines = TextFile::decoded(packed);
    return true;
}

int removeLeftovers() {
    return TextFile::removeLeftovers(preferencesFolder(), {QString::fromLatin1(PreferencesFile),
                                                           QString::fromLatin1(DictionaryFile),
                                                           QString::fromLatin1(ScoresFile)});
}

void setEnding(bool ending) {
    state().ending = ending;
}
bool ending() {
    return state().ending;
}
bool failedWhileEnding() {
    return state().failedWhileEnding;
}

void resetReportedFailures() {
    // Replacing the whole State also clears the ending and failedWhileEnding flags, not just the
    // reports.
    state() = State();
}

} // namespace Storage
