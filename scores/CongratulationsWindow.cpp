#include "scores/CongratulationsWindow.h"

#include "common/widgets/accessibility.h"
#include "common/widgets/appinterface.h"
#include "common/widgets/defaultbutton.h"
#include "scores/ScoreBoard.h"
#include "scores/ScoreTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

CongratulationsWindow::CongratulationsWindow(ScoreBoard &board)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_board(board) {
    setObjectName(QStringLiteral("Congratulations"));
    setWindowTitle(QStringLiteral("Congratulations!"));
    setFixedSize(358, 95);

    QFont bold = font();
    bold.setBold(true);

    m_messageLabel =
        new QLabel(QStringLiteral("Congratulations!  Your score is in the top ten."), this);
    m_messageLabel->setObjectName(QStringLiteral("StaticText1"));
    m_messageLabel->setGeometry(20, 20, 318, 20);
    m_messageLabel->setFont(bold);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_messageLabel->setWordWrap(true);

    m_nameCaption = new QLabel(QStringLiteral("Name:"), this);
    m_nameCaption->setObjectName(QStringLiteral("StaticText2"));
    m_nameCaption->setGeometry(40, 55, 47, 20);
    m_nameCaption->setFont(bold);
    m_nameCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Keys that would break ScoreTable::TypedName are refused as they are typed.
    m_nameField = new QLineEdit(this);
    m_nameField->setObjectName(QStringLiteral("NameField"));
    m_nameField->setAccessibleName(QStringLiteral("Name"));
    m_nameField->setGeometry(86, 55, 100, 22);
    m_nameField->setAlignment(Qt::AlignLeft);
    m_nameField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromLatin1(ScoreTable::TypedName)), m_nameField));
    m_nameCaption->setBuddy(m_nameField);

    m_enterButton = new QPushButton(QStringLiteral("Enter"), this);
    m_enterButton->setObjectName(QStringLiteral("Enter"));
    m_enterButton->setGeometry(234, 55, 80, 20);
    m_enterButton->setFont(bold);
    m_enterButton->setAutoDefault(false);
    m_enterButton->setDefault(false);

    setTabOrder(m_nameField, m_enterButton);
    m_nameField->setFocus();

    connect(m_nameField, &QLineEdit::textChanged, this, &CongratulationsWindow::onNameTyped);
    connect(m_enterButton, &QPushButton::clicked, this, &CongratulationsWindow::enter);
    DefaultButtonFilter::install(this);
}

void CongratulationsWindow::onOpen() {
    m_nameField->setText(m_board.lastFiledName());
}

void CongratulationsWindow::ask(qint32 total) {
    m_total = total;
    // Made hidden, so that it belongs to the main window before it first
    // shows: the window manager then opens it over that window.
    if (!isVisible())
        SharedWindows::setTransientParent(this, SharedWindows::mainWindow());
    SharedWindows::showWindow(this);
}

void CongratulationsWindow::onNameTyped() {
    m_enterButton->setDefault(true);
}

void CongratulationsWindow::enter() {
    // Only a game waiting to be filed is filed, and only once.
    if (!m_total)
        return;
    const qint32 total = *m_total;
    m_total.reset();
    const QString name = m_nameField->text();
    hide();
    // The High Scores window comes first (a new one reads the score file),
    // then the new row goes in, shown before it is saved: a failed save is
    // told over the table that holds it.
    AppInterface *app = AppInterface::instance();
    QWidget *table = app ? app->showHighScores(false) : nullptr;
    const int rank = m_board.insert(name, total);
    m_board.save();
    if (rank >= 0)
        Accessibility::announceWhenFocused(
            table, tr("Your score is number %1 in the top ten.").arg(rank + 1));
}
