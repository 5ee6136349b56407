/*
 * Builds the Self Test window, a fixed-size window with no layout. It shows a bold "Version:"
 * caption, the running version as plain text, and a default "Check for Updates" button whose click
 * is passed on as the checkRequested signal.
 */
#include "update/SelfTestWindow.h"

#include "common/core/version.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/escapecloses.h"

#include <QLabel>
#include <QPushButton>

SelfTestWindow::SelfTestWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("selfTest"));
    setWindowTitle(tr("Self Test"));
    // This replaces the flags from the constructor, so the frame offers a title, a system menu and
    // a close button, but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(211, 102);

    m_versionCaption = new QLabel(tr("Version:"), this);
    m_versionCaption->setObjectName(QStringLiteral("StaticText1"));
    m_versionCaption->setGeometry(37, 21, 67, 20);
    QFont bold = m_versionCaption->font();
    bold.setBold(true);
    m_versionCaption->setFont(bold);

    m_versionLabel = new QLabel(Version::longText(), this);
    m_versionLabel->setObjectName(QStringLiteral("StaticText2"));
    m_versionLabel->setGeometry(108, 21, 65, 20);
    // The version shows as literal text, never read as rich text.
    m_versionLabel->setTextFormat(Qt::PlainText);
    m_versionLabel->setAccessibleDescription(tr("Version"));
    m_versionCaption->setBuddy(m_versionLabel);

    m_checkButton = new QPushButton(tr("Check for Updates"), this);
    m_checkButton->setObjectName(QStringLiteral("PushButton1"));
    m_checkButton->setGeometry(27, 61, 157, 21);
    m_checkButton->setFont(bold);
    m_checkButton->setAccessibleName(tr("Check for Updates"));
    // The button is set as the default, not auto-default, so its default role does not hinge on
    // having the keyboard focus.
    m_checkButton->setAutoDefault(false);
    m_checkButton->setDefault(true);
    // The click is forwarded signal to signal, and nothing here closes the window.
    connect(m_checkButton, &QPushButton::clicked, this, &SelfTestWindow::checkRequested);

    DefaultButtonFilter::install(this);
    EscapeClosesFilter::install(this);
}
