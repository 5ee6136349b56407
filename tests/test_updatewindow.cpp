// The Self Test and Update windows against a real HTTP server on 127.0.0.1.
#include "testutil.h"

#include "app/App.h"
#include "common/core/version.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateFeed.h"
#include "update/UpdateWindow.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

// Upper bound, in milliseconds, for each QTRY wait on a network outcome.
static constexpr int Timeout = 10000;

// Answers every request with the same canned bytes, or holds it unanswered
// while `response` is empty.
class FeedServer : public QObject {
    Q_OBJECT
public:
    // Sent as-is to every request; while empty, requests are recorded but left unanswered, so the
    // client waits until it gives up or is cancelled.
    QByteArray response;
    // When false, the socket stays open after the response, so the client cannot treat a close as
    // the end of the body.
    bool closeAfterResponse = true;
    // One entry per accepted connection, in order; QPointer turns an entry null once its socket is
    // deleted.
    QList<QPointer<QTcpSocket>> sockets;
    // Each connection's request head is stored once, at the moment its blank-line terminator
    // arrives.
    QList<QByteArray> requests;
    // Counts disconnected signals across all sockets, so tests can wait for the client to drop the
    // line.
    int disconnects = 0;

    // Listens on any free port on the loopback address; url() reads back the port that was given.
    FeedServer() {
        connect(&m_server, &QTcpServer::newConnection, this, &FeedServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/tumblewick.xml")
                        .arg(m_server.serverPort()));
    }
    // When set, the response is followed by one byte of body every 100 ms.
    bool trickle = false;

    // Also used directly by tests to answer a held socket late. The drip timer is a child of the
    // socket, so it stops when the socket is destroyed; a trickling socket is never closed from
    // this side.
    void respond(QTcpSocket *s, const QByteArray &bytes) {
        s->write(bytes);
        if (trickle) {
            auto *drip = new QTimer(s);
            connect(drip, &QTimer::timeout, s, [s] { s->write("x"); });
            drip->start(100);
        } else if (closeAfterResponse) {
            s->disconnectFromHost();
        }
    }

    // Builds a complete response with an exact Content-Length and a fixed reason phrase; only the
    // status code differs between calls.
    static QByteArray http(int status, const QByteArray &body) {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " Status\r\nContent-Type: text/xml\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    // Drains every pending connection, because one newConnection signal can stand for several.
    void accept() {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            sockets.append(s);
            connect(s, &QTcpSocket::disconnected, this, [this] { ++disconnects; });
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                // readyRead can deliver a request in pieces, so the bytes seen so far are kept in
                // a dynamic property on the socket and appended to.
                QByteArray request = s->property("request").toByteArray() + s->readAll();
                s->setProperty("request", request);
                // Waits for the header terminator; the answered flag keeps bytes that arrive later
                // on the same socket from producing a second record or response.
                if (!request.contains("\r\n\r\n") || s->property("answered").toBool())
                    return;
                s->setProperty("answered", true);
                requests.append(request);
                if (!response.isEmpty())
                    respond(s, response);
            });
        }
    }
    QTcpServer m_server;
};

// Sends a chunked body of `Total` bytes as fast as the client takes it, from
// a thread of its own (as a real server would, whatever the client's
// thread is doing), once flood() is called after the request came.
class FloodServer : public QObject {
public:
    // 256 MiB. Because this is a whole multiple of the 64 KiB chunk, the queued count lands
    // exactly on Total and the terminating chunk gets written.
    static constexpr qint64 Total = qint64(256) << 20;
    // Set in the server thread and polled from the test thread, hence atomic.
    std::atomic<bool> requested{false};
    // Bytes the system has taken from the server, and that count when the
    // client closed the connection (-1 while it is open).
    std::atomic<qint64> sent{0};
    // Written once, in the server thread, when the client disconnects; the test thread waits for
    // it to become non-negative.
    std::atomic<qint64> sentAtClose{-1};

