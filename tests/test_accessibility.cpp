// What a screen reader gets beyond Qt's defaults: the program's own windows
// as windows named by their titles, announcements that leave the screen as it
// is, and read-only fields that say so. (tests/e2e_atspi.sh checks the same
// through the accessibility bus itself.)
#include "testutil.h"

#include "common/widgets/accessibility.h"
#include "dictionary/MaintenanceWindow.h"
#include "help/AboutBox.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <functional>

static QAccessibleInterface *accessible(QObject *o) {
    return QAccessible::queryAccessibleInterface(o);
}

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Accessibility::install(); }

    void cleanup() { TestUtil::closeAllWindows(); }

    void secondaryWindowsAreWindowsNamedByTitle_data() {
        QTest::addColumn<std::function<QWidget *(TestUtil::Program &)>>("open");
        QTest::addColumn<QString>("title");
        QTest::newRow("Maintenance")
            << std::function<QWidget *(TestUtil::Program &)>(
                   [](TestUtil::Program &program) { return program.maintenance(); })
            << QStringLiteral("Maintenance");
        QTest::newRow("High Scores")
            << std::function<QWidget *(TestUtil::Program &)>(
                   [](TestUtil::Program &program) { return program.highScores(); })
            << QStringLiteral("High Scores");
        QTest::newRow("About") << std::function<QWidget *(TestUtil::Program &)>(
                                      [](TestUtil::Program &) { return AboutBox::instance(); })
                               << QStringLiteral("About...");
        QTest::newRow("Self Test")
            << std::function<QWidget *(TestUtil::Program &)>(
                   [](TestUtil::Program &) { return SelfTestWindow::instance(); })
            << QStringLiteral("Self Test");
    }
    void secondaryWindowsAreWindowsNamedByTitle() {
        QFETCH(std::function<QWidget *(TestUtil::Program &)>, open);
        QFETCH(QString, title);
        TestUtil::ConfigDir config;
        TestUtil::Program program;
        QWidget *w = open(program);
        QAccessibleInterface *a = accessible(w);
        QVERIFY(a);
        // Not the generic "client" (a filler on the bus), which a screen
        // reader does not announce when it opens.
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), title);
        QVERIFY(a->childCount() > 0);
    }

    // Qt's own window classes, and widgets that are no windows, keep Qt's
    // interfaces.
    void otherWidgetsKeepTheirRoles() {
        QMainWindow main;
        QCOMPARE(accessible(&main)->role(), QAccessible::Window);
        QDialog dialog;
        QCOMPARE(accessible(&dialog)->role(), QAccessible::Dialog);
        QWidget plainWindow;
        QCOMPARE(accessible(&plainWindow)->role(), QAccessible::Client);
        QWidget child(&main);
        QCOMPARE(accessible(&child)->role(), QAccessible::Client);
        QLineEdit field;
        QCOMPARE(accessible(&field)->role(), QAccessible::EditableText);
        QVERIFY(accessible(&field)->state().editable);
    }

    // Every announcement is spoken, the same text twice too, and nothing
    // on screen changes: the announcer has no size and takes no focus.
    void announcementsAreSpokenWithoutChangingTheScreen() {
        QWidget window;
        window.resize(200, 100);
        auto *field = new QLineEdit(&window);
        window.show();
        field->setFocus();
        const QSize childrenBefore = window.childrenRect().size();
        TestUtil::ScreenReader reader;

        Accessibility::announce(field, QStringLiteral("Nope!"));
        Accessibility::announce(&window, QStringLiteral("Nope!"));
        Accessibility::announce(&window, QStringLiteral("d, l, p, i, p, e, f"));
        Accessibility::announce(&window, QString()); // nothing to say: nothing said
        QCOMPARE(reader.spoken, (QStringList{QStringLiteral("Nope!"), QStringLiteral("Nope!"),
                                             QStringLiteral("d, l, p, i, p, e, f")}));

        const QList<QWidget *> announcers =
            window.findChildren<QWidget *>(QStringLiteral("Announcer"));
        QCOMPARE(announcers.size(), 1); // one per window
        QWidget *announcer = announcers.first();
        QVERIFY(announcer->size().isEmpty());
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        QCOMPARE(window.childrenRect().size(), childrenBefore);
        QCOMPARE(window.focusWidget(), field);
        QCOMPARE(accessible(announcer)->role(), QAccessible::Notification);
    }

    // A read-only field reads as read-only only; its text stays readable.
    void readOnlyFieldIsNotEditable() {
        QLineEdit field;
        // An interface made before the field turned read-only is replaced.
        QVERIFY(accessible(&field)->state().editable);
        Accessibility::setReadOnly(&field);
        field.setText(QStringLiteral("lpdipef"));
        QVERIFY(field.isReadOnly());
        QAccessibleInterface *a = accessible(&field);
        QVERIFY(a->state().readOnly);
        QVERIFY(!a->state().editable);
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("lpdipef"));
        QAccessibleTextInterface *text = a->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 7);
        QCOMPARE(text->text(0, 7), QStringLiteral("lpdipef"));
        text->setSelection(0, 2, 5);
        QCOMPARE(field.selectedText(), QStringLiteral("dip"));
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 2);
        QCOMPARE(end, 5);
        // Made editable again, it says so.
        field.setReadOnly(false);
        QVERIFY(accessible(&field)->state().editable);
        QVERIFY(!accessible(&field)->state().readOnly);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
