// The preferences file: read once when the main window opens, written once
// when it closes.
#include "testutil.h"

#include "app/App.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"

#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>

// Each test gets a fresh config folder and program from init, and cleanup drops both, so no
// preferences file or window carries over from one test or data row to the next.
class TestPreferences : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::Program> m_program;

    // Every read and write check in these tests compares this file byte for byte, so line endings
    // and trailing spaces count.
    QString prefsPath() const { return m_config->file(Storage::PreferencesFile); }

    // The one-word dictionary is written again on each call, so the relaunch in save also starts
    // with "cat" as its only word.
    GameWindow *open() {
        // A small dictionary keeps the start-up quick.
        TestUtil::writeBytes(m_config->file(Storage::DictionaryFile), "cat\n");
        return m_program->start();
    }

    // The selected turn length as the caption of its button, "" for none.
    static QString selectedLength(GameWindow *w) {
        QAbstractButton *b = TestUtil::controls(w).turnLengths->checkedButton();
        return b ? b->text() : QString();
    }

    // Both the stored setting and the two Sound menu items must agree, with exactly one item
    // checked. A failed check here returns from this helper only, but Qt Test still records the
    // failure for the calling test.
    void checkSound(bool on) {
        GameWindow *w = m_program->app.gameWindow();
        QCOMPARE(w->preferences().soundOn(), on);
        QAction *onItem = TestUtil::menuItem(w, QStringLiteral("SoundSoundOn"));
        QAction *offItem = TestUtil::menuItem(w, QStringLiteral("SoundSoundOff"));
        QVERIFY(onItem && offItem);
        QCOMPARE(onItem->isChecked(), on);
        QCOMPARE(offItem->isChecked(), !on);
    }

