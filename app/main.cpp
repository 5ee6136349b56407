#include "app/App.h"
#include "app/Ending.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/appicon.h"
#include "common/widgets/fonts.h"
#include "common/widgets/storage.h"
#include "game/GameWindow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    Ending::catchSignals();
    QApplication application(argc, argv);
    Accessibility::install();
    QApplication::setApplicationName(QStringLiteral("Tumblewick"));
    QApplication::setApplicationVersion(Version::shortText());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QStringLiteral("example.tumblewick.Tumblewick"));
    QApplication::setWindowIcon(AppIcon::windowIcon());
    Fonts::installSubstitutions();
    // Temporary files of saves that a kill or a power cut interrupted.
    Storage::removeLeftovers();
    App app;
    Ending::watch(GameWindow::instance());
    return Ending::exitStatus(application.exec());
}
