// The yardstick for start-up time and memory: what any small game window
// does - a main window with a menu bar of seven menus, a few labels, a line
// edit and three buttons - and nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MenuBarQtWindow"));

    const char *const menus[] = {"File", "Edit", "Game", "Sound", "Words", "Scores", "Help"};
    for (const char *title : menus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 3; ++i)
            menu->addAction(QStringLiteral("%1 item %2").arg(QLatin1String(title)).arg(i));
    }

    auto *central = new QWidget(&window);
    central->setFixedSize(440, 550);
    window.setCentralWidget(central);
    const char *const labels[] = {"Letters", "Your Word", "Words:", "Points:", "Total:"};
    int y = 20;
    for (const char *text : labels) {
        auto *label = new QLabel(QString::fromLatin1(text), central);
        label->setGeometry(40, y, 200, 20);
        y += 40;
    }
    auto *edit = new QLineEdit(central);
    edit->setGeometry(40, y, 300, 30);
    y += 50;
    for (const char *text : {"Start", "Next", "Stop"}) {
        auto *button = new QPushButton(QString::fromLatin1(text), central);
        button->setGeometry(40, y, 100, 24);
        y += 34;
    }
    window.show();
    return app.exec();
}
