// Tumblewick on a French or a Spanish desktop (LANG=fr_FR.UTF-8 or
// es_ES.UTF-8, LANGUAGE unset), in a real X window under a window manager, with
// the mouse and the keyboard driven through the X server (xdotool): every
// menu opened with the mouse, a game played to the top ten, every window
// and a message box shown, and no English text left in any of them or in
// what a screen reader hears; Qt's own buttons in the language; numbers and
// dates the language's way; a built-in word with accents drawn with its
// real letters and scored typed with and without them. Each window is saved as a picture in
// $TW_ARTIFACTS (xwin_language_LANGUAGE_SCALE_NAME.png) to be looked at for
// clipped or overlapping captions.
// CTest runs it for each language at the scale factors 1 and 2
// (QT_SCALE_FACTOR). Run by ./test.sh under Xvfb with openbox
// (tests/run_with_wm.sh).
#include "xwin_language.h"

#include "app/App.h"
#include "common/core/language.h"
#include "dictionary/DefaultList.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "game/Scrambler.h"
#include "help/AboutBox.h"
#include "help/HelpPrinter.h"
#include "help/HelpWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTcpServer>
#include <QUrl>

using namespace XWin;

namespace {

// What an edition shows where the test looks.
struct Edition {
    QString language;
    // The main window's seven menus: each title with its items.
    QList<QPair<QString, QStringList>> menus;
    QStringList helpMenus; // the titles of the help window's bar
    // The banners: an entry too short, a letter not in the pot, the pot's
    // own order, the end of a turn, the end of the game.
    QStringList banners;
    QString congratulationsTitle, highScoresTitle, maintenanceTitle, helpTitle, aboutTitle,
        selfTestTitle, updateStatus;
    QString helpStart, helpHolds; // the help text's first words, and a button it names
    QString clearTableText;       // Clear Table's confirmation
    QString okCancel;             // Qt's buttons of that box
    QString name;                 // filed in the top ten
    QString grouped;              // 29394 as the language writes it
    QString timeStamp;            // 14:05 on 3 June 2024 in the system's short formats
    QString accented, bare;       // a built-in word with accents, and as typed without
};

Edition edition(const QString &language) {
    Edition e;
    e.language = language;
    if (language == QLatin1String("fr")) {
        e.menus = {
            {"&Fichier", {"Quitter", "Imprimer l’aide"}},
            {"É&dition",
             {"&Annuler", "Co&uper", "&Copier", "C&oller", "Effacer", "&Tout sélectionner"}},
            {"Palmarès", {"Afficher le palmarès"}},
            {"Mots", {"Afficher la liste de mots"}},
            {"Son", {"Activé", "Désactivé"}},
            {"Mise à jour", {"Vérifier maintenant"}},
            {"Aide TWK", {"Afficher l’aide", "À propos de Tumblewick..."}},
        };
        e.helpMenus = {"&Fichier", "É&dition"};
        e.banners = {"Raté\u00a0!", "Lettre en trop\u00a0!", "Pas mon mot\u00a0!",
                     "Temps écoulé\u00a0!", "Fin de partie\u00a0!"};
        e.congratulationsTitle = QStringLiteral("Félicitations\u00a0!");
        e.highScoresTitle = QStringLiteral("Palmarès");
        e.maintenanceTitle = QStringLiteral("Liste de mots");
        e.helpTitle = QStringLiteral("Aide de Tumblewick");
        e.aboutTitle = QStringLiteral("À propos de Tumblewick");
        e.selfTestTitle = QStringLiteral("Autotest");
        e.updateStatus = QStringLiteral("Recherche de mises à jour...");
        e.helpStart = QStringLiteral("Tumblewick, c’est");
        e.helpHolds = QStringLiteral("«\u00a0Jouer\u00a0»");
        e.clearTableText = QStringLiteral("Dernière chance – je vais vider la liste\u00a0!");
        e.okCancel = QStringLiteral("OK,Annuler");
        e.name = QStringLiteral("Louise");
        e.grouped = QStringLiteral("29\u202f394");
        e.timeStamp = QStringLiteral("14:05, 03/06/2024");
        e.accented = QStringLiteral("élève");
        e.bare = QStringLiteral("eleve");
    } else if (language == QLatin1String("es")) {
        e.menus = {
            {"&Archivo", {"Salir", "Imprimir la ayuda"}},
            {"&Editar",
             {"&Deshacer", "Co&rtar", "&Copiar", "&Pegar", "Borrar", "Seleccionar &todo"}},
            {"Récords", {"Ver los récords"}},
            {"Palabras", {"Ver la lista de palabras"}},
            {"Sonido", {"Activado", "Desactivado"}},
            {"Actualizar", {"Comprobar ahora"}},
            {"Ayuda TWK", {"Ver la ayuda", "Acerca de Tumblewick..."}},
        };
        e.helpMenus = {"&Archivo", "&Editar"};
        e.banners = {"¡Qué va!", "¡Letra de más!", "¡No es la mía!", "¡Tiempo!",
                     "¡Fin de partida!"};
        e.congratulationsTitle = QStringLiteral("¡Enhorabuena!");
        e.highScoresTitle = QStringLiteral("Récords");
        e.maintenanceTitle = QStringLiteral("Lista de palabras");
        e.helpTitle = QStringLiteral("Ayuda de Tumblewick");
        e.aboutTitle = QStringLiteral("Acerca de Tumblewick");
        e.selfTestTitle = QStringLiteral("Autoprueba");
        e.updateStatus = QStringLiteral("Buscando actualizaciones...");
        e.helpStart = QStringLiteral("Tumblewick es");
        e.helpHolds = QStringLiteral("«Nueva partida»");
        e.clearTableText = QStringLiteral("Última oportunidad: ¡voy a vaciar la lista!");
        e.okCancel = QStringLiteral("Aceptar,Cancelar");
        e.name = QStringLiteral("Lucia");
        e.grouped = QStringLiteral("29.394");
        e.timeStamp = QStringLiteral("14:05, 3/6/24");
        e.accented = QStringLiteral("camión");
        e.bare = QStringLiteral("camion");
    }
    return e;
}

// The mnemonic letter of a caption ("É&dition": "d"), or an empty string.
QString mnemonic(const QString &caption) {
    const QString text = QString(caption).remove(QStringLiteral("&&"));
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString();
}

// Captions whose mnemonic another caption of the same list has.
QStringList sharedMnemonics(const QStringList &captions) {
    QStringList out;
    QHash<QString, QString> seen;
    for (const QString &caption : captions) {
        const QString m = mnemonic(caption);
        if (m.isEmpty())
            continue;
        if (seen.contains(m))
            out << QStringLiteral("%1 and %2 share Alt+%3").arg(seen[m], caption, m);
        seen.insert(m, caption);
    }
    return out;
}

} // namespace

