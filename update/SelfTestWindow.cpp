#include "update/SelfTestWindow.h"

#include "common/core/version.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/escapecloses.h"
#include "update/UpdateWindow.h"

#include <QLabel>
#include <QPushButton>

SelfTestWindow::SelfTestWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("selfTest"));
    setWindowTitle(QStringLiteral("Self Test"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(211, 102);

    versionCaption = new QLabel(QStringLiteral("Version:"), this);
    versionCaption->setObjectName(QStringLiteral("StaticText1"));
    versionCaption->setGeometry(37, 21, 67, 20);
    QFont bold = versionCaption->font();
    bold.setBold(true);
    versionCaption->setFont(bold);

    versionLabel = new QLabel(QStringLiteral("1.6.0 Intel"), this);
    versionLabel->setObjectName(QStringLiteral("StaticText2"));
    versionLabel->setGeometry(108, 21, 65, 20);
    versionLabel->setTextFormat(Qt::PlainText);
    versionLabel->setAccessibleDescription(QStringLiteral("Version"));
    versionCaption->setBuddy(versionLabel);

    checkButton = new QPushButton(QStringLiteral("Check for Updates"), this);
    checkButton->setObjectName(QStringLiteral("PushButton1"));
    checkButton->setGeometry(27, 61, 157, 21);
    checkButton->setFont(bold);
    checkButton->setAccessibleName(QStringLiteral("Check for Updates"));
    checkButton->setAutoDefault(false);
    checkButton->setDefault(true);
    connect(checkButton, &QPushButton::clicked, this, &SelfTestWindow::checkForUpdates);

    DefaultButtonFilter::install(this);
    EscapeClosesFilter::install(this);
}

void SelfTestWindow::onOpen() {
    showVersion();
}

void SelfTestWindow::showVersion() {
    versionLabel->setText(Version::longText());
}

void SelfTestWindow::checkForUpdates() {
    // Referring to the update window creates it; its Open handler sends the
    // request and closes this window. The update window is modal and runs on
    // without blocking here; this window is closed whatever the outcome.
    UpdateWindow::instance();
    if (existing() == this)
        close();
}
