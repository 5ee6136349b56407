/*
 * Drives the Maintenance window through TestUtil::Program to check how the dictionary file is
 * loaded, kept and saved. A test points the config folder somewhere with ConfigDir or ConfigAt and
 * may write the dictionary file. It then gets the window from program.maintenance(), which loads
 * the file, and closing the window saves any change. Cases cover the default list on first start,
 * rows kept as stored, raw bytes surviving a round trip, when the default list is used, and
 * problems reported through program.boxes while play goes on.
 */
#include "common/core/numbers.h"
#include "dictionary/DefaultList.h"
#include "dictionary/MaintenanceWindow.h"
#include "testutil.h"

#include <QLabel>
#include <QListView>

using TestUtil::ConfigDir;

namespace {
const QString kDict = QStringLiteral("tumblewickdictionary.txt");

// Reads the rows back one by one through wordAt, in the order the window holds them.
QStringList rowsOf(MaintenanceWindow *m) {
    QStringList out;
    for (int i = 0; i < m->words().count(); ++i)
        out << m->words().wordAt(i);
    return out;
}

// Opens the Maintenance window on a dictionary file holding `bytes`.
MaintenanceWindow *openWith(const ConfigDir &dir, TestUtil::Program &program,
                            const QByteArray &bytes) {
    // The file is written before maintenance() is asked for, since getting the window loads the
    // dictionary.
    TestUtil::writeBytes(dir.file(kDict), bytes);
    return program.maintenance();
}
} // namespace

class TestDictionaryStore : public QObject {
    Q_OBJECT
private slots:
    // QTest runs cleanup after every test function, so no window from one test is still open in
    // the next.
    void cleanup() { TestUtil::closeAllWindows(); }

    void firstLaunchWritesTheDefaultList() {
        ConfigDir dir;
        TestUtil::Program program;
        TestUtil::FakeDesktop &boxes = program.boxes;
        MaintenanceWindow *m = program.maintenance();
        QVERIFY(m->isHidden());
        // With no file present, the default list is loaded while the window stays hidden. The file
        // is then already written, one word per line ending in LF, and no box was shown.
        QCOMPARE(m->words().count(), 29394);
        QVERIFY(m->words().rows() == DefaultList::words());
        QCOMPARE(TestUtil::controls(m).wordCount->text(), QStringLiteral("29,394"));
        QCOMPARE(program.maintenance()->shownCount(), 29394);

        QByteArray expected;
        for (const std::string &w : DefaultList::words())
            expected += QByteArray::fromStdString(w) + '\n';
        QCOMPARE(TestUtil::readBytes(dir.file(kDict)), expected);
        QVERIFY(boxes.seen.isEmpty());
    }

