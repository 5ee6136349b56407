#include "game/GameWindow.h"

#include "common/core/numbers.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/appinterface.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/msgbox.h"
#include "common/widgets/pendinginput.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/Preferences.h"
#include "game/Scrambler.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

GameWindow::GameWindow() : m_preferences(new Preferences(this)) {
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Tumblewick"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The words come from the Maintenance window's list, whichever instance
    // of that window exists when a word is drawn.
    m_game = new Game(
        m_preferences, [] { return &MaintenanceWindow::instance()->words(); },
        [] { return Val(HighScoresWindow::instance()->scoreAt(9)); }, nullptr, nullptr, this);
    m_game->clock()->setObjectName(QStringLiteral("Timer1"));
    if (AppInterface *app = AppInterface::instance())
        setMenuBar(app->createMenuBar(AppInterface::MenuBarKind::Main, this));
    buildControls();
    connectGame();
    DefaultButtonFilter::install(this);
}

GameWindow::~GameWindow() = default;

// The layout's sizes are those of a screen where a point is a pixel; fonts
// are therefore sized in pixels so that the texts fit their boxes at any
// screen resolution.
static QFont layoutFont(const QFont &base, int pixelSize, bool bold) {
    QFont f = base;
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

static QFont helveticaNeue(int pixelSize) {
    return layoutFont(QFont(QStringLiteral("Helvetica Neue")), pixelSize, true);
}

void GameWindow::buildControls() {
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Window1Content"));
    central->setFixedSize(440, 550);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Labels that show a changing value keep their text as accessible name
    // (Qt's default for labels); the description says what the value is.
    auto label = [central](const char *name, const QString &text, int x, int y, int w, int h,
                           Qt::Alignment align, const QString &description = QString()) {
        auto *l = new QLabel(text, central);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, w, h);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setTextFormat(Qt::PlainText);
        l->setFont(layoutFont(l->font(), 0, true));
        if (description.isEmpty())
            l->setAccessibleName(text);
        else
            l->setAccessibleDescription(description);
        return l;
    };
    auto button = [central](const char *name, const QString &text, int x, int y, int w, int h) {
        auto *b = new QPushButton(text, central);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        b->setAutoDefault(false);
        b->setFont(layoutFont(b->font(), 0, true));
        b->setAccessibleName(text);
        return b;
    };
    auto field = [central](const char *name, const QString &accessible, int x, int y, int w,
                           int h) {
        auto *f = new QLineEdit(central);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(x, y, w, h);
        f->setAlignment(Qt::AlignCenter);
        f->setFont(helveticaNeue(22));
        f->setAccessibleName(accessible);
        return f;
    };
    const QColor red(0xFF, 0x02, 0x14);
    const QColor blue(0x1A, 0x0A, 0xFF);
    auto colour = [](QWidget *w, const QColor &c) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, c);
        w->setPalette(pal);
    };

    // Read-only, but its text can still be selected and copied.
    letterPot = field("LetterPot", QStringLiteral("Letter Pot"), 70, 136, 300, 32);
    Accessibility::setReadOnly(letterPot);
    {
        QPalette pal = letterPot->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        letterPot->setPalette(pal);
    }

    letterPotCaption =
        label("StaticText1", QStringLiteral("Letter Pot"), 169, 108, 100, 20, Qt::AlignHCenter);
    yourWord = field("YourWord", QStringLiteral("Your Word"), 70, 206, 300, 30);
    // Room for any word the game can draw, and no more.
    yourWord->setMaxLength(int(WordList::kMaxWordBytes));
    yourWordCaption =
        label("StaticText2", QStringLiteral("Your Word"), 172, 179, 100, 20, Qt::AlignHCenter);
    enterButton = button("Enter", QStringLiteral("Enter"), 180, 248, 80, 20);
    // A click on Enter leaves the focus in Your Word, so typing goes on at
    // once; Tab still reaches the button.
    enterButton->setFocusPolicy(Qt::TabFocus);
    wordsCaption =
        label("StaticText3", QStringLiteral("Words this turn:"), 215, 280, 125, 20, Qt::AlignRight);
    wordsThisTurn = label("NWords", QStringLiteral("0"), 346, 280, 35, 20, Qt::AlignHCenter,
                          QStringLiteral("Words this turn"));
    pointsCaption = label("StaticText5", QStringLiteral("Points this turn:"), 218, 314, 120, 20,
                          Qt::AlignRight);
    pointsThisTurn = label("NPoints", QStringLiteral("0"), 346, 314, 35, 20, Qt::AlignHCenter,
                           QStringLiteral("Points this turn"));
    totalCaption =
        label("StaticText", QStringLiteral("Total Points:"), 217, 348, 120, 20, Qt::AlignRight);
    totalPoints = label("TPoints", QStringLiteral("0"), 346, 348, 35, 20, Qt::AlignHCenter,
                        QStringLiteral("Total Points"));
    endGameButton = button("EndGame", QStringLiteral("End Game"), 244, 383, 100, 20);
    startGameButton = button("StartGame", QStringLiteral("Start Game"), 92, 22, 100, 20);
    startTurnButton = button("StartTurn", QStringLiteral("Start Turn"), 248, 22, 100, 20);

    banner =
        label("Banner", QString(), 132, 66, 180, 30, Qt::AlignHCenter, QStringLiteral("Message"));
    banner->setFont(helveticaNeue(22));
    colour(banner, red);

    bannerTimer = new QTimer(this);
    bannerTimer->setObjectName(QStringLiteral("BannerTimer"));
    bannerTimer->setInterval(1000);
    bannerTimer->setSingleShot(true);

    turnNumberCaption =
        label("StaticText8", QStringLiteral("Turn Number:"), 118, 509, 152, 20, Qt::AlignRight);
    turnNumberCaption->setFont(helveticaNeue(20));
    turnNumberCaption->hide();
    turnNumber =
        label("Turn", QString(), 280, 509, 30, 20, Qt::AlignHCenter, QStringLiteral("Turn Number"));
    turnNumber->setFont(helveticaNeue(20));

    turnLengthBox = new QGroupBox(QStringLiteral("Seconds per Turn"), central);
    turnLengthBox->setObjectName(QStringLiteral("GroupBox1"));
    turnLengthBox->setGeometry(51, 289, 144, 107);
    turnLengthBox->setFont(layoutFont(turnLengthBox->font(), 0, true));
    turnLengthBox->setAccessibleName(turnLengthBox->title());
    turnLengths = new QButtonGroup(this);
    auto radio = [this](const char *name, const QString &text, int x, int y) {
        auto *r = new QRadioButton(text, turnLengthBox);
        r->setObjectName(QString::fromLatin1(name));
        // Positions are given in window coordinates; the box is at 51, 289.
        r->setGeometry(x - 51, y - 289, 100, 20);
        r->setFont(layoutFont(r->font(), 0, false));
        r->setAccessibleName(text + QStringLiteral(" seconds"));
        turnLengths->addButton(r);
        return r;
    };
    seconds90 = radio("RadioButton1", QStringLiteral("90"), 58, 314);
    seconds60 = radio("RadioButton2", QStringLiteral("60"), 58, 337);
    seconds30 = radio("RadioButton3", QStringLiteral("30"), 58, 360);

    secondsLeft = label("SecondsLeft", QString(), 207, 22, 30, 20, Qt::AlignHCenter,
                        QStringLiteral("Seconds left"));
    colour(secondsLeft, blue);

    wordWasCaption =
        label("Banner2", QStringLiteral("The Word Was:"), 137, 425, 170, 27, Qt::AlignLeft);
    wordWasCaption->setFont(helveticaNeue(22));
    colour(wordWasCaption, red);
    answer = label("Answer", QString(), 70, 463, 300, 32, Qt::AlignHCenter,
                   QStringLiteral("The Word Was"));
    answer->setFont(helveticaNeue(22));
    colour(answer, red);

    QWidget::setTabOrder(letterPot, yourWord);
    QWidget::setTabOrder(yourWord, enterButton);
    QWidget::setTabOrder(enterButton, endGameButton);
    QWidget::setTabOrder(endGameButton, startGameButton);
    QWidget::setTabOrder(startGameButton, startTurnButton);
    QWidget::setTabOrder(startTurnButton, seconds90);

    connect(startGameButton, &QPushButton::clicked, m_game, &Game::startGame);
    connect(startTurnButton, &QPushButton::clicked, m_game, &Game::startTurn);
    connect(enterButton, &QPushButton::clicked, this, &GameWindow::enterWord);
    connect(endGameButton, &QPushButton::clicked, m_game, &Game::endGame);
    connect(bannerTimer, &QTimer::timeout, banner, &QWidget::hide);
    connect(turnLengths, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *b, bool on) {
        if (on)
            m_preferences->setTurnSeconds(b->text().toInt());
    });
}

