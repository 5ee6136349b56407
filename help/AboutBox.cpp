#include "help/AboutBox.h"

#include "common/core/version.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/desktop.h"
#include "common/widgets/escapecloses.h"
#include "common/widgets/fonts.h"
#include "common/widgets/msgbox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

AboutBox::AboutBox(Desktop &desktop) : QWidget(nullptr, Qt::Window), m_desktop(desktop) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About..."));
    // A screen reader names a window by its title unless it has a name of
    // its own, and reads the title's dots out ("About dot dot dot").
    setAccessibleName(tr("About Tumblewick"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(264, 295);
    Fonts::installSubstitutions();

    const auto label = [this](const char *name, const QString &text, int x, int y, int w, int h,
                              Qt::Alignment align, const QFont &font) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAccessibleName(QString(text).replace(u'\n', u' '));
        l->setGeometry(x, y, w, h);
        l->setAlignment(align);
        l->setTextFormat(Qt::PlainText);
        l->setFont(font);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        return l;
    };
    const auto button = [this](const char *name, const QString &caption, int y) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(caption);
        b->setGeometry(72, y, 120, 21);
        // The system face, bold, in pixels like the labels: at the system's
        // point size "Support Larkspire" runs over its button's edges.
        QFont f = b->font();
        f.setPixelSize(11);
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    // The layout is drawn at 72 dots per inch, where a point is a pixel: the
    // sizes are given in pixels so the text fits its labels on any screen.
    const auto arial = [](int size) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(size);
        f.setBold(true);
        return f;
    };
    const QFont title = arial(30);
    const QFont version = arial(12);

    m_titleLabel =
        label("StaticText1", QStringLiteral("Tumblewick"), 20, 20, 224, 45, Qt::AlignCenter, title);
    m_versionCaption = label("StaticText3", tr("Version:"), 72, 60, 50, 20,
                             Qt::AlignLeft | Qt::AlignVCenter, version);
    m_versionLabel = label("StaticText4", Version::longText(), 137, 60, 55, 20,
                           Qt::AlignRight | Qt::AlignVCenter, version);
    // The version is read as it shows; the caption describes it.
    m_versionLabel->setAccessibleName(QString());
    m_versionLabel->setAccessibleDescription(tr("Version"));
    m_creditsLabel = label("StaticText2",
                           tr("Developed by") + QStringLiteral("\nLarkspire\n\n") +
                               tr("Sr. Beta Tester") + QStringLiteral("\nTest Players"),
                           80, 86, 104, 87, Qt::AlignHCenter | Qt::AlignTop, font());
    m_creditsLabel->setAccessibleDescription(tr("Credits"));

    m_emailButton = button("PushButton1", tr("Email Author"), 180);
    m_webSiteButton = button("PushButton2", tr("Visit Web Site"), 217);
    m_storeButton = button("Kagi", tr("Support Larkspire"), 254);
    m_storeButton->setDefault(true);
    connect(m_emailButton, &QPushButton::clicked, this, &AboutBox::emailAuthor);
    connect(m_webSiteButton, &QPushButton::clicked, this, &AboutBox::visitWebSite);
    connect(m_storeButton, &QPushButton::clicked, this, &AboutBox::openStore);
    DefaultButtonFilter::install(this);
    EscapeClosesFilter::install(this);
}

void AboutBox::emailAuthor() {
    openAddress(QUrl(QStringLiteral(TW_AUTHOR_MAIL)));
}

void AboutBox::visitWebSite() {
    openAddress(QUrl(QStringLiteral(TW_SITE_URL)));
}

void AboutBox::openStore() {
    openAddress(QUrl(QStringLiteral(TW_STORE_URL)));
}

// The system says nothing when it has no program for an address (a line on
// the terminal at most): the box says so, with the address to copy.
void AboutBox::openAddress(const QUrl &url) {
    if (m_desktop.openUrl(url))
        return;
    const bool mail = url.scheme() == QLatin1String("mailto");
    const QString text =
        mail ? tr("No mail program could be started. You can write to the author at this "
                  "address:")
             : tr("No web browser could be started. You can open this address in a browser:");
    const QString address = mail ? url.path() : url.toString();
    QMessageBox box(QMessageBox::NoIcon, QString(), text + QStringLiteral("\n\n") + address,
                    QMessageBox::Ok, this);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MsgBox::run(m_desktop, box);
}