    void fileIsReadAsWritten_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("saved");
        // rows is what the window lists, and saved is what a changed save writes before the added
        // "new". Empty lines are dropped and endings become LF, while spaces, capitals and
        // duplicates stay as they are.
        QTest::newRow("blank line no longer loses the rest")
            << QByteArray("cat\n\ndog\n") << QStringList{"cat", "dog"} << QByteArray("cat\ndog\n");
        QTest::newRow("CRLF") << QByteArray("cat\r\ndog\r\n") << QStringList{"cat", "dog"}
                              << QByteArray("cat\ndog\n");
        QTest::newRow("empty file stays empty") << QByteArray() << QStringList{} << QByteArray();
        QTest::newRow("only blank lines")
            << QByteArray("\n\r\n\n") << QStringList{} << QByteArray();
        QTest::newRow("spaces, capitals and duplicates kept")
            << QByteArray("  Cat \nDOG\nDOG\n") << QStringList{"  Cat ", "DOG", "DOG"}
            << QByteArray("  Cat \nDOG\nDOG\n");
        QTest::newRow("no final line end")
            << QByteArray("cat\ndog") << QStringList{"cat", "dog"} << QByteArray("cat\ndog\n");
    }
    void fileIsReadAsWritten() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, saved);
        ConfigDir dir;
        TestUtil::Program program;
        MaintenanceWindow *m = openWith(dir, program, file);
        QCOMPARE(rowsOf(m), rows);
        QCOMPARE(TestUtil::controls(m).wordCount->text(), formatGrouped(rows.size()));
        // Unchanged, the file stays in its own form (another copy of the
        // program may rely on it); changed, it is written in the program's.
        m->close();
        QCOMPARE(TestUtil::readBytes(dir.file(kDict)), file);
        // Runs the deletions queued with deleteLater before the window is asked for again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m = program.maintenance();
        m->words().append(std::string("new"));
        m->close();
        QCOMPARE(TestUtil::readBytes(dir.file(kDict)), saved + "new\n");
    }

    void bytesSurviveLoadAndSave() {
        ConfigDir dir;
        TestUtil::Program program;
        // The explicit length of 32 keeps the NUL from ending the literal: 9 bytes for the first
        // line, 17 for the second and 6 for the third.
        QByteArray bytes("nul\0byte\n\xff\xfe invalid utf-8\ncaf\xc3\xa9\n", 32);
        bytes += QByteArray(5 * 1024 * 1024, 'x') + '\n'; // one very long line
        MaintenanceWindow *m = openWith(dir, program, bytes);
        // There are four rows: three from the literal and the 5 MB line. bytesAt gives the first
        // row's raw bytes, NUL included.
        QCOMPARE(m->words().count(), 4);
        QCOMPARE(m->words().bytesAt(0), std::string("nul\0byte", 8));
        // The view copes with the long row: it shows it cut short.
        QVERIFY(m->words().data(m->words().index(3)).toString().size() < 300);
        m->close();
        // The rows were not changed, so the file must come back byte for byte, with the invalid
        // UTF-8 and the NUL.
        QCOMPARE(TestUtil::readBytes(dir.file(kDict)), bytes);
    }

    void defaultListOnlyWhenFileMissing() {
        ConfigDir dir;
        TestUtil::Program program;
        {
            MaintenanceWindow *m = openWith(dir, program, "one\n");
            // A second useDefaultList replaces the rows again rather than adding to them.
            m->useDefaultList();
            m->useDefaultList();
            QCOMPARE(m->words().count(), 29394); // not twice as many
            QCOMPARE(TestUtil::controls(m).wordCount->text(), QStringLiteral("29394"));
            m->words().clear();
            m->close(); // an empty dictionary is saved as an empty file
        }
        QCOMPARE(TestUtil::readBytes(dir.file(kDict)), QByteArray());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An existing empty file loads as an empty dictionary; the default list comes back only
        // once the file is removed.
        QCOMPARE(program.maintenance()->words().count(), 0);
        program.maintenance()->close();
        QFile::remove(dir.file(kDict));
        QCOMPARE(program.maintenance()->words().count(), 29394);
    }

    void loadingAgainReplacesTheRows() {
        ConfigDir dir;
        TestUtil::Program program;
        MaintenanceWindow *m = openWith(dir, program, "one\ntwo\n");
        m->dictionary().load(); // the same file again: still loaded once
        QCOMPARE(rowsOf(m), (QStringList{"one", "two"}));
        m->words().append(std::string("three"));
        m->dictionary().load(); // rows changed since: the file wins
        QCOMPARE(rowsOf(m), (QStringList{"one", "two"}));
        QVERIFY(TestUtil::writeBytes(dir.file(kDict), "other file\n"));
        m->dictionary().load();
        QCOMPARE(rowsOf(m), (QStringList{"other file"}));
    }

    void reopenShowsTheSameWords() {
        ConfigDir dir;
        TestUtil::Program program;
        MaintenanceWindow *m = openWith(dir, program, "pear\napple\nfig\n");
        m->words().append(std::string("kiwi"));
        m->close();
        // Closing saves the added row, and the window asked for again lists the rows in file
        // order, unsorted.
        QCOMPARE(rowsOf(program.maintenance()), (QStringList{"pear", "apple", "fig", "kiwi"}));
    }

    void unwritableFolderIsReportedOnceAndPlayGoesOn() {
        // The config path is a file: no folder can be made there, even as root.
        QTemporaryDir tmp;
        const QString blocker = tmp.path() + "/config";
        QVERIFY(TestUtil::writeBytes(blocker, "not a folder"));
        TestUtil::ConfigAt config(blocker);
        TestUtil::Program program;
        // The boxes about the dictionary (the start-up names the other two
        // files too).
        const auto told = [&program] {
            QStringList texts;
            for (const auto &box : program.boxes.seen)
                if (box.text.contains("tumblewickdictionary.txt"))
                    texts << box.text;
            return texts;
        };

        MaintenanceWindow *m = program.maintenance();
        QCOMPARE(m->words().count(), 29394); // the default list, in memory
        // The default list is used in memory, and one box names the dictionary file and gives the
        // reason.
        QCOMPARE(told().size(), 1);
        QVERIFY(told()[0].contains("not a folder"));
        m->dictionary().save();
        m->close();
        QCOMPARE(told().size(), 1); // told once per file and run
    }

    void missingFolderIsCreated() {
        QTemporaryDir tmp;
        const QString folder = tmp.path() + "/not/yet/there";
        TestUtil::ConfigAt config(folder);
        TestUtil::Program program;
        program.maintenance()->close();
        // Closing creates every missing folder on the path, then writes the file in it.
        QVERIFY(QFile::exists(folder + "/tumblewickdictionary.txt"));
    }

    void unreadableFileIsNotOverwritten() {
        ConfigDir dir;
        TestUtil::Program program;
        TestUtil::FakeDesktop &boxes = program.boxes;
        // A folder where the file should be: it exists but cannot be read.
        QVERIFY(QDir().mkpath(dir.file(kDict)));
        MaintenanceWindow *m = program.maintenance();
        // Nothing is read and one box names the file, and a repeated load adds no box; after the
        // close, the folder is still there and has not been replaced by a file.
        QCOMPARE(m->words().count(), 0);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].text.contains(kDict));
        m->dictionary().load(); // the second load at start-up says nothing new
        QCOMPARE(boxes.seen.size(), 1);
        m->close();
        QVERIFY(QFileInfo(dir.file(kDict)).isDir());
    }
};

QTEST_MAIN(TestDictionaryStore)
#include "test_dictionary_store.moc"
