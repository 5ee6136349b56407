// What a screen reader gets beyond Qt's defaults: the program's own windows
// as windows named by their titles, announcements that leave the screen as it
// is, read-only fields that say so, and text fields that read whole and
// answer every question about their text at once. (tests/e2e_atspi.sh checks
// the same through the accessibility bus itself.)
#include "testutil.h"

#include "common/widgets/accessibility.h"
#include "dictionary/MaintenanceWindow.h"
#include "help/AboutBox.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <functional>

static QAccessibleInterface *accessible(QObject *o) {
    return QAccessible::queryAccessibleInterface(o);
}

// The program's text fields as they are made: the Letter Pot (read-only,
// centred, large), Your Word (centred, large, of limited length), New Word in
// Maintenance and the name in Congratulations (letters and digits only).
static QLineEdit *makeField(const QString &kind, QWidget *parent) {
    auto *f = new QLineEdit(parent);
    f->setGeometry(20, 20, 300, 32);
    QFont big = f->font();
    big.setPixelSize(22);
    if (kind == QLatin1String("Letter Pot")) {
        f->setObjectName(QStringLiteral("LetterPot"));
        f->setAlignment(Qt::AlignCenter);
        f->setFont(big);
        Accessibility::setReadOnly(f);
    } else if (kind == QLatin1String("Your Word")) {
        f->setObjectName(QStringLiteral("YourWord"));
        f->setAlignment(Qt::AlignCenter);
        f->setFont(big);
        f->setMaxLength(256);
    } else if (kind == QLatin1String("New Word")) {
        f->setObjectName(QStringLiteral("NewWord"));
    } else {
        f->setObjectName(QStringLiteral("NameField"));
        f->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,10}")), f));
    }
    f->setAccessibleName(kind);
    return f;
}

static QAccessibleTextInterface *textOf(QLineEdit *field) {
    QAccessibleInterface *a = accessible(field);
    return a ? a->textInterface() : nullptr;
}

// The text before (`which` -1), at (0) or after (1) an offset, as a screen
// reader asks for it.
static QString textAround(QAccessibleTextInterface *t, int which, int offset,
                          QAccessible::TextBoundaryType type, int *start, int *end) {
    return which < 0   ? t->textBeforeOffset(offset, type, start, end)
           : which > 0 ? t->textAfterOffset(offset, type, start, end)
                       : t->textAtOffset(offset, type, start, end);
}

