#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QMessageBox;
class QPrinter;
class QUrl;

// What the program asks of the desktop beyond its own windows: message
// boxes that wait for an answer, the file and print dialogs, and addresses
// handed to the browser or mail program. main() makes one and hands it to
// the session and the application, which hand it on to the windows that
// need it; tests hand over one of their own that answers without showing
// anything.
class Desktop {
public:
    Desktop() = default;
    virtual ~Desktop() = default;
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // Runs a box prepared by MsgBox::run until it is answered; returns the
    // button clicked, nullptr when it was closed without one.
    virtual QAbstractButton *runBox(QMessageBox &box);

    // The file dialogs of Load File and Save File: the path chosen, or an
    // empty string when the user cancels. `filters` as QFileDialog takes them.
    virtual QString fileToOpen(QWidget *parent, const QString &title, const QString &folder,
                               const QString &filters);
    virtual QString fileToSave(QWidget *parent, const QString &title, const QString &folder,
                               const QString &filters);

    // The print dialog: sets the printer up; false when the user cancels.
    virtual bool setUpPrinter(QPrinter &printer);

    // Hands a web or mail address to the system; false when no program
    // took it.
    virtual bool openUrl(const QUrl &url);

    // The program's main window, which boxes belong to when no window of
    // the program is active. The application sets it.
    void setMainWindow(QWidget *main) { m_main = main; }

    // The window a message box belongs to: the window an Owner names while
    // it is on screen, else the active window, else the main window while it
    // is on screen; nullptr when none is.
    QWidget *ownerWindow() const;

    // While it lives, a box made without a parent belongs to `window`: the
    // window whose action the box reports, whichever window is active then
    // (after a file dialog, or while the window closes, the window manager
    // may not have given the keyboard back to it yet). A null or hidden
    // window changes nothing.
    class Owner {
    public:
        Owner(Desktop &desktop, QWidget *window);
        ~Owner();
        Owner(const Owner &) = delete;
        Owner &operator=(const Owner &) = delete;

    private:
        Desktop &m_desktop;
        QPointer<QWidget> m_previous;
    };

private:
    QPointer<QWidget> m_main;
    QPointer<QWidget> m_named; // the innermost living Owner's window
};
