#include "scores/CongratulationsWindow.h"

#include "common/core/numbers.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/appinterface.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/escapecloses.h"
#include "common/widgets/msgbox.h"
#include "scores/ScoreBoard.h"
#include "scores/ScoreTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

// A dialog by kind, so that it belongs to the main window for the window
// manager (which opens it over the game), yet a window of its own: not
// modal, with a close box and a minimise button.
CongratulationsWindow::CongratulationsWindow(ScoreBoard &board)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_board(board) {
    setObjectName(QStringLiteral("Congratulations"));
    setWindowTitle(tr("Congratulations!"));
    setFixedSize(358, 95);

    QFont bold = font();
    bold.setBold(true);

    m_messageLabel = new QLabel(tr("Congratulations!  Your score is in the top ten."), this);
    m_messageLabel->setObjectName(QStringLiteral("StaticText1"));
    m_messageLabel->setGeometry(20, 20, 318, 20);
    m_messageLabel->setFont(bold);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_messageLabel->setWordWrap(true);

    m_nameCaption = new QLabel(tr("Name:"), this);
    m_nameCaption->setObjectName(QStringLiteral("StaticText2"));
    m_nameCaption->setGeometry(40, 55, 47, 20);
    m_nameCaption->setFont(bold);
    m_nameCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Keys that would break ScoreTable::TypedName are refused as they are typed.
    m_nameField = new QLineEdit(this);
    m_nameField->setObjectName(QStringLiteral("NameField"));
    m_nameField->setAccessibleName(tr("Name"));
    m_nameField->setGeometry(86, 55, 100, 22);
    m_nameField->setAlignment(Qt::AlignLeft);
    m_nameField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromLatin1(ScoreTable::TypedName)), m_nameField));
    m_nameCaption->setBuddy(m_nameField);

    m_enterButton = new QPushButton(tr("Enter"), this);
    m_enterButton->setObjectName(QStringLiteral("Enter"));
    m_enterButton->setGeometry(234, 55, 80, 20);
    m_enterButton->setFont(bold);
    m_enterButton->setAutoDefault(false);
    m_enterButton->setDefault(false);

    setTabOrder(m_nameField, m_enterButton);
    m_nameField->setFocus();
    m_nameField->installEventFilter(this);

    connect(m_nameField, &QLineEdit::textChanged, this, &CongratulationsWindow::onNameTyped);
    connect(m_enterButton, &QPushButton::clicked, this, &CongratulationsWindow::enter);
    DefaultButtonFilter::install(this);
    // Escape closes it like its close box: nothing is filed.
    EscapeClosesFilter::install(this);
}

void CongratulationsWindow::onOpen() {
    m_nameField->setText(m_board.lastFiledName());
}

void CongratulationsWindow::ask(qint32 total) {
    m_total = total;
    // The visible text stays as it is; a screen reader finds the total here.
    setAccessibleDescription(tr("Your score of %1 is in the top ten.").arg(Str(total)));
    // Made hidden, so that it belongs to the main window before it first
    // shows: the window manager then opens it over that window.
    if (!isVisible())
        SharedWindows::setTransientParent(this, SharedWindows::mainWindow());
    focusName();
    SharedWindows::showWindow(this);
}

// Each time the window asks, typing goes to the name, and a new name
// replaces the one offered (a click on Enter last time left the focus on
// the button). The field is selected again when it gets the focus: a line
// edit drops its selection when its window is activated while it does not
// have the focus yet.
void CongratulationsWindow::focusName() {
    m_nameField->setFocus(Qt::OtherFocusReason);
    m_nameField->selectAll();
    m_selectNameOnFocus = !m_nameField->hasFocus();
}

bool CongratulationsWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_nameField && event->type() == QEvent::FocusIn && m_selectNameOnFocus) {
        m_selectNameOnFocus = false;
        m_nameField->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

void CongratulationsWindow::keyPressEvent(QKeyEvent *event) {
    // Return reaches the window when Enter is not the default button yet
    // (nothing typed since the window opened): it files nothing then, and
    // says so with the desktop's beep instead of doing nothing unnoticed.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!m_enterButton->isDefault())
            QApplication::beep();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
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
    const MsgBox::Owner owner(table);
    m_board.save();
    if (rank >= 0)
        Accessibility::announceWhenFocused(
            table, tr("Your score is number %1 in the top ten.").arg(rank + 1));
}
