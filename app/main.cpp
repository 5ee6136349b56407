#include "app/App.h"
#include "app/Ending.h"
#include "common/accessibility.h"
#include "common/fonts.h"
#include "common/storage.h"
#include "game/GameWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    Ending::catchSignals();
    QApplication application(argc, argv);
    Accessibility::install();
    QApplication::setApplicationName(QStringLiteral("Tumblewick"));
    QApplication::setApplicationVersion(Version::shortText());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QStringLiteral("example.tumblewick.Tumblewick"));
    // The window icon from PNG sizes: decoding them needs no image plugin,
    // which keeps start-up short.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/png/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    Fonts::installSubstitutions();
    // Temporary files of saves that a kill or a power cut interrupted.
    Storage::removeLeftovers();
    App app;
    Ending::watch(GameWindow::instance());
    return Ending::exitStatus(application.exec());
}
