#pragma once
#include "common/widgets/filemessages.h"
#include "dictionary/Dictionary.h"
#include "game/Preferences.h"
#include "scores/ScoreBoard.h"

#include <QList>

// The player's data while the program runs: the preferences, the dictionary
// and the score board. main() makes one and hands it to the application,
// which loads it at start and hands each store to the windows that show it.
// The stores outlive every window; a failure to read or save one is told in
// a message box on `desktop`.
class Session {
public:
    explicit Session(Desktop &desktop);
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    Preferences &preferences() { return m_preferences; }
    Dictionary &dictionary() { return m_dictionary; }
    ScoreBoard &scores() { return m_scores; }
    MessageBoxReporter &reporter() { return m_reporter; }

    // The stores in the order they are saved at the end.
    QList<Store *> stores() { return {&m_preferences, &m_dictionary, &m_scores}; }

    // Reads the three files, in this order: the dictionary, the preferences,
    // the scores. A missing file is written with its first content (the
    // built-in words, the default settings, ten vacant rows); a file that
    // cannot be read is told, and its store starts empty or at its defaults.
    void load();

    // From now on the program is ending: closing a window saves nothing,
    // the end saves every store at once.
    void deferSaves();

    // The program is to end before it has started: a file that cannot be
    // read or saved from now on is told in no box of its own (the end tells
    // what it could not save).
    void stopTelling() { m_reporter.stopTelling(); }

    struct EndResult {
        QList<Store::Failure> failures; // every store that could not be saved
        QList<Store::Failure> toTell;   // those the user must be told of now
    };
    // Saves every store that holds changes its file does not have, or
    // whose file has gone. A store with changes of the player's that cannot
    // be saved is told each time; one whose only news is a file that has gone
    // is told unless this very failure was told before.
    EndResult saveAtEnd();

private:
    MessageBoxReporter m_reporter;
    Preferences m_preferences;
    Dictionary m_dictionary;
    ScoreBoard m_scores;
};
