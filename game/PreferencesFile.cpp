/*
 * Turns the two-line preferences file into Settings and back, and merges two saves so that each
 * setting this copy changed since the last save keeps this copy's value.
 */
#include "game/PreferencesFile.h"

namespace PreferencesFile {

QStringList defaults() {
    return {QStringLiteral("True"), QStringLiteral("60")};
}

Settings parse(const QStringList &lines) {
    Settings s;
    s.sound = lines.value(0) == QLatin1String("True");
    const QString length = lines.value(1);
    // Any other text, such as "45" or "060", leaves seconds at 0.
    for (int seconds : {90, 60, 30})
        if (length == QString::number(seconds))
            s.seconds = seconds;
    return s;
}

QStringList format(const Settings &s) {
    return {s.sound ? QStringLiteral("True") : QStringLiteral("False"),
            s.seconds > 0 ? QString::number(s.seconds) : QString()};
}

Settings merged(const Settings &saved, const Settings &ours, const Settings &theirs) {
    Settings out = theirs;
    if (ours.sound != saved.sound)
        out.sound = ours.sound;
    if (ours.seconds != saved.seconds)
        out.seconds = ours.seconds;
    return out;
}

} // namespace PreferencesFile
