// Tumblewick on a German desktop (LANG=de_DE.UTF-8, LANGUAGE=de), in a real
// X window under a window manager, with the mouse and the keyboard driven
// through the X server (xdotool): every menu opened with the mouse, every
// window shown, and no English text left in any of them; a German word with
// an umlaut or ß drawn from the built-in list, typed through the X server
// and scored; German number and date formats. Each window is saved as a
// picture in $TW_ARTIFACTS (xwin_german_SCALE_NAME.png) to be looked at for
// clipped or overlapping captions.
// CTest runs it at the scale factors 1 and 2 (QT_SCALE_FACTOR).
// Run by ./test.sh under Xvfb with openbox (tests/run_with_wm.sh).
#include "xwin_language.h"

#include "app/App.h"
#include "common/core/language.h"
#include "common/core/storage.h"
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

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTcpServer>
#include <QUrl>
#include <QXmlStreamReader>

using namespace XWin;

class TestWindowGerman : public QObject {
    Q_OBJECT

    EnglishTexts m_english;
    QString m_scale;
    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::FakeDesktop> m_boxes;
    std::unique_ptr<TestUtil::Program> m_program;
    GameWindow *w = nullptr;

    // Opens the program on an empty config folder, as at its first launch:
    // it writes the German list. The words are drawn in a known order.
    void open(GameSounds *sounds = nullptr) {
        m_program = std::make_unique<TestUtil::Program>(TestUtil::Fakes{m_boxes.get(), sounds});
        w = m_program->start();
        w->game().setRandom(std::make_unique<Random>(20240611u));
        bringToFront(w);
    }