// Opens a window of the program.
using Opener = std::function<QWidget *(TestUtil::Program &)>;

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Accessibility::install(); }

    void cleanup() { TestUtil::closeAllWindows(); }

    // Named by their titles, except where a title reads badly aloud.
    void secondaryWindowsAreNamedWindows_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("name");
        QTest::newRow("Maintenance")
            << Opener([](TestUtil::Program &program) { return program.maintenance(); })
            << QStringLiteral("Maintenance");
        QTest::newRow("High Scores")
            << Opener([](TestUtil::Program &program) { return program.highScores(); })
            << QStringLiteral("High Scores");
        // "About..." would be read "About dot dot dot".
        QTest::newRow("About") << Opener([](TestUtil::Program &program) -> QWidget * {
            program.app.showAbout();
            return program.app.aboutBox();
        }) << QStringLiteral("About Tumblewick");
        QTest::newRow("Self Test") << Opener([](TestUtil::Program &program) -> QWidget * {
            program.app.checkForUpdate();
            return program.app.selfTestWindow();
        }) << QStringLiteral("Self Test");
    }
    void secondaryWindowsAreNamedWindows() {
        QFETCH(Opener, open);
        QFETCH(QString, name);
        TestUtil::ConfigDir config;
        TestUtil::Program program;
        QWidget *w = open(program);
        QAccessibleInterface *a = accessible(w);
        QVERIFY(a);
        // Not the generic "client" (a filler on the bus), which a screen
        // reader does not announce when it opens.
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), name);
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

    // Every question about the text around an offset is answered at once,
    // for every kind of item, at every offset and beyond, and the answers
    // agree with the text. (Qt's default spins for ever at the end of the
    // text: a hang fails the test by its time limit.)
    void textAroundEveryOffsetIsAnswered_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        const QStringList texts{QString(),
                                QStringLiteral("s"),
                                QStringLiteral("stlnie"),
                                QStringLiteral("gr\u00fcn"),
                                QStringLiteral("gru\u0308n"), // u and a combining umlaut
                                QStringLiteral("a\U0001F600b"),
                                QStringLiteral("two words. And more")};
        for (const char *kind : {"Letter Pot", "Your Word", "New Word", "Name"}) {
            for (const QString &text : texts)
                QTest::addRow("%s, \"%s\"", kind, qPrintable(text))
                    << QString::fromLatin1(kind) << text;
        }
    }
    void textAroundEveryOffsetIsAnswered() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QWidget window;
        window.resize(340, 80);
        QLineEdit *field = makeField(kind, &window);
        field->setText(text);
        QAccessibleTextInterface *t = textOf(field);
        QVERIFY(t);
        const int count = t->characterCount();
        QCOMPARE(count, int(text.size()));
        QCOMPARE(t->text(0, count), text);

        const QList<QAccessible::TextBoundaryType> types{
            QAccessible::CharBoundary,     QAccessible::WordBoundary,
            QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
            QAccessible::LineBoundary,     QAccessible::NoBoundary};
        QList<int> offsets{-5, count + 1, count + 100, 1 << 30};
        for (int o = 0; o <= count; ++o)
            offsets << o;
        for (QAccessible::TextBoundaryType type : types) {
            for (int offset : offsets) {
                const bool inside = offset >= 0 && offset <= count;
                for (int which : {-1, 0, 1}) {
                    int start = -2, end = -2;
                    const QString got = textAround(t, which, offset, type, &start, &end);
                    const QByteArray where = QStringLiteral("type %1, %2 offset %3: \"%4\" %5..%6")
                                                 .arg(int(type))
                                                 .arg(which < 0   ? "before"
                                                      : which > 0 ? "after"
                                                                  : "at")
                                                 .arg(offset)
                                                 .arg(got)
                                                 .arg(start)
                                                 .arg(end)
                                                 .toUtf8();
                    if (start == -1) { // nothing there
                        QVERIFY2(end == -1 && got.isEmpty(), where);
                        // An item holds every offset inside a text, and
                        // the end of a text is in its last word and line.
                        QVERIFY2(!(which == 0 && inside && count > 0 &&
                                   (offset < count || type != QAccessible::CharBoundary)),
                                 where);
                        continue;
                    }
                    QVERIFY2(inside, where);
                    QVERIFY2(0 <= start && start < end && end <= count, where);
                    QVERIFY2(got == text.mid(start, end - start), where);
                    if (which < 0)
                        QVERIFY2(end <= offset, where);
                    else if (which > 0)
                        QVERIFY2(start > offset, where);
                    else
                        QVERIFY2(start <= offset && (offset < end || offset == count), where);
                }
                // One run of attributes over the whole text, the end included.
                int start = -2, end = -2;
                t->attributes(offset, &start, &end);
                if (inside) {
                    QCOMPARE(start, 0);
                    QCOMPARE(end, count);
                } else {
                    QCOMPARE(start, -1);
                    QCOMPARE(end, -1);
                }
            }
        }
    }

    // Some answers in full: a character is what a reader sees as one, the
    // word at the end of the text is the last word, a line edit has one line
    // and nothing before or after it, offset -1 is the end.
    void textAroundAnOffset_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("which"); // before -1, at 0, after 1
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const QString pot = QStringLiteral("stlnie");
        const auto row = [](const char *name, const QString &text,
                            QAccessible::TextBoundaryType type, int which, int offset,
                            const QString &expected, int start, int end) {
            QTest::newRow(name) << text << int(type) << which << offset << expected << start << end;
        };
        row("word at the end", pot, QAccessible::WordBoundary, 0, 6, pot, 0, 6);
        row("word before the end", pot, QAccessible::WordBoundary, -1, 6, pot, 0, 6);
        row("word after the end", pot, QAccessible::WordBoundary, 1, 6, QString(), -1, -1);
        row("line at the end", pot, QAccessible::LineBoundary, 0, 6, pot, 0, 6);
        row("line before", pot, QAccessible::LineBoundary, -1, 6, QString(), -1, -1);
        row("paragraph at the start", pot, QAccessible::ParagraphBoundary, 0, 0, pot, 0, 6);
        row("whole text at -1", pot, QAccessible::NoBoundary, 0, -1, pot, 0, 6);
        row("last character", pot, QAccessible::CharBoundary, 0, 5, QStringLiteral("e"), 5, 6);
        row("character at the end", pot, QAccessible::CharBoundary, 0, 6, QString(), -1, -1);
        row("character before the end", pot, QAccessible::CharBoundary, -1, 6, QStringLiteral("e"),
            5, 6);
        row("combining umlaut", QStringLiteral("gru\u0308n"), QAccessible::CharBoundary, 0, 3,
            QStringLiteral("u\u0308"), 2, 4);
        row("inside a surrogate pair", QStringLiteral("a\U0001F600b"), QAccessible::CharBoundary, 0,
            2, QStringLiteral("\U0001F600"), 1, 3);
        row("after a letter, a surrogate pair", QStringLiteral("a\U0001F600b"),
            QAccessible::CharBoundary, 1, 0, QStringLiteral("\U0001F600"), 1, 3);
        const QString words = QStringLiteral("two words. And more");
        row("word inside", words, QAccessible::WordBoundary, 0, 5, QStringLiteral("words"), 4, 9);
        row("space between words", words, QAccessible::WordBoundary, 0, 3, QStringLiteral(" "), 3,
            4);
        row("last word at the end", words, QAccessible::WordBoundary, 0, 19, QStringLiteral("more"),
            15, 19);
        row("next sentence", words, QAccessible::SentenceBoundary, 1, 0, QStringLiteral("And more"),
            11, 19);
        row("empty text", QString(), QAccessible::NoBoundary, 0, 0, QString(), -1, -1);
    }
    void textAroundAnOffset() {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(int, which);
        QFETCH(int, offset);
        QFETCH(QString, expected);
        QLineEdit field;
        field.setText(text);
        QAccessibleTextInterface *t = textOf(&field);
        const auto boundary = QAccessible::TextBoundaryType(type);
        int start = -2, end = -2;
        const QString got = textAround(t, which, offset, boundary, &start, &end);
        QCOMPARE(got, expected);
        QTEST(start, "start");
        QTEST(end, "end");
    }

    // The characters have rectangles on the screen where they are drawn, one
    // after the other, and a point in a rectangle leads back to its
    // character.
    void charactersHaveTheirRectangles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("Letter Pot (centred)")
            << QStringLiteral("Letter Pot") << QStringLiteral("stlnie");
        QTest::newRow("Name (to the left)") << QStringLiteral("Name") << QStringLiteral("Ada");
        QTest::newRow("umlaut") << QStringLiteral("Your Word") << QStringLiteral("gru\u0308n");
        QTest::newRow("surrogate pair")
            << QStringLiteral("New Word") << QStringLiteral("a\U0001F600b");
        QTest::newRow("empty") << QStringLiteral("Your Word") << QString();
    }
    void charactersHaveTheirRectangles() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QWidget window;
        window.resize(340, 80);
        QLineEdit *field = makeField(kind, &window);
        // As small as in the program, where the cursor's rectangle is taller
        // than the field.
        field->resize(field->width(), 22);
        field->setText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleTextInterface *t = textOf(field);
        const QRect onScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
        QVERIFY(t->characterRect(-1).isNull());
        QVERIFY(t->characterRect(int(text.size())).isNull());
        QCOMPARE(t->offsetAtPoint(onScreen.topLeft() - QPoint(5, 5)), -1);
        int previousRight = onScreen.left();
        for (int o = 0; o < text.size(); ++o) {
            const QRect r = t->characterRect(o);
            const QByteArray where = QByteArray::number(o);
            QVERIFY2(r.isValid() && onScreen.contains(r), where);
            int start = 0, end = 0;
            t->textAtOffset(o, QAccessible::CharBoundary, &start, &end);
            if (o > start) { // inside a character: the whole character's rectangle
                QCOMPARE(r, t->characterRect(start));
                continue;
            }
            QVERIFY2(r.left() >= previousRight, where);
            previousRight = r.right();
            QCOMPARE(t->offsetAtPoint(r.center()), start);
        }

        // What is drawn lies in the rectangles: every column with ink, and
        // each plain letter's rectangle has some.
        if (text.isEmpty())
            return;
        const QImage image = field->grab().toImage();
        const auto inkIn = [&](int left, int right) {
            for (int x = qMax(left, 2); x <= qMin(right, image.width() - 3); ++x)
                for (int y = 3; y < image.height() - 3; ++y)
                    if (qGray(image.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        const int first = t->characterRect(0).left() - onScreen.left();
        const int last = t->characterRect(int(text.size()) - 1).right() - onScreen.left();
        QVERIFY(inkIn(first, last));
        QVERIFY2(!inkIn(0, first - 2), "ink left of the first character");
        QVERIFY2(!inkIn(last + 2, image.width()), "ink right of the last character");
        for (int o = 0; o < text.size(); ++o) {
            if (text.at(o).isLetter() && text.at(o).unicode() < 0x80) {
                const QRect r = t->characterRect(o).translated(-onScreen.topLeft());
                QVERIFY2(inkIn(r.left(), r.right()), QByteArray::number(o));
            }
        }
    }

    // A password field tells a star per character, and nothing of the
    // words and lines it holds; one that shows nothing tells nothing.
    void passwordsStayHidden() {
        QLineEdit field;
        field.setText(QStringLiteral("secret"));
        field.setEchoMode(QLineEdit::Password);
        QAccessibleInterface *a = accessible(&field);
        QAccessibleTextInterface *t = a->textInterface();
        QVERIFY(a->state().passwordEdit);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("******"));
        QCOMPARE(t->text(0, 6), QStringLiteral("******"));
        QCOMPARE(t->text(0, -1), QStringLiteral("******"));
        int start = 0, end = 0;
        QCOMPARE(t->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QString());
        QCOMPARE(start, -1);
        QCOMPARE(t->textAtOffset(2, QAccessible::NoBoundary, &start, &end), QString());
        t->attributes(6, &start, &end);
        QCOMPARE(end, 6);

        field.setEchoMode(QLineEdit::NoEcho);
        QCOMPARE(t->characterCount(), 0);
        QCOMPARE(t->text(0, 6), QString());
        QVERIFY(!a->text(QAccessible::Value).contains(QStringLiteral("secret")));
    }

    // Editing through a screen reader as by typing: an editable field takes
    // it, within its validator; a read-only field offers none.
    void editingThroughTheInterface() {
        QWidget window;
        QLineEdit *name = makeField(QStringLiteral("Name"), &window);
        QLineEdit *pot = makeField(QStringLiteral("Letter Pot"), &window);
        name->setText(QStringLiteral("Ad"));
        pot->setText(QStringLiteral("stlnie"));

        QAccessibleInterface *a = accessible(name);
        QAccessibleEditableTextInterface *e = a->editableTextInterface();
        QVERIFY(e);
        e->insertText(2, QStringLiteral("a"));
        QCOMPARE(name->text(), QStringLiteral("Ada"));
        e->replaceText(0, 1, QStringLiteral("E"));
        QCOMPARE(name->text(), QStringLiteral("Eda"));
        e->deleteText(1, 2);
        QCOMPARE(name->text(), QStringLiteral("Ea"));
        e->insertText(1, QStringLiteral("\t")); // refused by the validator
        QCOMPARE(name->text(), QStringLiteral("Ea"));
        a->setText(QAccessible::Value, QStringLiteral("Bo"));
        QCOMPARE(name->text(), QStringLiteral("Bo"));
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("Bo"));

        QAccessibleInterface *p = accessible(pot);
        QVERIFY(!p->editableTextInterface());
        p->setText(QAccessible::Value, QStringLiteral("x"));
        QCOMPARE(pot->text(), QStringLiteral("stlnie"));
    }

    // Tab into the Letter Pot leaves its text unselected (a screen reader
    // would say "selected" coming in and "unselected" going out); an
    // editable field still selects its text, to be typed over. A double
    // click and the keys still select in the pot.
    void tabIntoReadOnlyFieldSelectsNothing() {
        QWidget window;
        window.resize(340, 160);
        QLineEdit *pot = makeField(QStringLiteral("Letter Pot"), &window);
        QLineEdit *word = makeField(QStringLiteral("Your Word"), &window);
        word->move(20, 80);
        QWidget::setTabOrder(pot, word);
        pot->setText(QStringLiteral("stlnie"));
        word->setText(QStringLiteral("lis"));
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        word->setFocus(Qt::OtherFocusReason);

        QSignalSpy potSelection(pot, &QLineEdit::selectionChanged);
        QTest::keyClick(word, Qt::Key_Backtab);
        QVERIFY(pot->hasFocus());
        QVERIFY(!pot->hasSelectedText());
        QTest::keyClick(pot, Qt::Key_Tab);
        QVERIFY(word->hasFocus());
        QCOMPARE(potSelection.count(), 0);
        QCOMPARE(word->selectedText(), QStringLiteral("lis"));

        QTest::keyClick(word, Qt::Key_Backtab);
        QTest::keyClick(pot, Qt::Key_Home);
        QTest::keyClick(pot, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(pot->selectedText(), QStringLiteral("stlnie"));
        pot->deselect();
        QTest::mouseDClick(pot, Qt::LeftButton, {}, pot->rect().center());
        QCOMPARE(pot->selectedText(), QStringLiteral("stlnie"));
        int start = 0, end = 0;
        textOf(pot)->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 6);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
