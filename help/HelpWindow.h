#pragma once
#include "common/widgets/sharedwindow.h"

#include <QMainWindow>
#include <functional>

class QPlainTextEdit;
class QPrinter;

// Tumblewick Help: the built-in help text in an editable text area, with the
// help window's own menu bar. Nothing typed here is kept: a new Help window
// shows the built-in text again.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = true;
    static HelpWindow *instance() { return Shared<HelpWindow>::instance(); }
    static HelpWindow *existing() { return Shared<HelpWindow>::existing(); }

    HelpWindow();
    void onOpen();

    // Print Help, from this window's own bar and from the application's
    // handler: takes the time stamp, asks the print dialog, then prints the
    // shared Help window's text (creating the window if there is none) when
    // the user agrees, and closes that window either way.
    void printHelp();
    static void printSharedHelp();

    // The seven paragraphs of the built-in help text.
    static QString builtInText();

    // The print dialog: it gets the printer to set up and returns false when
    // the user cancels. Tests replace it; an empty function restores the
    // standard dialog.
    using PrintDialog = std::function<bool(QPrinter &)>;
    static void setPrintDialog(PrintDialog dialog);

private:
    QPlainTextEdit *m_helpText = nullptr;
};
