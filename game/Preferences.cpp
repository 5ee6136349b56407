#include "game/Preferences.h"

#include "common/storage.h"
#include "common/textfile.h"

#include <QFileInfo>

void Preferences::load() {
    const QString name = QString::fromLatin1(Storage::PreferencesFile);
    const QString path = Storage::filePath(name);
    if (!QFileInfo::exists(path))
        Storage::save(name, PreferencesFile::defaults());
    QStringList lines;
    QString error;
    m_keepUnreadableFile = false;
    QByteArray digest;
    if (!TextFile::readLines(path, lines, &error, TextFile::EmptyLines::Keep, 2, &digest)) {
        lines = PreferencesFile::defaults();
        // A file that could not be created has been reported by the save.
        if (QFileInfo::exists(path)) {
            m_keepUnreadableFile = true;
            Storage::tellReadFailure(path, error,
                                     QStringLiteral("The default settings are used. The file is "
                                                    "left as it is unless you change a setting."));
        }
    } else {
        Storage::noteRead(name, digest);
    }
    m_settings = PreferencesFile::parse(lines);
    emit soundOnChanged(m_settings.sound);
    emit turnSecondsChanged(m_settings.seconds);
}

void Preferences::save() const {
    if (m_keepUnreadableFile)
        return;
    Storage::save(QString::fromLatin1(Storage::PreferencesFile),
                  PreferencesFile::format(m_settings));
}

void Preferences::setSoundOn(bool on) {
    if (m_settings.sound == on)
        return;
    m_settings.sound = on;
    m_keepUnreadableFile = false;
    emit soundOnChanged(on);
}

void Preferences::setTurnSeconds(int seconds) {
    if (seconds != 90 && seconds != 60 && seconds != 30)
        seconds = 0;
    if (m_settings.seconds == seconds)
        return;
    m_settings.seconds = seconds;
    m_keepUnreadableFile = false;
    emit turnSecondsChanged(seconds);
}
