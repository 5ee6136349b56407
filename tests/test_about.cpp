/*
 * Tests the About box that the application's About command opens: its window, texts, geometry and
 * screen-reader names, that every label's text fits, and what each of its three buttons does. The
 * buttons either open their address or, when no program takes it, show a message box over the
 * About box. The tests also check the form of the addresses and that Return always goes to the
 * store button. Closing the box must destroy it, so the next command builds a fresh box. Each test
 * makes its own ConfigDir and Program and reaches the box through the about helper.
 */
#include "testutil.h"

#include "app/App.h"
#include "common/core/version.h"
#include "help/AboutBox.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

// The About command: the box, in front.
static AboutBox *about(TestUtil::Program &program) {
    // aboutBox is read only after showAbout, so it gives the box that call opened or brought to
    // the front.
    program.app.showAbout();
    return program.app.aboutBox();
}

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void windowAndVersion() {
        TestUtil::ConfigDir config;
        TestUtil::Program program;
        AboutBox *box = about(program);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
        QCOMPARE(box->size(), QSize(264, 295));
        QVERIFY(!(box->windowFlags() & Qt::WindowMinMaxButtonsHint));
        const TestUtil::AboutControls c = TestUtil::controls(box);
        QCOMPARE(c.titleLabel->text(), QStringLiteral("Tumblewick"));
        QCOMPARE(c.versionCaption->text(), QStringLiteral("Version:"));
        QCOMPARE(c.versionLabel->text(), Version::longText());
        QVERIFY(c.versionLabel->text() != QStringLiteral("1.6.0 Intel"));
        // The long version text must begin with the short one and a space, so the short text is
        // its leading part.
        QVERIFY(c.versionLabel->text().startsWith(Version::shortText() + u' '));
        // The credits are five lines; only the first and fourth are checked by text.
        QCOMPARE(c.creditsLabel->text().split(u'\n').size(), 5);
        QCOMPARE(c.creditsLabel->text().split(u'\n').at(0), QStringLiteral("Developed by"));
        QCOMPARE(c.creditsLabel->text().split(u'\n').at(3), QStringLiteral("Sr. Beta Tester"));
        QCOMPARE(c.emailButton->text(), QStringLiteral("Email Author"));
        QCOMPARE(c.webSiteButton->text(), QStringLiteral("Visit Web Site"));
        QCOMPARE(c.storeButton->text(), QStringLiteral("Support Larkspire"));
        QVERIFY(c.storeButton->isDefault());
        // The store button is centred: 72 + 120 + 72 = 264, the box's width.
        QCOMPARE(c.storeButton->geometry(), QRect(72, 254, 120, 21));
        // A screen reader reads the version and the credits as they show;
        // their captions describe them.
        QAccessibleInterface *version = QAccessible::queryAccessibleInterface(c.versionLabel);
        QCOMPARE(version->text(QAccessible::Name), Version::longText());
        QCOMPARE(version->text(QAccessible::Description), QStringLiteral("Version"));
        QAccessibleInterface *credits = QAccessible::queryAccessibleInterface(c.creditsLabel);
        // The accessible name is the credits with each newline turned into a space, so a reader
        // speaks one run. replace works in place, so it is applied to a copy.
        QCOMPARE(credits->text(QAccessible::Name),
                 QString(c.creditsLabel->text()).replace(u'\n', u' '));
        QCOMPARE(credits->text(QAccessible::Description), QStringLiteral("Credits"));
        // The About command on an open box brings the same box to the front.
        QCOMPARE(about(program), box);
    }

    // Each label's text fits its box: nothing is cut off, the version included.
    void labelsFit() {
        TestUtil::ConfigDir config;
        TestUtil::Program program;
        AboutBox *box = about(program);
        // Without a wrap flag, boundingRect breaks lines only at newlines. The result is the
        // widest line by the sum of the line heights, which each label's own size must hold. On
        // failure the message reads "objectName: WxH".
        for (QLabel *l : box->findChildren<QLabel *>()) {
            const QFontMetrics m(l->font());
            const QRect need =
                m.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, l->text());
            QVERIFY2(need.width() <= l->width() && need.height() <= l->height(),
                     qPrintable(l->objectName() + QStringLiteral(": ") +
                                QString::number(need.width()) + u'x' +
                                QString::number(need.height())));
        }
    }

    void buttonsOpenTheirAddresses_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("address");
        // Buttons are found by object name, as the rows give them.
        QTest::newRow("Email Author") << "PushButton1" << TW_AUTHOR_MAIL;
        QTest::newRow("Visit Web Site") << "PushButton2" << TW_SITE_URL;
        QTest::newRow("Support Larkspire") << "Kagi" << TW_STORE_URL;
    }

    void buttonsOpenTheirAddresses() {
        QFETCH(QString, button);
        QFETCH(QString, address);
        TestUtil::ConfigDir config;
        TestUtil::Program program;
        // A reference, so it sees every URL the program's boxes record after this line.
        const QList<QUrl> &opened = program.boxes.opened;
        AboutBox *box = about(program);
        auto *b = box->findChild<QPushButton *>(button);
        QVERIFY(b);
        // Two clicks show that each press opens the address again, not only the first.
        b->click();
        b->click();
        // Pressed twice, opened twice; the box stays open throughout.
        QCOMPARE(opened, QList<QUrl>({QUrl(address), QUrl(address)}));
        // The address survives the round trip through QUrl as the same text.
        QCOMPARE(opened.first().toString(), address);
        QVERIFY(box->isVisible());
        QCOMPARE(program.app.aboutBox(), box);
    }

    // Without a mail program or a web browser, each button says so in a box
    // over the About box, naming the address, which can be selected and
    // copied; the About box stays.
    void addressShownWithoutBrowserOrMailProgram_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        const QString browser =
            QStringLiteral("No web browser could be started. You can open this address in a "
                           "browser:\n\n");
        // The mail message shows the bare address with its mailto: prefix removed, while the web
        // messages show the full URL.
        QTest::newRow("Email Author")
            << "PushButton1"
            << QStringLiteral("No mail program could be started. You can write to the author at "
                              "this address:\n\n") +
                   QString::fromLatin1(TW_AUTHOR_MAIL).remove(QStringLiteral("mailto:"));
        QTest::newRow("Visit Web Site") << "PushButton2" << browser + TW_SITE_URL;
        QTest::newRow("Support Larkspire") << "Kagi" << browser + TW_STORE_URL;
    }
    void addressShownWithoutBrowserOrMailProgram() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        TestUtil::ConfigDir config;
        TestUtil::Program program;
        QStringList shown;
        QWidget *owner = nullptr;
        Qt::TextInteractionFlags flags;
        // No program on the desktop takes an address.
        program.boxes.urlsTaken = false;
        // The hook stands in for each message box. It records its title and text joined by '|',
        // its parent and its text flags, and returns Ok to close it at once.
        program.boxes.onBox = [&](QMessageBox &box) -> QAbstractButton * {
            shown.append(box.windowTitle() + u'|' + box.text());
            owner = box.parentWidget();
            flags = box.textInteractionFlags();
            return box.button(QMessageBox::Ok);
        };
        AboutBox *box = about(program);
        box->findChild<QPushButton *>(button)->click();
        // The message box has no title, so its entry starts with '|'. Exactly one box is shown per
        // press.
        QCOMPARE(shown, QStringList(u'|' + text));
        QCOMPARE(owner, box);
        QVERIFY(flags.testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        QCOMPARE(program.app.aboutBox(), box);
    }

    // The addresses stay on a reserved domain until real ones exist, and
    // have the form each button expects.
    void addressesAreReservedAndWellFormed() {
        for (const char *a : {TW_AUTHOR_MAIL, TW_SITE_URL, TW_STORE_URL}) {
            const QUrl url(QString::fromLatin1(a));
            QVERIFY2(url.isValid(), a);
            const QString host =
                url.scheme() == u"mailto" ? url.path().section(u'@', 1) : url.host();
            QVERIFY2(host.endsWith(u".example") || host.endsWith(u"example.com"), a);
        }
        QCOMPARE(QUrl(QStringLiteral(TW_AUTHOR_MAIL)).scheme(), QStringLiteral("mailto"));
        const QUrl site(QStringLiteral(TW_SITE_URL));
        QVERIFY(site.scheme().startsWith(u"http"));
        QVERIFY(site.path().isEmpty() || site.path() == u"/");
        QVERIFY(!site.hasQuery());
        const QUrl store(QStringLiteral(TW_STORE_URL));
        QVERIFY(store.scheme().startsWith(u"http"));
        QVERIFY(store.query().endsWith(u"&lang=en"));
        // The query ends in "&lang=en" and is longer than it, so other parameters come first.
        QVERIFY(store.query().size() > int(qstrlen("&lang=en")));
    }

    void returnPressesSupport() {
        TestUtil::ConfigDir config;
        TestUtil::Program program;
        const QList<QUrl> &opened = program.boxes.opened;
        AboutBox *box = about(program);
        QTest::keyClick(box, Qt::Key_Return);
        // Also with the focus on another button.
        QPushButton *email = TestUtil::controls(box).emailButton;
        email->setFocus();
        QTest::keyClick(email, Qt::Key_Return);
        // Both Return presses, on the box and on the focused email button, open the store address
        // and never the mail one.
        QCOMPARE(opened, QList<QUrl>({QUrl(QStringLiteral(TW_STORE_URL)),
                                      QUrl(QStringLiteral(TW_STORE_URL))}));
        QCOMPARE(program.app.aboutBox(), box);
    }

    void closingDestroysAndTheNextIsNew() {
        TestUtil::ConfigDir config;
        TestUtil::Program program;
        // QPointer turns null once the box is deleted.
        QPointer<AboutBox> first = about(program);
        // The marked label would show "changed" again if the old box came back instead of a new
        // one.
        TestUtil::controls(first).versionLabel->setText(QStringLiteral("changed"));
        first->close();
        // The box is deleted after close through a posted event, so pending deferred deletions are
        // run here before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(TestUtil::controls(about(program)).versionLabel->text(), Version::longText());
    }
};

// Builds a QApplication, since the box needs widgets, and runs every private slot as a test.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
