#pragma once
#include <QObject>

class QWidget;

// Escape closes the window like its close box, when the key reaches the
// window unhandled: a control that uses Escape itself (a cell being edited,
// an open menu) keeps it.
class EscapeClosesFilter : public QObject {
    Q_OBJECT
public:
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
