// Where windows go on the screen, and how the application keeps its
// windows: one of each, made when needed, gone when it closes.
#include "testutil.h"

#include "dictionary/MaintenanceWindow.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"

#include <QPointer>
#include <QWidget>

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    // A window's frame goes inside the screen's available area, moved as
    // little as it takes; one too large for the area starts at its top left.
    void fitFrame_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("fitted");
        const QRect screen(0, 0, 853, 682); // 1280 x 1024 at a scale of 1.5
        QTest::newRow("fits where it is") << QRect(475, 50, 221, 280) << screen << QPoint(475, 50);
        QTest::newRow("past the right edge")
            << QRect(698, 50, 302, 493) << screen << QPoint(551, 50);
        QTest::newRow("past the bottom") << QRect(100, 500, 360, 200) << screen << QPoint(100, 482);
        QTest::newRow("past both") << QRect(700, 600, 200, 100) << screen << QPoint(653, 582);
        QTest::newRow("left of and above the area")
            << QRect(-30, -10, 200, 100) << screen << QPoint(0, 0);
        QTest::newRow("exactly the area") << screen << screen << QPoint(0, 0);
        QTest::newRow("taller than the area")
            << QRect(300, 40, 442, 600) << QRect(0, 0, 640, 512) << QPoint(198, 0);
        QTest::newRow("wider and taller")
            << QRect(50, 50, 900, 900) << QRect(0, 0, 640, 512) << QPoint(0, 0);
        QTest::newRow("a panel at the top and left")
            << QRect(10, 5, 300, 400) << QRect(40, 30, 1240, 994) << QPoint(40, 30);
        QTest::newRow("a second screen to the right")
            << QRect(2500, 70, 302, 493) << QRect(1280, 0, 1280, 1024) << QPoint(2258, 70);
    }
    void fitFrame() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, fitted);
        const QRect result = Placement::fitFrame(frame, available);
        QCOMPARE(result.topLeft(), fitted);
        QCOMPARE(result.size(), frame.size());
        if (frame.width() <= available.width() && frame.height() <= available.height())
            QVERIFY(available.contains(result));
    }

    // Each window is made once; closed, it counts as gone at once (its
    // deletion waits), and the next use makes a new one.
    void madeOnceAndAnewAfterClose() {
        TestUtil::ConfigDir dir;
        TestUtil::Program program;
        program.start();
        program.app.showAbout();
        QPointer<AboutBox> a = program.app.aboutBox();
        QVERIFY(a && a->isVisible());
        program.app.showAbout();
        QCOMPARE(program.app.aboutBox(), a.data());

        a->close();
        QVERIFY(a); // not yet deleted
        QCOMPARE(program.app.aboutBox(), nullptr);
        program.app.showAbout();
        AboutBox *b = program.app.aboutBox();
        QVERIFY(b && b != a);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!a);
        QCOMPARE(program.app.aboutBox(), b);
    }

    // The end closes every window once, hidden ones too.
    void theEndClosesHiddenWindowsOnce() {
        TestUtil::ConfigDir dir;
        TestUtil::Program program;
        program.start();
        program.app.showHelp();
        QPointer<HelpWindow> help = program.app.helpWindow();
        help->hide();
        QPointer<MaintenanceWindow> m = program.app.maintenanceWindow();
        QVERIFY(m && m->isHidden());
        int closed = 0;
        for (QWidget *w : {static_cast<QWidget *>(help), static_cast<QWidget *>(m)})
            connect(w, &QObject::destroyed, this, [&closed] { ++closed; });
        program.app.quitCommand();
        program.app.quitCommand();
        QVERIFY(!program.app.gameWindow() && !program.app.helpWindow() &&
                !program.app.maintenanceWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(closed, 2);
    }
};

QTEST_MAIN(TestWindows)
#include "test_windows.moc"
