#pragma once
#include "common/widgets/sharedwindow.h"
#include "dictionary/WordList.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class QPushButton;

// The word list maintenance window. Its list wordList is the dictionary the
// game draws from; it is loaded when the window is created and saved when the
// window closes.
class MaintenanceWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = false;
    // Where the window's content area goes each time the program shows it.
    static constexpr QPoint HomePosition{699, 70};
    static MaintenanceWindow *instance() { return Shared<MaintenanceWindow>::instance(); }
    static MaintenanceWindow *existing() { return Shared<MaintenanceWindow>::existing(); }

    MaintenanceWindow();

    WordList &words() { return *m_words; }

    // Controls, in tab order. The default list is plain data (DefaultList),
    // and Fixit (removeWordsWithApostrophes) has no button of its own: the
    // user never saw either.
    QTableView *wordList = nullptr;
    QLabel *wordCountCaption = nullptr;
    QLabel *wordCount = nullptr;
    QPushButton *deleteWordButton = nullptr;
    QPushButton *addWordButton = nullptr;
    QLineEdit *newWord = nullptr;
    QPushButton *loadFileButton = nullptr;
    QFrame *separator = nullptr;
    QPushButton *saveFileButton = nullptr;
    QPushButton *clearTableButton = nullptr;
    QPushButton *sortTableButton = nullptr;
    QPushButton *useDefaultListButton = nullptr;

    void onOpen();
    // Reads the dictionary file; a missing file is replaced by the default
    // list, which is saved at once.
    void loadDictionary();
    // Returns false when nothing was written because the file is kept or
    // the save failed (which the user is told).
    bool saveDictionary();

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

    WordList *m_words;
    // Set when the dictionary file exists but could not be read: closing the
    // window then leaves that file alone unless the list has been changed.
    bool m_keepUnreadableFile = false;
    // Size and modification time of the file the rows were last loaded from,
    // while the rows are unchanged since: loading the same file again (as
    // start-up does) then has nothing to do.
    QString m_loadedStamp;
    // The dictionary's size as last shown grouped.
    qint64 m_shownCount = 0;
};