// The letters of a scramble one by one, as a screen reader should spell
// them: "d, l, p, i, p, e, f".
static QString spelledOut(const QString &letters) {
    return Scrambler::characters(letters).join(QStringLiteral(", "));
}

void GameWindow::connectGame() {
    connect(m_game, &Game::scrambleChanged, letterPot, &QLineEdit::setText);
    // The focus stays in Your Word while the pot changes: a screen reader
    // hears the new letters, the banners and the last ten seconds through
    // announcements.
    connect(m_game, &Game::scrambleChanged, this, [this](const QString &scramble) {
        if (!scramble.isEmpty())
            Accessibility::announce(this, spelledOut(scramble));
    });
    connect(m_game, &Game::countersChanged, this,
            [this](qint32 words, qint32 points, qint32 total) {
                wordsThisTurn->setText(Str(words));
                pointsThisTurn->setText(Str(points));
                totalPoints->setText(Str(total));
            });
    connect(m_game, &Game::turnChanged, this, [this](int turn) { turnNumber->setText(Str(turn)); });
    connect(m_game, &Game::secondsLeftChanged, this, [this](int seconds) {
        secondsLeft->setText(Str(seconds));
        if (seconds == 10 && m_game->phase() == Game::Phase::TurnRunning)
            Accessibility::announce(this, QStringLiteral("10 seconds left"));
    });
    connect(m_game, &Game::countdownStarted, secondsLeft, &QWidget::show);
    connect(m_game, &Game::message, this, &GameWindow::showBanner);
    connect(m_game, &Game::message, this,
            [this](const QString &text) { Accessibility::announce(this, text); });
    connect(m_game, &Game::gameStarted, this, &GameWindow::onGameStarted);
    connect(m_game, &Game::turnStarted, this, &GameWindow::onTurnStarted);
    connect(m_game, &Game::timeUp, this, &GameWindow::onTimeUp);
    connect(m_game, &Game::turnOver, this, &GameWindow::onTurnOver);
    connect(m_game, &Game::gameOver, this, &GameWindow::onGameOver);
    connect(m_game, &Game::gameEnded, this, &GameWindow::onGameEnded);
    connect(m_game, &Game::dictionaryEmpty, this, &GameWindow::onDictionaryEmpty);
    connect(m_preferences, &Preferences::turnSecondsChanged, this, &GameWindow::showTurnLength);
}

