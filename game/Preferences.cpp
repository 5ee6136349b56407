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
    if (!TextFile::readLines(path, lines, nullptr, TextFile::EmptyLines::Keep, 2))
        lines = PreferencesFile::defaults();
    else
        Storage::noteRead(name, lines);
    m_settings = PreferencesFile::parse(lines);
    emit soundOnChanged(m_settings.sound);
    emit turnSecondsChanged(m_settings.seconds);
}

void Preferences::save() const {
    Storage::save(QString::fromLatin1(Storage::PreferencesFile),
                  PreferencesFile::format(m_settings));
}

void Preferences::setSoundOn(bool on) {
    if (m_settings.sound == on)
        return;
    m_settings.sound = on;
    emit soundOnChanged(on);
}

void Preferences::setTurnSeconds(int seconds) {
    if (seconds != 90 && seconds != 60 && seconds != 30)
        seconds = 0;
    if (m_settings.seconds == seconds)
        return;
    m_settings.seconds = seconds;
    emit turnSecondsChanged(seconds);
}
