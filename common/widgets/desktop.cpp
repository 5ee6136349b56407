/*
 * The desktop as the program normally uses it: each virtual call shows the real Qt dialog or hands
 * the address to QDesktopServices, while ownerWindow() and Owner decide which window a box belongs
 * to.
 */
#include "common/widgets/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

QAbstractButton *Desktop::runBox(QMessageBox &box) {
    box.exec();
    return box.clickedButton();
}

QString Desktop::fileToOpen(QWidget *parent, const QString &title, const QString &folder,
                            const QString &filters) {
    return QFileDialog::getOpenFileName(parent, title, folder, filters);
}

QString Desktop::fileToSave(QWidget *parent, const QString &title, const QString &folder,
                            const QString &filters) {
    return QFileDialog::getSaveFileName(parent, title, folder, filters);
}

bool Desktop::setUpPrinter(QPrinter &printer) {
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool Desktop::openUrl(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}

QWidget *Desktop::ownerWindow() const {
    // A named window that is hidden or already destroyed (its QPointer then reads null) is passed
    // over, so the choice falls through to the active window.
    if (m_named && m_named->isVisible())
        return m_named->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_main && m_main->isVisible() ? m_main.data() : nullptr;
}

// Keeping the previous name and restoring it in the destructor lets Owners nest: the innermost
// living one decides until it goes.
Desktop::Owner::Owner(Desktop &desktop, QWidget *window)
    : m_desktop(desktop), m_previous(desktop.m_named) {
    m_desktop.m_named = window;
}

Desktop::Owner::~Owner() {
    m_desktop.m_named = m_previous;
}
