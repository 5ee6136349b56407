// Every caption fits its control: the text of each button, label, radio
// button and group box title in every window, in the fonts the window gives
// it, is no wider (and no taller) than the room the style leaves for it.
// CTest runs this at the scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR), where
// fonts are rendered at other sizes and their widths round differently.
#include "testutil.h"

#include "common/core/language.h"

#include "app/App.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

using TestUtil::writeBytes;

namespace {

QString describe(const QWidget *w, const QString &text, int needed, int room, const char *what) {
    return QStringLiteral("%1/%2 \"%3\": %4 %5 px needed, %6 px available")
        .arg(w->window()->objectName(), w->objectName(), text, QString::fromLatin1(what))
        .arg(needed)
        .arg(room);
}

// The room a push button leaves for its caption: inside its bevel.
QRect buttonContents(const QPushButton *b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.features = QStyleOptionButton::None;
    if (b->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    if (b->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
}

// The room a radio button leaves for its caption: right of the indicator.
QRect radioContents(const QRadioButton *r) {
    QStyleOptionButton opt;
    opt.initFrom(r);
    opt.text = r->text();
    return r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r);
}

// Where a group box draws its title.
QRect groupBoxLabel(const QGroupBox *g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

// The width and height a text needs in a font, line by line.
QSize textSize(const QFontMetrics &fm, const QString &text) {
    const QStringList lines = text.split(u'\n');
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    return QSize(width, fm.height() + fm.lineSpacing() * int(lines.size() - 1));
}

// Where the ink of a one-line label's text lies, top and bottom, as the
// label aligns it in its contents: a line box taller than the label is fine
// as long as no letter is cut.
std::pair<int, int> inkRows(const QLabel *l, const QString &text) {
    const QFontMetrics fm = l->fontMetrics();
    const QRect room = l->contentsRect();
    const Qt::Alignment v = l->alignment() & Qt::AlignVertical_Mask;
    int baseline = room.top() + (room.height() - fm.height()) / 2 + fm.ascent();
    if (v & Qt::AlignTop)
        baseline = room.top() + fm.ascent();
    else if (v & Qt::AlignBottom)
        baseline = room.bottom() + 1 - fm.descent();
    const QRect ink = fm.tightBoundingRect(text).translated(0, baseline);
    return {ink.top(), ink.bottom()};
}

// Every caption of `window` that does not fit; labels are checked with
// their current text and with each of `labelTexts[label]`.
QStringList misfits(QWidget *window, const QMap<QLabel *, QStringList> &labelTexts = {}) {
    QStringList out;
    const auto check = [&out](const QWidget *w, const QString &text, const QSize &need,
                              const QRect &room) {
        if (need.width() > room.width())
            out << describe(w, text, need.width(), room.width(), "width");
        if (need.height() > room.height())
            out << describe(w, text, need.height(), room.height(), "height");
    };
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (!b->text().isEmpty())
            check(b, b->text(), textSize(b->fontMetrics(), b->text()), buttonContents(b));
    for (QRadioButton *r : window->findChildren<QRadioButton *>())
        if (!r->text().isEmpty())
            check(r, r->text(), textSize(r->fontMetrics(), r->text()), radioContents(r));
    for (QGroupBox *g : window->findChildren<QGroupBox *>()) {
        if (g->title().isEmpty())
            continue;
        const QRect label = groupBoxLabel(g);
        // The title must lie inside the box, and be as wide as its text.
        const QSize need = textSize(g->fontMetrics(), g->title());
        check(g, g->title(), need, label);
        if (!g->rect().contains(label))
            out << describe(g, g->title(), label.right() + 1, g->width(), "title box right edge");
    }
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            continue;
        QStringList texts = labelTexts.value(l);
        texts.prepend(l->text());
        for (const QString &text : texts) {
            if (text.isEmpty())
                continue;
            const QRect room = l->contentsRect();
            QSize need = textSize(l->fontMetrics(), text);
            if (!text.contains(u'\n')) {
                const auto [top, bottom] = inkRows(l, text);
                if (top < room.top() || bottom > room.bottom())
                    out << describe(l, text, bottom - top + 1, room.height(), "ink height");
                need.setHeight(0);
            }
            check(l, text, need, room);
        }
    }
    return out;
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::Program> m_program;

    static void verifyFits(QWidget *window, const QMap<QLabel *, QStringList> &labelTexts = {}) {
        const QStringList bad = misfits(window, labelTexts);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
    }

private slots:
    // In the language the environment asks for, as the program starts.
    void initTestCase() { Language::install(*qApp); }

    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_program = std::make_unique<TestUtil::Program>();
    }

    void cleanup() {
        m_program.reset();
        m_config.reset();
    }

    // The factor CTest gives in the environment is the one the windows use.
    void scaleFactorApplies() {
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        m_program->app.showAbout();
        AboutBox *box = m_program->app.aboutBox();
        QCOMPARE(box->devicePixelRatioF(), factor.isEmpty() ? 1.0 : factor.toDouble());
    }

    void mainWindow() {
        QVERIFY(writeBytes(m_config->file(Storage::DictionaryFile), "cat\n"));
        GameWindow *w = m_program->start();
        // The banner's messages in the language in use, and counters and
        // turns at their widest.
        const QMap<QLabel *, QStringList> texts{
            {TestUtil::controls(w).banner,
             {Game::bannerText(Game::Verdict::WrongLength),
              Game::bannerText(Game::Verdict::MissingLetters),
              Game::bannerText(Game::Verdict::NotMyWord),
              QCoreApplication::translate("Game", "Time's Up!"),
              QCoreApplication::translate("Game", "Game Over!")}},
            {TestUtil::controls(w).secondsLeft, {QStringLiteral("90")}},
            {TestUtil::controls(w).turnNumber, {QStringLiteral("5")}},
            {TestUtil::controls(w).wordsThisTurn, {QStringLiteral("99")}},
        };
        verifyFits(w, texts);
    }

    void maintenance() {
        MaintenanceWindow *m = m_program->maintenance();
        // The English list's size (the largest built in), grouped as the
        // language groups it.
        verifyFits(m, {{TestUtil::controls(m).wordCount, {QLocale().toString(29394)}}});
    }

    void highScores() { verifyFits(m_program->highScores()); }

    void congratulations() {
        m_program->app.congratulate(100);
        verifyFits(m_program->app.congratulationsWindow());
    }

    void help() {
        m_program->app.showHelp();
        verifyFits(m_program->app.helpWindow());
    }

    void about() {
        m_program->app.showAbout();
        verifyFits(m_program->app.aboutBox());
    }

    void selfTest() {
        m_program->app.checkForUpdate();
        verifyFits(m_program->app.selfTestWindow());
    }

    // Made without sending the request.
    void update() {
        UpdateWindow u(m_program->boxes, {});
        verifyFits(&u,
                   {{TestUtil::controls(&u).statusLabel,
                     {QCoreApplication::translate("UpdateWindow", "This version is current.")}}});
    }
};

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
