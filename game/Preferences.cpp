#include "game/Preferences.h"

#include "common/core/textfile.h"
#include "common/widgets/storage.h"

#include <QFileInfo>

void Preferences::load() {
    const QString name = QString::fromLatin1(Storage::PreferencesFile);
    const QString path = Storage::filePath(name);
    m_keepUnreadableFile = false;
    QStringList lines;
    QString error;
    if (!QFileInfo::exists(path)) {
        // First launch: the defaults, written for the next one. A file that
        // could not be created has been reported by the save.
        lines = PreferencesFile::defaults();
        Storage::save(name, lines);
    } else if (!Storage::readLines(name, lines, &error, TextFile::EmptyLines::Keep, 2)) {
        lines = PreferencesFile::defaults();
        m_keepUnreadableFile = true;
        Storage::tellReadFailure(path, error,
                                 QStringLiteral("The default settings are used. The file is "
                                                "left as it is unless you change a setting."));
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
