#pragma once
#include "common/widgets/sharedwindow.h"
#include "dictionary/Dictionary.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class QPushButton;

// The word list maintenance window: a view of the dictionary, which it edits.
// Opening the window loads the dictionary file; closing it saves it.
class MaintenanceWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = false;
    // Where the window's content area goes each time the program shows it.
    static constexpr QPoint HomePosition{699, 70};
    static MaintenanceWindow *existing() { return Shared<MaintenanceWindow>::existing(); }

    explicit MaintenanceWindow(Dictionary &dictionary);

    Dictionary &dictionary() { return m_dictionary; }
    WordList &words() { return m_dictionary.words(); }

    // Loads the dictionary file (see Dictionary::load) and shows the count.
    void onOpen();

    // A click on a row makes Delete Selected Word the default button;
    // typing makes Add Word the default. onWordClicked returns false: the
    // list goes on to select the row.
    bool onWordClicked();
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

    // The file dialogs of Load File and Save File. A chooser returns the
    // chosen path, or an empty string when the user cancels. Tests set their
    // own; an empty function restores the real dialogs.
    using FileChooser =
        std::function<QString(QWidget *parent, const QString &title, const QString &folder)>;
    static void setOpenFileChooser(FileChooser chooser);
    static void setSaveFileChooser(FileChooser chooser);
    // Where both dialogs start: "Documents" at the top of the startup
    // volume, else the user's documents folder, else the home folder; always
    // a folder that exists.
    static QString dialogStartFolder();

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
