/*
 * Checks the shared-window helpers: frame fitting as a pure function with a table of cases, then
 * Shared<Probe>, which hands out one Probe until that window is closed, and SharedWindows, whose
 * list and closeAll() track the open instances. Probe's counters are statics that carry over from
 * one test to the next.
 */
#include "testutil.h"

#include <QWidget>

// Counts onOpen() calls and close events in statics, so the tests can see how often Shared<Probe>
// opened or closed one.
class Probe : public QWidget {
public:
    static constexpr bool VisibleWhenCreated = false;
    static inline int opened = 0;
    static inline int closed = 0;
    void onOpen() { ++opened; }

protected:
    // Counts the close, then hands on to QWidget so that the close still takes its normal course.
    void closeEvent(QCloseEvent *e) override {
        ++closed;
        QWidget::closeEvent(e);
    }
};

class TestSharedWindow : public QObject {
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
        // A height of 600 exceeds 512, so y becomes the area's top, 0. x still moves in: 300 + 442
        // = 742 > 640 gives 640 - 442 = 198.
        QTest::newRow("taller than the area")
            << QRect(300, 40, 442, 600) << QRect(0, 0, 640, 512) << QPoint(198, 0);
        QTest::newRow("wider and taller")
            << QRect(50, 50, 900, 900) << QRect(0, 0, 640, 512) << QPoint(0, 0);
        QTest::newRow("a panel at the top and left")
            << QRect(10, 5, 300, 400) << QRect(40, 30, 1240, 994) << QPoint(40, 30);
        QTest::newRow("a second screen to the right")
            << QRect(2500, 70, 302, 493) << QRect(1280, 0, 1280, 1024) << QPoint(2258, 70);
    }
    // The size must never change. Containment is required only when the frame fits both ways,
    // since a larger frame cannot lie inside the area.
    void fitFrame() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, fitted);
        const QRect result = SharedWindows::fitFrame(frame, available);
        QCOMPARE(result.topLeft(), fitted);
        QCOMPARE(result.size(), frame.size());
        if (frame.width() <= available.width() && frame.height() <= available.height())
            QVERIFY(available.contains(result));
    }

    void createdOnceAndRecreatedAfterClose() {
        Probe *a = Shared<Probe>::instance();
        QCOMPARE(Shared<Probe>::instance(), a);
        QCOMPARE(Probe::opened, 1);
        QVERIFY(!a->isVisible());
        QVERIFY(SharedWindows::all().contains(a));

        a->close();
        QCOMPARE(Probe::closed, 1);
        // Closed but not yet deleted: it no longer counts as the instance.
        QVERIFY(Shared<Probe>::existing() == nullptr);
        QVERIFY(!SharedWindows::all().contains(a));
        Probe *b = Shared<Probe>::instance();
        QVERIFY(b != a);
        QCOMPARE(Probe::opened, 2);
        // Delivers the deferred deletion of the closed window; the holder must still hand out b
        // afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Shared<Probe>::instance(), b);
    }

    void closeAllClosesHiddenWindowsOnce() {
        Probe *p = Shared<Probe>::instance();
        QVERIFY(p->isHidden());
        // closed already holds the close from the previous test, so only the difference is
        // checked.
        const int before = Probe::closed;
        SharedWindows::closeAll();
        SharedWindows::closeAll();
        QCOMPARE(Probe::closed, before + 1);
        QVERIFY(!Shared<Probe>::exists());
    }
};

QTEST_MAIN(TestSharedWindow)
#include "test_sharedwindow.moc"
