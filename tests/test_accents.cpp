// French and Spanish words with accents: a word is right typed as written
// or with its accented letters bare (école as ecole, cœur as coeur, camión
// as camion), Spanish ñ stays a letter of its own, the verdicts keep their
// order (length, letters, word), a word scores its letters as drawn, and
// Sort Table follows each language's alphabet.
#include "common/core/letterfolding.h"
#include "dictionary/WordList.h"
#include "game/Game.h"

#include <QTest>

Q_DECLARE_METATYPE(Game::Verdict)

class TestAccents : public QObject {
    Q_OBJECT

private slots:
    // Each entry judged with the language's folding and with none (as in
    // English, where an accented letter is only itself).
    void entries_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pot");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Game::Verdict>("folded");
        QTest::addColumn<Game::Verdict>("unfolded");
        using V = Game::Verdict;
        const QString ecole = QStringLiteral("école");
        const QString ecolePot = QStringLiteral("loéce");
        QTest::newRow("fr as written")
            << "fr" << ecole << ecolePot << ecole << V::Correct << V::Correct;
        QTest::newRow("fr without accents")
            << "fr" << ecole << ecolePot << "ecole" << V::Correct << V::MissingLetters;
        QTest::newRow("fr in capitals")
            << "fr" << ecole << ecolePot << QStringLiteral("ÉCOLE") << V::Correct << V::Correct;
        QTest::newRow("fr capitals without accents")
            << "fr" << ecole << ecolePot << "ECOLE" << V::Correct << V::MissingLetters;
        QTest::newRow("fr combining accent")
            << "fr" << ecole << ecolePot << QStringLiteral("e\u0301cole") << V::Correct
            << V::MissingLetters;
        // Another accent on the same letter is the same bare letter.
        QTest::newRow("fr another accent") << "fr" << ecole << ecolePot << QStringLiteral("ècole")
                                           << V::Correct << V::MissingLetters;
        QTest::newRow("fr other letters")
            << "fr" << ecole << ecolePot << "ecolo" << V::MissingLetters << V::MissingLetters;
        QTest::newRow("fr the pot's letters, another word")
            << "fr" << ecole << ecolePot << "eloce" << V::NotMyWord << V::MissingLetters;
        QTest::newRow("fr too short")
            << "fr" << ecole << ecolePot << "ecol" << V::WrongLength << V::WrongLength;
        // œ is typed oe: two letters for the pot's one, so an entry with
        // one of them is a letter short.
        const QString coeur = QStringLiteral("cœur");
        const QString coeurPot = QStringLiteral("ruœc");
        QTest::newRow("fr œ as written")
            << "fr" << coeur << coeurPot << coeur << V::Correct << V::Correct;
        QTest::newRow("fr œ typed oe")
            << "fr" << coeur << coeurPot << "coeur" << V::Correct << V::WrongLength;
        QTest::newRow("fr œ typed o")
            << "fr" << coeur << coeurPot << "cour" << V::WrongLength << V::MissingLetters;
        QTest::newRow("fr ç typed c")
            << "fr" << QStringLiteral("garçon") << QStringLiteral("nçroga") << "garcon"
            << V::Correct << V::MissingLetters;
        const QString camion = QStringLiteral("camión");
        const QString camionPot = QStringLiteral("nóimac");
        QTest::newRow("es as written")
            << "es" << camion << camionPot << camion << V::Correct << V::Correct;
        QTest::newRow("es without accents")
            << "es" << camion << camionPot << "camion" << V::Correct << V::MissingLetters;
        // ñ is a letter of its own: n is not in the pot.
        const QString nino = QStringLiteral("niño");
        const QString ninoPot = QStringLiteral("oñni");
        QTest::newRow("es ñ as written")
            << "es" << nino << ninoPot << nino << V::Correct << V::Correct;
        QTest::newRow("es ñ typed n")
            << "es" << nino << ninoPot << "nino" << V::MissingLetters << V::MissingLetters;
        QTest::newRow("es n typed ñ")
            << "es" << QStringLiteral("nino") << "onin" << QStringLiteral("niño")
            << V::MissingLetters << V::MissingLetters;
        QTest::newRow("es ü typed u")
            << "es" << QStringLiteral("pingüino") << QStringLiteral("oniügpni") << "pinguino"
            << V::Correct << V::MissingLetters;
        // French letters are no Spanish ones, and the other way round.
        QTest::newRow("es è is not e") << "es" << QStringLiteral("père") << QStringLiteral("rèep")
                                       << "pere" << V::MissingLetters << V::MissingLetters;
        QTest::newRow("en folds nothing")
            << "en" << ecole << ecolePot << "ecole" << V::MissingLetters << V::MissingLetters;
    }
    void entries() {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, pot);
        QFETCH(QString, entry);
        QFETCH(Game::Verdict, folded);
        QFETCH(Game::Verdict, unfolded);
        QCOMPARE(Game::checkEntry(entry, pot, word, LetterFolding::forLanguage(language)), folded);
        QCOMPARE(Game::checkEntry(entry, pot, word), unfolded);
    }

    // English has no table: its judging stays what it was.
    void englishFoldsNothing() {
        QVERIFY(LetterFolding::forLanguage(QStringLiteral("en")).isEmpty());
        const QString text = QStringLiteral("e\u0301cole cœur");
        QCOMPARE(LetterFolding::forLanguage(QStringLiteral("en")).fold(text), text);
        QCOMPARE(LetterFolding::forLanguage(QStringLiteral("fr")).fold(text),
                 QStringLiteral("ecole coeur"));
        QCOMPARE(LetterFolding::forLanguage(QStringLiteral("es")).fold(QStringLiteral("ÑANDÚ")),
                 QStringLiteral("ÑANDU"));
    }

    // A right word scores 10 and its letters as drawn, however typed.
    void pointsCountTheDrawnLetters() {
        QCOMPARE(Game::pointsFor(QStringLiteral("cœur")), 14);
        QCOMPARE(Game::pointsFor(QStringLiteral("école")), 15);
        QCOMPARE(Game::pointsFor(QStringLiteral("niño")), 14);
    }

    // Sort Table: accented letters with their bare letters in French and
    // Spanish, ñ after n in Spanish; English sorts by byte value.
    void sortOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("sorted");
        const QStringList french{"zèbre", "été", "fête", "eau", "école", "fer"};
        QTest::newRow("fr") << "fr" << french
                            << QStringList{"eau", "école", "été", "fer", "fête", "zèbre"};
        QTest::newRow("fr in English")
            << "en" << french << QStringList{"eau", "fer", "fête", "zèbre", "école", "été"};
        const QStringList spanish{"zorro", "ñandú", "árbol", "oso", "nube", "avión"};
        QTest::newRow("es") << "es" << spanish
                            << QStringList{"árbol", "avión", "nube", "ñandú", "oso", "zorro"};
        QTest::newRow("es in English")
            << "en" << spanish << QStringList{"avión", "nube", "oso", "zorro", "árbol", "ñandú"};
    }
    void sortOrder() {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QFETCH(QStringList, sorted);
        WordList list;
        for (const QString &w : words)
            list.append(w);
        list.sortAscending(language);
        QStringList got;
        for (int i = 0; i < list.count(); ++i)
            got << list.wordAt(i);
        QCOMPARE(got, sorted);
    }
};

QTEST_GUILESS_MAIN(TestAccents)
#include "test_accents.moc"
