// Tumblewick on a German desktop (run with LANG=de_DE.UTF-8, LANGUAGE=de):
// German texts, German numbers, the German word list at first launch and on
// Use Default List, German words with umlauts and ß played as whole
// letters, ß typed as ss, Sort Table in German order, and an existing
// dictionary left as it is.
#include "testutil.h"

#include "common/core/language.h"
#include "common/core/letterfolding.h"
#include "common/core/textfile.h"
#include "dictionary/DefaultList.h"
#include "dictionary/WordList.h"
#include "game/Game.h"
#include "game/Scrambler.h"
#include "help/HelpWindow.h"

#include <QLibraryInfo>
#include <QMenuBar>

Q_DECLARE_METATYPE(Game::Verdict)

class TestGerman : public QObject {
    Q_OBJECT
    TestUtil::SoundLog m_sounds;

private slots:
    void initTestCase() { QCOMPARE(Language::install(*qApp), QStringLiteral("de")); }
    void cleanup() { TestUtil::closeAllWindows(); }

    void textsAreGerman() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::seedOneWordGame(dir));
        TestUtil::Program program;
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
        TestUtil::MessageBoxes boxes;
        MsgBox::confirm(QStringLiteral("x"));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen[0].buttons.contains(QStringLiteral("&Abbrechen")) ||
                     boxes.seen[0].buttons.contains(QStringLiteral("Abbrechen")),
                 qPrintable(boxes.seen[0].buttons.join(u',')));
    }

    // At first launch the German list is written, and counted the German way.
    void firstLaunchWritesTheGermanList() {
        TestUtil::ConfigDir dir;
        TestUtil::Program program;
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
            TestUtil::Program program;
            program.start()->close();
        }
        QCOMPARE(TestUtil::readBytes(dir.file(Storage::DictionaryFile)), english);
    }

    // Umlauts and ß are letters like any other: one each, typed as they are
    // (capitals too), and scored by letters. ß may be typed ss, and the word
    // scores its own letters, as drawn: "straße" typed "strasse" is 16.
    void germanWordsPlay_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("points");
        QTest::newRow("umlaut") << QStringLiteral("bären") << QStringLiteral("bären") << 15;
        QTest::newRow("capital umlaut") << QStringLiteral("öfen") << QStringLiteral("ÖFEN") << 14;
        QTest::newRow("ß") << QStringLiteral("straße") << QStringLiteral("straße") << 16;
        QTest::newRow("ß typed ss") << QStringLiteral("straße") << QStringLiteral("strasse") << 16;
        QTest::newRow("ß typed SS") << QStringLiteral("straße") << QStringLiteral("STRASSE") << 16;
        QTest::newRow("ss typed ß") << QStringLiteral("masse") << QStringLiteral("maße") << 15;
    }
    void germanWordsPlay() {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(int, points);
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file(Storage::DictionaryFile), (word + u'\n').toUtf8()));
        QVERIFY(TestUtil::writeBytes(dir.file(Storage::PreferencesFile), "False\n30\n"));
        TestUtil::Program program;
        GameWindow *w = program.start();
        TestUtil::controls(w).startGameButton->click();
        QCOMPARE(Scrambler::length(TestUtil::controls(w).letterPot->text()),
                 Scrambler::length(word));
        TestUtil::controls(w).yourWord->setText(typed);
        TestUtil::controls(w).enterButton->click();
        QCOMPARE(w->game().totalPoints(), points);
    }

    // How an entry is judged when ß and ss are alike, and the same entry in
    // English, where they are not: each check runs on the folded entry, pot
    // and word, so a pot with ß holds ss.
    void entriesWithSharpS_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pot");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Game::Verdict>("german");
        QTest::addColumn<Game::Verdict>("english");
        using V = Game::Verdict;
        const QString strasse = QStringLiteral("straße");
        const QString pot = QStringLiteral("ßaerts");
        QTest::newRow("ss for ß") << strasse << pot << "strasse" << V::Correct << V::WrongLength;
        QTest::newRow("ß as drawn")
            << strasse << pot << QStringLiteral("straße") << V::Correct << V::Correct;
        QTest::newRow("capital ẞ")
            << strasse << pot << QStringLiteral("STRAẞE") << V::Correct << V::Correct;
        QTest::newRow("ß for ss") << "masse"
                                  << "assem" << QStringLiteral("maße") << V::Correct
                                  << V::WrongLength;
        // The pot's ß gives two s and no more.
        QTest::newRow("an s too many")
            << strasse << pot << "strassse" << V::WrongLength << V::WrongLength;
        QTest::newRow("one s short")
            << strasse << pot << "strase" << V::WrongLength << V::MissingLetters;
        QTest::newRow("a letter not in the pot")
            << strasse << pot << "strasze" << V::MissingLetters << V::WrongLength;
        // The pot's letters, ß as ss, in another order.
        QTest::newRow("another word")
            << strasse << pot << "sastres" << V::NotMyWord << V::WrongLength;
        QTest::newRow("ß in another place")
            << strasse << pot << QStringLiteral("sraßte") << V::NotMyWord << V::NotMyWord;
    }
    void entriesWithSharpS() {
        QFETCH(QString, word);
        QFETCH(QString, pot);
        QFETCH(QString, entry);
        QFETCH(Game::Verdict, german);
        QFETCH(Game::Verdict, english);
        QCOMPARE(Game::checkEntry(entry, pot, word, LetterFolding::forLanguage("de")), german);
        QCOMPARE(Game::checkEntry(entry, pot, word, LetterFolding::forLanguage("en")), english);
        QCOMPARE(Game::checkEntry(entry, pot, word), english);
    }

    // Sort Table in a German edition sorts the German way ("ä" with "a");
    // the English order is by byte value, umlauts after "z".
    void sortTableGermanOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("de") << "de" << QStringList{"apfel", "äpfel", "arzt", "masse", "maße",
                                                   "ober",  "ofen",  "öl",   "zebra"};
        QTest::newRow("en") << "en" << QStringList{"apfel", "arzt",  "masse", "maße", "ober",
                                                   "ofen",  "zebra", "äpfel", "öl"};
    }
    void sortTableGermanOrder() {
        QFETCH(QString, language);
        QFETCH(QStringList, sorted);
        const QStringList words{"öl",   "maße",  "zebra", "arzt", "äpfel",
                                "ofen", "masse", "apfel", "ober"};
        WordList list;
        for (const QString &w : words)
            list.append(w);
        list.sortAscending(language);
        QStringList got;
        for (int i = 0; i < list.count(); ++i)
            got << list.wordAt(i);
        QCOMPARE(got, sorted);
    }

    // The button sorts in the language in use.
    void sortTableButtonSortsTheGermanWay() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file(Storage::DictionaryFile),
                                     QStringLiteral("öl\nzebra\näpfel\napfel\n").toUtf8()));
        TestUtil::Program program;
        program.start();
        MaintenanceWindow *m = program.maintenance();
        TestUtil::controls(m).sortTableButton->click();
        QStringList got;
        for (int i = 0; i < m->words().count(); ++i)
            got << m->words().wordAt(i);
        QCOMPARE(got, (QStringList{"apfel", "äpfel", "öl", "zebra"}));
    }
};

QTEST_MAIN(TestGerman)
#include "test_german.moc"
