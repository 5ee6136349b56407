#pragma once
#include "common/core/storage.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Desktop;

// What the user is told when a file cannot be read or saved: a message box
// naming the file and the reason.
namespace FileMessages {

// "Tumblewick could not read the file "…": reason", and `consequence`, when
// given, on a line of its own after an empty one.
QString readFailure(const QString &path, const QString &reason,
                    const QString &consequence = QString());
QString saveFailure(const QString &path, const QString &reason,
                    const QString &consequence = QString());

void tellReadFailure(Desktop &desktop, const QString &path, const QString &reason,
                     const QString &consequence = QString());
void tellSaveFailure(Desktop &desktop, const QString &path, const QString &reason,
                     const QString &consequence = QString());

// The message at the program's end, when stores could not be saved: one
// line per file, then what it means.
QString quitFailure(const QList<Store::Failure> &failures);

} // namespace FileMessages

// The stores' reporter of the program: a message box for each failure. A
// save that fails again with the same content for the same reason is told
// once (the content the user was told about is still the same).
class MessageBoxReporter : public StoreReporter {
public:
    explicit MessageBoxReporter(Desktop &desktop) : m_desktop(desktop) {}
    void readFailed(const QString &path, const QString &reason,
                    const QString &consequence) override;
    void saveFailed(const QString &path, const QString &reason,
                    const QByteArray &contentDigest) override;
    void saveSucceeded(const QString &path) override { m_told.remove(path); }
    // Whether the last failure told for this file had this reason.
    bool toldAbout(const QString &path, const QString &reason) const;
    // The program is ending: what goes wrong from now on is told at the
    // end, in one box, or not at all.
    void stopTelling() { m_quiet = true; }

private:
    Desktop &m_desktop;
    bool m_quiet = false;
    struct Told {
        QByteArray contentDigest;
        QString reason;
    };
    QHash<QString, Told> m_told; // per path: the failure last told
};
