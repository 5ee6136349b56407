/*
 * Test helpers that bundle each window's controls into one struct per window type. Each struct's
 * constructor resolves every member at once through child<T>, so building one ends the run at the
 * first control that is missing or of the wrong class. The pointers are the windows' own children:
 * they are not owned here and are valid only while the window lives. The controls() overloads pick
 * the struct from the window's static type, and the QPointer overload forwards the pointer it
 * holds.
 */
#pragma once
// The controls of the program's windows, found by their object names (the
// windows keep their widgets to themselves). controls(window).startGameButton
// reads as the window's own member would.
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"
#include "update/UpdateWindow.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace TestUtil {

// The child of `parent` with this object name; a test that asks for a
// control that is not there fails at once.
template <class T> T *child(const QObject *parent, const char *name) {
    // findChild searches all descendants by default and matches the class as well as the name, so
    // a control with the right name but another class counts as missing. A null parent gives null
    // and so leads to the fatal error below.
    T *found = parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

struct GameControls {
    // Several object names are generic (StaticText, StaticText1, GroupBox1, RadioButton1); the
    // field names here are what tell the controls apart in test code.
    explicit GameControls(const GameWindow *w)
        : letterPot(child<QLineEdit>(w, "LetterPot")),
          letterPotCaption(child<QLabel>(w, "StaticText1")),
          yourWord(child<QLineEdit>(w, "YourWord")),
          yourWordCaption(child<QLabel>(w, "StaticText2")),
          enterButton(child<QPushButton>(w, "Enter")),
          wordsCaption(child<QLabel>(w, "StaticText3")), wordsThisTurn(child<QLabel>(w, "NWords")),
          pointsCaption(child<QLabel>(w, "StaticText5")),
          pointsThisTurn(child<QLabel>(w, "NPoints")), totalCaption(child<QLabel>(w, "StaticText")),
          totalPoints(child<QLabel>(w, "TPoints")), endGameButton(child<QPushButton>(w, "EndGame")),
          startGameButton(child<QPushButton>(w, "StartGame")),
          startTurnButton(child<QPushButton>(w, "StartTurn")), banner(child<QLabel>(w, "Banner")),
          bannerTimer(child<QTimer>(w, "BannerTimer")),
          answerTimer(child<QTimer>(w, "AnswerTimer")),
          turnNumberCaption(child<QLabel>(w, "StaticText8")), turnNumber(child<QLabel>(w, "Turn")),
          turnLengthBox(child<QGroupBox>(w, "GroupBox1")),
          seconds90(child<QRadioButton>(w, "RadioButton1")),
          seconds60(child<QRadioButton>(w, "RadioButton2")),
          seconds30(child<QRadioButton>(w, "RadioButton3")), turnLengths(seconds90->group()),
          secondsLeft(child<QLabel>(w, "SecondsLeft")), wordWasCaption(child<QLabel>(w, "Banner2")),
          answer(child<QLabel>(w, "Answer")) {}
    QLineEdit *letterPot;
    QLabel *letterPotCaption;
    QLineEdit *yourWord;
    QLabel *yourWordCaption;
    QPushButton *enterButton;
    QLabel *wordsCaption;
    QLabel *wordsThisTurn;
    QLabel *pointsCaption;
    QLabel *pointsThisTurn;
    QLabel *totalCaption;
    QLabel *totalPoints;
    QPushButton *endGameButton;
    QPushButton *startGameButton;
    QPushButton *startTurnButton;
    QLabel *banner;
    QTimer *bannerTimer;
    QTimer *answerTimer; // Return, Enter and Space wait while it runs
    QLabel *turnNumberCaption;
    QLabel *turnNumber;
    QGroupBox *turnLengthBox;
    QRadioButton *seconds90;
    QRadioButton *seconds60;
    QRadioButton *seconds30;
    // Taken from seconds90's button group rather than by name. This works only because seconds90
    // is declared, and so initialised, before this field; it is null if that button belongs to no
    // group.
    QButtonGroup *turnLengths;
    QLabel *secondsLeft;
    QLabel *wordWasCaption;
    QLabel *answer;
};

// Field and object names differ here (wordList is "Wordwell", loadFileButton is "AddFile"), so
// search the window's code by the object name.
struct MaintenanceControls {
    explicit MaintenanceControls(const MaintenanceWindow *m)
        : wordList(child<QTableView>(m, "Wordwell")),
          wordCountCaption(child<QLabel>(m, "StaticText1")),
          wordCount(child<QLabel>(m, "NumWords")),
          deleteWordButton(child<QPushButton>(m, "DeleteWord")),
          addWordButton(child<QPushButton>(m, "AddWord")), newWord(child<QLineEdit>(m, "NewWord")),
          loadFileButton(child<QPushButton>(m, "AddFile")),
          separator(child<QFrame>(m, "Separator1")),
          saveFileButton(child<QPushButton>(m, "SaveFile")),
          clearTableButton(child<QPushButton>(m, "ClearTable")),
          sortTableButton(child<QPushButton>(m, "SortTable")),
          useDefaultListButton(child<QPushButton>(m, "UseDefaultList")) {}
    QTableView *wordList;
    QLabel *wordCountCaption;
    QLabel *wordCount;
    QPushButton *deleteWordButton;
    QPushButton *addWordButton;
    QLineEdit *newWord;
    QPushButton *loadFileButton;
    QFrame *separator;
    QPushButton *saveFileButton;
    QPushButton *clearTableButton;
    QPushButton *sortTableButton;
    QPushButton *useDefaultListButton;
};

// Both controls are looked up together, so a High Scores window lacking either one stops the run.
struct HighScoresControls {
    explicit HighScoresControls(const HighScoresWindow *s)
        : scoreTable(child<QTableView>(s, "HighScores")),
          clearScoresButton(child<QPushButton>(s, "ClearScores")) {}
    QTableView *scoreTable;
    QPushButton *clearScoresButton;
};

struct CongratulationsControls {
    explicit CongratulationsControls(const CongratulationsWindow *c)
        : messageLabel(child<QLabel>(c, "StaticText1")),
          nameCaption(child<QLabel>(c, "StaticText2")), nameField(child<QLineEdit>(c, "NameField")),
          enterButton(child<QPushButton>(c, "Enter")) {}
    QLabel *messageLabel;
    QLabel *nameCaption;
    QLineEdit *nameField;
    QPushButton *enterButton;
};

// storeButton's object name differs from its field name, and this constructor is the only place
// where the two are paired.
struct AboutControls {
    explicit AboutControls(const AboutBox *a)
        : titleLabel(child<QLabel>(a, "StaticText1")),
          versionCaption(child<QLabel>(a, "StaticText3")),
          versionLabel(child<QLabel>(a, "StaticText4")),
          creditsLabel(child<QLabel>(a, "StaticText2")),
          emailButton(child<QPushButton>(a, "PushButton1")),
          webSiteButton(child<QPushButton>(a, "PushButton2")),
          storeButton(child<QPushButton>(a, "Kagi")) {}
    QLabel *titleLabel;
    QLabel *versionCaption;
    QLabel *versionLabel;
    QLabel *creditsLabel;
    QPushButton *emailButton;
    QPushButton *webSiteButton;
    QPushButton *storeButton;
};

struct HelpControls {
    // A single lookup; the help text is a QPlainTextEdit, and a widget of another class with that
    // name would be fatal.
    explicit HelpControls(const HelpWindow *h) : helpText(child<QPlainTextEdit>(h, "TextArea1")) {}
    QPlainTextEdit *helpText;
};

struct SelfTestControls {
    explicit SelfTestControls(const SelfTestWindow *s)
        : versionCaption(child<QLabel>(s, "StaticText1")),
          versionLabel(child<QLabel>(s, "StaticText2")),
          checkButton(child<QPushButton>(s, "PushButton1")) {}
    QLabel *versionCaption;
    QLabel *versionLabel;
    QPushButton *checkButton;
};

// network is a plain QObject child rather than a widget, yet the same lookup finds it, because
// child<T> needs only a QObject class with a staticMetaObject.
struct UpdateControls {
    explicit UpdateControls(const UpdateWindow *u)
        : statusLabel(child<QLabel>(u, "StaticText1")),
          progressBar(child<QProgressBar>(u, "ProgressBar1")),
          cancelButton(child<QPushButton>(u, "PushButton1")),
          network(child<QNetworkAccessManager>(u, "hp")) {}
    QLabel *statusLabel;
    QProgressBar *progressBar;
    QPushButton *cancelButton;
    QNetworkAccessManager *network;
};

// Each call builds a fresh struct and so reruns every lookup; a test may keep the struct while the
// window lives instead of calling controls() again.
inline AboutControls controls(const AboutBox *a) {
    return AboutControls(a);
}
inline HelpControls controls(const HelpWindow *h) {
    return HelpControls(h);
}
inline SelfTestControls controls(const SelfTestWindow *s) {
    return SelfTestControls(s);
}
inline UpdateControls controls(const UpdateWindow *u) {
    return UpdateControls(u);
}
inline GameControls controls(const GameWindow *w) {
    return GameControls(w);
}
inline MaintenanceControls controls(const MaintenanceWindow *m) {
    return MaintenanceControls(m);
}
inline HighScoresControls controls(const HighScoresWindow *s) {
    return HighScoresControls(s);
}
inline CongratulationsControls controls(const CongratulationsWindow *c) {
    return CongratulationsControls(c);
}

// data() gives null once the window has been deleted, and child then stops the run on the null
// parent instead of dereferencing it.
template <class W> auto controls(const QPointer<W> &window) {
    return controls(window.data());
}

} // namespace TestUtil
