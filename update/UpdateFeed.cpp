#include "update/UpdateFeed.h"

#include "common/core/numbers.h"

#include <QStringList>
#include <algorithm>

namespace UpdateFeed {

QString startTag(const QString &name) {
    return QStringLiteral("<") + name + QStringLiteral(">");
}

QString endTag(const QString &name) {
    return QStringLiteral("</") + name + QStringLiteral(">");
}

QString returnValue(const QString &page, const QString &name) {
    const QString start = startTag(name);
    const qsizetype at = page.indexOf(start);
    if (at < 0)
        return QString();
    const qsizetype from = at + start.size();
    const qsizetype to = page.indexOf(endTag(name), from);
    if (to < 0)
        return QString();
    return page.mid(from, to - from);
}

bool isCurrent(const QString &version, int major, int minor, int bug) {
    const QStringList fields = version.split(u'.');
    const auto field = [&fields](int i) { return i < fields.size() ? Val(fields[i]) : 0.0; };
    return field(0) == major && field(1) == minor && field(2) == bug;
}

QString withoutBidiControls(const QString &text) {
    const auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    };
    // removeIf() copies nothing when no character matches.
    QString out = text;
    out.removeIf(isControl);
    return out;
}

QString cutMark() {
    return QStringLiteral("(The rest of the description is not shown.)");
}

QString shownDescription(const QString &description) {
    qsizetype end = std::min<qsizetype>(description.size(), MaxShownDescriptionChars);
    // The last line shown keeps its own break (CR, LF or CRLF).
    int lines = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = description[i];
        if (c != u'\n' && c != u'\r')
            continue;
        if (c == u'\r' && i + 1 < description.size() && description[i + 1] == u'\n')
            ++i;
        if (++lines == MaxShownDescriptionLines) {
            end = i + 1;
            break;
        }
    }
    if (end == description.size())
        return description;
    if (end > 0 && description[end - 1].isHighSurrogate())
        --end;
    if (end > 0 && description[end - 1] == u'\r' && description[end] == u'\n')
        --end;
    QString shown = description.left(end);
    if (!shown.isEmpty() && !shown.endsWith(u'\n') && !shown.endsWith(u'\r'))
        shown += u'\n';
    return shown + cutMark();
}

Decision decide(const QString &page, int major, int minor, int bug) {
    Decision d;
    if (page.isEmpty())
        return d;
    d.version = withoutBidiControls(returnValue(page, QStringLiteral("CurrentVersion")));
    d.description = withoutBidiControls(returnValue(page, QStringLiteral("Description")));
    d.free = returnValue(page, QStringLiteral("Free")) == QLatin1String("Yes");
    // A page without a version (a server's error page, a broken feed) must
    // not turn into an offer of "Version  is now available."
    if (d.version.isEmpty())
        d.outcome = Decision::Unreadable;
    else if (isCurrent(d.version, major, minor, bug))
        d.outcome = Decision::Current;
    else
        d.outcome = Decision::Offer;
    return d;
}

QString offerMessage(const QString &version, const QString &shortVersion, bool free) {
    QString msg = QStringLiteral("Version ") + version + QStringLiteral(" is now available. ");
    msg += QStringLiteral("(You are using version ") + shortVersion + QStringLiteral(".) ");
    if (free) {
        msg += QStringLiteral("This is a free upgrade. ");
        msg += QStringLiteral("Would you like to automatically download ");
        msg += QStringLiteral("this update (using your web browser)?");
    } else {
        msg += QStringLiteral("This is a paid upgrade. ");
        msg += QStringLiteral("Would you like to automatically download ");
        msg += QStringLiteral("the trial version (using your web browser)?");
    }
    return msg;
}

std::optional<int> failureCode(std::optional<int> httpStatus, int networkError) {
    if (httpStatus && (*httpStatus < 200 || *httpStatus > 299))
        return *httpStatus;
    if (networkError != 0)
        return networkError;
    return std::nullopt;
}

QString errorMessage(int code) {
    return QStringLiteral("There was a communication error ") +
           QStringLiteral("with the website. Please try ") +
           QStringLiteral("again later. (Code: ") + QString::number(code) + QStringLiteral(")");
}

} // namespace UpdateFeed
