#include "app/App.h"
#include "common/appicon.h"
#include "common/fonts.h"
#include "game/GameWindow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumblewick"));
    QApplication::setApplicationVersion(App::ShortVersion());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QStringLiteral("example.tumblewick.Tumblewick"));
    QApplication::setWindowIcon(AppIcon::windowIcon());
    Fonts::installSubstitutions();
    App app;
    GameWindow::instance();
    app.Event_Open();
    return application.exec();
}
