#pragma once
#include "game/PreferencesFile.h"

#include <QObject>

// The player's settings while the program runs: the sound and the turn
// length, read from the preferences file at start and written back at quit.
class Preferences : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool soundOn() const { return m_settings.sound; }
    // 90, 60 or 30; 0 while no length is chosen.
    int turnSeconds() const { return m_settings.seconds; }
    const PreferencesFile::Settings &settings() const { return m_settings; }

    // Reads the file, first writing the defaults when it is missing. A file
    // that cannot be read (a folder, a pipe, a device, a huge file) gives the
    // default settings and is named to the user; it is left as it is at quit
    // unless a setting is changed. Every setting is announced, changed or
    // not, so views start in step.
    void load();
    void save() const;

public slots:
    void setSoundOn(bool on);
    void setTurnSeconds(int seconds);

signals:
    void soundOnChanged(bool on);
    void turnSecondsChanged(int seconds);

private:
    PreferencesFile::Settings m_settings;
    bool m_keepUnreadableFile = false;
};