class TestWindowLanguage : public QObject {
    Q_OBJECT

    Edition m_edition;
    EnglishTexts m_english;
    QString m_scale;
    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::FakeDesktop> m_boxes;
    std::unique_ptr<TestUtil::Program> m_program;
    GameWindow *w = nullptr;

    // Opens the program on an empty config folder, as at its first launch.
    // The words are drawn in a known order.
    void open(GameSounds *sounds = nullptr) {
        m_program = std::make_unique<TestUtil::Program>(TestUtil::Fakes{m_boxes.get(), sounds});
        w = m_program->start();
        w->game().setRandom(std::make_unique<Random>(20240611u));
        bringToFront(w);
    }

    // Fails with every English text found in the window.
    void verifyTranslated(QWidget *window) {
        const QStringList found = englishIn(m_english, window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    static void verifyFits(QLabel *label) {
        const QString misfit = labelMisfit(label);
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }

    // Saves the part of the screen that `area` covers, as
    // xwin_language_LANGUAGE_SCALE_NAME.png.
    void shoot(const QRect &area, const QString &name) {
        shootArea(area,
                  QStringLiteral("xwin_language_%1_%2_%3").arg(m_edition.language, m_scale, name));
    }
    void shoot(QWidget *window, const QString &name) { shoot(window->frameGeometry(), name); }

    static bool qtTranslationInstalled(const QString &language) {
        return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_%1.qm").arg(language));
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X display (run by ./test.sh under Xvfb with openbox)");
        // The desktop's LANG alone chooses the language.
        const QString language = Language::install(*qApp);
        QCOMPARE(language, qEnvironmentVariable("LANG").left(2));
        m_edition = edition(language);
        QVERIFY2(!m_edition.menus.isEmpty(),
                 qPrintable(QStringLiteral("no edition for ") + language));
        // As the program names itself (message boxes take it as their title).
        QApplication::setApplicationName(QStringLiteral("Tumblewick"));
        const QString ts = qEnvironmentVariable("TW_SOURCE_DIR") +
                           QStringLiteral("/translations/tumblewick_%1.ts").arg(language);
        QVERIFY2(m_english.load(ts), qPrintable(QStringLiteral("cannot read ") + ts));
        m_scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    }

    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_boxes = std::make_unique<TestUtil::FakeDesktop>();
    }

    void cleanup() {
        m_program.reset();
        w = nullptr;
        m_boxes.reset();
        m_config.reset();
    }

    // The seven titles, each in view in the bar and with an accelerator of
    // its own; each menu opened with the mouse shows its items, whose
    // accelerators differ too.
    void menus() {
        open();
        QMenuBar *bar = w->menuBar();
        const QList<QAction *> titles = bar->actions();
        QCOMPARE(titles.size(), m_edition.menus.size());
        const QStringList faults = TestUtil::menuTitleFaults(bar);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QStringList captions;
        for (QAction *title : titles)
            captions << title->text();
        QVERIFY2(sharedMnemonics(captions).isEmpty(),
                 qPrintable(sharedMnemonics(captions).join(u'\n')));
        for (int i = 0; i < titles.size(); ++i) {
            QAction *title = titles[i];
            QCOMPARE(title->text(), m_edition.menus[i].first);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            clickAt(bar, bar->actionGeometry(title).center());
            QMenu *menu = title->menu();
            QTRY_VERIFY2(menu->isVisible(), qPrintable(title->text()));
            QStringList items;
            for (QAction *item : menu->actions())
                if (!item->isSeparator())
                    items << item->text();
            QCOMPARE(items, m_edition.menus[i].second);
            QVERIFY2(sharedMnemonics(items).isEmpty(),
                     qPrintable(sharedMnemonics(items).join(u'\n')));
            for (const QString &item : std::as_const(items))
                QVERIFY2(m_english.in(item).isEmpty(), qPrintable(item));
            shoot(w->frameGeometry().united(menu->geometry()),
                  QStringLiteral("menu_%1").arg(i + 1));
            key(QStringLiteral("Escape"));
            QTRY_VERIFY(!menu->isVisible());
        }
        key(QStringLiteral("Escape")); // the bar lets go of the keyboard
        verifyTranslated(w);
    }

    // A game to the top ten, typed through the X server: three entries that
    // each bring up a banner (too short, a letter not in the pot, the pot's
    // own order), a right word scored, every banner fitting its label; the
    // name prompt and the high scores; and every announcement a screen
    // reader hears in the language.
    void gameToTopTen() {
        TestUtil::SoundLog quiet;
        TestUtil::ScreenReader reader;
        open(&quiet);
        TestUtil::GameControls c = TestUtil::controls(w);
        verifyTranslated(w);
        shoot(w, QStringLiteral("main"));

        clickOn(c.startGameButton);
        QTRY_COMPARE(w->game().phase(), Game::Phase::TurnRunning);
        const QString word = w->game().word();
        QCOMPARE(QApplication::focusWidget(), c.yourWord);

        const QString pot = c.letterPot->text();
        const QChar absent = pot.contains(u'q') ? u'x' : u'q';
        const QStringList wrong{QStringLiteral("x"), QString(Scrambler::length(word), absent), pot};
        for (int i = 0; i < wrong.size(); ++i) {
            typeText(wrong[i]);
            QTRY_COMPARE(c.yourWord->text(), wrong[i]);
            key(QStringLiteral("Return"));
            QTRY_COMPARE(c.banner->text(), m_edition.banners[i]);
            verifyFits(c.banner);
            shoot(w, QStringLiteral("banner_") + QString::number(i));
        }
        QCOMPARE(c.wordsThisTurn->text(), QStringLiteral("0"));

        QVERIFY(typeInto(c.yourWord, word));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(c.wordsThisTurn->text(), QStringLiteral("1"));
        const QString points = QString::number(10 + Scrambler::length(word));
        QCOMPARE(c.pointsThisTurn->text(), points);
        QCOMPARE(c.totalPoints->text(), points);
        verifyTranslated(w);
        shoot(w, QStringLiteral("scored"));

        for (int turn = 1; turn <= Game::TurnsPerGame; ++turn) {
            if (turn > 1) {
                QVERIFY(TestUtil::answerShown(w));
                key(QStringLiteral("Return")); // Start Turn has the focus
                QTRY_COMPARE(w->game().turn(), turn);
            }
            QVERIFY(TestUtil::runOutTurn(w->game()));
            if (turn == 1) {
                QTRY_VERIFY(c.answer->isVisible());
                QCOMPARE(c.banner->text(), m_edition.banners[3]);
                verifyFits(c.banner);
                verifyFits(c.wordWasCaption);
                verifyTranslated(w);
                shoot(w, QStringLiteral("between_turns"));
            }
        }
        QCOMPARE(c.banner->text(), m_edition.banners[4]);
        verifyFits(c.banner);
        CongratulationsWindow *prompt = m_program->app.congratulationsWindow();
        QVERIFY(prompt);
        QTRY_COMPARE(QApplication::activeWindow(), prompt);
        QCOMPARE(prompt->windowTitle(), m_edition.congratulationsTitle);
        verifyTranslated(prompt);
        verifyTranslated(w);
        shoot(prompt, QStringLiteral("congratulations"));
        shoot(w->frameGeometry().united(prompt->frameGeometry()), QStringLiteral("game_over"));
        type(m_edition.name);
        key(QStringLiteral("Return"));
        HighScoresWindow *scores = m_program->app.highScoresWindow();
        QVERIFY(scores);
        QTRY_VERIFY(scores->isVisible());
        QCOMPARE(scores->nameAt(0), m_edition.name);
        QCOMPARE(scores->windowTitle(), m_edition.highScoresTitle);
        verifyTranslated(scores);
        bringToFront(scores);
        shoot(scores, QStringLiteral("high_scores"));

        // The verdicts, the right word, the ends of the turns and of the
        // game, and the rank.
        QVERIFY(reader.spoken.size() >= 3 + 1 + Game::TurnsPerGame + 1);
        QStringList english;
        for (const QString &said : std::as_const(reader.spoken)) {
            // An announcement may join several texts, each a sentence.
            QStringList texts{said};
            for (const QString &sentence : said.split(QStringLiteral(". ")))
                texts << (sentence.endsWith(u'.') ? sentence : sentence + u'.');
            for (const QString &t : std::as_const(texts))
                if (!m_english.in(t).isEmpty())
                    english << QStringLiteral("\"%1\" (English \"%2\")").arg(said, m_english.in(t));
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    // A built-in word with accents: the Letter Pot shows its real letters,
    // and it is right typed without its accents and typed as written, each
    // time scoring 10 and its letters. (The dictionary holds that word
    // alone, so each word drawn is it.)
    void accentedWord() {
        const QString word = m_edition.accented;
        const PackedLines &builtIn = DefaultList::packedFor(m_edition.language);
        const QByteArray bytes = word.toUtf8();
        bool found = false;
        for (size_t i = 0; i < builtIn.size() && !found; ++i)
            found = std::string(builtIn[i]) == bytes.toStdString();
        QVERIFY2(found, qPrintable(word + QStringLiteral(" is not in the built-in list")));
        QVERIFY(TestUtil::writeBytes(m_config->file(Storage::DictionaryFile), bytes + '\n'));
        TestUtil::SoundLog quiet;
        open(&quiet);
        TestUtil::GameControls c = TestUtil::controls(w);
        clickOn(c.startGameButton);
        QTRY_COMPARE(w->game().phase(), Game::Phase::TurnRunning);
        QCOMPARE(w->game().word(), word);
        const auto sortedLetters = [](const QString &text) {
            QStringList letters = Scrambler::characters(text);
            letters.sort();
            return letters;
        };
        QCOMPARE(sortedLetters(c.letterPot->text()), sortedLetters(word));
        shoot(w, QStringLiteral("accents_drawn"));
        const int points = 10 + Scrambler::length(word);
        const QStringList typings{m_edition.bare, word};
        for (int i = 0; i < typings.size(); ++i) {
            QVERIFY(typeInto(c.yourWord, typings[i]));
            shoot(w, QStringLiteral("accents_typed_%1").arg(i));
            key(QStringLiteral("Return"));
            QTRY_COMPARE(c.wordsThisTurn->text(), QString::number(i + 1));
            QCOMPARE(c.totalPoints->text(), QString::number(points * (i + 1)));
            QCOMPARE(sortedLetters(c.letterPot->text()), sortedLetters(word));
        }
        shoot(w, QStringLiteral("accents_scored"));
    }

    // Word Maintenance with the count grouped the language's way, Help with
    // its own menus and the help in the language, About, Self Test and
    // Update.
    void otherWindows() {
        open();
        App &app = m_program->app;
        app.showMaintenance();
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        bringToFront(m);
        QCOMPARE(m->windowTitle(), m_edition.maintenanceTitle);
        QCOMPARE(TestUtil::controls(m).wordCount->text(), QLocale().toString(m->words().count()));
        verifyTranslated(m);
        shoot(m, QStringLiteral("maintenance"));

        app.showHelp();
        HelpWindow *help = m_program->app.helpWindow();
        QVERIFY(help);
        bringToFront(help);
        QCOMPARE(help->windowTitle(), m_edition.helpTitle);
        QStringList titles;
        for (QAction *title : help->menuBar()->actions())
            titles << title->text();
        QCOMPARE(titles, m_edition.helpMenus);
        const QString text = TestUtil::controls(help).helpText->toPlainText();
        QVERIFY(text.startsWith(m_edition.helpStart));
        // (The text area gives no-break spaces back as spaces.)
        QVERIFY(HelpWindow::builtInText().contains(m_edition.helpHolds));
        verifyTranslated(help);
        shoot(help, QStringLiteral("help"));
        // Its File menu, opened with the mouse.
        QAction *file = help->menuBar()->actions().first();
        clickAt(help->menuBar(), help->menuBar()->actionGeometry(file).center());
        QTRY_VERIFY(file->menu()->isVisible());
        shoot(help->frameGeometry().united(file->menu()->geometry()), QStringLiteral("help_menu"));
        key(QStringLiteral("Escape"));
        QTRY_VERIFY(!file->menu()->isVisible());
        key(QStringLiteral("Escape"));

        app.showAbout();
        AboutBox *about = m_program->app.aboutBox();
        QVERIFY(about);
        bringToFront(about);
        QCOMPARE(about->windowTitle(), m_edition.aboutTitle);
        verifyTranslated(about);
        shoot(about, QStringLiteral("about"));

        app.checkForUpdate();
        SelfTestWindow *selfTest = m_program->app.selfTestWindow();
        QVERIFY(selfTest);
        bringToFront(selfTest);
        QCOMPARE(selfTest->windowTitle(), m_edition.selfTestTitle);
        verifyTranslated(selfTest);
        shoot(selfTest, QStringLiteral("self_test"));

        // The update check waits on a server that never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        UpdateWindow::Feed feed;
        feed.url = QUrl(
            QStringLiteral("http://127.0.0.1:%1/Updates/tumblewick.xml").arg(silent.serverPort()));
        auto *update = new UpdateWindow(*m_boxes, feed);
        update->setAttribute(Qt::WA_DeleteOnClose);
        update->check();
        update->show();
        QVERIFY(QTest::qWaitForWindowExposed(update));
        QTest::qWait(300);
        verifyTranslated(update);
        QCOMPARE(TestUtil::controls(update).statusLabel->text(), m_edition.updateStatus);
        shoot(update, QStringLiteral("update"));
        update->cancel();
    }

    // Clear Table's confirmation, shown for real: its text and Qt's buttons
    // in the language, answered with a click on Cancel; the list stays.
    void messageBox() {
        if (!qtTranslationInstalled(m_edition.language))
            QSKIP("Qt's translation (Debian package qt6-translations-l10n) is not installed: "
                  "Qt's buttons stay in English");
        open();
        m_program->app.showMaintenance();
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        bringToFront(m);
        const int words = m->words().count();
        QString text;
        QStringList buttons;
        QStringList english;
        bool shown = false, closed = false;
        m_boxes->onBox = [&](QMessageBox &box) -> QAbstractButton * {
            box.show();
            shown = QTest::qWaitForWindowExposed(&box);
            if (!shown)
                return nullptr;
            xdotool({"windowactivate", "--sync", num(box.winId())});
            QTest::qWait(300);
            text = box.text();
            for (QAbstractButton *b : box.buttons())
                buttons << b->text();
            english = englishIn(m_english, &box);
            shoot(&box, QStringLiteral("message_box"));
            shoot(m->frameGeometry().united(box.frameGeometry()),
                  QStringLiteral("message_box_over_maintenance"));
            clickOn(box.button(QMessageBox::Cancel));
            closed = QTest::qWaitFor([&] { return !box.isVisible(); }, 5000);
            return box.clickedButton();
        };
        clickOn(TestUtil::controls(m).clearTableButton);
        QTRY_VERIFY(!buttons.isEmpty());
        m_boxes->onBox = nullptr;
        QVERIFY(shown);
        QVERIFY(closed);
        QCOMPARE(text, m_edition.clearTableText);
        QCOMPARE(withoutMnemonic(buttons.join(u',')), m_edition.okCancel);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
        QCOMPARE(m->words().count(), words);
    }

    // Numbers are grouped and the print footer's time stamp is written in
    // the system's short time and date, the language's way.
    void numbersAndDates() {
        QCOMPARE(QLocale().toString(29394), m_edition.grouped);
        QCOMPARE(HelpPrinter::timeStamp(QDateTime(QDate(2024, 6, 3), QTime(14, 5))),
                 m_edition.timeStamp);
    }
};

QTEST_MAIN(TestWindowLanguage)
#include "xwin_language.moc"
