#pragma once
#include "common/widgets/sharedwindow.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class ScoreBoard;

// Congratulations! Asks for the player's name after a game whose total
// entered the top ten, and files name and total on the score board. Enter
// hides the window (it is not closed), so the next qualifying game of the
// run finds the name typed last still in the field.
class CongratulationsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = true;
    static CongratulationsWindow *existing() { return Shared<CongratulationsWindow>::existing(); }

    explicit CongratulationsWindow(ScoreBoard &board);
    // A new window offers the name filed last in this run.
    void onOpen();

    // Asks for the name of a game whose total entered the top ten; the total
    // filed by Enter is this one, whatever the game does meanwhile.
    void ask(qint32 total);

    // Any change to the name makes Enter the default button; until then
    // Return does nothing.
    void onNameTyped();
    // Enter: files the waiting total under the typed name, once.
    void enter();

private:
    ScoreBoard &m_board;
    // The total of the game waiting to be filed; empty once it is filed.
    std::optional<qint32> m_total;

    QLabel *m_messageLabel = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLineEdit *m_nameField = nullptr;
    QPushButton *m_enterButton = nullptr;
};
