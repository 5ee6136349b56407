// Every text a user sees goes through translation: under a pseudo
// translation that marks each text it is asked for, every window, menu,
// message box and announcement shows only marked texts, apart from names,
// numbers, versions and the words of the game. A text left out of
// translation would show unmarked.
#include "testutil.h"

#include "common/core/language.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/fonts.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateFeed.h"
#include "update/UpdateWindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableView>
#include <QTranslator>

namespace {

const QString Open = QStringLiteral("\u27e6");
const QString Close = QStringLiteral("\u27e7");

// Marks every text it translates: "Start Game" becomes "⟦Start Game⟧".
// Qt's own texts (the buttons of message boxes, the dialogs) are marked too.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override {
        return Open + QString::fromUtf8(sourceText) + Close;
    }
    bool isEmpty() const override { return false; }
};

// What may show untranslated: nothing at all, numbers and punctuation,
// the program's name and version, the names in the credits, the game's
// words and their letters spelled out, and paths.
bool exempt(const QString &text) {
    static const QRegularExpression allowed(
        QStringLiteral("^(|[\\d\\s.,:;!?()%+\\-/]*|Tumblewick|\\d+\\.\\d+\\.\\d+( \\S+)?|Larkspire|"
                       "Test Players|(\\w, )+\\w|[cat]{3}|ADA|Nobody|/.*)$"));
    return allowed.match(text.trimmed()).hasMatch();
}

// Every text of a window a user can see or a screen reader can read that is
// not marked: "where: text" lines.
QStringList unmarked(QWidget *window) {
    QStringList out;
    const auto check = [&out](const QObject *o, const QString &what, const QString &text) {
        for (const QString &line : text.split(u'\n')) {
            QString rest = line;
            // Each marked piece is translated; what lies between may be
            // numbers, names or punctuation.
            rest.remove(QRegularExpression(QStringLiteral("\u27e6[^\u27e7]*\u27e7")));
            if (!exempt(rest) && !line.contains(Open))
                out << QStringLiteral("%1 %2: %3").arg(o->objectName(), what, line);
        }
    };
    check(window, QStringLiteral("title"), window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        check(w, QStringLiteral("accessible name"), w->accessibleName());
        check(w, QStringLiteral("accessible description"), w->accessibleDescription());
        check(w, QStringLiteral("tool tip"), w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            check(w, QStringLiteral("label"), l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(w, QStringLiteral("button"), b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            check(w, QStringLiteral("group"), g->title());
        if (auto *e = qobject_cast<QLineEdit *>(w))
            check(w, QStringLiteral("placeholder"), e->placeholderText());
        if (auto *v = qobject_cast<QTableView *>(w); v && v->model()) {
            for (int c = 0; c < v->model()->columnCount(); ++c)
                check(w, QStringLiteral("heading"),
                      v->model()->headerData(c, Qt::Horizontal).toString());
        }
    }
    for (QAction *a : window->findChildren<QAction *>())
        if (!a->isSeparator())
            check(a, QStringLiteral("menu item"), a->text());
    return out;
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT
    MarkingTranslator m_translator;
    TestUtil::SoundLog m_sounds;

private slots:
    void initTestCase() {
        Accessibility::install();
        Fonts::installSubstitutions();
        QCoreApplication::installTranslator(&m_translator);
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }
    void cleanup() { TestUtil::closeAllWindows(); }

    // Every window, in the situations that change its texts.
    void windows() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::seedOneWordGame(dir));
        TestUtil::ScreenReader reader;
        TestUtil::Program program({nullptr, &m_sounds});
        TestUtil::FakeDesktop &boxes = program.boxes;
        GameWindow *w = program.start();
        QStringList found = unmarked(w);

        // A game played to its end: banners, counters, the last word, the
        // name prompt, every announcement.
        TestUtil::controls(w).startGameButton->click();
        found << unmarked(w);
        for (const QString &entry : {QStringLiteral("xx"), QStringLiteral("act"),
                                     QStringLiteral("cab"), QStringLiteral("cat")}) {
            TestUtil::controls(w).yourWord->setText(entry);
            TestUtil::controls(w).enterButton->click();
            found << unmarked(w);
        }
        for (int turn = 1; turn <= 5; ++turn) {
            QVERIFY(TestUtil::runOutTurn(w->game()));
            found << unmarked(w);
            if (turn < 5)
                TestUtil::controls(w).startTurnButton->click();
        }
        QVERIFY(program.app.congratulationsWindow());
        found << unmarked(program.app.congratulationsWindow());
        TestUtil::controls(program.app.congratulationsWindow()).nameField->setText("ADA");
        TestUtil::controls(program.app.congratulationsWindow()).enterButton->click();
        found << unmarked(program.highScores());

        MaintenanceWindow *m = program.maintenance();
        program.app.showMaintenance();
        found << unmarked(m);
        program.app.showHelp();
        program.app.showAbout();
        program.app.checkForUpdate();
        found << unmarked(program.app.helpWindow()) << unmarked(program.app.aboutBox())
              << unmarked(program.app.selfTestWindow());
        UpdateWindow update(boxes, {});
        found << unmarked(&update);

        // Boxes: clearing, an empty dictionary, a file that cannot be read.
        TestUtil::controls(m).clearTableButton->click();
        TestUtil::controls(program.highScores()).clearScoresButton->click();
        TestUtil::controls(w).startGameButton->click();
        boxes.onOpenFile = [](QWidget *, const QString &, const QString &) {
            return QStringLiteral("/no/such");
        };
        TestUtil::controls(m).loadFileButton->click();
        for (const auto &box : boxes.seen) {
            QStringList texts{box.title, box.text, box.informative};
            texts << box.buttons;
            for (const QString &text : texts)
                if (!text.isEmpty() && !text.contains(Open) && !exempt(text))
                    found << QStringLiteral("box: ") + text;
        }
        for (const QString &said : reader.spoken)
            if (!said.contains(Open) && !exempt(said))
                found << QStringLiteral("announced: ") + said;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The texts the update check builds from the feed.
    void updateTexts() {
        QStringList found;
        for (const QString &text :
             {UpdateFeed::offerMessage(QStringLiteral("2.0.0"), QStringLiteral("1.6.0"), true),
              UpdateFeed::offerMessage(QStringLiteral("2.0.0"), QStringLiteral("1.6.0"), false),
              UpdateFeed::errorMessage(404), UpdateFeed::cutMark()})
            if (!text.contains(Open))
                found << text;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
