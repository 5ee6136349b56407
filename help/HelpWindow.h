#pragma once
#include <QMainWindow>

class QPlainTextEdit;

// Tumblewick Help: the built-in help text in an editable text area. The
// application gives it its own menu bar (File with Print Help and Quit, and
// Edit). Nothing typed here is kept: a new Help window shows the built-in
// text again.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    HelpWindow();

    // The text of the help area, as it is now.
    QString text() const;

    // The seven paragraphs of the built-in help text.
    static QString builtInText();

private:
    QPlainTextEdit *m_helpText = nullptr;
};
