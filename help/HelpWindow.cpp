#include "help/HelpWindow.h"

#include "common/core/language.h"
#include "common/core/textfile.h"
#include "common/widgets/appinterface.h"
#include "common/widgets/escapecloses.h"
#include "help/HelpPrinter.h"

#include <QAction>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

static HelpWindow::PrintDialog s_printDialog;

void HelpWindow::setPrintDialog(PrintDialog dialog) {
    s_printDialog = std::move(dialog);
}

static bool runPrintDialog(QPrinter &printer) {
    if (s_printDialog)
        return s_printDialog(printer);
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

QString HelpWindow::builtInText() {
    // The help of the language in use; English when there is none in it.
    const QString language = Language::current();
    QString path = QStringLiteral(":/help_%1.txt").arg(language);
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

    QMenuBar *bar =
        AppInterface::instance()
            ? AppInterface::instance()->createMenuBar(AppInterface::MenuBarKind::Help, this)
            : new QMenuBar(this);
    // The application connects the bar's Print Help to printHelp().
    setMenuBar(bar);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("HelpContent"));
    central->setFixedSize(400, 396);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_helpText = new QPlainTextEdit(central);
    m_helpText->setObjectName(QStringLiteral("TextArea1"));
    m_helpText->setAccessibleName(tr("Help text"));
    m_helpText->setGeometry(20, 20, 360, 356);
    m_helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    m_helpText->setFocus();
    EscapeClosesFilter::install(this);
}

void HelpWindow::onOpen() {}

void HelpWindow::printHelp() {
    printSharedHelp();
}

void HelpWindow::printSharedHelp() {
    const QString stamp = HelpPrinter::timeStamp();
    QPrinter printer(QPrinter::HighResolution);
    const bool accepted = runPrintDialog(printer);
    // The window is fetched only now, after the dialog: from the main window
    // with no Help window open, this creates the one whose built-in text is
    // printed. Should an open window have gone while the dialog was up, the
    // new one holds that same text.
    HelpWindow *help = instance();
    if (accepted)
        HelpPrinter::print(&printer, help->m_helpText->toPlainText(), stamp);
    help->close();
}
