// A signal that comes while a message box waits for the user: the box is
// closed as Escape would, and the program quits as by Quit, saving first.
#include "testutil.h"

#include "app/App.h"
#include "app/Ending.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <csignal>

class TestQuitSignal : public QObject {
    Q_OBJECT
    TestUtil::SoundLog m_sounds;

private slots:
    void signalClosesAModalBoxAndSaves() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), "apple\n"));
        Ending::catchSignals();
        TestUtil::Program program;
        GameWindow *w = program.start();
        Ending::watch(program.app);
        QVERIFY(w);
        MaintenanceWindow *m = program.maintenance();
        m->findChild<QLineEdit *>(QStringLiteral("NewWord"))->setText(QStringLiteral("zebra"));
        m->findChild<QPushButton *>(QStringLiteral("AddWord"))->click();

        // The signal is raised from inside the box's own event loop.
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        MsgBox::show(QStringLiteral("A box nobody answers."));
        QTRY_VERIFY_WITH_TIMEOUT(!GameWindow::existing(), 60000);
        QVERIFY(!MaintenanceWindow::existing());
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")),
                 QByteArray("apple\nzebra\n"));
        QVERIFY(QFile::exists(dir.file("tumblewick.txt")));
    }
};

QTEST_MAIN(TestQuitSignal)
#include "test_quit_signal.moc"