    // The object is moved to its thread before the thread starts. The blocking invoke runs the
    // setup in that thread and returns only once m_port is set, so url() is ready as soon as
    // construction ends. It must not be called from m_thread itself, or the blocking call would
    // wait on itself.
    FloodServer() {
        moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_server = new QTcpServer(this);
                connect(m_server, &QTcpServer::newConnection, this, &FloodServer::accept);
                m_server->listen(QHostAddress::LocalHost);
                m_port = m_server->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }
    // The server is deleted in the thread that owns it, and the accepted socket goes with it as
    // its child. Only after that is the thread stopped and joined.
    ~FloodServer() override {
        QMetaObject::invokeMethod(
            this, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/tumblewick.xml").arg(m_port));
    }
    // Queued to the server thread. Without a connection yet it does nothing, which is why tests
    // wait for `requested` first. The chunked header gives no length, so the client cannot refuse
    // the body up front. Each bytesWritten both counts the bytes and refills the queue.
    void flood() {
        QMetaObject::invokeMethod(this, [this] {
            if (!m_socket)
                return;
            m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"
                            "Transfer-Encoding: chunked\r\n\r\n");
            connect(m_socket, &QTcpSocket::bytesWritten, this, [this](qint64 n) {
                sent += n;
                pump();
            });
            pump();
        });
    }

private:
    // Only the latest connection is kept; the test makes a single request.
    void accept() {
        m_socket = m_server->nextPendingConnection();
        connect(m_socket, &QTcpSocket::readyRead, this, [this] {
            m_request += m_socket->readAll();
            if (m_request.contains("\r\n\r\n"))
                requested = true;
        });
        // Records how much had gone out when the client hung up, which the test compares with
        // Total.
        connect(m_socket, &QTcpSocket::disconnected, this, [this] { sentAtClose = sent.load(); });
    }
    // Keeps a little queued for the system, made as it is needed.
    void pump() {
        // One chunk in chunked encoding: its size as a hex line, 64 KiB of spaces, then CRLF.
        // Built once and shared by every call.
        static const QByteArray chunk =
            QByteArray::number(64 * 1024, 16) + "\r\n" + QByteArray(64 * 1024, ' ') + "\r\n";
        // Keeps at most about 256 KiB waiting in the socket's buffer. Once the client stops
        // reading, bytesWritten stops firing and nothing more is queued, so `sent` shows only what
        // the client actually took. Stops as soon as the socket is no longer connected.
        while (m_socket->state() == QAbstractSocket::ConnectedState &&
               m_socket->bytesToWrite() < 256 * 1024 && m_queued < Total) {
            m_socket->write(chunk);
            m_queued += 64 * 1024;
            // After the last data chunk, the zero-length chunk ends the body.
            if (m_queued == Total)
                m_socket->write("0\r\n\r\n");
        }
    }

    QThread m_thread;
    QTcpServer *m_server = nullptr;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_request;
    qint64 m_queued = 0;
    quint16 m_port = 0;
};

// Records the addresses handed to the browser.
static QByteArray feed(const QString &version,
                       const QString &description = QStringLiteral("Fixes."),
                       const QString &free = QStringLiteral("Yes")) {
    // Builds the XML feed body with the given version, description and Free value, in that order,
    // encoded as UTF-8.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tumblewick>\n"
                          "<CurrentVersion>%1</CurrentVersion>\n"
                          "<Description>%2</Description>\n<Free>%3</Free>\n</Tumblewick>\n")
        .arg(version, description, free)
        .toUtf8();
}