    // Fails with every English text found in the window.
    void verifyGerman(QWidget *window) {
        const QStringList found = englishIn(m_english, window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // A one-line label's text is no wider than the label leaves room for.
    static void verifyFits(QLabel *label) {
        const QString misfit = labelMisfit(label);
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }

    // Saves the part of the screen that `area` (in the program's pixels)
    // covers, as xwin_german_SCALE_NAME.png in $TW_ARTIFACTS.
    void shoot(const QRect &area, const QString &name) {
        shootArea(area, QStringLiteral("xwin_german_%1_%2").arg(m_scale, name));
    }
    void shoot(QWidget *window, const QString &name) { shoot(window->frameGeometry(), name); }

    static bool hasUmlaut(const QString &word) {
        static const QRegularExpression umlaut(QStringLiteral("[äöüßÄÖÜẞ]"));
        return word.contains(umlaut);
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X display (run by ./test.sh under Xvfb with openbox)");
        QCOMPARE(Language::install(*qApp), QStringLiteral("de"));
        // As the program names itself (message boxes take it as their title).
        QApplication::setApplicationName(QStringLiteral("Tumblewick"));
        const QString ts = qEnvironmentVariable("TW_SOURCE_DIR") +
                           QStringLiteral("/translations/tumblewick_de.ts");
        QVERIFY2(m_english.load(ts), qPrintable(QStringLiteral("cannot read ") + ts));
        m_scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        // The German keyboard, as on a German desktop: ä, ö, ü and ß have
        // keys of their own. (Without it xdotool would lend a spare key each
        // character for the moment it types it, and the program may read
        // the key before it learns of the new mapping.)
        QVERIFY2(QProcess::execute(QStringLiteral("setxkbmap"), {"-layout", "de"}) == 0,
                 "setxkbmap (Debian package x11-xkb-utils, which Xvfb comes with) could not "
                 "set the German keyboard layout");
        QTest::qWait(500); // the program learns of the new keyboard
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

    // The seven titles in German, each in view in the bar; each menu opened
    // with the mouse shows its items in German.
    void menus() {
        open();
        QMenuBar *bar = w->menuBar();
        const QList<QPair<QString, QStringList>> expected{
            {"&Datei", {"Beenden", "Hilfe drucken"}},
            {"&Bearbeiten",
             {"&Rückgängig", "Aus&schneiden", "&Kopieren", "E&infügen", "Löschen",
              "&Alles auswählen"}},
            {"Bestenliste", {"Bestenliste zeigen"}},
            {"Wortliste", {"Wortliste zeigen"}},
            {"Ton", {"An", "Aus"}},
            {"Update", {"Jetzt prüfen"}},
            {"TWK-Hilfe", {"Hilfe zeigen", "Über Tumblewick..."}},
        };
        const QList<QAction *> titles = bar->actions();
        QCOMPARE(titles.size(), expected.size());
        const QStringList faults = TestUtil::menuTitleFaults(bar);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        for (int i = 0; i < titles.size(); ++i) {
            QAction *title = titles[i];
            QCOMPARE(title->text(), expected[i].first);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            clickAt(bar, bar->actionGeometry(title).center());
            QMenu *menu = title->menu();
            QTRY_VERIFY2(menu->isVisible(), qPrintable(title->text()));
            QStringList items;
            for (QAction *item : menu->actions())
                if (!item->isSeparator())
                    items << item->text();
            QCOMPARE(items, expected[i].second);
            for (const QString &item : std::as_const(items))
                QVERIFY2(m_english.in(item).isEmpty(), qPrintable(item));
            shoot(w->frameGeometry().united(menu->geometry()),
                  QStringLiteral("menu_%1").arg(i + 1));
            key(QStringLiteral("Escape"));
            QTRY_VERIFY(!menu->isVisible());
        }
        key(QStringLiteral("Escape")); // the bar lets go of the keyboard
        verifyGerman(w);
    }

    // A German word with an umlaut or ß from the built-in list, typed through
    // the X server and scored 10 points plus one per letter, after three
    // entries that each bring up a banner (too short, a letter not in the
    // pot, the pot's own order); a game in the top ten, with the name prompt
    // and the high scores in German. Every banner fits its label.
    void umlautWordAndTopTen() {
        TestUtil::SoundLog quiet;
        open(&quiet);
        TestUtil::GameControls c = TestUtil::controls(w);
        verifyGerman(w);
        shoot(w, QStringLiteral("main"));

        QString word;
        for (int tries = 0; tries < 60 && !hasUmlaut(word); ++tries) {
            clickOn(c.startGameButton);
            QTRY_COMPARE(w->game().phase(), Game::Phase::TurnRunning);
            word = w->game().word();
        }
        QVERIFY2(hasUmlaut(word), qPrintable(QStringLiteral("no word with an umlaut or ß drawn "
                                                            "in 60 games; the last was ") +
                                             word));
        QCOMPARE(QApplication::focusWidget(), c.yourWord);

        const QString pot = c.letterPot->text();
        const QChar absent = pot.contains(u'q') ? u'x' : u'q';
        const QList<QPair<QString, QString>> wrong{
            {QStringLiteral("x"), QStringLiteral("Nee!")},
            {QString(Scrambler::length(word), absent), QStringLiteral("Buchstabe fehlt!")},
            {pot, QStringLiteral("Nicht mein Wort!")},
        };
        for (const auto &[entry, banner] : wrong) {
            typeText(entry);
            QTRY_COMPARE(c.yourWord->text(), entry);
            key(QStringLiteral("Return"));
            QTRY_COMPARE(c.banner->text(), banner);
            verifyFits(c.banner);
            shoot(w, QStringLiteral("banner_") + QString::number(wrong.indexOf({entry, banner})));
        }
        QCOMPARE(c.wordsThisTurn->text(), QStringLiteral("0"));

        typeText(word);
        QTRY_COMPARE(c.yourWord->text(), word);
        shoot(w, QStringLiteral("umlaut_typed"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(c.wordsThisTurn->text(), QStringLiteral("1"));
        const QString points = QString::number(10 + Scrambler::length(word));
        QCOMPARE(c.pointsThisTurn->text(), points);
        QCOMPARE(c.totalPoints->text(), points);
        verifyGerman(w);
        shoot(w, QStringLiteral("umlaut_scored"));

        for (int turn = 1; turn <= Game::TurnsPerGame; ++turn) {
            if (turn > 1) {
                QVERIFY(TestUtil::answerShown(w));
                key(QStringLiteral("Return")); // Start Turn has the focus
                QTRY_COMPARE(w->game().turn(), turn);
            }
            QVERIFY(TestUtil::runOutTurn(w->game()));
            if (turn == 1) {
                QTRY_VERIFY(c.answer->isVisible());
                QCOMPARE(c.banner->text(), QStringLiteral("Zeit ist um!"));
                verifyFits(c.banner);
                verifyFits(c.wordWasCaption);
                verifyGerman(w);
                shoot(w, QStringLiteral("between_turns"));
            }
        }
        QCOMPARE(c.banner->text(), QStringLiteral("Spiel vorbei!"));
        verifyFits(c.banner);
        CongratulationsWindow *prompt = m_program->app.congratulationsWindow();
        QVERIFY(prompt);
        QTRY_COMPARE(QApplication::activeWindow(), prompt);
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Herzlichen Glückwunsch!"));
        verifyGerman(prompt);
        verifyGerman(w);
        shoot(prompt, QStringLiteral("congratulations"));
        shoot(w->frameGeometry().united(prompt->frameGeometry()), QStringLiteral("game_over"));
        // A German name: the umlauts stay, the space does not, and ten
        // letters fill the name.
        typeText(QStringLiteral("Jürgen Müller"));
        QTRY_COMPARE(TestUtil::controls(prompt).nameField->text(), QStringLiteral("JürgenMüll"));
        key(QStringLiteral("Return"));
        HighScoresWindow *scores = m_program->app.highScoresWindow();
        QVERIFY(scores);
        QTRY_VERIFY(scores->isVisible());
        QCOMPARE(scores->nameAt(0), QStringLiteral("JürgenMüll"));
        QCOMPARE(scores->windowTitle(), QStringLiteral("Bestenliste"));
        verifyGerman(scores);
        bringToFront(scores);
        shoot(scores, QStringLiteral("high_scores"));
    }

    // A word with ß typed with ss on a Swiss keyboard, which has no ß key:
    // the word is right and scores its own letters, 10 + 6 for "straße".
    // An entry one s short is judged on the same letters: too short.
    void sharpSTypedAsSs() {
        TestUtil::SoundLog quiet;
        QVERIFY(TestUtil::writeBytes(m_config->file(Storage::DictionaryFile),
                                     QStringLiteral("straße\n").toUtf8()));
        open();
        TestUtil::GameControls c = TestUtil::controls(w);
        clickOn(c.startGameButton);
        QTRY_COMPARE(w->game().phase(), Game::Phase::TurnRunning);
        QCOMPARE(w->game().word(), QStringLiteral("straße"));
        QVERIFY(c.letterPot->text().contains(QStringLiteral("ß")));
        QCOMPARE(QApplication::focusWidget(), c.yourWord);
        QVERIFY(QProcess::execute(QStringLiteral("setxkbmap"), {"-layout", "ch"}) == 0);
        auto german = qScopeGuard([] {
            QProcess::execute(QStringLiteral("setxkbmap"), {"-layout", "de"});
        });
        QTest::qWait(500); // the program learns of the new keyboard

        typeText(QStringLiteral("strase"));
        QTRY_COMPARE(c.yourWord->text(), QStringLiteral("strase"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(c.banner->text(), QStringLiteral("Nee!"));

        typeText(QStringLiteral("strasse"));
        QTRY_COMPARE(c.yourWord->text(), QStringLiteral("strasse"));
        shoot(w, QStringLiteral("sharp_s_typed"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(c.wordsThisTurn->text(), QStringLiteral("1"));
        QCOMPARE(c.pointsThisTurn->text(), QStringLiteral("16"));
        QCOMPARE(c.totalPoints->text(), QStringLiteral("16"));
        QCOMPARE(c.yourWord->text(), QString());
        verifyGerman(w);
        shoot(w, QStringLiteral("sharp_s_scored"));
    }

    // Word Maintenance with the German list counted the German way, Help
    // with its own menus and the German help, About, Self Test and Update.
    void otherWindows() {
        open();
        App &app = m_program->app;
        app.showMaintenance();
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        bringToFront(m);
        QCOMPARE(m->windowTitle(), QStringLiteral("Wortliste"));
        // The German list, counted the German way (its size is the
        // generator's to choose; a "." groups its thousands).
        const qlonglong german = qlonglong(DefaultList::packedFor(QStringLiteral("de")).size());
        QVERIFY(german > 10000);
        QCOMPARE(qlonglong(m->words().count()), german);
        QCOMPARE(TestUtil::controls(m).wordCount->text(), QLocale().toString(german));
        QVERIFY(TestUtil::controls(m).wordCount->text().contains(u'.'));
        verifyGerman(m);
        shoot(m, QStringLiteral("maintenance"));

        app.showHelp();
        HelpWindow *help = m_program->app.helpWindow();
        QVERIFY(help);
        bringToFront(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Tumblewick-Hilfe"));
        QStringList titles;
        for (QAction *title : help->menuBar()->actions())
            titles << title->text();
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten"}));
        const QString text = TestUtil::controls(help).helpText->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Tumblewick ist")));
        QVERIFY(text.contains(QStringLiteral("„Neues Spiel“")));
        verifyGerman(help);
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
        QCOMPARE(about->windowTitle(), QStringLiteral("Über Tumblewick"));
        verifyGerman(about);
        shoot(about, QStringLiteral("about"));

        app.checkForUpdate();
        SelfTestWindow *selfTest = m_program->app.selfTestWindow();
        QVERIFY(selfTest);
        bringToFront(selfTest);
        QCOMPARE(selfTest->windowTitle(), QStringLiteral("Selbsttest"));
        verifyGerman(selfTest);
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
        verifyGerman(update);
        QCOMPARE(TestUtil::controls(update).statusLabel->text(),
                 QStringLiteral("Suche nach Updates..."));
        shoot(update, QStringLiteral("update"));
        update->cancel();
    }

    // Clear Table's confirmation, shown for real: its text and Qt's buttons
    // in German, answered with a click on Abbrechen; the list stays.
    void messageBox() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation (qtbase_de.qm, Debian package "
                  "qt6-translations-l10n) is not installed: Qt's buttons stay in English");
        open();
        m_program->app.showMaintenance();
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        bringToFront(m);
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
            for (const auto &[where, t] : textsOf(&box))
                if (!m_english.in(t).isEmpty())
                    english << where + QStringLiteral(": ") + t;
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
        QCOMPARE(text, QStringLiteral("Letzte Chance – gleich leere ich die Liste!"));
        QCOMPARE(withoutMnemonic(buttons.join(u',')), QStringLiteral("OK,Abbrechen"));
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
        const qlonglong german = qlonglong(DefaultList::packedFor(QStringLiteral("de")).size());
        QCOMPARE(qlonglong(m->words().count()), german);
        QCOMPARE(TestUtil::controls(m).wordCount->text(), QLocale().toString(german));
    }

    // Numbers are grouped with "." and the print footer's time stamp is the
    // system's short time and date, the German way.
    void numbersAndDates() {
        QCOMPARE(QLocale().toString(qlonglong(18750)), QStringLiteral("18.750"));
        QCOMPARE(HelpPrinter::timeStamp(QDateTime(QDate(2024, 6, 3), QTime(14, 5))),
                 QStringLiteral("14:05, 03.06.24"));
    }
};

QTEST_MAIN(TestWindowGerman)
#include "xwin_german.moc"