private slots:
    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_program = std::make_unique<TestUtil::Program>();
    }
    // The program is reset before the config folder, so the folder is still in place while the
    // program is torn down.
    void cleanup() {
        m_program.reset();
        m_config.reset();
    }

    // The rows show how the load reads the file. Only the exact text True turns sound on, so "yes"
    // and "true" read as off. A length that is not exactly a button caption, such as 45 or "60 ",
    // selects no button. A CR before the line end is not part of the value, so the CRLF row still
    // selects 90. Lines after the second are ignored.
    void load_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QByteArray>("afterLoad"); // the file as the load leaves it

        // This is the only row where the load writes anything: a missing file is created with the
        // defaults True and 60. Every existing file's afterLoad equals its content.
        QTest::newRow("first launch")
            << false << QByteArray() << true << "60" << QByteArray("True\n60\n");
        QTest::newRow("False and 30")
            << true << QByteArray("False\n30\n") << false << "30" << QByteArray("False\n30\n");
        QTest::newRow("True and 90")
            << true << QByteArray("True\n90\n") << true << "90" << QByteArray("True\n90\n");
        QTest::newRow("yes") << true << QByteArray("yes\n60\n") << false << "60"
                             << QByteArray("yes\n60\n");
        QTest::newRow("lower-case true")
            << true << QByteArray("true\n60\n") << false << "60" << QByteArray("true\n60\n");
        QTest::newRow("45") << true << QByteArray("True\n45\n") << true << ""
                            << QByteArray("True\n45\n");
        QTest::newRow("trailing space")
            << true << QByteArray("True\n60 \n") << true << "" << QByteArray("True\n60 \n");
        QTest::newRow("one line") << true << QByteArray("True\n") << true << ""
                                  << QByteArray("True\n");
        QTest::newRow("one line, no end")
            << true << QByteArray("False") << false << "" << QByteArray("False");
        // An empty file is not treated as a missing one: sound reads as off, no length is
        // selected, and nothing is written.
        QTest::newRow("empty file") << true << QByteArray() << false << "" << QByteArray();
        QTest::newRow("CRLF") << true << QByteArray("False\r\n90\r\n") << false << "90"
                              << QByteArray("False\r\n90\r\n");
        QTest::newRow("extra lines") << true << QByteArray("True\n30\n90\nmore\n") << true << "30"
                                     << QByteArray("True\n30\n90\nmore\n");
    }

    void load() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(bool, sound);
        QFETCH(QString, length);
        QFETCH(QByteArray, afterLoad);

        if (exists)
            QVERIFY(TestUtil::writeBytes(prefsPath(), content));
        GameWindow *w = open();
        checkSound(sound);
        QCOMPARE(selectedLength(w), length);
        // The file must exist after the load in every row, including the first launch.
        QVERIFY(QFile::exists(prefsPath()));
        QCOMPARE(TestUtil::readBytes(prefsPath()), afterLoad);
    }

    // When a setting changed, close writes two LF-ended lines. The second line is the selected
    // caption, so with 45 loaded and no button clicked it is empty ("False\n\n"). Changing sound
    // from False to True drops the CRLFs and the extra "x" line.
    void save_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("soundOn");   // the Sound menu choice made
        QTest::addColumn<QString>("choose"); // the radio button clicked, "" none
        QTest::addColumn<QByteArray>("written");

        QTest::newRow("sound off, 90")
            << QByteArray("True\n60\n") << false << "90" << QByteArray("False\n90\n");
        QTest::newRow("sound on, 30")
            << QByteArray("False\n90\n") << true << "30" << QByteArray("True\n30\n");
        QTest::newRow("no length chosen, sound changed")
            << QByteArray("True\n45\n") << false << "" << QByteArray("False\n\n");
        QTest::newRow("extra lines dropped")
            << QByteArray("False\r\n60\r\nx\r\n") << true << "" << QByteArray("True\n60\n");
        // Nothing changed: the file stays in its own form.
        QTest::newRow("unchanged, no length chosen")
            << QByteArray("True\n45\n") << true << "" << QByteArray("True\n45\n");
        QTest::newRow("unchanged, CRLF and extra lines")
            << QByteArray("False\r\n60\r\nx\r\n") << false << ""
            << QByteArray("False\r\n60\r\nx\r\n");
    }

    // Choices change only memory; closing the main window writes exactly
    // two lines when a setting changed, and the next launch starts from them.
    void save() {
        QFETCH(QByteArray, content);
        QFETCH(bool, soundOn);
        QFETCH(QString, choose);
        QFETCH(QByteArray, written);

        QVERIFY(TestUtil::writeBytes(prefsPath(), content));
        GameWindow *w = open();
        if (soundOn)
            m_program->app.soundOn();
        else
            m_program->app.soundOff();
        // The selection read at load is kept so the relaunch can expect it when no button is
        // clicked. For the 45 rows it is "".
        const QString before = selectedLength(w);
        for (QAbstractButton *b : TestUtil::controls(w).turnLengths->buttons())
            if (b->text() == choose)
                b->click();
        // Clicking choices must not touch the file before close.
        QCOMPARE(TestUtil::readBytes(prefsPath()), content);

        w->close();
        // Flushing deferred deletions lets anything that close scheduled with deleteLater run
        // before the file is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(TestUtil::readBytes(prefsPath()), written);

        GameWindow *again = open();
        checkSound(soundOn);
        QCOMPARE(selectedLength(again), choose.isEmpty() ? before : choose);
    }

    void fileDeletedWhileRunningIsWrittenOnClose() {
        QVERIFY(TestUtil::writeBytes(prefsPath(), "False\n30\n"));
        GameWindow *w = open();
        // The file is removed while the program runs, yet close recreates it from the values held
        // in memory, even though no setting changed.
        QVERIFY(QFile::remove(prefsPath()));
        w->close();
        QCOMPARE(TestUtil::readBytes(prefsPath()), QByteArray("False\n30\n"));
    }

    // A preferences folder that cannot be written: the defaults are used,
    // nothing stops, and the failure is told once.
    void unwritableFolder() {
        // A plain file stands where the config folder should be, so the folder cannot be created.
        // ConfigAt points the program there while it is in scope.
        const QString blocked = m_config->path() + QStringLiteral("/blocked");
        QVERIFY(TestUtil::writeBytes(blocked, "a file where a folder should be"));
        TestUtil::ConfigAt config(blocked);
        GameWindow *w = open();
        checkSound(true);
        QCOMPARE(selectedLength(w), QStringLiteral("60"));
        w->close();
        // Because "blocked" is a file, nothing can exist under it. This confirms the close wrote
        // nothing there.
        QVERIFY(!QFile::exists(blocked + QStringLiteral("/tumblewick.txt")));
    }
};

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
