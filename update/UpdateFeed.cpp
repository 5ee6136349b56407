#include "update/UpdateFeed.h"

#include "common/core/numbers.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace UpdateFeed {

QString startTag(const QString &name) {
    return QStringLiteral("<") + name + QStringLiteral(">");
}

QString endTag(const QString &name) {
    return QStringLiteral("</") + name + QStringLiteral(">");
}

QStringView valueIn(QStringView page, const QString &name) {
    const QString start = startTag(name);
    const qsizetype at = page.indexOf(start);
    if (at < 0)
        return QStringView();
    const qsizetype from = at + start.size();
    const qsizetype to = page.indexOf(endTag(name), from);
    if (to < 0)
        return QStringView();
    return page.mid(from, to - from);
}

QString returnValue(const QString &page, const QString &name) {
    return valueIn(page, name).toString();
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

std::optional<QString> shownVersion(QStringView version) {
    QString shown;
    for (qsizetype i = 0; i < version.size(); ++i) {
        // Whole characters, those beyond the first plane included.
        const qsizetype length = version[i].isHighSurrogate() && i + 1 < version.size() &&
                                         version[i + 1].isLowSurrogate()
                                     ? 2
                                     : 1;
        const char32_t c = length == 2 ? QChar::surrogateToUcs4(version[i], version[i + 1])
                                       : char32_t(version[i].unicode());
        switch (QChar::category(c)) {
        case QChar::Other_Format:
            // Invisible: direction controls and marks, zero-width characters.
            i += length - 1;
            continue;
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return std::nullopt;
        default:
            break;
        }
        // Checked as the text grows: a version of a million characters is
        // refused without being copied.
        if (shown.size() + length > MaxVersionChars)
            return std::nullopt;
        shown += version.mid(i, length);
        i += length - 1;
    }
    return shown;
}

QString cutMark() {
    return QCoreApplication::translate("UpdateFeed", "(The rest of the description is not shown.)");
}

// Where a line of the description ends, as the box lays it out.
static bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString shownDescription(const QString &description) {
    qsizetype end = std::min<qsizetype>(description.size(), MaxShownDescriptionChars);
    // The last line shown keeps its own break (CR, LF, CRLF or a separator).
    int lines = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = description[i];
        if (!isLineBreak(c))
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
    if (!shown.isEmpty() && !isLineBreak(shown.back()))
        shown += u'\n';
    return shown + cutMark();
}

Decision decide(const QString &page, int major, int minor, int bug) {
    Decision d;
    if (page.isEmpty())
        return d;
    // Each value is looked at where it stands in the page; only what is
    // shown is copied (the description is cut by shownDescription()).
    const std::optional<QString> version =
        shownVersion(valueIn(page, QStringLiteral("CurrentVersion")));
    d.description = withoutBidiControls(returnValue(page, QStringLiteral("Description")));
    d.free = valueIn(page, QStringLiteral("Free")) == QLatin1String("Yes");
    // A page without a usable version (a server's error page, a broken or
    // hostile feed) must not turn into an offer of "Version  is now
    // available." nor into a box the size of the feed.
    if (!version || version->isEmpty()) {
        d.outcome = Decision::Unreadable;
        return d;
    }
    d.version = *version;
    if (isCurrent(d.version, major, minor, bug))
        d.outcome = Decision::Current;
    else
        d.outcome = Decision::Offer;
    return d;
}

QString offerMessage(const QString &version, const QString &shortVersion, bool free) {
    // One pass of arg(): a "%1" inside the version stays as it is.
    if (free)
        return QCoreApplication::translate(
                   "UpdateFeed", "Version %1 is now available. (You are using version %2.) "
                                 "This is a free upgrade. Would you like to automatically download "
                                 "this update (using your web browser)?")
            .arg(version, shortVersion);
    return QCoreApplication::translate("UpdateFeed",
                                       "Version %1 is now available. (You are using version %2.) "
                                       "This is a paid upgrade. Would you like to automatically "
                                       "download the trial version (using your web browser)?")
        .arg(version, shortVersion);
}

std::optional<int> failureCode(std::optional<int> httpStatus, int networkError) {
    if (httpStatus && (*httpStatus < 200 || *httpStatus > 299))
        return *httpStatus;
    if (networkError != 0)
        return networkError;
    return std::nullopt;
}

QString errorMessage(int code) {
    return QCoreApplication::translate("UpdateFeed",
                                       "There was a communication error with the website. "
                                       "Please try again later. (Code: %1)")
        .arg(code);
}

} // namespace UpdateFeed
