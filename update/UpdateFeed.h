#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// Reading the update feed and deciding what a reply means. The feed is XML in
// form only: three elements are cut out by their literal tags, and the text
// between the tags is taken as it stands (no trimming, no entity decoding).
namespace UpdateFeed {

// "<" + name + ">" and "</" + name + ">"; tags are matched exactly, with case.
QString startTag(const QString &name);
QString endTag(const QString &name);

// The text between the first start tag of `name` and the first end tag after
// it. A missing start or end tag gives the empty string.
QString returnValue(const QString &page, const QString &name);
// The same, as a view into the page (nothing is copied).
QStringView valueIn(QStringView page, const QString &name);

// True when the dotted version text names exactly the version
// major.minor.bug. Only the first three fields count; each field's value is
// the number at its start (0 for an empty field or one without a number).
// This is an equality test: an older version is offered like a newer one.
bool isCurrent(const QString &version, int major, int minor, int bug);

// Feed text without the characters that reorder what follows them on
// screen (U+202A to U+202E and U+2066 to U+2069), so a feed cannot make its
// text read backwards. The description comes out of decide() so.
QString withoutBidiControls(const QString &text);

// The longest version text taken from a feed, in UTF-16 units; a longer one
// makes the feed unreadable. Real versions ("1.6.0", "2.0 beta 3") are far
// shorter, and the offer's box stays the size of a few words.
inline constexpr int MaxVersionChars = 40;

// The version as the offer shows it: without the invisible characters that
// format text (direction controls and marks, zero-width characters), which
// have no business in a version. No value when what is left is longer than
// MaxVersionChars or holds a control character or a line or paragraph break.
std::optional<QString> shownVersion(QStringView version);

// How much of a description the offer shows: its first lines, and no more
// characters than a box that fits the screen holds. Lines end at CR, LF,
// CRLF and the Unicode line and paragraph separators.
inline constexpr int MaxShownDescriptionLines = 20;
inline constexpr int MaxShownDescriptionChars = 1000;
// Ends a description that was cut, on a line of its own.
QString cutMark();
// The description as the offer shows it: cut to the bounds above, with the
// mark when anything was left out. Nothing is cut within a line break pair
// or a character made of two UTF-16 units.
QString shownDescription(const QString &description);

// What one reply from the feed leads to.
struct Decision {
    enum Outcome {
        CloseSilently, // empty page: the check ends without a word
        Current,       // the running version is the feed's version
        Unreadable,    // the page has no usable CurrentVersion element (none, empty,
                       // too long, or with line breaks or control characters)
        Offer,         // a different version is offered
    };
    Outcome outcome = CloseSilently;
    QString version;
    QString description;
    bool free = false;
};

Decision decide(const QString &page, int major, int minor, int bug);

// The offer's main text for `version`, while `shortVersion` is running.
QString offerMessage(const QString &version, const QString &shortVersion, bool free);

// Whether a finished reply failed, and with which code: the HTTP status
// when the reply has one outside 200 to 299, otherwise the network layer's
// error number when it is not 0 (QNetworkReply::NoError). No value: the
// page was received.
std::optional<int> failureCode(std::optional<int> httpStatus, int networkError);

// The communication error box's text; the code is shown with its sign.
QString errorMessage(int code);

} // namespace UpdateFeed
