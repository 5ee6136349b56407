// A copy of the program for tests that need a real process. It starts the
// way main() does, then follows its command line:
//   --add WORD     types WORD into Maintenance and presses Add Word
//   --sound-off    chooses Sound > Off
//   --cycles N     N times: shows Maintenance, adds a word, closes it (a save);
//                  then adds a word, turns the sound over and quits (two
//                  more saves). Each save is framed on stdout by
//                  "begin" and "end" lines, so a test that kills the process
//                  can tell whether the kill landed inside one.
// Without --cycles it prints "ready" after its edits and runs until it is
// quit, by a signal for instance. Message boxes are not shown: their text is
// printed on a "box:" line, line breaks as "|", and OK is pressed.
#include "app/App.h"
#include "app/Ending.h"
#include "app/Session.h"
#include "common/core/storage.h"
#include "common/widgets/msgbox.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <unistd.h>

static void say(const QByteArray &line) {
    const QByteArray out = line + '\n';
    [[maybe_unused]] const ssize_t n = ::write(1, out.constData(), size_t(out.size()));
}

static void addWord(App &app, const QString &word) {
    MaintenanceWindow *m = app.maintenanceWindow();
    m->findChild<QLineEdit *>(QStringLiteral("NewWord"))->setText(word);
    m->findChild<QPushButton *>(QStringLiteral("AddWord"))->click();
}

// An item of the main window's menu bar, chosen as the player would.
static QAction *menuItem(const char *name) {
    return GameWindow::existing()->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
}

int main(int argc, char *argv[]) {
    Ending::catchSignals();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumblewick"));
    QApplication::setQuitOnLastWindowClosed(false);
    MsgBox::setHook([](QMessageBox &box) -> QAbstractButton * {
        say("box:" + box.text().replace(u'\n', u'|').toUtf8());
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    });
    Storage::removeLeftovers();
    Session session;
    App app(session);
    app.start();
    Ending::watch(app);

    QStringList args = QCoreApplication::arguments().mid(1);
    int cycles = -1;
    QTimer::singleShot(0, &application, [&] {
        for (int i = 0; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--add") && i + 1 < args.size())
                addWord(app, args[++i]);
            else if (args[i] == QLatin1String("--sound-off"))
                menuItem("SoundSoundOff")->trigger();
            else if (args[i] == QLatin1String("--cycles") && i + 1 < args.size())
                cycles = args[++i].toInt();
        }
        if (cycles < 0) {
            say("ready");
            return;
        }
        for (int i = 0; i < cycles; ++i) {
            addWord(app, QStringLiteral("cycle%1").arg(i));
            say("begin");
            app.maintenanceWindow()->close();
            say("end");
        }
        addWord(app, QStringLiteral("final"));
        menuItem(session.preferences().soundOn() ? "SoundSoundOff" : "SoundSoundOn")->trigger();
        say("begin");
        app.quitCommand();
    });
    const int status = app.exitStatus(application.exec());
    if (cycles >= 0)
        say("end");
    return status;
}
