/*
 * Checks the shared helpers: Val reading a number from the front of a text, formatGrouped
 * separating digits in groups of three, Language::choose picking a supported language, and
 * TextFile splitting, reading and writing lines. Each data-driven test is a pair. The _data slot
 * declares named, typed columns and adds rows, and the slot of the same name QFETCHes them by
 * those names and types, so renaming a column or changing its type breaks the pair. File tests
 * work inside a TestUtil::ConfigDir. When a call is refused, they compare the returned error text
 * and TestUtil::fileState before and after.
 */
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/textfile.h"
#include "testutil.h"

#include <QDirIterator>

class TestCommon : public QObject {
    Q_OBJECT
private slots:
    void val_data() {
        // Val keeps the longest number it can read from the start and stops at the first character
        // that does not fit. "12abc" gives 12, "7e" gives 7 because an exponent needs digits, and
        // "1,234" gives 1 because the comma ends the number. Text with nothing readable at the
        // start, such as "", "-" or a word, gives 0, and leading blanks are passed over.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "57" << 57.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("word") << "PLAYER3" << 0.0;
        QTest::newRow("leading number") << "12abc" << 12.0;
        QTest::newRow("negative") << "-4" << -4.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("leading blanks") << "  8" << 8.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("dangling exponent") << "7e" << 7.0;
        QTest::newRow("grouped is cut at comma") << "1,234" << 1.0;
        // Only ASCII digits count: a digit from another script reads as no number and gives 0.
        QTest::newRow("non-ascii digit") << QString::fromUtf8("\u0663") << 0.0;
    }
    void val() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text), value);
    }

    void grouped_data() {
        // Digits are grouped in threes from the right, with the sign kept in front: 29394 splits
        // into 29 and 394, giving "29,394", while 999 fills only one group and gets no separator.
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("three digits") << qint64(999) << "999";
        QTest::newRow("four digits") << qint64(1000) << "1,000";
        QTest::newRow("default list") << qint64(29394) << "29,394";
        QTest::newRow("a million") << qint64(1000000) << "1,000,000";
        QTest::newRow("nine digits") << qint64(123456789) << "123,456,789";
        QTest::newRow("negative") << qint64(-29394) << "-29,394";
    }
    void grouped() {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(formatGrouped(n), text);
    }

    // The language is the first of the user's languages the program has.
    void languageChosen_data() {
        // Only the language part of each entry counts, whether "-" or "_" separates the parts.
        // Entries are tried in order and the first supported one wins: "it-IT", "it", "de-DE"
        // gives "de", while "en-GB" before "de-DE" gives "en". "C", an unsupported language on its
        // own, or an empty list gives "en".
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("German, Germany") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("German, Austria") << QStringList{"de-AT"} << "de";
        QTest::newRow("underscore form") << QStringList{"de_CH"} << "de";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "en";
        QTest::newRow("C") << QStringList{"C"} << "en";
        QTest::newRow("French, France") << QStringList{"fr-FR", "fr"} << "fr";
        QTest::newRow("French, Canada") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Spanish, Spain") << QStringList{"es-ES", "es"} << "es";
        QTest::newRow("Spanish, Mexico") << QStringList{"es-MX"} << "es";
        QTest::newRow("Italian, then German") << QStringList{"it-IT", "it", "de-DE"} << "de";
        QTest::newRow("Italian only") << QStringList{"it-IT", "it"} << "en";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
    }
    void languageChosen() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(Language::choose(uiLanguages), language);
    }

    // Counts are grouped as the language in use groups them, in threes.
    void groupedInTheLanguageInUse_data() {
        // Only the separator comes from the locale, not its group sizes, so en_IN still gives
        // "1,000,000". The French separator is U+202F, not an ASCII space, so text with plain
        // spaces would not match.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("C") << "C"
                           << "1,000,000";
        QTest::newRow("English, India") << "en_IN"
                                        << "1,000,000";
        QTest::newRow("German") << "de_DE"
                                << "1.000.000";
        QTest::newRow("German, Switzerland") << "de_CH"
                                             << "1.000.000";
        QTest::newRow("French") << "fr_FR"
                                << "1\u202f000\u202f000";
        QTest::newRow("Spanish") << "es_ES"
                                 << "1.000.000";
    }
    void groupedInTheLanguageInUse() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The default locale is restored before the comparison because a failing QCOMPARE leaves
        // the slot at once; comparing first could leave the changed default in force for every
        // later test.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QString grouped = formatGrouped(1000000);
        QLocale::setDefault(before);
        QCOMPARE(grouped, text);
    }

    void splitLines_data() {
        // keep is the expected result with EmptyLines::Keep and skip the one with
        // EmptyLines::Skip. A line ends at LF, and any run of CRs just before it is dropped, as is
        // a CR at the very end of the data; a CR inside a line stays, as in "a\rb". A last line
        // without a terminator still counts, and "\n\r\n" after "a" makes two empty lines, which
        // Skip leaves out.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("keep");
        QTest::addColumn<QStringList>("skip");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"}
                            << QStringList{"a", "b"};
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"}
                              << QStringList{"a", "b"};
        QTest::newRow("no final terminator")
            << QByteArray("a\nb") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("blank lines")
            << QByteArray("a\n\n\r\nb\n") << QStringList{"a", "", "", "b"} << QStringList{"a", "b"};
        QTest::newRow("empty") << QByteArray() << QStringList{} << QStringList{};
        QTest::newRow("every CR before the LF is line end")
            << QByteArray("a\r\r\nb\r") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("lone CR stays in the line")
            << QByteArray("a\rb\n") << QStringList{"a\rb"} << QStringList{"a\rb"};
    }
    void splitLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, keep);
        QFETCH(QStringList, skip);
        // Both modes run on the same bytes, each into its own vector, so lines from the first mode
        // never reach the second comparison.
        for (auto mode : {TextFile::EmptyLines::Keep, TextFile::EmptyLines::Skip}) {
            std::vector<std::string> lines;
            TextFile::splitLines(bytes.constData(), size_t(bytes.size()), lines, mode);
            QStringList got;
            for (const auto &l : lines)
                got << QString::fromStdString(l);
            QCOMPARE(got, mode == TextFile::EmptyLines::Keep ? keep : skip);
        }
    }

    // The file starts with CRLF endings, which readLines drops. writeLines then stores LF-only
    // lines in UTF-8, so "é" becomes the two bytes C3 A9 and the last line also ends in LF.
    void writeIsLfAndAtomic() {
        TestUtil::ConfigDir dir;
        const QString path = dir.file("f.txt");
        QVERIFY(TestUtil::writeBytes(path, "old\r\ncontent\r\n"));
        // A temporary file left behind by a save that crashed half way does not
        // disturb reading the real file or the next save.
        QVERIFY(TestUtil::writeBytes(path + ".tumblewick-save-aB3xYz", "half writ"));
        QStringList lines;
        QVERIFY(TextFile::readLines(path, lines));
        QCOMPARE(lines, (QStringList{"old", "content"}));
        QVERIFY(TextFile::writeLines(path, QStringList{"new", QString::fromUtf8("é")}));
        QCOMPARE(TestUtil::readBytes(path), QByteArray("new\n\xc3\xa9\n"));
        // Nothing else of ours is left in the folder.
        QStringList names = QDir(dir.path()).entryList(QDir::Files);
        // Sorted so the result does not depend on listing order; the only other name is the stray
        // file written above.
        names.sort();
        QCOMPARE(names, (QStringList{"f.txt", "f.txt.tumblewick-save-aB3xYz"}));
    }

    // The readers take ordinary files only, and never wait on one: what is
    // no ordinary file, or is larger than any list, is refused with its
    // reason before a byte is read, and stays as it was.
    void readRefusesWhatIsNoOrdinaryFile_data() {
        // Every kind but "missing" is built by TestUtil::makeBadFile. The missing file gets the
        // system's own error text, the others the program's own sentences.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "It is a pipe or a socket, not an ordinary file.";
        QTest::newRow("zero link")
            << "zero link"
            << "It is a device or another special file, not an ordinary file.";
        QTest::newRow("folder") << "folder"
                                << "It is a folder, not a file.";
        QTest::newRow("over 1 GB") << "over 1 GB"
                                   << "It is larger than 1 GB, the most this program reads.";
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
    }
    void readRefusesWhatIsNoOrdinaryFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestUtil::ConfigDir dir;
        const QString path = dir.file("f.txt");
        if (kind != QLatin1String("missing"))
            QVERIFY(TestUtil::makeBadFile(path, kind));
        const QString before = TestUtil::fileState(path);
        PackedLines lines;
        QString error;
        // Both readLines overloads, into PackedLines and into a QStringList, must refuse with the
        // same reason. The PackedLines target stays empty, and the fileState taken beforehand must
        // still match after both reads.
        QVERIFY(!TextFile::readLines(path, lines, &error));
        QCOMPARE(error, reason);
        QVERIFY(lines.empty());
        QStringList decoded;
        QVERIFY(!TextFile::readLines(path, decoded, &error));
        QCOMPARE(error, reason);
        QCOMPARE(TestUtil::fileState(path), before);
    }

    // A save never replaces what is not an ordinary file, even through a
    // link: the device, pipe or folder stays as it was, and the reason is
    // given. A link to an ordinary file is saved through as before.
    void writeRefusesWhatIsNoOrdinaryFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "It is not an ordinary file.";
        QTest::newRow("zero link") << "zero link"
                                   << "It is not an ordinary file.";
        QTest::newRow("folder") << "folder"
                                << "It is a folder, not a file.";
    }
    void writeRefusesWhatIsNoOrdinaryFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestUtil::ConfigDir dir;
        const QString path = dir.file("f.txt");
        QVERIFY(TestUtil::makeBadFile(path, kind));
        const QString before = TestUtil::fileState(path);
        QString error;
        QVERIFY(!TextFile::writeLines(path, QStringList{"zebra"}, &error));
        QCOMPARE(error, reason);
        QCOMPARE(TestUtil::fileState(path), before);

        // Second half: saving through a QFile::link link to an ordinary file writes to the target
        // words.txt. QVERIFY2 shows the error text if the save is refused.
        QVERIFY(TestUtil::writeBytes(dir.file("words.txt"), "old\n"));
        QVERIFY(QFile::link(dir.file("words.txt"), dir.file("link.txt")));
        QVERIFY2(TextFile::writeLines(dir.file("link.txt"), QStringList{"new"}, &error),
                 qPrintable(error));
        QCOMPARE(TestUtil::readBytes(dir.file("words.txt")), QByteArray("new\n"));
    }

    // A link to an ordinary file is read like the file.
    void readFollowsLinksToOrdinaryFiles() {
        TestUtil::ConfigDir dir;
        // The target has one CRLF and one LF ending, and reading through the link gives the same
        // two lines.
        QVERIFY(TestUtil::writeBytes(dir.file("words.txt"), "one\r\ntwo\n"));
        QVERIFY(QFile::link(dir.file("words.txt"), dir.file("link.txt")));
        QStringList lines;
        QString error;
        QVERIFY2(TextFile::readLines(dir.file("link.txt"), lines, &error), qPrintable(error));
        QCOMPARE(lines, (QStringList{"one", "two"}));
    }

    void writeFailureKeepsOldFile() {
        TestUtil::ConfigDir dir;
        const QString folder = dir.file("ro");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/f.txt";
        QVERIFY(TestUtil::writeBytes(path, "keep\n"));
        // The folder loses its write right while f.txt itself stays writable, so the expected
        // failure relies on the save needing to create a file in the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QString error;
        const bool ok = TextFile::writeLines(path, QStringList{"lost"}, &error);
        // Rights are given back before any check, because QSKIP and a failing QVERIFY leave the
        // slot at once and would keep the folder unwritable.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (ok)
            QSKIP("running with rights that ignore folder permissions (root)");
        QVERIFY(!error.isEmpty());
        QCOMPARE(TestUtil::readBytes(path), QByteArray("keep\n"));
    }
};

QTEST_MAIN(TestCommon)
#include "test_common.moc"
