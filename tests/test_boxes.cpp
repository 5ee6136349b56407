// Message boxes and small windows belong to a window, so that the window
// manager opens them over it: a box to the window whose action it reports,
// else to the active window (else the main window), the update check's boxes to the update window,
// the Congratulations window to the main window without being its child.
#include "testutil.h"

#include "app/App.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/UpdateWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

using TestUtil::writeBytes;

// Records the window each message box was given, then answers it.
struct BoxOwners : TestUtil::FakeDesktop {
    QList<QPointer<QWidget>> owners;
    QList<Qt::WindowType> types;
    std::function<void()> whileShown;

    BoxOwners() {
        onBox = [this](QMessageBox &box) -> QAbstractButton * {
            owners.append(box.parentWidget());
            types.append(box.windowType());
            if (whileShown)
                whileShown();
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
    }
};

class TestBoxes : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::SoundLog> m_sounds;
    std::unique_ptr<BoxOwners> m_boxes;
    std::unique_ptr<TestUtil::Program> m_program;

    GameWindow *openGame() {
        [&] { QVERIFY(TestUtil::seedOneWordGame(*m_config)); }();
        GameWindow *w = m_program->start();
        [&] { QVERIFY(QTest::qWaitForWindowActive(w)); }();
        return w;
    }

    bool activate(QWidget *w) {
        Placement::showWindow(w, m_program->app.gameWindow());
        return QTest::qWaitForWindowActive(w);
    }

private slots:
    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_sounds = std::make_unique<TestUtil::SoundLog>();
        m_boxes = std::make_unique<BoxOwners>();
        m_program =
            std::make_unique<TestUtil::Program>(TestUtil::Fakes{m_boxes.get(), m_sounds.get()});
    }

    void cleanup() {
        m_program.reset();
        m_boxes.reset();
        m_sounds.reset();
        m_config.reset();
    }

    // The clearing confirmations belong to the window whose button asked;
    // the empty-dictionary message to the main window. Each stays a dialog
    // of its own over that window.
    void boxesBelongToTheActiveWindow() {
        GameWindow *w = openGame();
        MaintenanceWindow *m = m_program->maintenance();
        QVERIFY(activate(m));
        TestUtil::controls(m).clearTableButton->click();
        HighScoresWindow *g = m_program->highScores();
        QVERIFY(activate(g));
        TestUtil::controls(g).clearScoresButton->click();
        m->words().replaceAll(std::vector<std::string>{});
        QVERIFY(activate(w));
        TestUtil::controls(w).startGameButton->click();

        QCOMPARE(m_boxes->owners.size(), 3);
        QCOMPARE(m_boxes->owners[0].data(), m);
        QCOMPARE(m_boxes->owners[1].data(), g);
        QCOMPARE(m_boxes->owners[2].data(), w);
        for (Qt::WindowType type : m_boxes->types)
            QCOMPARE(type, Qt::Dialog);
    }

    // A failed save or read belongs to the window whose action it reports,
    // whichever window is active as it is told (a file dialog has just
    // gone, or the window is closing): Load File and Save File, and the
    // dictionary saved as it closes, to Maintenance; the name filed, to the
    // High Scores window that shows it.
    void failuresBelongToTheWindowWhoseActionTheyReport() {
        GameWindow *w = openGame();
        MaintenanceWindow *m = m_program->maintenance();
        QVERIFY(activate(m));
        QTemporaryDir files;
        const QString missing = files.filePath(QStringLiteral("no/such/words.txt"));
        m_boxes->onOpenFile = [&](QWidget *, const QString &, const QString &) {
            QApplication::setActiveWindow(w); // the dialog gone, another window has the keys
            return missing;
        };
        m_boxes->onSaveFile = [&](QWidget *, const QString &, const QString &) {
            QApplication::setActiveWindow(w);
            return missing;
        };
        TestUtil::controls(m).loadFileButton->click();
        TestUtil::controls(m).saveFileButton->click();
        QCOMPARE(m_boxes->owners.size(), 2);
        QCOMPARE(m_boxes->owners[0].data(), m);
        QCOMPARE(m_boxes->owners[1].data(), m);

        // The dictionary's file has become a folder: the save as the window
        // closes fails.
        const QString dictionary = m_config->file(QString::fromLatin1(Storage::DictionaryFile));
        QVERIFY(QFile::remove(dictionary));
        QVERIFY(QDir().mkdir(dictionary));
        m->words().append(QStringLiteral("cat")); // a change to save
        QApplication::setActiveWindow(w);
        m->close();
        QCOMPARE(m_boxes->owners.size(), 3);
        QCOMPARE(m_boxes->owners[2].data(), m);

        // The same for the score file, as the name is filed.
        const QString scores = m_config->file(QString::fromLatin1(Storage::ScoresFile));
        QVERIFY(QFile::remove(scores));
        QVERIFY(QDir().mkdir(scores));
        TestUtil::controls(w).startGameButton->click();
        for (int turn = 1; turn <= 5; ++turn) {
            TestUtil::controls(w).yourWord->setText(QStringLiteral("cat"));
            TestUtil::controls(w).enterButton->click();
            QVERIFY(TestUtil::runOutTurn(w->game()));
            if (turn < 5)
                TestUtil::controls(w).startTurnButton->click();
        }
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        QVERIFY(c);
        TestUtil::controls(c).nameField->setText(QStringLiteral("Ann"));
        QApplication::setActiveWindow(w);
        TestUtil::controls(c).enterButton->click();
        QCOMPARE(m_boxes->owners.size(), 4);
        QCOMPARE(m_boxes->owners[3].data(), m_program->app.highScoresWindow());
    }

    // With no window active, a box belongs to the main window while it is
    // on screen, and to none before it is.
    void boxWithoutActiveWindowBelongsToTheMainWindow() {
        MsgBox::show(*m_boxes, QStringLiteral("before any window"));
        GameWindow *w = openGame();
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!QApplication::activeWindow());
        MsgBox::show(*m_boxes, QStringLiteral("nothing active"));
        w->hide();
        MsgBox::show(*m_boxes, QStringLiteral("main window hidden"));
        QCOMPARE(m_boxes->owners.size(), 3);
        QCOMPARE(m_boxes->owners[0].data(), nullptr);
        QCOMPARE(m_boxes->owners[1].data(), w);
        QCOMPARE(m_boxes->owners[2].data(), nullptr);
    }

    // A window that goes while its box is up takes the box's ownership
    // with it, not the box: the box's caller still has it.
    void boxOutlivesItsWindow() {
        openGame();
        MaintenanceWindow *m = m_program->maintenance();
        QVERIFY(activate(m));
        m_boxes->whileShown = [m] { delete m; };
        const int answer = MsgBox::confirm(*m_boxes, QStringLiteral("Last chance"));
        QCOMPARE(answer, int(MsgBox::OK));
        QCOMPARE(m_boxes->owners.size(), 1);
        QVERIFY(m_boxes->owners[0].isNull());
    }

    // The update check's messages belong to the update window, whichever
    // window is active.
    void updateBoxesBelongToTheUpdateWindow() {
        GameWindow *w = openGame();
        UpdateWindow u(*m_boxes, {});
        u.reportError(404);
        QCOMPARE(m_boxes->owners.size(), 1);
        QCOMPARE(m_boxes->owners[0].data(), &u);
        QCOMPARE(QApplication::activeWindow(), w);
    }

    // The Congratulations window opens over the main window: the main
    // window is its transient parent, not its parent, so it stays a shared
    // window of its own (closing the one leaves the other).
    void congratulationsBelongToTheMainWindow() {
        GameWindow *w = openGame();
        TestUtil::controls(w).startGameButton->click();
        for (int turn = 1; turn <= 5; ++turn) {
            TestUtil::controls(w).yourWord->setText(QStringLiteral("cat"));
            TestUtil::controls(w).enterButton->click();
            QVERIFY(TestUtil::runOutTurn(w->game()));
            if (turn < 5)
                TestUtil::controls(w).startTurnButton->click();
        }
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        QVERIFY(c);
        QVERIFY(c->isVisible());
        QVERIFY(c->isWindow());
        QCOMPARE(c->parentWidget(), nullptr);
        QVERIFY(c->windowHandle());
        QCOMPARE(c->windowHandle()->transientParent(), w->windowHandle());
        QTRY_COMPARE(QApplication::activeWindow(), c);
    }
};

QTEST_MAIN(TestBoxes)
#include "test_boxes.moc"