void GameWindow::onOpen() {
    clearTurnDisplay();
    totalPoints->setText(QStringLiteral("0"));
    secondsLeft->hide();
    turnNumber->hide();
    MaintenanceWindow *m = MaintenanceWindow::instance();
    m->loadDictionary();
    m_preferences->load();
    m->hide();
    SharedWindows::placeContent(m, MaintenanceWindow::HomePosition);
    // Created hidden, so it never flashes on screen before its first use.
    HighScoresWindow *scores = Shared<HighScoresWindow>::hiddenInstance();
    SharedWindows::placeContent(scores, HighScoresWindow::HomePosition);

    setDefaultButton(startGameButton);
    startTurnButton->setEnabled(false);
    enterButton->setDefault(false);
    // Nothing can be entered before the first game: there is no pot yet.
    enterButton->setEnabled(false);
    yourWord->setEnabled(false);
    banner->hide();
    // Idle as after a game: the focus waits on the button Return presses.
    startGameButton->setFocus();
}

void GameWindow::closeEvent(QCloseEvent *event) {
    m_preferences->save();
    SharedWindows::closeAll(this);
    QCoreApplication::quit();
    event->accept();
}

// What every new turn starts from: an empty pot and entry, counters at 0,
// and the last word hidden.
void GameWindow::clearTurnDisplay() {
    letterPot->clear();
    yourWord->clear();
    wordsThisTurn->setText(QStringLiteral("0"));
    pointsThisTurn->setText(QStringLiteral("0"));
    wordWasCaption->hide();
    answer->hide();
    // Hidden, the label is still read by assistive tools: it must not give
    // away a word while the next turn runs.
    answer->clear();
}

