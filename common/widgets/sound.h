#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QSoundEffect;

// One of the program's short sounds, loaded from the built-in resources.
// Playing never blocks: play() starts the sound and returns at once, and
// finished() follows when the sound has played.
class Sound : public QObject {
    Q_OBJECT
public:
    explicit Sound(const QString &name, QObject *parent = nullptr);
    ~Sound() override;

    const QString &name() const { return m_name; }

    // Starts the sound; finished() is emitted when it has played to its end,
    // when it fails, or at the latest a short margin after its own length
    // (some audio back ends never report the end when there is no device).
    // A sound that cannot play at all (no resource) reports its end before
    // play() returns. Playing it again while it plays starts
    // it over, and one finished() follows.
    void play();
    bool isPlaying() const { return m_playing; }

    // Length of the sound in milliseconds from its WAV header; 0 when unknown.
    int durationMs() const;

signals:
    void finished();

private:
    void examine() const;
    // Stops playing without a word; end() then tells that the sound ended.
    void stop();
    void end();

    QString m_name;
    mutable bool m_examined = false;
    mutable QString m_url;
    mutable int m_durationMs = 0;
    std::unique_ptr<QSoundEffect> m_effect;
    QTimer m_limit;
    bool m_playing = false;
};

// Reads the play length of a PCM WAV file in milliseconds, 0 when the data
// is not a WAV file it understands.
int wavDurationMs(const QByteArray &wav);
