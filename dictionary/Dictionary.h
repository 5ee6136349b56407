#pragma once
#include "common/core/storage.h"
#include "dictionary/WordList.h"

#include <QObject>
#include <optional>

// The player's dictionary: the word list the game draws from and the Word
// Maintenance window edits, with its file "tumblewickdictionary.txt". It
// lives as long as the program, whatever windows come and go.
class Dictionary : public QObject, public Store {
    Q_OBJECT
public:
    explicit Dictionary(QObject *parent = nullptr);

    WordList &words() { return *m_words; }
    const WordList &words() const { return *m_words; }

    // Reads the dictionary file (start-up and the Word Maintenance window
    // opening ask for it):
    // - words whose save failed are kept until a save succeeds: nothing is read;
    // - a file not touched since it was last read, while the words are
    //   unchanged, is not read again;
    // - a missing file gives the default list of the language in use, saved
    //   at once (an existing file is never touched by a change of language);
    // - a file that exists but cannot be read (a folder, a pipe, a link that
    //   leads nowhere, a huge file) gives an empty dictionary; the user is
    //   told once, and the file is not replaced while it cannot be read.
    void load();

    // Replaces the words by the built-in default list of the language in use.
    void useDefaultList();

protected:
    QByteArray serialized() const override;
    bool changedSinceSaved() const override;
    void markSaved() override;
    Merged mergedWith(std::string fileBytes) override;

private:
    // Replaces the words by what a file holds, as their saved state.
    void takeFromFile(PackedLines rows);
    void beforeChange();

    WordList *m_words;
    // The words as the file held them when they were last read or saved;
    // copied only once they change (a million words are not copied for
    // nothing), and dropped again when they are saved.
    std::optional<PackedLines> m_saved;
    bool m_loading = false;
    // The file's stamp when the words were last read from it or saved to it,
    // while they are unchanged since.
    QString m_loadedStamp;
    // The file could not be read, and the user has been told.
    bool m_unreadableTold = false;
};

// How the words of this copy and of another are merged, each word counted
// as often as it occurs: `theirs` (the file another copy saved) keeps its
// words, less the occurrences this copy deleted since `saved`, plus those it
// added (in the order this copy has them). A word whose count both copies
// changed the same way (both deleted one of its two occurrences, say) ends
// with that count, as it would after either change alone; changed
// otherwise by both, it takes both changes.
PackedLines mergeWords(const PackedLines &saved, const PackedLines &ours,
                       const PackedLines &theirs);
