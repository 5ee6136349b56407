#pragma once
#include "common/widgets/sharedwindow.h"

#include <QWidget>

class QLabel;
class QPushButton;

// Self Test: shows the running version and starts the update check.
class SelfTestWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = true;
    static SelfTestWindow *instance() { return Shared<SelfTestWindow>::instance(); }
    static SelfTestWindow *existing() { return Shared<SelfTestWindow>::existing(); }

    SelfTestWindow();
    void onOpen();

    // Puts the running version in place of the "1.6.0 Intel" placeholder.
    void showVersion();
    // "Check for Updates": opens the update window, which starts the request.
    void checkForUpdates();

private:
    QLabel *m_versionCaption = nullptr;
    QLabel *m_versionLabel = nullptr;
    QPushButton *m_checkButton = nullptr;
};
