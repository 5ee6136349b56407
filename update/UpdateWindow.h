#pragma once
#include "common/core/version.h"

#include <QByteArray>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class Desktop;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

// Update: a modal window that fetches the update feed once, shows an
// indeterminate bar with a Cancel button while it waits, and then confirms
// the running version, offers the new one or reports a communication error.
class UpdateWindow : public QWidget {
    Q_OBJECT
public:
    // The feed is read with this cap; a longer body is a communication error.
    // The bytes are taken as they arrive, and the network layer holds no more
    // than FeedReadBuffer of them meanwhile: the body over the cap is never
    // fetched.
    static constexpr qint64 MaxFeedBytes = 1024 * 1024;
    static constexpr qint64 FeedReadBuffer = 64 * 1024;

    // A server that sends nothing for FeedIdleTimeoutMs (while connecting,
    // before its answer, or in the middle of the body), or has not sent the
    // whole feed after FeedTotalTimeoutMs, ends the check with a
    // communication error (QNetworkReply::OperationCanceledError, code 5).
    static constexpr int FeedIdleTimeoutMs = 30 * 1000;
    static constexpr int FeedTotalTimeoutMs = 120 * 1000;

    // Where the check asks, and how long it waits: the build's update
    // address and the limits above, unless a test gives others.
    struct Feed {
        QUrl url = QUrl(QStringLiteral(TW_UPDATE_URL));
        int idleTimeoutMs = FeedIdleTimeoutMs;
        int totalTimeoutMs = FeedTotalTimeoutMs;
    };

    // The messages and the offer are shown, and the addresses handed to the
    // system, through `desktop`.
    UpdateWindow(Desktop &desktop, const Feed &feed);
    ~UpdateWindow() override;

    // Sends the request; the window shows its indeterminate bar meanwhile.
    void check();

    // Cancel: ends the check at once.
    void cancel();
    // A received page (any 2xx reply), decoded as UTF-8.
    void onFeedReceived(const QString &page);
    // A communication error: the HTTP status for a non-success reply,
    // otherwise the network layer's error number (QNetworkReply::NetworkError).
    void reportError(int code);
    // The offer of a different version, and what its answer does.
    void askUpgrade(const QString &version, const QString &description,
                    const QString &downloadAddress, bool free);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Takes what has arrived of the page; a page over MaxFeedBytes is an error.
    void readFeed();
    // The reply is complete: the page, or a communication error.
    void onFeedFinished();
    // Detaches and aborts the request in flight, so nothing of it arrives here.
    void dropRequest();

    Desktop &m_desktop;
    const Feed m_feed;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_page;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QNetworkAccessManager *m_network = nullptr;
};
