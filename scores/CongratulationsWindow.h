#pragma once
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class ScoreBoard;

// Congratulations! Asks for the player's name after a game whose total
// entered the top ten; Enter hands name and total on (nameEntered) for the
// score board. Enter hides the window (it is not closed), so the next
// qualifying game of the run finds the name typed last still in the field,
// selected, so that the next player's name replaces it. Escape closes it
// like its close box. A new window offers the name filed last in this run.
class CongratulationsWindow : public QWidget {
    Q_OBJECT
public:
    explicit CongratulationsWindow(const ScoreBoard &board);

    // Asks for the name of a game whose total entered the top ten, the name
    // field focused and selected, before the window is shown; the total
    // handed on by Enter is this one, whatever the game does meanwhile. Its
    // accessible description gives the total ("Your score of 77 is in the
    // top ten.").
    void ask(qint32 total);

    // What a screen reader is told once the name is filed at `rank` (0 to 9).
    static QString rankText(int rank);

    // Any change to the name makes Enter the default button; until then
    // Return files nothing and beeps.
    void onNameTyped();
    // Enter: hands the waiting total on with the typed name, once.
    void enter();

signals:
    // The player filed `total` under `name`; the window has hidden.
    void nameEntered(const QString &name, qint32 total);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusName();

    // The total of the game waiting to be filed; empty once it is filed.
    std::optional<qint32> m_total;
    // The name is selected when the field next gets the focus.
    bool m_selectNameOnFocus = false;

    QLabel *m_messageLabel = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLineEdit *m_nameField = nullptr;
    QPushButton *m_enterButton = nullptr;
};
