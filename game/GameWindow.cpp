#include "game/GameWindow.h"

#include "common/core/numbers.h"
#include "common/core/wordbound.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/pendinginput.h"
#include "game/GameNarrator.h"
#include "game/Preferences.h"
#include "game/Scrambler.h"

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
#include <optional>

GameWindow::GameWindow(Game &game, Preferences &preferences)
    : m_game(game), m_preferences(preferences) {
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(tr("Tumblewick"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_game.clock()->setObjectName(QStringLiteral("Timer1"));
    buildControls();
    connectGame();
    connectNarrator();
    showTurnLength(m_preferences.turnSeconds());
    DefaultButtonFilter::install(this);
    // The idle state at launch.
    clearTurnDisplay();
    m_totalPoints->setText(QStringLiteral("0"));
    m_banner->hide();
    showSituation(Situation::IdleAtLaunch);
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
    m_letterPot = field("LetterPot", tr("Letter Pot"), 70, 136, 300, 32);
    Accessibility::setReadOnly(m_letterPot);
    {
        QPalette pal = m_letterPot->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        m_letterPot->setPalette(pal);
    }

    m_letterPotCaption =
        label("StaticText1", tr("Letter Pot"), 169, 108, 100, 20, Qt::AlignHCenter);
    m_yourWord = field("YourWord", tr("Your Word"), 70, 206, 300, 30);
    // Room for any word the game can draw, and no more.
    m_yourWord->setMaxLength(WordBound::MaxLength);
    m_yourWordCaption = label("StaticText2", tr("Your Word"), 172, 179, 100, 20, Qt::AlignHCenter);
    m_enterButton = button("Enter", tr("Enter"), 180, 248, 80, 20);
    // A click on Enter leaves the focus in Your Word, so typing goes on at
    // once; Tab still reaches the button.
    m_enterButton->setFocusPolicy(Qt::TabFocus);
    m_wordsCaption =
        label("StaticText3", tr("Words this turn:"), 215, 280, 125, 20, Qt::AlignRight);
    m_wordsThisTurn = label("NWords", QStringLiteral("0"), 346, 280, 35, 20, Qt::AlignHCenter,
                            tr("Words this turn"));
    m_pointsCaption =
        label("StaticText5", tr("Points this turn:"), 218, 314, 120, 20, Qt::AlignRight);
    m_pointsThisTurn = label("NPoints", QStringLiteral("0"), 346, 314, 35, 20, Qt::AlignHCenter,
                             tr("Points this turn"));
    m_totalCaption = label("StaticText", tr("Total Points:"), 217, 348, 120, 20, Qt::AlignRight);
    m_totalPoints = label("TPoints", QStringLiteral("0"), 346, 348, 35, 20, Qt::AlignHCenter,
                          tr("Total Points"));
    m_endGameButton = button("EndGame", tr("End Game"), 244, 383, 100, 20);
    m_startGameButton = button("StartGame", tr("Start Game"), 92, 22, 100, 20);
    m_startTurnButton = button("StartTurn", tr("Start Turn"), 248, 22, 100, 20);

    m_banner = label("Banner", QString(), 132, 66, 180, 30, Qt::AlignHCenter, tr("Message"));
    m_banner->setFont(helveticaNeue(22));
    colour(m_banner, red);

    m_bannerTimer = new QTimer(this);
    m_bannerTimer->setObjectName(QStringLiteral("BannerTimer"));
    m_bannerTimer->setInterval(1000);
    m_bannerTimer->setSingleShot(true);

    m_answerTimer = new QTimer(this);
    m_answerTimer->setObjectName(QStringLiteral("AnswerTimer"));
    m_answerTimer->setInterval(1500);
    m_answerTimer->setSingleShot(true);

    m_turnNumberCaption =
        label("StaticText8", tr("Turn Number:"), 118, 509, 152, 20, Qt::AlignRight);
    m_turnNumberCaption->setFont(helveticaNeue(20));
    m_turnNumberCaption->hide();
    m_turnNumber = label("Turn", QString(), 280, 509, 30, 20, Qt::AlignHCenter, tr("Turn Number"));
    m_turnNumber->setFont(helveticaNeue(20));

    m_turnLengthBox = new QGroupBox(tr("Seconds per Turn"), central);
    m_turnLengthBox->setObjectName(QStringLiteral("GroupBox1"));
    m_turnLengthBox->setGeometry(51, 289, 144, 107);
    m_turnLengthBox->setFont(layoutFont(m_turnLengthBox->font(), 0, true));
    m_turnLengthBox->setAccessibleName(m_turnLengthBox->title());
    m_turnLengths = new QButtonGroup(this);
    auto radio = [this](const char *name, int seconds, int x, int y) {
        const QString text = QString::number(seconds);
        auto *r = new QRadioButton(text, m_turnLengthBox);
        r->setObjectName(QString::fromLatin1(name));
        // Positions are given in window coordinates; the box is at 51, 289.
        r->setGeometry(x - 51, y - 289, 100, 20);
        r->setFont(layoutFont(r->font(), 0, false));
        r->setAccessibleName(tr("%1 seconds").arg(seconds));
        m_turnLengths->addButton(r, seconds);
        return r;
    };
    QRadioButton *seconds90 = radio("RadioButton1", 90, 58, 314);
    radio("RadioButton2", 60, 58, 337);
    radio("RadioButton3", 30, 58, 360);

    m_secondsLeft =
        label("SecondsLeft", QString(), 207, 22, 30, 20, Qt::AlignHCenter, tr("Seconds left"));
    colour(m_secondsLeft, blue);

    m_wordWasCaption = label("Banner2", tr("The Word Was:"), 137, 425, 170, 27, Qt::AlignLeft);
    m_wordWasCaption->setFont(helveticaNeue(22));
    colour(m_wordWasCaption, red);
    m_answer = label("Answer", QString(), 70, 463, 300, 32, Qt::AlignHCenter, tr("The Word Was"));
    m_answer->setFont(helveticaNeue(22));
    colour(m_answer, red);

    QWidget::setTabOrder(m_letterPot, m_yourWord);
    QWidget::setTabOrder(m_yourWord, m_enterButton);
    QWidget::setTabOrder(m_enterButton, m_endGameButton);
    QWidget::setTabOrder(m_endGameButton, m_startGameButton);
    QWidget::setTabOrder(m_startGameButton, m_startTurnButton);
    QWidget::setTabOrder(m_startTurnButton, seconds90);

    connect(m_startGameButton, &QPushButton::clicked, &m_game, &Game::startGame);
    connect(m_startTurnButton, &QPushButton::clicked, &m_game, &Game::startTurn);
    connect(m_enterButton, &QPushButton::clicked, this, &GameWindow::enterWord);
    connect(m_endGameButton, &QPushButton::clicked, &m_game, &Game::endGame);
    connect(m_bannerTimer, &QTimer::timeout, m_banner, &QWidget::hide);
    connect(m_answerTimer, &QTimer::timeout, this, &GameWindow::endKeyPauseWhenDue);
    // Each button's id is its length in seconds.
    connect(m_turnLengths, &QButtonGroup::idToggled, this, [this](int seconds, bool on) {
        if (on)
            m_preferences.setTurnSeconds(seconds);
    });
    connect(m_turnLengths, &QButtonGroup::idToggled, this, &GameWindow::updateTurnLengthTabStop);
}

// Keyboard: Tab enters the turn-length choice on the checked length (on the
// first when none is checked) and leaves it from there, as desktop programs
// do; the arrow keys move between the three lengths and choose them.
void GameWindow::updateTurnLengthTabStop() {
    const QList<QAbstractButton *> buttons = m_turnLengths->buttons();
    QAbstractButton *stop = m_turnLengths->checkedButton();
    if (!stop && !buttons.isEmpty())
        stop = buttons.first();
    for (QAbstractButton *b : buttons)
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void GameWindow::connectGame() {
    connect(&m_game, &Game::scrambleChanged, m_letterPot, &QLineEdit::setText);
    connect(&m_game, &Game::countersChanged, this,
            [this](qint32 words, qint32 points, qint32 total) {
                m_wordsThisTurn->setText(Str(words));
                m_pointsThisTurn->setText(Str(points));
                m_totalPoints->setText(Str(total));
            });
    connect(&m_game, &Game::turnChanged, this,
            [this](int turn) { m_turnNumber->setText(Str(turn)); });
    connect(&m_game, &Game::secondsLeftChanged, this,
            [this](int seconds) { m_secondsLeft->setText(Str(seconds)); });
    connect(&m_game, &Game::countdownStarted, m_secondsLeft, &QWidget::show);
    connect(&m_game, &Game::message, this, &GameWindow::showBanner);
    connect(&m_game, &Game::gameStarted, this, &GameWindow::onGameStarted);
    connect(&m_game, &Game::turnStarted, this, &GameWindow::onTurnStarted);
    connect(&m_game, &Game::timeUp, this, &GameWindow::onTimeUp);
    connect(&m_game, &Game::turnOver, this, &GameWindow::onTurnOver);
    connect(&m_game, &Game::gameOver, this, &GameWindow::onGameOver);
    connect(&m_game, &Game::gameEnded, this, &GameWindow::onGameEnded);
    connect(&m_game, &Game::dictionaryEmpty, this, &GameWindow::onDictionaryEmpty);
    connect(&m_preferences, &Preferences::turnSecondsChanged, this, &GameWindow::showTurnLength);
}

// What a screen reader says of the game (see GameNarrator). The focus stays
// in Your Word while the pot changes, so the news comes as announcements.
// Your Word is read with the letters before its name, and its description
// holds the turn, the time left and the total: so the focus move at the
// start of a turn says the letters first, and asking where one is tells
// the rest. The Letter Pot is read with its letters spelled out.
void GameWindow::connectNarrator() {
    m_narrator = new GameNarrator(
        m_game, [this] { return !m_yourWord->text().isEmpty(); }, this);
    connect(m_narrator, &GameNarrator::announcement, this,
            [this](const QString &text) { Accessibility::announce(this, text); });
    connect(m_narrator, &GameNarrator::statusChanged, this, [this](const QString &status) {
        Accessibility::setQuietDescription(m_yourWord, status);
    });
    // Between turns the field takes nothing, and is read by its name alone.
    connect(&m_game, &Game::phaseChanged, this, [this](Game::Phase phase) {
        if (phase != Game::Phase::TurnRunning)
            Accessibility::setQuietName(m_yourWord, QString());
    });
    connect(&m_game, &Game::scrambleChanged, this, [this](const QString &scramble) {
        const QString letters = GameNarrator::spelled(scramble);
        Accessibility::setQuietName(
            m_yourWord,
            scramble.isEmpty() ? QString() : letters + QStringLiteral(". ") + tr("Your Word"));
        Accessibility::setQuietDescription(m_letterPot, letters);
        // A turn that starts with the focus in Your Word already: no focus
        // move reads the new letters, so they are announced.
        if (m_lettersToAnnounce && !scramble.isEmpty()) {
            m_lettersToAnnounce = false;
            Accessibility::announce(this, GameNarrator::spelled(scramble));
        }
    });
}

void GameWindow::closeEvent(QCloseEvent *event) {
    // Closing the main window ends the program: the stores are saved first.
    emit closing();
    event->accept();
}

namespace {

enum class Default { StartGame, StartTurn, Enter };
enum class Focus { StartGame, StartTurn, YourWord, Unchanged };

// What the controls show in one situation. An empty optional leaves the
// control as it was.
struct Controls {
    Default defaultButton;
    bool startTurnEnabled;
    bool enterEnabled;
    bool yourWordEnabled;
    bool turnLengthEnabled;
    bool secondsShown;
    std::optional<bool> turnShown;
    std::optional<bool> wordWasShown;
    Focus focus;
};

const Controls &controlsFor(GameWindow::Situation situation) {
    using S = GameWindow::Situation;
    // Start Game is never disabled. The focus goes where Return acts: on the
    // default button, or in Your Word while a turn runs (a Space on a focused
    // End Game would abandon the game).
    static const Controls idleAtLaunch{
        Default::StartGame, false, false, false, true, false, false, false, Focus::StartGame};
    static const Controls turnRunning{Default::Enter, false, true,  true,           false,
                                      true,           true,  false, Focus::YourWord};
    static const Controls noWords{Default::Enter, false, true,         true,           false,
                                  false,          true,  std::nullopt, Focus::YourWord};
    // Return, Enter and Space are held back meanwhile (see onTimeUp).
    static const Controls turnEnding{
        Default::StartTurn, false, true, true, false, false, true, true, Focus::Unchanged};
    static const Controls betweenTurns{
        Default::StartTurn, true, false, false, false, false, true, true, Focus::StartTurn};
    static const Controls gameOver{
        Default::StartGame, false, false, false, true, false, false, true, Focus::StartGame};
    // End Game leaves the turn number's place as it was.
    static const Controls gameEnded{Default::StartGame, false, false,           false, true, false,
                                    std::nullopt,       false, Focus::StartGame};
    switch (situation) {
    case S::IdleAtLaunch:
        return idleAtLaunch;
    case S::TurnRunning:
        return turnRunning;
    case S::NoWords:
        return noWords;
    case S::TurnEnding:
        return turnEnding;
    case S::BetweenTurns:
        return betweenTurns;
    case S::GameOver:
        return gameOver;
    case S::GameEnded:
        break;
    }
    return gameEnded;
}

} // namespace

void GameWindow::showSituation(Situation situation) {
    const Controls &c = controlsFor(situation);
    setDefaultButton(c.defaultButton == Default::StartGame   ? m_startGameButton
                     : c.defaultButton == Default::StartTurn ? m_startTurnButton
                                                             : m_enterButton);
    // The controls to be enabled first, then the focus, then the controls to
    // be disabled: disabling the focused control would hand the focus to the
    // next one in the chain (End Game, after Your Word), and a screen reader
    // would speak it on the way.
    const std::pair<QWidget *, bool> enabled[] = {{m_startTurnButton, c.startTurnEnabled},
                                                  {m_enterButton, c.enterEnabled},
                                                  {m_yourWord, c.yourWordEnabled},
                                                  {m_turnLengthBox, c.turnLengthEnabled}};
    for (const auto &[control, on] : enabled)
        if (on)
            control->setEnabled(true);
    switch (c.focus) {
    case Focus::StartGame:
        m_startGameButton->setFocus();
        break;
    case Focus::StartTurn:
        m_startTurnButton->setFocus();
        break;
    case Focus::YourWord:
        m_yourWord->setFocus();
        break;
    case Focus::Unchanged:
        break;
    }
    for (const auto &[control, on] : enabled)
        if (!on)
            control->setEnabled(false);
    m_secondsLeft->setVisible(c.secondsShown);
    if (c.turnShown) {
        m_turnNumberCaption->setVisible(*c.turnShown);
        m_turnNumber->setVisible(*c.turnShown);
    }
    if (c.wordWasShown) {
        m_wordWasCaption->setVisible(*c.wordWasShown);
        m_answer->setVisible(*c.wordWasShown);
    }
}

// What every new turn starts from: an empty pot and entry, counters at 0,
// and the last word hidden.
void GameWindow::clearTurnDisplay() {
    m_letterPot->clear();
    m_yourWord->clear();
    m_wordsThisTurn->setText(QStringLiteral("0"));
    m_pointsThisTurn->setText(QStringLiteral("0"));
    // Hidden, the label is still read by assistive tools: it must not give
    // away a word while the next turn runs.
    m_answer->clear();
}

// The window has one default button, the one pressed by Return: giving the
// flag to a button takes it from the others, so Return always presses the
// button that was made the default last.
void GameWindow::setDefaultButton(QPushButton *button) {
    for (QPushButton *b : {m_startGameButton, m_startTurnButton, m_enterButton})
        if (b != button)
            b->setDefault(false);
    button->setDefault(true);
}

// A banner shows for one period of its timer; a new banner within that
// period restarts it, so every message stays a full second.
void GameWindow::showBanner(const QString &text) {
    m_banner->setText(text);
    m_banner->show();
    m_bannerTimer->start();
}

void GameWindow::showTurnLength(int seconds) {
    if (QAbstractButton *b = m_turnLengths->button(seconds)) {
        b->setChecked(true);
        return;
    }
    // No length chosen: no button checked.
    m_turnLengths->setExclusive(false);
    for (QAbstractButton *b : m_turnLengths->buttons())
        b->setChecked(false);
    m_turnLengths->setExclusive(true);
    updateTurnLengthTabStop();
}

void GameWindow::enterWord() {
    m_game.enterWord(m_yourWord->text());
    m_yourWord->clear();
}

// The keys held back at the end of a turn act again once the answer has
// shown long enough and the end has played out; a key still held down then
// acts only after it has been let go.
void GameWindow::endKeyPauseWhenDue() {
    if (!m_answerTimer->isActive() && m_game.phase() != Game::Phase::TurnEnding)
        m_inputBlock.reset();
}

// Start Game, Start Turn (by a click) and End Game take over at once: the
// keys act again.
void GameWindow::endKeyPause() {
    m_answerTimer->stop();
    m_inputBlock.reset();
}

void GameWindow::onGameStarted() {
    endKeyPause();
    Accessibility::clearAnnouncement(this);
    m_lettersToAnnounce = focusWidget() == m_yourWord;
    clearTurnDisplay();
    showSituation(Situation::TurnRunning);
}

void GameWindow::onTurnStarted() {
    // Started with a click, while the keys were still held back.
    endKeyPause();
    Accessibility::clearAnnouncement(this);
    m_lettersToAnnounce = focusWidget() == m_yourWord;
    clearTurnDisplay();
    showSituation(Situation::TurnRunning);
}

void GameWindow::onTimeUp(const QString &word) {
    m_answer->setText(word);
    // Return, Enter and Space pressed now were meant for the turn, not for
    // the buttons that take over after it. Clicks are never held back.
    m_inputBlock = std::make_unique<InputBlock>(this);
    m_answerTimer->start();
    showSituation(Situation::TurnEnding);
}

void GameWindow::onTurnOver() {
    if (m_game.phase() == Game::Phase::BetweenTurns) {
        showSituation(Situation::BetweenTurns);
        endKeyPauseWhenDue();
    }
}

void GameWindow::onGameOver(qint32 total, bool enteredTopTen) {
    endKeyPauseWhenDue();
    showSituation(Situation::GameOver);
    // A new high score is told in the window that asks for the name, once it
    // has the focus; otherwise here.
    if (!enteredTopTen)
        Accessibility::announce(this, gameOverText(total, enteredTopTen));
}

QString GameWindow::gameOverText(qint32 total, bool enteredTopTen) const {
    return m_narrator->gameOverText(total, enteredTopTen);
}

void GameWindow::onGameEnded() {
    endKeyPause();
    Accessibility::clearAnnouncement(this);
    clearTurnDisplay();
    m_turnNumber->setText(QString());
    showSituation(Situation::GameEnded);
}

void GameWindow::onDictionaryEmpty() {
    showSituation(Situation::NoWords);
}

QString GameWindow::noWordsMessage() {
    return tr("There are no words in your Dictionary.  I will open the Maintenance window "
              "for you and you can add some words or load a file.");
}
