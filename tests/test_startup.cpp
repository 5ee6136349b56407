#include "app/App.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"
#include "scores/HighScoresWindow.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { TestUtil::closeAllWindows(); }

    void onlyTheMainWindowIsVisible() {
        TestUtil::ConfigDir dir;
        App app;
        GameWindow *w = GameWindow::instance();
        QCOMPARE(w->windowTitle(), QStringLiteral("Tumblewick"));
        QVERIFY(w->isVisible());

        MaintenanceWindow *m = MaintenanceWindow::existing();
        QVERIFY(m && m->isHidden());
        QCOMPARE(m->geometry().topLeft(), QPoint(699, 70));
        QCOMPARE(m->words().count(), 29394); // loaded once, not twice
        HighScoresWindow *g = HighScoresWindow::existing();
        QVERIFY(g && g->isHidden());
        QCOMPARE(g->geometry().topLeft(), QPoint(475, 70));
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                QVERIFY2(top == w, qPrintable(top->objectName()));
        QVERIFY(QFile::exists(dir.file("tumblewickdictionary.txt")));
    }

    void closingTheMainWindowSavesTheHiddenDictionary() {
        TestUtil::ConfigDir dir;
        App app;
        GameWindow *w = GameWindow::instance();
        MaintenanceWindow::existing()->words().clear();
        MaintenanceWindow::existing()->words().append(std::string("solo"));
        w->close();
        QVERIFY(!MaintenanceWindow::existing());
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")), QByteArray("solo\n"));
    }

    void soundCommandsKeepOneCheckMark() {
        TestUtil::ConfigDir dir;
        App app;
        GameWindow::instance();
        QAction *on = App::menuItem("SoundSoundOn");
        QAction *off = App::menuItem("SoundSoundOff");
        QVERIFY(on && off);
        for (bool turnOn : {true, true, false, false, true}) {
            turnOn ? app.soundOn() : app.soundOff();
            QCOMPARE(GameWindow::existing()->preferences().soundOn(), turnOn);
            QCOMPARE(on->isChecked(), turnOn);
            QCOMPARE(off->isChecked(), !turnOn);
        }
    }

    void soundsAreBuiltIn() {
        for (const char *name : {"Microwave", "OK3"}) {
            Sound s{QString::fromLatin1(name)};
            QVERIFY2(s.durationMs() > 100 && s.durationMs() < 3000, name);
        }
        QCOMPARE(wavDurationMs("not a wav"), 0);
        QCOMPARE(wavDurationMs(QByteArray()), 0);
    }

    void playingWithoutADeviceNeverHangs() {
        // Real playback: with or without an audio device it returns, bounded
        // by the sound's own length.
        QElapsedTimer t;
        t.start();
        Sound ok3(QStringLiteral("OK3"));
        ok3.playToEnd();
        QVERIFY(t.elapsed() < ok3.durationMs() + 5000);
    }

    void versions() {
        QCOMPARE(Version::shortText(), QStringLiteral("1.6.0"));
        QCOMPARE(QString("%1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Bug),
                 Version::shortText());
        QVERIFY(Version::longText().startsWith("1.6.0 "));
        QVERIFY(Version::longText().size() > 6);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
