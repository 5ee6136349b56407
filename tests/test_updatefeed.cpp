// Reading the update feed and the version decision, without any window.
#include "update/UpdateFeed.h"

#include <QTest>

using UpdateFeed::Decision;

// Registers Decision::Outcome with Qt's meta-type system; QTest::addColumn and QFETCH need that to
// store the outcome in the data rows below.
Q_DECLARE_METATYPE(Decision::Outcome)

static QString feed(const QString &version, const QString &description = QStringLiteral("Fixes."),
                    const QString &free = QStringLiteral("Yes")) {
    // Builds a small but complete feed page, with an XML declaration and a comment around the
    // three elements. The version, description and free text go in at %1, %2 and %3. A single
    // three-argument arg() fills all three in one pass, so a version or description that itself
    // contains "%2" is put in as written and not filled again. With the defaults, feed("1.6.0")
    // gives description "Fixes." and free "Yes".
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tumblewick>\n"
                          "  <!-- the newest version -->\n"
                          "  <CurrentVersion>%1</CurrentVersion>\n"
                          "  <Description>%2</Description>\n"
                          "  <Free>%3</Free>\n</Tumblewick>\n")
        .arg(version, description, free);
}

// Runs under QTEST_APPLESS_MAIN, so every function tested here must work with no application
// object, no event loop and no widgets.
class TestUpdateFeed : public QObject {
    Q_OBJECT
private slots:
    // The tags are the bare name in angle brackets, with no blanks or attributes. The returnValue
    // rows below depend on exactly this form.
    void tags() {
        QCOMPARE(UpdateFeed::startTag(QStringLiteral("Free")), QStringLiteral("<Free>"));
        QCOMPARE(UpdateFeed::endTag(QStringLiteral("Free")), QStringLiteral("</Free>"));
    }