// The running program's version in the same dotted form a feed uses; a feed that names it means
// "no update".
static QString runningVersion() {
    return QStringLiteral("%1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Bug);
}

// The exact box text expected for a failed check with the given code.
static QString errorText(int code) {
    return QStringLiteral("There was a communication error with the website. "
                          "Please try again later. (Code: %1)")
        .arg(code);
}

// The box text expected when a page arrives but yields no usable version.
static const QString NoVersionText = QStringLiteral(
    "The update information on the website could not be read. Please try again later.");

// What a screen reader says for a label: its accessible name.
static QString spoken(QWidget *label) {
    // Gives an empty string when the widget has no accessible interface, so a comparison fails
    // rather than crashing.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
    return a ? a->text(QAccessible::Name) : QString();
}

class TestUpdateWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> config;
    // A fresh server per test, so `requests`, `disconnects` and `response` always start empty.
    std::unique_ptr<FeedServer> server;
    // Rebuilt by useFeed whenever a test needs a different feed, so it is declared, and destroyed,
    // independently of the server.
    std::unique_ptr<TestUtil::Program> m_program;

    // The program, asking `feed` for the update (the test server's by
    // default).
    void useFeed(const UpdateWindow::Feed &feed) {
        // The old program is destroyed before the new one is built, so two apps never exist at
        // once.
        m_program.reset();
        TestUtil::Fakes fakes;
        fakes.feed = feed;
        m_program = std::make_unique<TestUtil::Program>(fakes);
    }
    void useFeedAt(const QUrl &url) {
        UpdateWindow::Feed feed;
        feed.url = url;
        useFeed(feed);
    }
    // Valid only between init and cleanup, while m_program is set.
    App &app() { return m_program->app; }
    TestUtil::FakeDesktop &boxes() { return m_program->boxes; }

    // Presses "Check for Updates" in a new Self Test window; returns the
    // update window it opened.
    UpdateWindow *startCheck() {
        // The update window appears only after the button is pressed; checkForUpdate alone just
        // opens the Self Test window.
        app().checkForUpdate();
        TestUtil::controls(app().selfTestWindow()).checkButton->click();
        return app().updateWindow();
    }

private slots:
    // The config directory is created before the program that reads it, and the program is pointed
    // at the server's URL.
    void init() {
        config = std::make_unique<TestUtil::ConfigDir>();
        server = std::make_unique<FeedServer>();
        useFeedAt(server->url());
    }
    // Reverse order of init: the program goes first, while the server it may still be talking to
    // exists.
    void cleanup() {
        m_program.reset();
        server.reset();
        config.reset();
    }

    // Keeps the built-in feed address on reserved example domains, so no test can ever reach a
    // real host.
    void feedAddressIsOnAReservedHost() {
        const QUrl url = UpdateWindow::Feed().url;
        QCOMPARE(url.path(), QStringLiteral("/Updates/tumblewick.xml"));
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QVERIFY2(url.host().endsWith(QLatin1String(".example")) ||
                     url.host() == QLatin1String("example.com") ||
                     url.host().endsWith(QLatin1String(".example.com")),
                 qPrintable(url.host()));
    }

    void currentVersion() {
        // The feed names the running version, so the expected outcome is "current".
        server->response = FeedServer::http(200, feed(runningVersion()));
        QString labelAtBox;
        QString spokenAtBox;
        bool barVisibleAtBox = true;
        QStringList texts;
        // Runs while the box is up, capturing the window's label, its spoken name and the bar's
        // visibility at that moment, then presses OK.
        boxes().onBox = [&](QMessageBox &box) -> QAbstractButton * {
            texts.append(box.text());
            if (UpdateWindow *w = app().updateWindow()) {
                labelAtBox = TestUtil::controls(w).statusLabel->text();
                spokenAtBox = spoken(TestUtil::controls(w).statusLabel);
                barVisibleAtBox = TestUtil::controls(w).progressBar->isVisible();
            }
            return box.button(QMessageBox::Ok);
        };

        app().checkForUpdate();
        SelfTestWindow *s = app().selfTestWindow();
        QCOMPARE(s->windowTitle(), QStringLiteral("Self Test"));
        QCOMPARE(TestUtil::controls(s).versionLabel->text(), Version::longText());
        QCOMPARE(spoken(TestUtil::controls(s).versionLabel), Version::longText());
        QCOMPARE(TestUtil::controls(s).checkButton->text(), QStringLiteral("Check for Updates"));
        // Being the default button is what makes the Return key press below start the check.
        QVERIFY(TestUtil::controls(s).checkButton->isDefault());
        // Return presses "Check for Updates".
        QTest::keyClick(s, Qt::Key_Return);

        UpdateWindow *w = app().updateWindow();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Update"));
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QCOMPARE(TestUtil::controls(w).statusLabel->text(),
                 QStringLiteral("Checking for updates..."));
        QCOMPARE(spoken(TestUtil::controls(w).statusLabel),
                 QStringLiteral("Checking for updates..."));
        QCOMPARE(QAccessible::queryAccessibleInterface(TestUtil::controls(w).statusLabel)
                     ->text(QAccessible::Description),
                 QStringLiteral("Status"));
        // Minimum and maximum both zero means a busy bar with no progress value.
        QCOMPARE(TestUtil::controls(w).progressBar->minimum(), 0);
        QCOMPARE(TestUtil::controls(w).progressBar->maximum(), 0);
        QVERIFY(TestUtil::controls(w).cancelButton->isDefault());
        // The self test window is gone once the update window shows.
        QVERIFY(!app().selfTestWindow());

        // The window closes after the box; the hook is then cleared so it cannot run in a later
        // step.
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        boxes().onBox = nullptr;
        QCOMPARE(texts, QStringList{QStringLiteral(
                            "You are using the current version. No update is available.")});
        QCOMPARE(labelAtBox, QStringLiteral("This version is current."));
        QCOMPARE(spokenAtBox, QStringLiteral("This version is current."));
        QVERIFY(!barVisibleAtBox);
        // Exactly one GET, for the feed path, and no browser address opened.
        QCOMPARE(server->requests.size(), 1);
        QVERIFY(server->requests[0].startsWith("GET /Updates/tumblewick.xml HTTP/1.1\r\n"));
        QVERIFY(!app().selfTestWindow());
        QVERIFY(this->boxes().opened.isEmpty());
    }

    // freeText goes into the feed's Free element; answer picks how the fake desktop responds;
    // opened is the single URL expected in the browser, or empty for none; windowStays says the
    // update window remains open after the box.
    void offer_data() {
        QTest::addColumn<QString>("freeText");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("windowStays");

        const QString download = QStringLiteral(TW_DOWNLOAD_URL);
        const QString site = QStringLiteral(TW_SITE_URL);
        QTest::newRow("free, OK downloads") << "Yes"
                                            << "ok" << download << false;
        QTest::newRow("paid, OK downloads") << "No"
                                            << "ok" << download << false;
        QTest::newRow("free, Cancel") << "Yes"
                                      << "cancel" << QString() << false;
        QTest::newRow("paid, closed without a button") << ""
                                                       << "none" << QString() << false;
        QTest::newRow("free, Go to Website") << "Yes"
                                             << "website" << site << true;
        // "Yes " with a trailing space is not an exact match for "Yes", so this row is treated as
        // a paid upgrade.
        QTest::newRow("paid, Go to Website") << "Yes "
                                             << "website" << site << true;
    }
    void offer() {
        QFETCH(QString, freeText);
        QFETCH(QString, answer);
        QFETCH(QString, opened);
        QFETCH(bool, windowStays);
        // An exact match only: "", "No" and "Yes " all count as paid.
        const bool free = freeText == QLatin1String("Yes");

        // The feed names a download page of its own: it is never used.
        const QString description =
            QStringLiteral("New words.\n<Download>http://elsewhere.example/</Download>");
        server->response =
            FeedServer::http(200, feed(QStringLiteral("99.0.0"), description, freeText));
        TestUtil::FakeDesktop &boxes = this->boxes();
        // A standard button is answered by role, the others by caption; a caption that matches no
        // button leaves the box closed without any button pressed.
        if (answer == QLatin1String("ok"))
            boxes.answer = QMessageBox::Ok;
        else if (answer == QLatin1String("cancel"))
            boxes.answer = QMessageBox::Cancel;
        else if (answer == QLatin1String("none"))
            boxes.answerCaption = QStringLiteral("(no such button)"); // closed: no button
        else
            boxes.answerCaption = QStringLiteral("Go to Website");

        QPointer<UpdateWindow> w = startCheck();
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, Timeout);

        const auto &box = boxes.seen.first();
        QCOMPARE(box.title, QStringLiteral("New version available!"));
        QCOMPARE(box.text,
                 QStringLiteral("Version 99.0.0 is now available. (You are using version ") +
                     Version::shortText() + QStringLiteral(".) ") +
                     (free ? QStringLiteral("This is a free upgrade. Would you like to "
                                            "automatically download this update (using "
                                            "your web browser)?")
                           : QStringLiteral("This is a paid upgrade. Would you like to "
                                            "automatically download the trial version "
                                            "(using your web browser)?")));
        // The description is shown unchanged, including its Download element, while the opened
        // address still comes from the build-time constants.
        QCOMPARE(box.informative, description);
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons.size(), 3);
        QVERIFY(box.buttons.contains(QStringLiteral("Go to Website")));
        QVERIFY(!box.defaultButton.isEmpty());
        // Return must never choose "Go to Website".
        QVERIFY(box.defaultButton != QLatin1String("Go to Website"));

        QCOMPARE(this->boxes().opened,
                 opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
        // After "Go to Website" the window stays, with the bar hidden and the label unchanged, and
        // it is up to the user to cancel it.
        if (windowStays) {
            QCOMPARE(app().updateWindow(), w.data());
            QVERIFY(w->isVisible());
            QVERIFY(!TestUtil::controls(w).progressBar->isVisible());
            QCOMPARE(TestUtil::controls(w).statusLabel->text(),
                     QStringLiteral("Checking for updates..."));
            TestUtil::controls(w).cancelButton->click();
        }
        // In every row the window ends up closed, with one box shown and no Self Test window
        // reopened.
        QVERIFY(!app().updateWindow());
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(!app().selfTestWindow());
    }

    void markupInTheFeedIsShownAsText() {
        // Markup, an entity, a link and surrounding whitespace, all of which must reach the box
        // unchanged.
        const QString description =
            QStringLiteral("<b>Bold</b> &amp; <a href=\"http://x.example/\">link</a>\n  indented ");
        server->response =
            FeedServer::http(200, feed(QStringLiteral("2.0<i>beta</i>"), description));
        QString text, informative;
        QList<Qt::TextFormat> formats;
        // Collects the text format of the main text and, when the informative label is found under
        // Qt's internal object name, its format too; both must be plain, so nothing is rendered as
        // rich text.
        boxes().onBox = [&](QMessageBox &box) -> QAbstractButton * {
            text = box.text();
            informative = box.informativeText();
            formats.append(box.textFormat());
            if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
                formats.append(label->textFormat());
            return box.button(QMessageBox::Cancel);
        };
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        boxes().onBox = nullptr;
        QVERIFY(text.startsWith(QStringLiteral("Version 2.0<i>beta</i> is now available. ")));
        QCOMPARE(informative, description);
        QCOMPARE(formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
    }

    // A description of 200,000 short lines (well under the size cap) and
    // direction controls: the offer comes at once, shows the first lines
    // with the mark that the rest was cut, in a box that fits the screen,
    // and nothing in it reads backwards.
    void hugeDescriptionIsCutToFitTheScreen() {
        // Opens with right-to-left override and pop-directional controls, followed by 200,000
        // lines of "-\n".
        QString description = QStringLiteral("\u202EWhat's new:\u202C\n");
        for (int i = 0; i < 200000; ++i)
            description += QStringLiteral("-\n");
        // The version carries a right-to-left isolate; the expected "99.0.0" shows it is removed
        // before display.
        server->response = FeedServer::http(200, feed(QStringLiteral("99.0\u2067.0"), description));
        QString text, informative;
        QSize size;
        boxes().onBox = [&](QMessageBox &box) -> QAbstractButton * {
            text = box.text();
            informative = box.informativeText();
            // The box takes its size when shown.
            box.show();
            size = box.frameGeometry().size();
            box.hide();
            return box.button(QMessageBox::Cancel);
        };
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        boxes().onBox = nullptr;
        QVERIFY(text.startsWith(QStringLiteral("Version 99.0.0 is now available. ")));
        // The direction controls are gone from the description, while the dashes follow.
        QVERIFY(informative.startsWith(QStringLiteral("What's new:\n-\n")));
        QVERIFY(informative.endsWith(UpdateFeed::cutMark()));
        // Each shown line ends in a newline, so the newline count equals the number of lines kept
        // before the cut mark.
        QCOMPARE(informative.count(u'\n'), UpdateFeed::MaxShownDescriptionLines);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(size.height() <= screen.height() && size.width() <= screen.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }

    // Whatever the feed's texts hold (breaks of every kind, one endless word,
    // the longest version taken), the offer comes in a box that fits the
    // screen.
    void offerBoxFitsTheScreen_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        // Unicode paragraph separators, and below line separators, VT/FF and NEL: breaks other
        // than '\n' that could still stretch the box.
        QTest::newRow("paragraph separators") << "2.0" << QStringLiteral("new\u2029").repeated(300);
        QTest::newRow("line separators") << "2.0" << QStringLiteral("new\u2028").repeated(300);
        QTest::newRow("vertical tabs and form feeds")
            << "2.0" << QStringLiteral("new\v\f").repeated(300);
        QTest::newRow("next-line characters") << "2.0" << QStringLiteral("new\u0085").repeated(300);
        QTest::newRow("one word of a thousand letters") << "2.0" << QString(1000, u'W');
        // The longest version still accepted, made of a wide letter, to test the width.
        QTest::newRow("longest version of wide letters")
            << QString(UpdateFeed::MaxVersionChars, u'W') << "Fixes.";
    }
    void offerBoxFitsTheScreen() {
        QFETCH(QString, version);
        QFETCH(QString, description);
        server->response = FeedServer::http(200, feed(version, description));
        QStringList texts;
        QSize size;
        boxes().onBox = [&](QMessageBox &box) -> QAbstractButton * {
            texts << box.text();
            // The box's own size, which it takes when shown (a window
            // manager adds its frame around it).
            box.show();
            // Client size, without the frame a window manager adds, unlike the frame size used in
            // the test above.
            size = box.size();
            box.hide();
            return box.button(QMessageBox::Cancel);
        };
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        boxes().onBox = nullptr;
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts[0].startsWith(QStringLiteral("Version ") + version));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(size.height() <= screen.height() && size.width() <= screen.width(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(screen.width())
                                .arg(screen.height())));
    }

    void emptyPageClosesSilently() {
        // A 200 reply with no body closes the window with no box at all, unlike a body that lacks
        // a version.
        server->response = FeedServer::http(200, QByteArray());
        TestUtil::FakeDesktop &boxes = this->boxes();
        QPointer<UpdateWindow> w = startCheck();
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QVERIFY(boxes.seen.isEmpty());
        QVERIFY(this->boxes().opened.isEmpty());
    }

    void pageWithoutAVersionIsNoOffer_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no CurrentVersion")
            << QByteArray("<Tumblewick><Description>x</Description><Free>Yes</Free></Tumblewick>");
        // Each row is a page or version that must be rejected with the "could not be read" box
        // rather than an offer.
        QTest::newRow("empty CurrentVersion") << feed(QString());
        QTest::newRow("a web page") << QByteArray("<html><body>Welcome</body></html>");
        // A hostile or broken feed: a version no box can show.
        QTest::newRow("version of a million characters") << feed(QString(1040000, u'9'));
        QTest::newRow("version of 170,000 lines") << feed(QString(170000, u'\n'));
        QTest::newRow("version with a line break") << feed(QStringLiteral("2.0\nUpdate now!"));
        QTest::newRow("version with a control character") << feed(QStringLiteral("2.0\x1b[2J"));
    }
    void pageWithoutAVersionIsNoOffer() {
        QFETCH(QByteArray, body);
        server->response = FeedServer::http(200, body);
        TestUtil::FakeDesktop &boxes = this->boxes();
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, NoVersionText);
        QVERIFY(this->boxes().opened.isEmpty());
    }

    void communicationErrors_data() {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("code");
        QTest::newRow("404 error page")
            << FeedServer::http(404, "<html><body>Not Found</body></html>") << 404;
        // The status decides, not what the page holds.
        QTest::newRow("500 with a feed")
            << FeedServer::http(500, feed(QStringLiteral("2.0"))) << 500;
        // A 304 is not followed or treated as success; its status becomes the shown code.
        QTest::newRow("unfollowed 304") << FeedServer::http(304, QByteArray()) << 304;
    }
    void communicationErrors() {
        QFETCH(QByteArray, response);
        QFETCH(int, code);
        server->response = response;
        TestUtil::FakeDesktop &boxes = this->boxes();
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, errorText(code));
        QVERIFY(this->boxes().opened.isEmpty());
        QVERIFY(!app().selfTestWindow());
    }

    void connectionRefused() {
        // A port that was just free: nothing listens there now.
        quint16 port;
        {
            // Binding port 0 takes a free port; closing the probe at the end of the block frees it
            // again.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        useFeedAt(QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/tumblewick.xml").arg(port)));
        TestUtil::FakeDesktop &boxes = this->boxes();
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QCOMPARE(boxes.seen.size(), 1);
        // The code shown is the numeric value of the reply's error enum.
        QCOMPARE(boxes.seen[0].text, errorText(QNetworkReply::ConnectionRefusedError));
    }

    void bodyOverTheCap_data() {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("close");
        // The size cap in bytes; each row goes over it by a different route.
        const qint64 cap = UpdateWindow::MaxFeedBytes;
        // Feed plus cap spaces, so the body passes the cap. With no length given, only reading
        // past the cap can catch it, and the close marks the end.
        QTest::newRow("streamed without a length")
            << QByteArray(
                   "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n") +
                   feed(QStringLiteral("2.0")) + QByteArray(cap, ' ')
            << true;
        // Refused from the header alone, while the server still holds the line.
        QTest::newRow("declared too long")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: ") + QByteArray::number(cap + 1) +
                   "\r\n\r\n<CurrentVersion>"
            << false;
    }
    void bodyOverTheCap() {
        QFETCH(QByteArray, response);
        QFETCH(bool, close);
        server->response = response;
        server->closeAfterResponse = close;
        TestUtil::FakeDesktop &boxes = this->boxes();
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, errorText(QNetworkReply::UnknownContentError));
        QVERIFY(this->boxes().opened.isEmpty());
    }

    // A body far over the cap is not fetched: the reply stops taking bytes
    // when its read buffer is full, even while the window's thread is busy
    // (a slow machine), and is aborted at the cap. The server sees the line
    // closed long before it could send everything.
    void bodyFarOverTheCapIsNotFetched() {
        // Owns its own thread, and is destroyed at the end of this test, after the window is gone.
        FloodServer flood;
        useFeedAt(flood.url());
        TestUtil::FakeDesktop &boxes = this->boxes();
        startCheck();
        // flood() does nothing without a connection, so the request must be seen first.
        QTRY_VERIFY_WITH_TIMEOUT(flood.requested, Timeout);
        flood.flood();
        // This thread is held (no event is handled) until the server has
        // sent everything or has been held up for half a second.
        QElapsedTimer clock, still;
        clock.start();
        still.start();
        // A busy wait with no event handling on this thread. It ends once everything is sent, once
        // `sent` has not moved for 500 ms (the client's buffers are full), or after a hard 60 s
        // limit.
        for (qint64 last = -1;
             flood.sent < FloodServer::Total && still.elapsed() < 500 && clock.elapsed() < 60000;) {
            QThread::msleep(10);
            if (flood.sent != last) {
                last = flood.sent;
                still.restart();
            }
        }
        // Events run again from here, letting the reply see its oversize body and abort.
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, errorText(QNetworkReply::UnknownContentError));
        QTRY_VERIFY_WITH_TIMEOUT(flood.sentAtClose >= 0, Timeout);
        qInfo("bytes the server sent before the line was closed: %lld of %lld",
              flood.sentAtClose.load(), FloodServer::Total);
        // Less than 64 MiB of the 256 MiB had gone out when the line closed.
        QVERIFY2(flood.sentAtClose < FloodServer::Total / 4,
                 qPrintable(QStringLiteral("%1 bytes sent").arg(flood.sentAtClose.load())));
    }

    // The feed is asked for uncompressed. A server that sends a small
    // compressed body unpacking to gigabytes anyway gets its bytes read as
    // they are, within the cap: a page that is no feed, told at once.
    void compressedBodyIsReadAsItIs() {
        // gzip's frame around the deflated data of 64 MiB of zeros (about
        // 64 KB); the check sum is left out, as unpacking never gets there.
        QByteArray deflated = qCompress(QByteArray(64 << 20, '\0'), 9);
        // qCompress puts a 4-byte length in front of a zlib stream. Dropping that, the 2-byte zlib
        // header and the 4-byte trailing checksum leaves the raw deflate data.
        deflated = deflated.mid(4 + 2).chopped(4);
        const QByteArray bomb = QByteArray::fromHex("1f8b0800000000000203") + deflated +
                                QByteArray::fromHex("0000000000000004");
        // Content-Length is the compressed size, so the body itself is well under the cap.
        server->response = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"
                           "Content-Encoding: gzip\r\nContent-Length: " +
                           QByteArray::number(bomb.size()) + "\r\n\r\n" + bomb;
        TestUtil::FakeDesktop &boxes = this->boxes();
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QCOMPARE(boxes.seen.size(), 1);
        // The compressed bytes are not a feed, so the check ends with the "could not be read" box.
        QCOMPARE(boxes.seen[0].text, NoVersionText);
        QCOMPARE(server->requests.size(), 1);
        QVERIFY2(server->requests[0].contains("\r\nAccept-Encoding: identity\r\n"),
                 server->requests[0].constData());
    }

    // A server that goes silent (before answering, after its headers, in the
    // middle of the body) or sends a byte now and then ends the check with
    // the communication error box, and drops the line; the game is never
    // blocked until Cancel.
    void silentServerEndsTheCheck_data() {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("trickle");
        // Promises 100,000 bytes that never fully arrive, so the body is never complete.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"
                                "Content-Length: 100000\r\n\r\n";
        QTest::newRow("never answers") << QByteArray() << false;
        QTest::newRow("headers, then nothing") << head << false;
        QTest::newRow("half the feed, then nothing")
            << head + "<Tumblewick><CurrentVersion>2.0</Curr" << false;
        // With trickle on, a byte every 100 ms keeps the 500 ms idle timer from firing; only the 2
        // s total limit can end the check.
        QTest::newRow("a byte now and then") << head << true;
    }
    void silentServerEndsTheCheck() {
        QFETCH(QByteArray, response);
        QFETCH(bool, trickle);
        UpdateWindow::Feed shortWaits;
        shortWaits.url = server->url();
        // Short limits keep each row within the QTRY wait.
        shortWaits.idleTimeoutMs = 500;
        shortWaits.totalTimeoutMs = 2000;
        useFeed(shortWaits);
        server->response = response;
        // The socket is held open, so only the client's timeouts can end the check.
        server->closeAfterResponse = false;
        server->trickle = trickle;
        TestUtil::FakeDesktop &boxes = this->boxes();
        QPointer<UpdateWindow> w = startCheck();
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 1, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QCOMPARE(boxes.seen.size(), 1);
        // A timed-out check is reported with the cancelled-operation code.
        QCOMPARE(boxes.seen[0].text, errorText(QNetworkReply::OperationCanceledError));
        // The client must close the connection itself, not just stop listening.
        QTRY_COMPARE_WITH_TIMEOUT(server->disconnects, 1, Timeout);
        QVERIFY(this->boxes().opened.isEmpty());
    }

    void bodyAtTheCapIsRead() {
        QByteArray body = feed(runningVersion());
        // Padded with newlines to exactly MaxFeedBytes; a body of exactly the cap must be
        // accepted, so the check ends with "current".
        body += QByteArray(UpdateWindow::MaxFeedBytes - body.size(), '\n');
        QCOMPARE(body.size(), UpdateWindow::MaxFeedBytes);
        server->response = FeedServer::http(200, body);
        TestUtil::FakeDesktop &boxes = this->boxes();
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text,
                 QStringLiteral("You are using the current version. No update is available."));
    }

    // Four ways of closing the window while the request is held open, Return included, since
    // Cancel is the default button.
    void cancelEndsTheRequest_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Return") << "return";
        QTest::newRow("close box") << "close";
    }
    void cancelEndsTheRequest() {
        QFETCH(QString, how);
        TestUtil::FakeDesktop &boxes = this->boxes();
        QPointer<UpdateWindow> w = startCheck();
        QVERIFY(w);
        // The server has no response by default, so the request stays open until the window acts.
        QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 1, Timeout);
        // The live reply is found as a child of the window's network manager.
        QPointer<QNetworkReply> reply = TestUtil::controls(w).network->findChild<QNetworkReply *>();
        QVERIFY(reply && reply->isRunning());
        if (how == QLatin1String("button"))
            TestUtil::controls(w).cancelButton->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else if (how == QLatin1String("return"))
            QTest::keyClick(w, Qt::Key_Return);
        else
            w->close();
        QVERIFY(!app().updateWindow());
        // Closing aborted the request at once, and the server sees the line drop.
        QVERIFY(!reply || reply->error() == QNetworkReply::OperationCanceledError);
        QTRY_COMPARE_WITH_TIMEOUT(server->disconnects, 1, Timeout);
        // A cancel by the user shows no box.
        QVERIFY(boxes.seen.isEmpty());
    }

    void lateReplyIsDroppedAndANewCheckStartsAfresh() {
        TestUtil::FakeDesktop &boxes = this->boxes();
        QPointer<UpdateWindow> first = startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 1, Timeout);
        first->close();
        // Runs pending deferred deletes so the window is really destroyed before the late answer
        // is sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        // The answer comes after the window has gone.
        QTcpSocket *held = server->sockets.value(0);
        QVERIFY(held);
        // Answers the first socket directly, since `response` was empty when it arrived.
        server->respond(held, FeedServer::http(200, feed(QStringLiteral("2.0"))));
        QTRY_COMPARE_WITH_TIMEOUT(server->disconnects, 1, Timeout);
        // Lets any handler that might still react to the late reply run before checking that no
        // box appeared.
        QCoreApplication::processEvents();
        QVERIFY(boxes.seen.isEmpty());

        // A second check is a new window with a new request.
        server->response = FeedServer::http(200, feed(runningVersion()));
        UpdateWindow *second = startCheck();
        QVERIFY(second);
        // The new window starts in the busy state again, showing nothing from the first check.
        QCOMPARE(TestUtil::controls(second).progressBar->maximum(), 0);
        QVERIFY(TestUtil::controls(second).progressBar->isVisible());
        QCOMPARE(TestUtil::controls(second).statusLabel->text(),
                 QStringLiteral("Checking for updates..."));
        QTRY_VERIFY_WITH_TIMEOUT(!app().updateWindow(), Timeout);
        // Two requests in total: the second check does not reuse the first reply.
        QCOMPARE(server->requests.size(), 2);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text,
                 QStringLiteral("You are using the current version. No update is available."));
    }

    void errorCodeIsShownAsItIs() {
        // reportError reports any code it is given, a negative one with its sign.
        TestUtil::FakeDesktop &boxes = this->boxes();
        // Already empty in a fresh server, but cleared anyway so the request is held and only
        // reportError can end the check.
        server->response.clear();
        QPointer<UpdateWindow> w = startCheck();
        // The window closes synchronously inside reportError, so the next check can open at once.
        w->reportError(103);
        QVERIFY(!app().updateWindow());
        QPointer<UpdateWindow> w2 = startCheck();
        w2->reportError(-1);
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[0].text, errorText(103));
        QCOMPARE(boxes.seen[1].text, errorText(-1));
    }
};

// Creates the application object the widgets need and runs every private slot in turn, calling
// init before each one and cleanup after it.
QTEST_MAIN(TestUpdateWindow)
#include "test_updatewindow.moc"
