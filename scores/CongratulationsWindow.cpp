#include "scores/CongratulationsWindow.h"

#include "common/widgets/defaultbutton.h"
#include "scores/HighScoresWindow.h"
#include "scores/ScoreTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

CongratulationsWindow::CongratulationsWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Congratulations"));
    setWindowTitle(QStringLiteral("Congratulations!"));
    setFixedSize(358, 95);

    QFont bold = font();
    bold.setBold(true);

    messageLabel =
        new QLabel(QStringLiteral("Congratulations!  Your score is in the top ten."), this);
    messageLabel->setObjectName(QStringLiteral("StaticText1"));
    messageLabel->setGeometry(20, 20, 318, 20);
    messageLabel->setFont(bold);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    messageLabel->setWordWrap(true);

    nameCaption = new QLabel(QStringLiteral("Name:"), this);
    nameCaption->setObjectName(QStringLiteral("StaticText2"));
    nameCaption->setGeometry(40, 55, 47, 20);
    nameCaption->setFont(bold);
    nameCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Keys that would break ScoreTable::TypedName are refused as they are typed.
    nameField = new QLineEdit(this);
    nameField->setObjectName(QStringLiteral("NameField"));
    nameField->setAccessibleName(QStringLiteral("Name"));
    nameField->setGeometry(86, 55, 100, 22);
    nameField->setAlignment(Qt::AlignLeft);
    nameField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromLatin1(ScoreTable::TypedName)), nameField));
    nameCaption->setBuddy(nameField);

    enterButton = new QPushButton(QStringLiteral("Enter"), this);
    enterButton->setObjectName(QStringLiteral("Enter"));
    enterButton->setGeometry(234, 55, 80, 20);
    enterButton->setFont(bold);
    enterButton->setAutoDefault(false);
    enterButton->setDefault(false);

    setTabOrder(nameField, enterButton);
    nameField->setFocus();

    connect(nameField, &QLineEdit::textChanged, this, &CongratulationsWindow::onNameTyped);
    connect(enterButton, &QPushButton::clicked, this, &CongratulationsWindow::enter);
    DefaultButtonFilter::install(this);
}

void CongratulationsWindow::onOpen() {}

void CongratulationsWindow::showNewHighScore(qint32 total, const QString &lastName) {
    const bool fresh = !existing();
    // Made hidden, so that it belongs to the main window before it first
    // shows: the window manager then opens it over that window.
    CongratulationsWindow *c = Shared<CongratulationsWindow>::hiddenInstance();
    // A window kept hidden since the last entry still holds the name typed
    // then; a new one starts from the name filed last in this run.
    if (fresh) {
        SharedWindows::setTransientParent(c, SharedWindows::mainWindow());
        c->nameField->setText(lastName);
    }
    c->m_total = total;
    SharedWindows::showWindow(c);
}

void CongratulationsWindow::onNameTyped() {
    enterButton->setDefault(true);
}

void CongratulationsWindow::enter() {
    // Only a game waiting to be filed is filed, and only once.
    if (!m_total)
        return;
    const qint32 total = *m_total;
    m_total.reset();
    const QString name = nameField->text();
    hide();
    emit nameFiled(name);
    Shared<HighScoresWindow>::hiddenInstance()->fileEntry(name, total);
}
