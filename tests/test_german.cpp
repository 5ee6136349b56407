// Tumblewick on a German desktop (run with LANG=de_DE.UTF-8, LANGUAGE=de):
// German texts, German numbers, the German word list at first launch and on
// Use Default List, German words with umlauts and ß played as whole
// letters, and an existing dictionary left as it is.
#include "testutil.h"

#include "common/core/language.h"
#include "common/core/textfile.h"
#include "dictionary/DefaultList.h"
#include "game/Scrambler.h"
#include "help/HelpWindow.h"

#include <QLibraryInfo>
#include <QMenuBar>

class TestGerman : public QObject {
    Q_OBJECT
    TestUtil::SoundLog m_sounds;

private slots:
    void initTestCase() { QCOMPARE(Language::install(*qApp), QStringLiteral("de")); }
    void cleanup() { TestUtil::closeAllWindows(); }

    void textsAreGerman() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::seedOneWordGame(dir));
        TestUtil::Program program({nullptr, &m_sounds});
        GameWindow *w = program.start();
        QCOMPARE(TestUtil::controls(w).startGameButton->text(), QStringLiteral("Neues Spiel"));
        QCOMPARE(TestUtil::controls(w).wordWasCaption->text(), QStringLiteral("Das Wort war:"));
        QStringList titles;
        for (QAction *menu : w->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "Bestenliste", "Wortliste", "Ton",
                                      "Update", "TWK-Hilfe"}));
        QVERIFY(HelpWindow::builtInText().startsWith(QStringLiteral("Tumblewick")));
        QVERIFY(HelpWindow::builtInText().contains(QStringLiteral("Runde")));
    }

    // The buttons of message boxes are Qt's own, in German where Qt's
    // translations are installed.
    void messageBoxButtonsAreGerman() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation (qt6-translations-l10n) is not installed");
        TestUtil::FakeDesktop boxes;
        MsgBox::confirm(boxes, QStringLiteral("x"));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen[0].buttons.contains(QStringLiteral("&Abbrechen")) ||
                     boxes.seen[0].buttons.contains(QStringLiteral("Abbrechen")),
                 qPrintable(boxes.seen[0].buttons.join(u',')));
    }

    // At first launch the German list is written, and counted the German way.
    void firstLaunchWritesTheGermanList() {
        TestUtil::ConfigDir dir;
        TestUtil::Program program({nullptr, &m_sounds});
        program.start();
        const PackedLines &german = DefaultList::packedFor(QStringLiteral("de"));
        QVERIFY(german.size() > 10000);
        QVERIFY(program.session.dictionary().words().packed() == german);
        QCOMPARE(TestUtil::readBytes(dir.file(Storage::DictionaryFile)),
                 TextFile::joinLines(german));
        MaintenanceWindow *m = program.maintenance();
        QCOMPARE(TestUtil::controls(m).wordCount->text(),
                 QLocale().toString(qlonglong(german.size())));
        QVERIFY(TestUtil::controls(m).wordCount->text().contains(u'.'));
        // Use Default List brings the German list back too.
        m->words().replaceAll(std::vector<std::string>{"x"});
        TestUtil::controls(m).useDefaultListButton->click();
        QVERIFY(m->words().packed() == german);
    }

    // A dictionary file that exists is never changed by the language.
    void existingDictionaryStays() {
        TestUtil::ConfigDir dir;
        const QByteArray english("apple\r\nbanana\r\n");
        QVERIFY(TestUtil::writeBytes(dir.file(Storage::DictionaryFile), english));
        {
            TestUtil::Program program({nullptr, &m_sounds});
            program.start()->close();
        }
        QCOMPARE(TestUtil::readBytes(dir.file(Storage::DictionaryFile)), english);
    }

    // Umlauts and ß are letters like any other: one each, typed as they are
    // (capitals too), and scored by letters.
    void germanWordsPlay_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("points");
        QTest::newRow("umlaut") << QStringLiteral("bären") << QStringLiteral("bären") << 15;
        QTest::newRow("capital umlaut") << QStringLiteral("öfen") << QStringLiteral("ÖFEN") << 14;
        QTest::newRow("ß") << QStringLiteral("straße") << QStringLiteral("straße") << 16;
    }
    void germanWordsPlay() {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(int, points);
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file(Storage::DictionaryFile), (word + u'\n').toUtf8()));
        QVERIFY(TestUtil::writeBytes(dir.file(Storage::PreferencesFile), "False\n30\n"));
        TestUtil::Program program({nullptr, &m_sounds});
        GameWindow *w = program.start();
        TestUtil::controls(w).startGameButton->click();
        QCOMPARE(Scrambler::length(TestUtil::controls(w).letterPot->text()),
                 Scrambler::length(word));
        TestUtil::controls(w).yourWord->setText(typed);
        TestUtil::controls(w).enterButton->click();
        QCOMPARE(w->game().totalPoints(), points);
    }
};

QTEST_MAIN(TestGerman)
#include "test_german.moc"
