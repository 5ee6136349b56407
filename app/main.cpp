#include "app/App.h"
#include "app/Ending.h"
#include "app/Session.h"
#include "common/core/language.h"
#include "common/core/storage.h"
#include "common/core/version.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/appicon.h"
#include "common/widgets/desktop.h"
#include "common/widgets/fonts.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    Ending::catchSignals();
    QApplication application(argc, argv);
    // The language of the texts, the number format and the default word list.
    Language::install(application);
    Accessibility::install();
    QApplication::setApplicationName(QStringLiteral("Tumblewick"));
    QApplication::setApplicationVersion(Version::shortText());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QStringLiteral("example.tumblewick.Tumblewick"));
    QApplication::setWindowIcon(AppIcon::windowIcon());
    Fonts::installSubstitutions();
    // Temporary files of saves that a kill or a power cut interrupted.
    Storage::removeLeftovers();
    // The desktop's dialogs, the player's data, then the application that
    // shows it. A signal ends the program from here on, a start-up message
    // that waits for the player included.
    Desktop desktop;
    Session session(desktop);
    App app(session, Seams(desktop));
    Ending::watch(app);
    app.start();
    return app.exitStatus(application.exec());
}
