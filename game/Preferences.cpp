/*
 * Keeps the player's sound and turn-length settings twice: as they are now and as the file last
 * held them, so the Store base can tell whether a save is due and merge with a file changed
 * meanwhile. Loading fills both copies from the file or the defaults, and the setters emit a
 * signal only when a value really changes.
 */
#include "game/Preferences.h"

#include <QCoreApplication>

Preferences::Preferences(QObject *parent) : QObject(parent), Store(Storage::PreferencesFile) {}

void Preferences::load() {
    QStringList lines;
    QString error;
    switch (file().readLines(lines, &error, TextFile::EmptyLines::Keep, 2)) {
    case StoreFile::Read::Done:
        m_settings = m_saved = PreferencesFile::parse(lines);
        break;
    case StoreFile::Read::Missing:
        // First launch: the defaults, written for the next one. A file that
        // could not be created has been reported by the save.
        m_settings = m_saved = PreferencesFile::parse(PreferencesFile::defaults());
        save();
        break;
    case StoreFile::Read::Unreadable:
        m_settings = m_saved = PreferencesFile::parse(PreferencesFile::defaults());
        if (reporter())
            reporter()->readFailed(file().path(), error,
                                   unreadableConsequence(QCoreApplication::translate(
                                       "Preferences", "The default settings are used.")));
        break;
    }
    emit soundOnChanged(m_settings.sound);
    emit turnSecondsChanged(m_settings.seconds);
}

void Preferences::setSoundOn(bool on) {
    if (m_settings.sound == on)
        return;
    m_settings.sound = on;
    emit soundOnChanged(on);
}

void Preferences::setTurnSeconds(int seconds) {
    // Any length other than the three offered becomes 0, no length chosen: 45 is stored as 0, and
    // the window then leaves every radio button unchecked.
    if (seconds != 90 && seconds != 60 && seconds != 30)
        seconds = 0;
    if (m_settings.seconds == seconds)
        return;
    m_settings.seconds = seconds;
    emit turnSecondsChanged(seconds);
}

void Preferences::adopt(const PreferencesFile::Settings &settings) {
    setSoundOn(settings.sound);
    setTurnSeconds(settings.seconds);
}

QByteArray Preferences::serialized() const {
    return TextFile::joinLines(PreferencesFile::format(m_settings));
}

bool Preferences::changedSinceSaved() const {
    return !(m_settings == m_saved);
}

void Preferences::markSaved() {
    // After a save the current settings become the base, so changedSinceSaved stays false until a
    // setter changes a value.
    m_saved = m_settings;
}

Store::Merged Preferences::mergedWith(std::string fileBytes) {
    const PreferencesFile::Settings theirs = PreferencesFile::parse(
        TextFile::decoded(StoreFile::linesOf(std::move(fileBytes), TextFile::EmptyLines::Keep, 2)));
    // The merge is given the last-saved settings, the current ones and the file's.
    const PreferencesFile::Settings merged = PreferencesFile::merged(m_saved, m_settings, theirs);
    // The merged settings are adopted only when the returned callback runs, through the setters,
    // so views hear of each change.
    return {TextFile::joinLines(PreferencesFile::format(merged)),
            [this, merged] { adopt(merged); }};
}
