/*
 * Plays one named WAV sound from the resources and reports its end exactly once per playing. The
 * resource is read lazily by examine(), which caches its length from wavDurationMs() and its URL;
 * play() then creates the QSoundEffect on first use and starts a single-shot limit timer.
 * Whichever comes first (the effect stopping, an error status, or the timer) calls end(), and the
 * m_playing flag lets only the first of them emit finished().
 */
#include "common/widgets/sound.h"

#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

// The file is a chain of chunks after the 12-byte RIFF header, each an ASCII id and a
// little-endian size. The byte rate sits 8 bytes into the "fmt " body. For example, a data chunk
// of 88200 bytes at a byte rate of 44100 gives 2000 ms.
int wavDurationMs(const QByteArray &wav) {
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return 0;
    quint32 byteRate = 0;
    qsizetype pos = 12;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= wav.size())
            byteRate = qFromLittleEndian<quint32>(wav.constData() + body + 8);
        if (id == "data") {
            if (byteRate == 0)
                return 0;
            const quint64 available = quint64(wav.size() - body);
            // A truncated file counts only the data bytes it actually holds.
            const quint64 bytes = qMin<quint64>(size, available);
            return int(bytes * 1000 / byteRate);
        }
        // Chunk bodies of odd size are followed by one padding byte.
        pos = body + qsizetype(size) + (size & 1);
    }
    return 0;
}

Sound::Sound(const QString &name, QObject *parent) : QObject(parent), m_name(name) {
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &Sound::end);
}

// The sound is looked at when it is first needed, not at start-up.
void Sound::examine() const {
    if (m_examined)
        return;
    m_examined = true;
    const QString path = QStringLiteral(":/sounds/%1.wav").arg(m_name);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        m_durationMs = wavDurationMs(file.readAll());
        m_url = QStringLiteral("qrc") + path;
    }
}

int Sound::durationMs() const {
    examine();
    return m_durationMs;
}

Sound::~Sound() = default;

void Sound::stop() {
    m_playing = false;
    m_limit.stop();
    if (m_effect)
        m_effect->stop();
}

void Sound::end() {
    if (!m_playing)
        return;
    stop();
    emit finished();
}

void Sound::play() {
    // Started over: one finished() follows, at the end of this playing.
    if (m_playing)
        stop();
    m_playing = true;
    examine();
    if (m_url.isEmpty() || m_durationMs <= 0) {
        end();
        return;
    }
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        connect(m_effect.get(), &QSoundEffect::playingChanged, this, [this] {
            // stop() halts the timer before stopping the effect, so only an end reached while
            // playing passes this check.
            if (!m_effect->isPlaying() && m_limit.isActive())
                end();
        });
        connect(m_effect.get(), &QSoundEffect::statusChanged, this, [this] {
            if (m_effect->status() == QSoundEffect::Error)
                end();
        });
        m_effect->setSource(QUrl(m_url));
    }
    if (m_effect->status() == QSoundEffect::Error) {
        end();
        return;
    }
    // The end comes from the sound, an error, or the sound's own length.
    m_limit.start(m_durationMs + 250);
    m_effect->play();
}
