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
// run finds the name typed last still in the field, selected, so that the
// next player's name replaces it. Escape closes it like its close box.
class CongratulationsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = true;
    static CongratulationsWindow *existing() { return Shared<CongratulationsWindow>::existing(); }

    explicit CongratulationsWindow(ScoreBoard &board);
    // A new window offers the name filed last in this run.
    void onOpen();

    // Asks for the name of a game whose total entered the top ten; the total
    // filed by Enter is this one, whatever the game does meanwhile. The
    // window belongs to the main window, and its accessible description
    // gives the total ("Your score of 77 is in the top ten.").
    void ask(qint32 total);

    // Any change to the name makes Enter the default button; until then
    // Return files nothing and beeps.
    void onNameTyped();
    // Enter: files the waiting total under the typed name, once.
    void enter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusName();

    ScoreBoard &m_board;
    // The total of the game waiting to be filed; empty once it is filed.
    std::optional<qint32> m_total;
    // The name is selected when the field next gets the focus.
    bool m_selectNameOnFocus = false;

    QLabel *m_messageLabel = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLineEdit *m_nameField = nullptr;
    QPushButton *m_enterButton = nullptr;
};