// The window has one default button, the one pressed by Return: giving the
// flag to a button takes it from the others, so Return always presses the
// button that was made the default last.
void GameWindow::setDefaultButton(QPushButton *button) {
    for (QPushButton *b : {startGameButton, startTurnButton, enterButton})
        if (b != button)
            b->setDefault(false);
    button->setDefault(true);
}

// A banner shows for one period of its timer; a new banner within that
// period restarts it, so every message stays a full second.
void GameWindow::showBanner(const QString &text) {
    banner->setText(text);
    banner->show();
    bannerTimer->start();
}

void GameWindow::showTurnLength(int seconds) {
    for (QAbstractButton *b : turnLengths->buttons()) {
        if (b->text().toInt() == seconds) {
            b->setChecked(true);
            return;
        }
    }
    // No length chosen: no button checked.
    turnLengths->setExclusive(false);
    for (QAbstractButton *b : turnLengths->buttons())
        b->setChecked(false);
    turnLengths->setExclusive(true);
}

void GameWindow::enterWord() {
    m_game->enterWord(yourWord->text());
    yourWord->clear();
}

void GameWindow::onGameStarted() {
    clearTurnDisplay();
    enterButton->setEnabled(true);
    setDefaultButton(enterButton);
    turnNumberCaption->show();
    turnNumber->show();
    yourWord->setEnabled(true);
    yourWord->setFocus();
    turnLengthBox->setEnabled(false);
}

void GameWindow::onTurnStarted() {
    clearTurnDisplay();
    startTurnButton->setEnabled(false);
    enterButton->setEnabled(true);
    setDefaultButton(enterButton);
    yourWord->setEnabled(true);
    yourWord->setFocus();
}

void GameWindow::onTimeUp(const QString &word) {
    answer->setText(word);
    wordWasCaption->show();
    answer->show();
    secondsLeft->hide();
    setDefaultButton(startTurnButton);
}

void GameWindow::onTurnOver() {
    // Keys and clicks made before the turn ended have waited while the
    // end-of-turn sound played; they were meant for the turn, not for the
    // buttons that take over now.
    discardPendingInput();
    enterButton->setEnabled(false);
    enterButton->setDefault(false);
    startTurnButton->setEnabled(true);
    yourWord->setEnabled(false);
    // Disabling Your Word would hand the focus to End Game, where a Space
    // would abandon the game: it goes to the button Return presses.
    startTurnButton->setFocus();
}

void GameWindow::onGameOver(qint32 total, bool enteredTopTen) {
    if (enteredTopTen) {
        const bool fresh = !CongratulationsWindow::existing();
        CongratulationsWindow::showNewHighScore(total, m_lastFiledName);
        if (fresh)
            connect(CongratulationsWindow::existing(), &CongratulationsWindow::nameFiled, this,
                    [this](const QString &name) { m_lastFiledName = name; });
    }
    startTurnButton->setEnabled(false);
    setDefaultButton(startGameButton);
    turnNumber->hide();
    turnLengthBox->setEnabled(true);
    turnNumberCaption->hide();
    startGameButton->setFocus();
}

void GameWindow::onGameEnded() {
    clearTurnDisplay();
    setDefaultButton(startGameButton);
    enterButton->setEnabled(false);
    yourWord->setEnabled(false);
    secondsLeft->hide();
    turnNumber->setText(QString());
    turnLengthBox->setEnabled(true);
    startGameButton->setFocus();
}

void GameWindow::onDictionaryEmpty() {
    secondsLeft->hide();
    MsgBox::show(QStringLiteral(
        "There are no words in your Dictionary.  I will open the Maintenance window for "
        "you and you can add some words or load a file."));
    if (AppInterface *app = AppInterface::instance())
        app->showMaintenance();
    startGameButton->setEnabled(true);
}
