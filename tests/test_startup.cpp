/*
 * Starts the whole program in a fresh config folder and checks what the user meets first. Only the
 * game window is visible; the dictionary and score windows are built but hidden at fixed places.
 * The dictionary is written at start and saved again when the game window closes. Further tests
 * cover the sound menu's check marks, the built-in sounds and their playback, and the version
 * text. cleanup() closes every window, so each test starts with none.
 */
#include "app/App.h"
#include "common/core/version.h"
#include "common/widgets/sound.h"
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
#include <QSignalSpy>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Without this, windows from one test would still be top-level widgets in the next test's
    // visibility checks.
    void cleanup() { TestUtil::closeAllWindows(); }

    void onlyTheMainWindowIsVisible() {
        TestUtil::ConfigDir dir;
        TestUtil::Program program;
        GameWindow *w = program.start();
        QCOMPARE(w->windowTitle(), QStringLiteral("Tumblewick"));
        QVERIFY(w->isVisible());

        MaintenanceWindow *m = program.app.maintenanceWindow();
        QVERIFY(m && m->isHidden());
        QCOMPARE(m->geometry().topLeft(), QPoint(699, 70));
        QCOMPARE(m->words().count(), 29394); // loaded once, not twice
        HighScoresWindow *g = program.app.highScoresWindow();
        QVERIFY(g && g->isHidden());
        QCOMPARE(g->geometry().topLeft(), QPoint(475, 70));
        // Any other visible top-level widget fails the test, which reports its object name.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                QVERIFY2(top == w, qPrintable(top->objectName()));
        // The first start writes the dictionary into the config folder.
        QVERIFY(QFile::exists(dir.file("tumblewickdictionary.txt")));
    }

    void closingTheMainWindowSavesTheHiddenDictionary() {
        TestUtil::ConfigDir dir;
        TestUtil::Program program;
        GameWindow *w = program.start();
        // The words change only in the hidden window, so the save on close cannot depend on that
        // window having been shown.
        program.app.maintenanceWindow()->words().clear();
        program.app.maintenanceWindow()->words().append(std::string("solo"));
        w->close();
        // Closing the game window also takes the maintenance window away.
        QVERIFY(!program.app.maintenanceWindow());
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")), QByteArray("solo\n"));
    }

    void soundCommandsKeepOneCheckMark() {
        TestUtil::ConfigDir dir;
        TestUtil::Program program;
        GameWindow *w = program.start();
        QAction *on = TestUtil::menuItem(w, "SoundSoundOn");
        QAction *off = TestUtil::menuItem(w, "SoundSoundOff");
        QVERIFY(on && off);
        // Each command is given twice in a row, to show that a repeat leaves the marks as they
        // are. The state then flips both ways.
        for (bool turnOn : {true, true, false, false, true}) {
            turnOn ? program.app.soundOn() : program.app.soundOff();
            QCOMPARE(w->preferences().soundOn(), turnOn);
            QCOMPARE(on->isChecked(), turnOn);
            QCOMPARE(off->isChecked(), !turnOn);
        }
    }

    void soundsAreBuiltIn() {
        for (const char *name : {"Microwave", "OK3"}) {
            Sound s{QString::fromLatin1(name)};
            QVERIFY2(s.durationMs() > 100 && s.durationMs() < 3000, name);
        }
        // Data that is not a WAV, or no data at all, gives a length of 0.
        QCOMPARE(wavDurationMs("not a wav"), 0);
        QCOMPARE(wavDurationMs(QByteArray()), 0);
    }

    void playingWithoutADeviceNeverHangs() {
        // Real playback: play() returns at once, with or without an audio
        // device, and the end is reported within the sound's own length and
        // a margin.
        Sound ok3(QStringLiteral("OK3"));
        QSignalSpy finished(&ok3, &Sound::finished);
        ok3.play();
        // The sound may already have ended by this check, so finishing at once also counts.
        QVERIFY(ok3.isPlaying() || finished.count() == 1);
        // Waits up to the sound's own length plus 5000 ms for exactly one finished signal.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, ok3.durationMs() + 5000);
        QVERIFY(!ok3.isPlaying());
    }

    void versions() {
        QCOMPARE(Version::shortText(), QStringLiteral("1.6.0"));
        QCOMPARE(QString("%1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Bug),
                 Version::shortText());
        QVERIFY(Version::longText().startsWith("1.6.0 "));
        // The short text and its space make 6 characters, so a size above 6 means something
        // follows the space.
        QVERIFY(Version::longText().size() > 6);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
