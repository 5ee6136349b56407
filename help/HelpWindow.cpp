/*
 * Shows the built-in help text in an editable text area of fixed size, choosing the text by the
 * current language and falling back to English. The text() method reads back whatever the area
 * holds now, edits included.
 */
#include "help/HelpWindow.h"

#include "common/core/language.h"
#include "common/core/textfile.h"
#include "common/widgets/escapecloses.h"

#include <QFile>
#include <QLayout>
#include <QPlainTextEdit>

QString HelpWindow::builtInText() {
    // The help of the language in use; English when there is none in it.
    const QString language = Language::current();
    QString path = QStringLiteral(":/help_%1.txt").arg(language);
    // English always uses the plain help.txt, as does any language without its own resource file.
    if (language == QLatin1String("en") || !QFile::exists(path))
        path = QStringLiteral(":/help.txt");
    QStringList lines;
    TextFile::readLines(path, lines);
    return lines.join(u'\n');
}

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Tumblewick Help"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("HelpContent"));
    central->setFixedSize(400, 396);
    setCentralWidget(central);
    // With a fixed-size constraint the window takes the content's fixed 400 by 396 size and cannot
    // be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_helpText = new QPlainTextEdit(central);
    m_helpText->setObjectName(QStringLiteral("TextArea1"));
    m_helpText->setAccessibleName(tr("Help text"));
    m_helpText->setGeometry(20, 20, 360, 356);
    m_helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the area's width, so the horizontal scroll bar is never needed.
    m_helpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_helpText->setTabChangesFocus(true);
    // Black on white, and the selection disappears while the area has no focus.
    QPalette pal = m_helpText->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    m_helpText->setPalette(pal);
    m_helpText->setPlainText(builtInText());
    // Focus starts in the text area; because tab changes focus, Tab leaves the area instead of
    // typing a tab.
    m_helpText->setFocus();
    EscapeClosesFilter::install(this);
}

QString HelpWindow::text() const {
    return m_helpText->toPlainText();
}
