#include "update/UpdateWindow.h"

#include "common/core/version.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/escapecloses.h"
#include "common/widgets/msgbox.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateFeed.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>

static QUrl &feedUrlOverride() {
    static QUrl url;
    return url;
}

QUrl UpdateWindow::feedUrl() {
    const QUrl &url = feedUrlOverride();
    return url.isEmpty() ? QUrl(QStringLiteral(TW_UPDATE_URL)) : url;
}

void UpdateWindow::setFeedUrl(const QUrl &url) {
    feedUrlOverride() = url;
}

UpdateWindow::UpdateWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("updateWindow"));
    setWindowTitle(QStringLiteral("Update"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 120);

    statusLabel = new QLabel(QStringLiteral("Checking for updates..."), this);
    statusLabel->setObjectName(QStringLiteral("StaticText1"));
    statusLabel->setGeometry(20, 19, 266, 20);
    statusLabel->setTextFormat(Qt::PlainText);
    // Read as it shows ("Checking for updates...", then the outcome).
    statusLabel->setAccessibleDescription(QStringLiteral("Status"));

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar->setGeometry(20, 46, 260, 12);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setAccessibleName(QStringLiteral("Progress"));

    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("PushButton1"));
    cancelButton->setGeometry(208, 80, 72, 20);
    cancelButton->setAccessibleName(QStringLiteral("Cancel"));
    cancelButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &UpdateWindow::cancel);

    network = new QNetworkAccessManager(this);
    network->setObjectName(QStringLiteral("hp"));

    DefaultButtonFilter::install(this);
    EscapeClosesFilter::install(this);
}

UpdateWindow::~UpdateWindow() {
    dropRequest();
}

void UpdateWindow::onOpen() {
    progressBar->setRange(0, 0);

    QNetworkReply *reply = network->get(QNetworkRequest(feedUrl()));
    m_reply = reply;
    m_page.clear();
    // The lambdas check that the reply is still this window's request: one
    // that was dropped must never reach the handlers.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != m_reply)
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxFeedBytes) {
            dropRequest();
            reportError(QNetworkReply::UnknownContentError);
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == m_reply)
            readFeed();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == m_reply)
            onFeedFinished();
    });

    if (SelfTestWindow *s = SelfTestWindow::existing())
        s->close();
}

void UpdateWindow::readFeed() {
    // Never hold more than the cap plus one byte: one byte over is enough to
    // know the feed is too long.
    m_page += m_reply->read(MaxFeedBytes + 1 - m_page.size());
    if (m_page.size() > MaxFeedBytes) {
        dropRequest();
        reportError(QNetworkReply::UnknownContentError);
    }
}

void UpdateWindow::onFeedFinished() {
    readFeed();
    QNetworkReply *reply = m_reply;
    if (!reply)
        return; // the rest of the body was over the cap
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const std::optional<int> failure = UpdateFeed::failureCode(
        status.isValid() ? std::optional<int>(status.toInt()) : std::nullopt, reply->error());
    if (failure)
        reportError(*failure);
    else
        onFeedReceived(QString::fromUtf8(m_page));
}

void UpdateWindow::dropRequest() {
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void UpdateWindow::cancel() {
    close();
}

void UpdateWindow::onFeedReceived(const QString &page) {
    const UpdateFeed::Decision d =
        UpdateFeed::decide(page, Version::Major, Version::Minor, Version::Bug);
    if (d.outcome == UpdateFeed::Decision::CloseSilently) {
        close();
        return;
    }
    progressBar->hide();
    QPointer<UpdateWindow> self(this);
    switch (d.outcome) {
    case UpdateFeed::Decision::Current:
        statusLabel->setText(QStringLiteral("This version is current."));
        statusLabel->repaint();
        MsgBox::show(QStringLiteral("You are using the current version. No update is available."),
                     this);
        break;
    case UpdateFeed::Decision::Unreadable:
        MsgBox::show(QStringLiteral("The update information on the website could not be read. "
                                    "Please try again later."),
                     this);
        break;
    case UpdateFeed::Decision::Offer:
        askUpgrade(d.version, d.description, QStringLiteral(TW_DOWNLOAD_URL), d.free);
        return;
    case UpdateFeed::Decision::CloseSilently:
        break;
    }
    if (self)
        close();
}

void UpdateWindow::reportError(int code) {
    QApplication::beep();
    QPointer<UpdateWindow> self(this);
    MsgBox::show(UpdateFeed::errorMessage(code), this);
    if (self)
        close();
}

void UpdateWindow::askUpgrade(const QString &version, const QString &description,
                              const QString &downloadAddress, bool free) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("New version available!"),
                    UpdateFeed::offerMessage(version, Version::shortText(), free),
                    QMessageBox::NoButton, this);
    // The description is the feed's text as typed, cut to what a box that
    // fits the screen holds; MsgBox::run shows every text of the box as
    // plain text.
    box.setInformativeText(UpdateFeed::shownDescription(description));
    QPushButton *action = box.addButton(QMessageBox::Ok);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    QPushButton *website = box.addButton(QStringLiteral("Go to Website"), QMessageBox::ActionRole);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);

    QPointer<UpdateWindow> self(this);
    QAbstractButton *answer = MsgBox::run(box);
    if (answer == website) {
        // The window stays, with its status text and Cancel, until closed.
        QDesktopServices::openUrl(QUrl(QStringLiteral(TW_SITE_URL)));
        return;
    }
    if (answer == action)
        QDesktopServices::openUrl(QUrl(downloadAddress));
    if (self)
        close();
}

void UpdateWindow::closeEvent(QCloseEvent *event) {
    // Closing ends the check at once: the request is aborted and whatever
    // it would still deliver is dropped.
    dropRequest();
    QWidget::closeEvent(event);
}
