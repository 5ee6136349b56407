// A copy of the program for tests that need a real process. It starts the
// way main() does, then follows its command line:
//   --add WORD     types WORD into Maintenance and presses Add Word
//   --sound-off    chooses Sound > Off
//   --turn N       clicks the turn-length button of N seconds
//   --boxes-wait   message boxes wait until they are closed, as real ones do
//   --tick-ms N    the game's clock beats every N ms instead of every second
//   --cycles N     N times: shows Maintenance, adds a word, closes it (a save);
//                  then adds a word, turns the sound over and quits (two
//                  more saves). Each save is framed on stdout by
//                  "begin" and "end" lines, so a test that kills the process
//                  can tell whether the kill landed inside one.
// Without --cycles it prints "ready" after its edits and runs until it is
// quit, by a signal for instance. Then it also takes commands on its standard
// input, one a line, and prints "done" after each:
//   add WORD           types WORD into Maintenance and presses Add Word
//   delete WORD        selects the first row holding WORD, Delete Selected Word
//   clear              Clear Table, answered OK
//   close-maintenance  closes the Maintenance window (which saves)
//   sound-off          chooses Sound > Off
//   turn N             clicks the turn-length button of N seconds
//   file NAME TOTAL    files a top-ten entry as the Congratulations window does
//   quit               chooses File > Quit
// Message boxes are not shown: their text is printed on a "box:" line, line breaks as "|", and OK
// is pressed (the first button when there is no OK).
#include "app/App.h"
#include "app/Ending.h"
#include "app/Session.h"
#include "common/core/storage.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/msgbox.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"
#include "scores/CongratulationsWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QTableView>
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

static void chooseTurn(const QString &seconds) {
    GameWindow::existing()
        ->findChild<QRadioButton *>(seconds == QLatin1String("90") ? QStringLiteral("RadioButton1")
                                    : seconds == QLatin1String("60")
                                        ? QStringLiteral("RadioButton2")
                                        : QStringLiteral("RadioButton3"))
        ->click();
}

static void run(App &app, const QStringList &command) {
    const QString verb = command.value(0);
    const QString arg = command.value(1);
    if (verb == QLatin1String("add")) {
        addWord(app, arg);
    } else if (verb == QLatin1String("delete")) {
        MaintenanceWindow *m = app.maintenanceWindow();
        SharedWindows::showWindow(m);
        auto *list = m->findChild<QTableView *>(QStringLiteral("Wordwell"));
        for (int row = 0; row < m->words().count(); ++row) {
            if (m->words().wordAt(row) == arg) {
                list->selectRow(row);
                break;
            }
        }
        m->findChild<QPushButton *>(QStringLiteral("DeleteWord"))->click();
    } else if (verb == QLatin1String("clear")) {
        app.maintenanceWindow()->findChild<QPushButton *>(QStringLiteral("ClearTable"))->click();
    } else if (verb == QLatin1String("close-maintenance")) {
        app.maintenanceWindow()->close();
    } else if (verb == QLatin1String("sound-off")) {
        menuItem("SoundSoundOff")->trigger();
    } else if (verb == QLatin1String("turn")) {
        chooseTurn(arg);
    } else if (verb == QLatin1String("file")) {
        app.congratulate(command.value(2).toInt());
        CongratulationsWindow *c = CongratulationsWindow::existing();
        c->findChild<QLineEdit *>(QStringLiteral("NameField"))->setText(arg);
        c->findChild<QPushButton *>(QStringLiteral("Enter"))->click();
    } else if (verb == QLatin1String("quit")) {
        menuItem("FileQuit")->trigger();
    }
}

int main(int argc, char *argv[]) {
    Ending::catchSignals();
    QApplication application(argc, argv);
    Accessibility::install();
    QApplication::setApplicationName(QStringLiteral("Tumblewick"));
    QApplication::setQuitOnLastWindowClosed(false);
    const bool boxesWait = QCoreApplication::arguments().contains(QStringLiteral("--boxes-wait"));
    MsgBox::setHook([boxesWait](QMessageBox &box) -> QAbstractButton * {
        say("box:" + box.text().replace(u'\n', u'|').toUtf8());
        if (boxesWait) {
            box.exec();
            return box.clickedButton();
        }
        if (QAbstractButton *ok = box.button(QMessageBox::Ok))
            return ok;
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
            else if (args[i] == QLatin1String("--turn") && i + 1 < args.size())
                chooseTurn(args[++i]);
            else if (args[i] == QLatin1String("--boxes-wait"))
                continue;
            else if (args[i] == QLatin1String("--tick-ms") && i + 1 < args.size())
                qobject_cast<TimerClock *>(app.game().clock())
                    ->timer()
                    .setInterval(args[++i].toInt());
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
    QSocketNotifier commands(0, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(0, buffer, sizeof buffer);
        if (n <= 0) {
            commands.setEnabled(false);
            return;
        }
        pending.append(buffer, n);
        qsizetype eol;
        while ((eol = pending.indexOf('\n')) >= 0) {
            const QStringList words = QString::fromUtf8(pending.left(eol)).split(u' ');
            pending.remove(0, eol + 1);
            run(app, words);
            say("done");
        }
    });
    const int status = app.exitStatus(application.exec());
    if (cycles >= 0)
        say("end");
    return status;
}
