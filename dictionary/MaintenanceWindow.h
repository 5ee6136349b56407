#pragma once
#include "dictionary/Dictionary.h"

#include <QWidget>

class Desktop;
class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class QPushButton;

// The word list maintenance window: a view of the dictionary, which it edits.
// Closing it (its close box, or Escape) saves the dictionary.
class MaintenanceWindow : public QWidget {
    Q_OBJECT
public:
    // Where the window's content area goes each time the program shows it.
    static constexpr QPoint HomePosition{699, 70};
    // The file dialogs and message boxes come from `desktop`.
    MaintenanceWindow(Dictionary &dictionary, Desktop &desktop);

    Dictionary &dictionary() { return m_dictionary; }
    WordList &words() { return m_dictionary.words(); }

    // A click on a row makes Delete Selected Word the default button;
    // typing makes Add Word the default.
    void onWordClicked();
    void onNewWordEdited();

    // Adds the entry field's text, one word per line (WordList::splitEntry).
    void addWord();
    void deleteSelectedWord();
    // Asks first; clears only on OK.
    void clearTable();
    void sortTable();
    void useDefaultList();
    // Replaces the list by a word file the user chooses.
    void loadFile();
    // Writes the list to a file the user chooses.
    void saveFile();
    // Fixit: removes every word that holds an apostrophe.
    void removeWordsWithApostrophes();

    // Where both dialogs start at first: "Documents" at the top of the
    // startup volume, else the user's documents folder, else the home
    // folder; always a folder that exists.
    static QString dialogStartFolder();
    // Where the next dialog starts: the folder of the file chosen last in
    // either dialog in this run, while it exists; else dialogStartFolder().
    static QString dialogFolder();

    // The counter's two renderings of the row count: grouped ("29,394"),
    // which also records the count as the one last counted, and plain
    // ("29394").
    void showCountGrouped();
    void showCountPlain();
    // The size last counted for the grouped rendering.
    qint64 shownCount() const { return m_shownCount; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Asks for a word file and, when it can be read, puts its words in place
    // of the list's.
    void replaceWordsFromChosenFile();

    Dictionary &m_dictionary;
    Desktop &m_desktop;
    // The dictionary's size as last shown grouped.
    qint64 m_shownCount = 0;

    // Controls, in tab order. The default list is plain data (DefaultList),
    // and Fixit (removeWordsWithApostrophes) has no button of its own: the
    // user never saw either.
    QTableView *m_wordList = nullptr;
    QLabel *m_wordCountCaption = nullptr;
    QLabel *m_wordCount = nullptr;
    QPushButton *m_deleteWordButton = nullptr;
    QPushButton *m_addWordButton = nullptr;
    QLineEdit *m_newWord = nullptr;
    QPushButton *m_loadFileButton = nullptr;
    QFrame *m_separator = nullptr;
    QPushButton *m_saveFileButton = nullptr;
    QPushButton *m_clearTableButton = nullptr;
    QPushButton *m_sortTableButton = nullptr;
    QPushButton *m_useDefaultListButton = nullptr;
};
