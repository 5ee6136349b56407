#pragma once
#include <QObject>
#include <QStringList>

// The preferences file "tumblewick.txt": line 1 "True" or "False" (sound),
// line 2 the turn length "90", "60" or "30", or an empty line for none.
// Lines are compared whole and exactly; lines after the second are ignored.
namespace PreferencesFile {

struct Settings {
    bool sound = false;
    int seconds = 0; // 90, 60 or 30; 0 when the file names no turn length
    bool operator==(const Settings &o) const { return sound == o.sound && seconds == o.seconds; }
};

// The content written when the file is missing: sound on, 60-second turns.
QStringList defaults();

Settings parse(const QStringList &lines);
QStringList format(const Settings &settings);

} // namespace PreferencesFile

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
    // that cannot be read gives the default settings. Every setting is
    // announced, changed or not, so views start in step.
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
};
