#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// Self Test: shows the running version and offers the update check.
class SelfTestWindow : public QWidget {
    Q_OBJECT
public:
    SelfTestWindow();

signals:
    // "Check for Updates": the player asked for the update check, which
    // closes this window.
    void checkRequested();

private:
    QLabel *m_versionCaption = nullptr;
    QLabel *m_versionLabel = nullptr;
    QPushButton *m_checkButton = nullptr;
};
