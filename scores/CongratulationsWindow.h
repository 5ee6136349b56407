#pragma once
#include "common/widgets/sharedwindow.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Congratulations! Asks for the player's name after a game whose total
// entered the top ten, and files name and total in the High Scores table.
// enterButton hides the window (it is not closed), so the next qualifying game of
// the run finds the name typed last still in the field.
class CongratulationsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = true;
    static CongratulationsWindow *instance() { return Shared<CongratulationsWindow>::instance(); }
    static CongratulationsWindow *existing() { return Shared<CongratulationsWindow>::existing(); }

    CongratulationsWindow();
    void onOpen();

    // Shows the window for a game whose total entered the top ten; the total
    // filed by enterButton is this one, whatever happens to TotalPoints meanwhile.
    static void showNewHighScore(qint32 total, const QString &lastName);

signals:
    // The name filed with the last entry, for the next qualifying game.
    void nameFiled(const QString &name);

public:
    QLabel *messageLabel = nullptr;
    QLabel *nameCaption = nullptr;
    QLineEdit *nameField = nullptr;
    QPushButton *enterButton = nullptr;

    // Any change to the name makes Enter the default button; until then
    // Return does nothing.
    void onNameTyped();
    // Enter: files the waiting total under the typed name, once.
    void enter();

private:
    // The total of the game waiting to be filed; empty once it is filed.
    std::optional<qint32> m_total;
};
