#include "update/UpdateWindow.h"

#include "common/core/version.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/desktop.h"
#include "common/widgets/escapecloses.h"
#include "common/widgets/msgbox.h"
#include "update/UpdateFeed.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

UpdateWindow::UpdateWindow(Desktop &desktop, const Feed &feed)
    : QWidget(nullptr, Qt::Window), m_desktop(desktop), m_feed(feed) {
    setObjectName(QStringLiteral("updateWindow"));
    setWindowTitle(tr("Update"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 120);

    m_statusLabel = new QLabel(tr("Checking for updates..."), this);
    m_statusLabel->setObjectName(QStringLiteral("StaticText1"));
    m_statusLabel->setGeometry(20, 19, 266, 20);
    m_statusLabel->setTextFormat(Qt::PlainText);
    // Read as it shows ("Checking for updates...", then the outcome).
    m_statusLabel->setAccessibleDescription(tr("Status"));

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setGeometry(20, 46, 260, 12);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setAccessibleName(tr("Progress"));

    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("PushButton1"));
    m_cancelButton->setGeometry(208, 80, 72, 20);
    m_cancelButton->setAccessibleName(tr("Cancel"));
    m_cancelButton->setDefault(true);
    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateWindow::cancel);

    m_network = new QNetworkAccessManager(this);
    m_network->setObjectName(QStringLiteral("hp"));

    DefaultButtonFilter::install(this);
    EscapeClosesFilter::install(this);
}

UpdateWindow::~UpdateWindow() {
    dropRequest();
}

void UpdateWindow::check() {
    m_progressBar->setRange(0, 0);

    QNetworkRequest request(m_feed.url);
    // Qt aborts the transfer when no byte has come for this long; the reply
    // then finishes with OperationCanceledError, told like any other error.
    request.setTransferTimeout(m_feed.idleTimeoutMs);
    // The feed comes as it is stored, never compressed: the cap then counts
    // the bytes that travel, and a small compressed body that would unpack
    // to gigabytes is only bytes that do not read as a feed. (With a small
    // read buffer, Qt 6.4's own unpacking of such a body stalls until the
    // transfer timeout.)
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = m_network->get(request);
    // Without a read buffer size, Qt takes in the whole body however little
    // of it is read; with one, it stops fetching until the buffer is read.
    reply->setReadBufferSize(FeedReadBuffer);
    m_reply = reply;
    m_page.clear();
    // A server that sends a byte now and then never meets the idle timeout:
    // the whole check has a limit too. The reply is the timer's context, so
    // a dropped request takes its timer along.
    QTimer::singleShot(m_feed.totalTimeoutMs, reply, [reply] { reply->abort(); });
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
    m_progressBar->hide();
    QPointer<UpdateWindow> self(this);
    switch (d.outcome) {
    case UpdateFeed::Decision::Current:
        m_statusLabel->setText(tr("This version is current."));
        m_statusLabel->repaint();
        MsgBox::show(m_desktop, tr("You are using the current version. No update is available."),
                     this);
        break;
    case UpdateFeed::Decision::Unreadable:
        MsgBox::show(m_desktop,
                     tr("The update information on the website could not be read. "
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
    MsgBox::show(m_desktop, UpdateFeed::errorMessage(code), this);
    if (self)
        close();
}

void UpdateWindow::askUpgrade(const QString &version, const QString &description,
                              const QString &downloadAddress, bool free) {
    QMessageBox box(QMessageBox::Question, tr("New version available!"),
                    UpdateFeed::offerMessage(version, Version::shortText(), free),
                    QMessageBox::NoButton, this);
    // The description is the feed's text as typed, cut to what a box that
    // fits the screen holds; MsgBox::run shows every text of the box as
    // plain text.
    box.setInformativeText(UpdateFeed::shownDescription(description));
    QPushButton *action = box.addButton(QMessageBox::Ok);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    QPushButton *website = box.addButton(tr("Go to Website"), QMessageBox::ActionRole);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);

    QPointer<UpdateWindow> self(this);
    QAbstractButton *answer = MsgBox::run(m_desktop, box);
    if (answer == website) {
        // The window stays, with its status text and Cancel, until closed.
        m_desktop.openUrl(QUrl(QStringLiteral(TW_SITE_URL)));
        return;
    }
    if (answer == action)
        m_desktop.openUrl(QUrl(downloadAddress));
    if (self)
        close();
}

void UpdateWindow::closeEvent(QCloseEvent *event) {
    // Closing ends the check at once: the request is aborted and whatever
    // it would still deliver is dropped.
    dropRequest();
    QWidget::closeEvent(event);
}
