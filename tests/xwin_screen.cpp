// Every window of the program on the screen, at the scale factor this test
// runs with (QT_SCALE_FACTOR; CTest runs it at 1, 1.5 and 2 on the test
// display, 1280 x 1024): Word Maintenance and High Scores at their homes
// wherever they fit and as near as they fit where they do not; the main
// window, the name prompt, About, Help, Self Test and Update where the
// window manager puts them, moved into the screen where they would run
// past its edge. What counts is the X server's view: each window with its
// frame, in the server's pixels.
// Run by ./test.sh under Xvfb with openbox (tests/run_with_wm.sh).
#include "xwin_util.h"

#include "app/App.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateWindow.h"

#include <QApplication>
#include <QTcpServer>
#include <QUrl>

using namespace XWin;

class TestWindowScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::FakeDesktop> m_boxes;
    std::unique_ptr<TestUtil::Program> m_program;
    QRect m_screen; // in the server's pixels
    QString m_scale;

    // The window's frame once the window manager has placed it and the
    // program has had its say.
    QRect frameOf(QWidget *window) {
        [&] { QVERIFY(QTest::qWaitForWindowExposed(window)); }();
        QTest::qWait(400);
        return serverFrame(window);
    }

    static QString describe(const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Inside the screen; a window larger than the screen starts at its top
    // left, with its title bar in reach.
    void checkOnScreen(QWidget *window, const QString &name) {
        const QRect frame = frameOf(window);
        const QString where = QStringLiteral("%1 at %2 on %3 at scale %4")
                                  .arg(name, describe(frame), describe(m_screen), m_scale);
        QVERIFY2(frame.isValid(), qPrintable(where));
        if (frame.width() <= m_screen.width())
            QVERIFY2(frame.left() >= m_screen.left() && frame.right() <= m_screen.right(),
                     qPrintable(where));
        else
            QVERIFY2(frame.left() == m_screen.left(), qPrintable(where));
        if (frame.height() <= m_screen.height())
            QVERIFY2(frame.top() >= m_screen.top() && frame.bottom() <= m_screen.bottom(),
                     qPrintable(where));
        else
            QVERIFY2(frame.top() == m_screen.top(), qPrintable(where));
    }

    // A window the program places: its content at `home` where the window
    // with its frame fits there, else moved along the edge it ran past, no
    // further than it takes.
    void checkNearHome(QWidget *window, const QString &name, const QPoint &home) {
        checkOnScreen(window, name);
        const QRect frame = serverFrame(window);
        const QPoint content = serverPosition(window);
        const QPoint homeOnServer = toServer(window, home);
        const QPoint frameAtHome = homeOnServer - (content - frame.topLeft());
        const QRect expected = Placement::fitFrame(QRect(frameAtHome, frame.size()), m_screen);
        const QString where = QStringLiteral("%1 at %2, expected at %3,%4 at scale %5")
                                  .arg(name, describe(frame))
                                  .arg(expected.x())
                                  .arg(expected.y())
                                  .arg(m_scale);
        // Scaled positions round to a pixel either way.
        QVERIFY2(qAbs(frame.x() - expected.x()) <= 2 && qAbs(frame.y() - expected.y()) <= 2,
                 qPrintable(where));
        if (expected.topLeft() == frameAtHome)
            QVERIFY2((content - homeOnServer).manhattanLength() <= 2, qPrintable(where));
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X display (run by ./test.sh under Xvfb with openbox)");
        m_scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        QScreen *screen = QGuiApplication::primaryScreen();
        const qreal ratio = screen->devicePixelRatio();
        const QRect logical = screen->availableGeometry();
        m_screen = QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                         qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    }

    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_boxes = std::make_unique<TestUtil::FakeDesktop>();
    }

    void cleanup() {
        m_program.reset();
        m_boxes.reset();
        m_config.reset();
    }

    void everyWindowOnTheScreen() {
        TestUtil::SoundLog quiet;
        QVERIFY(TestUtil::seedOneWordGame(*m_config));
        // The update check waits on a server that never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        TestUtil::Fakes fakes{m_boxes.get(), &quiet};
        fakes.feed.url = QUrl(
            QStringLiteral("http://127.0.0.1:%1/Updates/tumblewick.xml").arg(silent.serverPort()));
        m_program = std::make_unique<TestUtil::Program>(fakes);
        App &app = m_program->app;
        GameWindow *w = m_program->start();
        checkOnScreen(w, QStringLiteral("Tumblewick"));

        app.showMaintenance();
        checkNearHome(app.maintenanceWindow(), QStringLiteral("Maintenance"),
                      MaintenanceWindow::HomePosition);
        app.showScores();
        checkNearHome(app.highScoresWindow(), QStringLiteral("High Scores"),
                      HighScoresWindow::HomePosition);
        app.congratulate(77);
        checkOnScreen(app.congratulationsWindow(), QStringLiteral("Congratulations!"));
        screenshot(w, QStringLiteral("screen_scale_") + m_scale + QStringLiteral("_game"));

        app.showAbout();
        checkOnScreen(app.aboutBox(), QStringLiteral("About..."));
        app.showHelp();
        checkOnScreen(app.helpWindow(), QStringLiteral("Help"));
        app.checkForUpdate();
        checkOnScreen(app.selfTestWindow(), QStringLiteral("Self Test"));
        screenshot(w, QStringLiteral("screen_scale_") + m_scale + QStringLiteral("_help"));

        TestUtil::controls(app.selfTestWindow()).checkButton->click();
        UpdateWindow *update = app.updateWindow();
        QVERIFY(update);
        checkOnScreen(update, QStringLiteral("Update"));
        screenshot(w, QStringLiteral("screen_scale_") + m_scale + QStringLiteral("_update"));
        update->cancel();
    }
};

QTEST_MAIN(TestWindowScreen)
#include "xwin_screen.moc"
