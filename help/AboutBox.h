#pragma once
#include <QWidget>

class Desktop;
class QLabel;
class QPushButton;
class QUrl;

// About...: the product name, the running version, the credits, and three
// buttons that hand the author's mail address, the web site and the store's
// order page to the system.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    // The addresses are handed to the system through `desktop`.
    explicit AboutBox(Desktop &desktop);

    // The three buttons hand an address set at build time (buildinfo.h) to
    // the system's mail program or browser, which reports any trouble. Where
    // there is none to take it, a box names the address, selectable to be
    // copied.
    void emailAuthor();
    void visitWebSite();
    void openStore();

private:
    void openAddress(const QUrl &url);

    Desktop &m_desktop;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_versionCaption = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_creditsLabel = nullptr;
    QPushButton *m_emailButton = nullptr;
    QPushButton *m_webSiteButton = nullptr;
    QPushButton *m_storeButton = nullptr;
};
