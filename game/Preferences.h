#pragma once
#include "common/core/storage.h"
#include "game/PreferencesFile.h"

#include <QObject>

// The player's settings: the sound and the turn length, read from the
// preferences file "tumblewick.txt" at start and written back at quit.
class Preferences : public QObject, public Store {
    Q_OBJECT
public:
    explicit Preferences(QObject *parent = nullptr);

    bool soundOn() const { return m_settings.sound; }
    // 90, 60 or 30; 0 while no length is chosen.
    int turnSeconds() const { return m_settings.seconds; }
    const PreferencesFile::Settings &settings() const { return m_settings; }

    // Reads the file, first writing the defaults when it is missing. A file
    // that cannot be read (a folder, a pipe, a device, a huge file) gives the
    // default settings and is named to the user; it is not replaced while it
    // cannot be read. Every setting is announced, changed or not, so views
    // start in step.
    void load();

public slots:
    void setSoundOn(bool on);
    void setTurnSeconds(int seconds);

signals:
    void soundOnChanged(bool on);
    void turnSecondsChanged(int seconds);

protected:
    QByteArray serialized() const override;
    bool changedSinceSaved() const override;
    void markSaved() override;
    Merged mergedWith(std::string fileBytes) override;

private:
    void adopt(const PreferencesFile::Settings &settings);

    PreferencesFile::Settings m_settings;
    PreferencesFile::Settings m_saved; // as the file held them when last read or saved
};