    // Each row gives a page, an element name and the text returnValue must give. Together they pin
    // down a plain text search. It finds the first start tag, spelled exactly, and takes
    // everything up to the first end tag after it. That content comes back raw, and every kind of
    // miss gives "".
    void returnValue_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << feed("1.6.0") << "CurrentVersion"
                               << "1.6.0";
        QTest::newRow("free yes") << feed("1.6.0", "x", "Yes") << "Free"
                                  << "Yes";
        // Content is not trimmed, which is why decideFree below counts "Yes " as not free.
        QTest::newRow("free trailing blank kept") << feed("1.6.0", "x", "Yes ") << "Free"
                                                  << "Yes ";
        QTest::newRow("empty element") << feed("1.6.0", "x", "") << "Free"
                                       << "";
        // Only the first matching element is read, and its blanks and CRLF come back untouched.
        QTest::newRow("first of two descriptions, blanks and line breaks kept")
            << "<Description>  first\r\n  line two </Description><Description>second</Description>"
            << "Description"
            << "  first\r\n  line two ";
        // No XML decoding takes place: "&amp;" and the CDATA wrapper come back exactly as written.
        QTest::newRow("entity and CDATA not decoded")
            << "<Description>Tom &amp; Jerry <![CDATA[<x>]]></Description>"
            << "Description"
            << "Tom &amp; Jerry <![CDATA[<x>]]>";
        // An attribute changes the start tag's text, so the exact "<Free>" is not found and the
        // result is "".
        QTest::newRow("start tag with attributes not found") << "<Free value=\"Yes\">Yes</Free>"
                                                             << "Free"
                                                             << "";
        QTest::newRow("start tag with a blank not found") << "<Free >Yes</Free>"
                                                          << "Free"
                                                          << "";
        // Tag matching is case-sensitive: "<free>" is not "<Free>".
        QTest::newRow("tags match with case") << "<free>Yes</free>"
                                              << "Free"
                                              << "";
        QTest::newRow("missing element") << feed("1.6.0") << "Price"
                                         << "";
        QTest::newRow("missing end tag") << "<Free>Yes"
                                         << "Free"
                                         << "";
        // The end tag is looked for only after the start tag. The earlier "</Free>" does not
        // count, so this page reads as having no end tag.
        QTest::newRow("end tag only before the start tag") << "</Free><Free>Yes"
                                                           << "Free"
                                                           << "";
        // The result stops at the first end tag after the start. The inner start tag is therefore
        // part of the text, and the "y" after it is lost.
        QTest::newRow("no nesting: up to the first end tag")
            << "<Description><Description>x</Description>y</Description>"
            << "Description"
            << "<Description>x";
        // Letters beyond ASCII and a character outside the Basic Multilingual Plane come back
        // unchanged.
        QTest::newRow("characters beyond ASCII")
            << QStringLiteral("<Description>Grüße 🎉 ok</Description>") << "Description"
            << QStringLiteral("Grüße 🎉 ok");
        // An empty page gives "", just as a missing element does.
        QTest::newRow("empty page") << ""
                                    << "Free"
                                    << "";
    }
    void returnValue() {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(UpdateFeed::returnValue(page, name), expected);
    }

    // Against a running version 1.6.0.
    void decideVersion_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<Decision::Outcome>("outcome");

        // Versions are compared field by field with the running 1.6.0. A missing field counts as 0
        // and a fourth field is ignored. A field's value is its leading digits, so "0b2" reads as
        // 0 and "x" reads as 0. "1.60" reads as 1.60.0, which is not equal, so it is offered.
        QTest::newRow("1.6.0") << "1.6.0" << Decision::Current;
        QTest::newRow("missing third field is 0") << "1.6" << Decision::Current;
        QTest::newRow("fourth field ignored") << "1.6.0.7" << Decision::Current;
        QTest::newRow("fields are numbers") << "01.06.00" << Decision::Current;
        QTest::newRow("leading number of a field") << "1.6.0b2" << Decision::Current;
        QTest::newRow("field without a number is 0") << "1.6.x" << Decision::Current;
        // Any difference leads to an offer, an older version included: the test is "not equal",
        // not "newer".
        QTest::newRow("older is offered too") << "1.5.9" << Decision::Offer;
        QTest::newRow("newer bug version") << "1.6.1" << Decision::Offer;
        QTest::newRow("newer major") << "2.0" << Decision::Offer;
        QTest::newRow("1.60 is not 1.6") << "1.60" << Decision::Offer;
        // "latest" reads as 0.0.0, which differs from 1.6.0, so it is offered. An empty version
        // text is instead Unreadable.
        QTest::newRow("no numbers at all") << "latest" << Decision::Offer;
        QTest::newRow("empty version") << "" << Decision::Unreadable;
    }
    void decideVersion() {
        QFETCH(QString, version);
        QFETCH(Decision::Outcome, outcome);
        // The running version goes in as three separate numbers. For these rows d.version must be
        // the feed's text unchanged.
        const Decision d = UpdateFeed::decide(feed(version), 1, 6, 0);
        QCOMPARE(d.outcome, outcome);
        QCOMPARE(d.version, version);
        // isCurrent alone must agree with decide. So for the empty row, isCurrent("") against
        // 1.6.0 must be false.
        QCOMPARE(UpdateFeed::isCurrent(version, 1, 6, 0), outcome == Decision::Current);
    }

    // The running version is a parameter. "2.10.3" against 2.1.3 fails, which shows that fields
    // compare as numbers and not as text prefixes.
    void comparisonUsesTheRunningVersion() {
        // A version text without numbers matches only 0.0.0.
        QVERIFY(UpdateFeed::isCurrent(QStringLiteral("latest"), 0, 0, 0));
        QVERIFY(UpdateFeed::isCurrent(QStringLiteral("2.10.3"), 2, 10, 3));
        QVERIFY(!UpdateFeed::isCurrent(QStringLiteral("2.10.3"), 2, 1, 3));
    }

    // Only the exact text "Yes" means free. A trailing blank, lower case or an empty element all
    // mean not free.
    void decideFree_data() {
        QTest::addColumn<QString>("freeText");
        QTest::addColumn<bool>("free");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("Yes with a trailing blank") << "Yes " << false;
        QTest::newRow("lower case") << "yes" << false;
        QTest::newRow("empty") << "" << false;
    }
    void decideFree() {
        QFETCH(QString, freeText);
        QFETCH(bool, free);
        // Version "2.0" always leads to an offer, so decide fills in the free flag and the
        // description to be checked.
        const Decision d = UpdateFeed::decide(feed("2.0", "News", freeText), 1, 6, 0);
        QCOMPARE(d.outcome, Decision::Offer);
        QCOMPARE(d.free, free);
        QCOMPARE(d.description, QStringLiteral("News"));
    }

    // An empty page closes silently. Any page with content but no readable CurrentVersion element
    // is Unreadable, even a lone line break.
    void decidePagesWithoutAVersion_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Decision::Outcome>("outcome");
        QTest::newRow("empty page") << "" << Decision::CloseSilently;
        QTest::newRow("server error page")
            << "<html><body><h1>Not Found</h1></body></html>" << Decision::Unreadable;
        QTest::newRow("description and free only")
            << "<Description>x</Description><Free>Yes</Free>" << Decision::Unreadable;
        QTest::newRow("version tag with attributes")
            << "<CurrentVersion v=\"2\">2.0</CurrentVersion>" << Decision::Unreadable;
        QTest::newRow("version without end tag") << "<CurrentVersion>2.0" << Decision::Unreadable;
        QTest::newRow("only a line break") << "\n" << Decision::Unreadable;
    }
    void decidePagesWithoutAVersion() {
        QFETCH(QString, page);
        QFETCH(Decision::Outcome, outcome);
        QCOMPARE(UpdateFeed::decide(page, 1, 6, 0).outcome, outcome);
    }

    // Direction controls are taken out of the description, wherever they
    // are; every other character stays (direction marks too: in a text of
    // mixed scripts they only place punctuation).
    void bidiControlsAreStripped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // A direction mark and the letters around it are not controls, so the text stays whole.
        QTest::newRow("none") << QStringLiteral("New words \u200F\u05D0 (kept).")
                              << QStringLiteral("New words \u200F\u05D0 (kept).");
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202Etxt.exe") << QStringLiteral("txt.exe");
        // Every character in U+202A–U+202E and in U+2066–U+2069 is removed, wherever it stands.
        QTest::newRow("every one of them")
            << QStringLiteral("a\u202A\u202B\u202C\u202D\u202Eb\u2066\u2067\u2068\u2069c")
            << QStringLiteral("abc");
        // The code points just outside those two ranges stay. This shows that the removal covers
        // exactly those ranges.
        QTest::newRow("neighbours kept") << QStringLiteral("\u2029\u202F\u2065\u206A")
                                         << QStringLiteral("\u2029\u202F\u2065\u206A");
        // A text made only of controls ends up empty. A null QString compares equal to an empty
        // one.
        QTest::newRow("only controls") << QStringLiteral("\u2066\u202E") << QString();
    }
    void bidiControlsAreStripped() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(UpdateFeed::withoutBidiControls(text), shown);
        // decide applies the same stripping to the description it returns.
        const Decision d = UpdateFeed::decide(feed(QStringLiteral("2.0"), text), 1, 6, 0);
        QCOMPARE(d.description, shown);
    }

    // A version is a short line of visible characters. Invisible formatting
    // characters (direction controls and marks, zero-width ones) are taken
    // out; a version too long for a box, or with a line break or a control
    // character, makes the feed unreadable, however it would compare.
    void versionIsBounded_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<Decision::Outcome>("outcome");
        QTest::addColumn<QString>("shown");
        // longest is "2.0 " followed by MaxVersionChars - 4 letters, so it is exactly
        // MaxVersionChars characters long.
        const int max = UpdateFeed::MaxVersionChars;
        const QString longest = QStringLiteral("2.0 ") + QString(max - 4, u'b');
        QTest::newRow("as long as taken") << longest << Decision::Offer << longest;
        QTest::newRow("one character more") << longest + u'b' << Decision::Unreadable << QString();
        QTest::newRow("a million characters")
            << QString(1040000, u'9') << Decision::Unreadable << QString();
        // Blanks are not trimmed before the length check. The running version followed by a
        // million blanks is too long, so it is Unreadable and not Current.
        QTest::newRow("the running version, then a million blanks")
            << QStringLiteral("1.6.0") + QString(1040000, u' ') << Decision::Unreadable
            << QString();
        QTest::newRow("170,000 line breaks")
            << QString(170000, u'\n') << Decision::Unreadable << QString();
        // Not half of a character made of two UTF-16 units.
        QTest::newRow("a wide character over the bound")
            << QString(max - 1, u'1') + QStringLiteral("\U0001F389") << Decision::Unreadable
            << QString();
        // "2.0 " plus one surrogate pair is well inside the bound and is kept whole. In the row
        // above, MaxVersionChars - 1 digits plus a pair make one UTF-16 unit too many, so it is
        // Unreadable.
        QTest::newRow("a wide character within it")
            << QStringLiteral("2.0 \U0001F389") << Decision::Offer
            << QStringLiteral("2.0 \U0001F389");
        // Line breaks and control characters make the feed Unreadable even when the text before
        // them would compare, as "1.6.0\r" would.
        QTest::newRow("LF") << "2.0\nUpdate now!" << Decision::Unreadable << QString();
        QTest::newRow("CRLF at the end") << "2.0\r\n" << Decision::Unreadable << QString();
        QTest::newRow("lone CR") << "1.6.0\r" << Decision::Unreadable << QString();
        QTest::newRow("tab") << "2.0\t" << Decision::Unreadable << QString();
        QTest::newRow("NUL") << QStringLiteral("2.0") + QChar(0) << Decision::Unreadable
                             << QString();
        QTest::newRow("escape sequence") << "2.0\x1b[2J" << Decision::Unreadable << QString();
        QTest::newRow("DEL") << "2.0\x7f" << Decision::Unreadable << QString();
        QTest::newRow("next line U+0085")
            << QStringLiteral("2.0\u0085") << Decision::Unreadable << QString();
        QTest::newRow("line separator")
            << QStringLiteral("2.0\u2028x") << Decision::Unreadable << QString();
        QTest::newRow("paragraph separator")
            << QStringLiteral("2.0\u2029x") << Decision::Unreadable << QString();
        // Invisible characters go; what is left is compared and shown.
        QTest::newRow("direction marks")
            << QStringLiteral("\u200F2.0\u200E\u061C") << Decision::Offer << "2.0";
        // The controls are removed first. "99.0.0" is what is then compared and shown, and it
        // leads to an offer.
        QTest::newRow("direction controls")
            << QStringLiteral("99.0\u2067.0\u202E") << Decision::Offer << "99.0.0";
        // Once the zero-width space is removed, the text equals the running version, so the
        // outcome is Current.
        QTest::newRow("zero-width space in the running version")
            << QStringLiteral("1.6\u200B.0") << Decision::Current << "1.6.0";
        QTest::newRow("byte order mark")
            << QStringLiteral("\uFEFF1.6.0") << Decision::Current << "1.6.0";
        // A tag character beyond the first plane is two UTF-16 units, and both are removed.
        QTest::newRow("tag character beyond the first plane")
            << QStringLiteral("2.0\U000E0041") << Decision::Offer << "2.0";
        // Invisible characters are removed before the length check. longest with 100 marks added
        // still fits and is shown without them.
        QTest::newRow("invisible characters do not count")
            << longest + QString(100, QChar(0x200E)) << Decision::Offer << longest;
        // Nothing visible is left, so this is handled like an empty version: Unreadable.
        QTest::newRow("nothing but invisible characters")
            << QStringLiteral("\u200E\u202E\u2066") << Decision::Unreadable << QString();
        // Visible characters stay as they are.
        QTest::newRow("blanks kept") << " 2.0 beta " << Decision::Offer << " 2.0 beta ";
        // A no-break space is visible, so it stays, just like ordinary blanks.
        QTest::newRow("no-break space kept") << QStringLiteral("2.0\u00A0beta") << Decision::Offer
                                             << QStringLiteral("2.0\u00A0beta");
    }
    void versionIsBounded() {
        QFETCH(QString, version);
        QFETCH(Decision::Outcome, outcome);
        QFETCH(QString, shown);
        // shown is d.version after stripping, and it is empty whenever the outcome is Unreadable.
        const Decision d = UpdateFeed::decide(feed(version), 1, 6, 0);
        QCOMPARE(d.outcome, outcome);
        QCOMPARE(d.version, shown);
    }

    // The offer shows the first lines of a description, cut with a mark on
    // a line of its own; a description within the bounds is shown whole.
    void descriptionIsBounded_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        const int maxLines = UpdateFeed::MaxShownDescriptionLines;
        const int maxChars = UpdateFeed::MaxShownDescriptionChars;
        const QString mark = UpdateFeed::cutMark();
        const auto lines = [](int n, const QString &end) {
            QString s;
            for (int i = 1; i <= n; ++i)
                s += QString::number(i) + end;
            return s;
        };
        QTest::newRow("short") << "Fixes.\n  Faster. "
                               << "Fixes.\n  Faster. ";
        QTest::newRow("empty") << QString() << QString();
        // Here maxLines - 1 broken lines plus "last" make exactly maxLines lines, so the text is
        // shown whole.
        QTest::newRow("as many lines as shown")
            << lines(maxLines - 1, "\n") + "last" << lines(maxLines - 1, "\n") + "last";
        // A break after the last line does not start another line, so this text is also shown
        // whole.
        QTest::newRow("as many lines, with a final break")
            << lines(maxLines, "\r\n") << lines(maxLines, "\r\n");
        // The first maxLines lines are kept with their breaks. The mark follows the last kept
        // break, so it sits on a line of its own with no extra break added.
        QTest::newRow("one line more") << lines(maxLines + 1, "\n") << lines(maxLines, "\n") + mark;
        QTest::newRow("200,000 lines") << lines(200000, "\n") << lines(maxLines, "\n") + mark;
        QTest::newRow("CRLF and CR lines")
            << lines(maxLines + 5, "\r\n") << lines(maxLines, "\r\n") + mark;
        // A lone CR counts as a line break, just as LF and CRLF do.
        QTest::newRow("lone CRs") << lines(maxLines + 5, "\r") << lines(maxLines, "\r") + mark;
        // The Unicode separators break lines in the box as LF does.
        QTest::newRow("line separators") << lines(maxLines + 300, QStringLiteral("\u2028"))
                                         << lines(maxLines, QStringLiteral("\u2028")) + mark;
        // U+2029 counts as a break, as U+2028 does in the row above.
        QTest::newRow("paragraph separators") << lines(maxLines + 300, QStringLiteral("\u2029"))
                                              << lines(maxLines, QStringLiteral("\u2029")) + mark;
        QTest::newRow("separators and LFs mixed")
            << lines(maxLines, QStringLiteral("\u2029\n"))
            << lines(maxLines / 2, QStringLiteral("\u2029\n")) + mark;
        // A single line of exactly maxChars characters is kept whole.
        QTest::newRow("one line at the limit")
            << QString(maxChars, u'x') << QString(maxChars, u'x');
        // One character more cuts the text at maxChars and adds a line break before the mark,
        // because the cut line has no break of its own.
        QTest::newRow("one long line")
            << QString(maxChars + 1, u'x') << QString(maxChars, u'x') + "\n" + mark;
        const QString emoji = QStringLiteral("\U0001F600");
        // The limit counts UTF-16 units. The cut would fall inside the emoji, so the cut moves
        // back before it and leaves maxChars - 1 x's.
        QTest::newRow("no half of a surrogate pair") << QString(maxChars - 1, u'x') + emoji + "y"
                                                     << QString(maxChars - 1, u'x') + "\n" + mark;
        // The cut would fall between CR and LF, so it moves back before the CR. Then "\n" and the
        // mark follow.
        QTest::newRow("no half of a CRLF")
            << QString(maxChars - 1, u'x') + "\r\ny" << QString(maxChars - 1, u'x') + "\n" + mark;
    }
    void descriptionIsBounded() {
        QFETCH(QString, description);
        QFETCH(QString, shown);
        QCOMPARE(UpdateFeed::shownDescription(description), shown);
    }

    // The version from the feed and the running version go into fixed sentences. The free flag
    // chooses between "free upgrade … this update" and "paid upgrade … the trial version". An
    // older version such as 1.5.9 is offered with the same wording.
    void offerMessage() {
        QCOMPARE(UpdateFeed::offerMessage(QStringLiteral("1.5.9"), QStringLiteral("1.6.0"), true),
                 QStringLiteral("Version 1.5.9 is now available. (You are using version 1.6.0.) "
                                "This is a free upgrade. Would you like to automatically download "
                                "this update (using your web browser)?"));
        QCOMPARE(UpdateFeed::offerMessage(QStringLiteral("2.0"), QStringLiteral("1.6.0"), false),
                 QStringLiteral("Version 2.0 is now available. (You are using version 1.6.0.) "
                                "This is a paid upgrade. Would you like to automatically download "
                                "the trial version (using your web browser)?"));
        // Place markers in the feed's version are text like any other.
        QVERIFY(UpdateFeed::offerMessage(QStringLiteral("%2%1"), QStringLiteral("1.6.0"), true)
                    .startsWith(QStringLiteral("Version %2%1 is now available. (You are using "
                                               "version 1.6.0.)")));
    }

    // failureCode takes an optional HTTP status and a network error code, and returns no value on
    // success. A status from 200 to 299 with error 0 is success, and so is no status with error 0.
    // A status outside 200–299 is returned even when it is 0, and it wins over any network error.
    // Inside 200–299, a nonzero network error is returned.
    void failureCodeOfAFinishedReply() {
        QCOMPARE(UpdateFeed::failureCode(200, 0), std::nullopt);
        QCOMPARE(UpdateFeed::failureCode(299, 0), std::nullopt);
        QCOMPARE(UpdateFeed::failureCode(std::nullopt, 0), std::nullopt);
        // The HTTP status outranks the network layer's error.
        QCOMPARE(UpdateFeed::failureCode(404, 203), std::optional<int>(404));
        QCOMPARE(UpdateFeed::failureCode(199, 0), std::optional<int>(199));
        QCOMPARE(UpdateFeed::failureCode(300, 0), std::optional<int>(300));
        QCOMPARE(UpdateFeed::failureCode(0, 0), std::optional<int>(0));
        QCOMPARE(UpdateFeed::failureCode(200, 99), std::optional<int>(99));
        QCOMPARE(UpdateFeed::failureCode(std::nullopt, 3), std::optional<int>(3));
    }

    // The code is put at the end in parentheses as a signed number, so -1 shows as "(Code: -1)".
    void errorMessageShowsTheCodeWithItsSign() {
        QCOMPARE(UpdateFeed::errorMessage(103),
                 QStringLiteral("There was a communication error with the website. "
                                "Please try again later. (Code: 103)"));
        QVERIFY(UpdateFeed::errorMessage(-1).endsWith(QStringLiteral("(Code: -1)")));
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestUpdateFeed)
#include "test_updatefeed.moc"
