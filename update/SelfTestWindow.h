#pragma once
#include "common/sharedwindow.h"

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

    void StaticText2_Open();
    // "Check for Updates": opens the update window, which starts the request.
    void PushButton1_Action();

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *PushButton1 = nullptr;
};
