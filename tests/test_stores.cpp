// The three stores without any window: how this copy's changes merge with
// what another copy saved meanwhile (pure functions, each a table of cases),
// what a failed save leaves, files a store cannot read, the lock the saves
// take in turn, and the leftovers of killed saves beside a link's target.
#include "common/core/storage.h"
#include "dictionary/DefaultList.h"
#include "dictionary/Dictionary.h"
#include "game/Preferences.h"
#include "game/PreferencesFile.h"
#include "scores/ScoreBoard.h"
#include "scores/ScoreTable.h"
#include "testutil.h"

#include <QProcess>
#include <QTest>
#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <unordered_map>

namespace {

// Words as one text, separated by spaces.
PackedLines wordsOf(const QString &text) {
    // Empty parts are skipped, so an empty text or extra spaces give no words; the cleared rows'
    // "" becomes an empty list.
    PackedLines out;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        out.push_back(word.toStdString());
    return out;
}

// Joins with single spaces, the inverse of wordsOf, so an empty list gives "".
QString textOf(const PackedLines &words) {
    QStringList out;
    for (size_t i = 0; i < words.size(); ++i)
        out << QString::fromUtf8(words[i].data(), qsizetype(words[i].size()));
    return out.join(u' ');
}

// A score table as "name:score" rows separated by "|"; "…×n" repeats a row.
ScoreTable scoresOf(const QString &text) {
    QStringList lines;
    // Each row is split at the multiplication sign: " :0×6" yields six rows named " " with score
    // "0", and ":0×10" yields ten rows with an empty name.
    for (const QString &row : text.split(u'|')) {
        const QStringList repeated = row.split(u'\u00d7');
        // A row without a count is taken once.
        for (int i = 0; i < (repeated.size() > 1 ? repeated[1].toInt() : 1); ++i)
            lines << repeated[0].section(u':', 0, 0) + u'\t' + repeated[0].section(u':', 1);
    }
    return ScoreTable::fromLines(lines);
}

// Writes every row without the × shorthand, which is why the expected merges list vacant rows one
// by one.
QString textOf(const ScoreTable &table) {
    QStringList rows;
    for (const ScoreRow &row : table.rows())
        rows << row.name + u':' + row.score;
    return rows.join(u'|');
}

PreferencesFile::Settings settingsOf(const QString &text) {
    // Splits on each single space, so "False " gives a second, empty field.
    return PreferencesFile::parse(text.split(u' '));
}

// Records what the stores tell.
struct Told : StoreReporter {
    QStringList reads, saves;
    void readFailed(const QString &path, const QString &reason,
                    const QString &consequence) override {
        reads << QFileInfo(path).fileName() + u'|' + reason + u'|' + consequence;
    }
    // The bytes are ignored; only which file failed and why matter here.
    void saveFailed(const QString &path, const QString &reason, const QByteArray &) override {
        saves << QFileInfo(path).fileName() + u'|' + reason;
    }
};

// While it lives, no file of this process may grow past a few bytes: a
// save fails as on a full disk ("File too large").
class NoRoom {
public:
    // The old limit is read first so that the destructor can restore it. Ignoring SIGXFSZ makes a
    // write past the limit fail with an error instead of ending the process.
    NoRoom() {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = m_old;
        // Only the soft limit is lowered, to 4 bytes. The hard limit stays, so the destructor may
        // raise the soft limit back.
        small.rlim_cur = 4;
        // setrlimit can refuse, so a test must check set() before counting on the failure.
        m_set = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~NoRoom() { ::setrlimit(RLIMIT_FSIZE, &m_old); }
    bool set() const { return m_set; }

private:
    struct rlimit m_old;
    bool m_set = false;
};

const QString dictionaryName = QString::fromLatin1(Storage::DictionaryFile);
const QString preferencesName = QString::fromLatin1(Storage::PreferencesFile);
const QString scoresName = QString::fromLatin1(Storage::ScoresFile);

// Holds the saves' lock from a process of its own until killed.
int holdLock(const QString &path) {
    // Created if missing, since the lock file may not exist yet. The blocking flock waits until
    // the lock is held.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        return 1;
    // The parent waits for this exact line before it kills the process, so the lock is surely held
    // by then.
    [[maybe_unused]] const ssize_t n = ::write(1, "locked\n", 7);
    // Never returns: the lock stays held until a signal ends the process.
    for (;;)
        ::pause();
}

} // namespace

class TestStores : public QObject {
    Q_OBJECT

private slots:
    // Words count as often as they occur; the file another copy saved
    // ("theirs") takes the words this copy added and deleted since it read
    // the file ("saved" → "ours").
    void mergeWords_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        // Both additions survive, the file's own first and this copy's after it: "a b t" plus x.
        QTest::newRow("a word added by each") << "a b"
                                              << "a b x"
                                              << "a b t"
                                              << "a b t x";
        QTest::newRow("added words in this copy's order") << "a"
                                                          << "a y x"
                                                          << "a t"
                                                          << "a t y x";
        // This copy deleted a, so it leaves theirs, while their added t stays: "b t".
        QTest::newRow("deleted here, added there") << "a b"
                                                   << "b"
                                                   << "a b t"
                                                   << "b t";
        QTest::newRow("deleted by both") << "a b"
                                         << "b"
                                         << "b"
                                         << "b";
        QTest::newRow("one of two deleted here, a word added there") << "a a b"
                                                                     << "a b"
                                                                     << "a a b c"
                                                                     << "a b c";
        QTest::newRow("one of two deleted by both, a word added there") << "a a b"
                                                                        << "a b"
                                                                        << "a b c"
                                                                        << "a b c";
        QTest::newRow("one of two deleted here, the other one there") << "a a b"
                                                                      << "a b"
                                                                      << "a b"
                                                                      << "a b";
        QTest::newRow("the same word added by both") << "a"
                                                     << "a x"
                                                     << "a x"
                                                     << "a x";
        QTest::newRow("a second one added here") << "a b"
                                                 << "a b a"
                                                 << "a b t"
                                                 << "a b t a";
        QTest::newRow("deleted here, a second one added there") << "a b"
                                                                << "b"
                                                                << "a b a"
                                                                << "b a";
        QTest::newRow("two of three deleted here, one there") << "a a a b"
                                                              << "a b"
                                                              << "a a b"
                                                              << "b";
        // Clearing counts as deleting every saved word; only what the other copy added remains.
        QTest::newRow("cleared here, a word added there") << "a b"
                                                          << ""
                                                          << "a b t"
                                                          << "t";
        QTest::newRow("cleared there, a word added here") << "a b"
                                                          << "a b x"
                                                          << ""
                                                          << "x";
        // ours equals saved, so the result is theirs unchanged.
        QTest::newRow("unchanged here") << "a b"
                                        << "a b"
                                        << "b c"
                                        << "b c";
        // Reordering alone is no change: the file's order stays and nothing is added.
        QTest::newRow("sorted here, a word added there") << "b a"
                                                         << "a b"
                                                         << "b a t"
                                                         << "b a t";
    }
    void mergeWords() {
        QFETCH(QString, saved);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QCOMPARE(textOf(::mergeWords(wordsOf(saved), wordsOf(ours), wordsOf(theirs))), merged);
    }

    // The built-in list holds words twice. Two copies each delete one of
    // every pair, and one of them adds a word: every word stays once.
    void mergeWordsOfTheDefaultList() {
        // Builds two copies from the built-in list. ours keeps the first occurrence of each word
        // and theirs the last, so for a word held twice each copy deleted a different one.
        const std::vector<std::string> &list = DefaultList::words();
        std::unordered_map<std::string, int> total, seen;
        for (const std::string &word : list)
            ++total[word];
        PackedLines saved, ours, theirs;
        int pairs = 0;
        for (const std::string &word : list) {
            saved.push_back(word);
            // n counts occurrences so far. A word the list holds once is both first and last, so
            // it goes into both lists.
            const int n = ++seen[word];
            pairs += n == 2;
            if (n == 1)
                ours.push_back(word);
            if (n == total[word])
                theirs.push_back(word);
        }
        // Makes sure the list really has many doubled words, so the case is exercised.
        QVERIFY(pairs > 100);
        theirs.push_back("newword");
        const PackedLines merged = ::mergeWords(saved, ours, theirs);
        // seen has one key per distinct word, so the expected size is one per word plus newword.
        QCOMPARE(merged.size(), seen.size() + 1);
        std::unordered_map<std::string, int> counts;
        for (size_t i = 0; i < merged.size(); ++i)
            ++counts[std::string(merged[i])];
        for (const auto &[word, n] : seen)
            QVERIFY2(counts[word] == 1, word.c_str());
        QCOMPARE(counts["newword"], 1);
    }

    // Scores: this copy's renames, new entries and clears since it read the
    // file ("saved" → "ours") applied to what another copy saved ("theirs").
    void mergeScores_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        // Ten rows: four named entries and six vacant rows whose name is a single space.
        const QString start = "A:40|B:30|C:20|D:10| :0×6";
        // A cleared table: ten rows with an empty name, unlike a vacant row's single space.
        const QString cleared = ":0×10";
        // Theirs filed N:35, pushing a vacant row off the bottom. This copy's rename of B is
        // applied to B's row wherever that row now stands.
        QTest::newRow("renamed here, filed there")
            << start << "A:40|Bob:30|C:20|D:10| :0×6"
            << "A:40|N:35|B:30|C:20|D:10| :0×5"
            << "A:40|N:35|Bob:30|C:20|D:10| :0| :0| :0| :0| :0";
        QTest::newRow("filed here, renamed there")
            << start << "A:40|N:35|B:30|C:20|D:10| :0×5"
            << "A:40|Bill:30|C:20|D:10| :0×6"
            << "A:40|N:35|Bill:30|C:20|D:10| :0| :0| :0| :0| :0";
        QTest::newRow("renamed by both: the file's name stays")
            << start << "A:40|Bob:30|C:20|D:10| :0×6"
            << "A:40|Bill:30|C:20|D:10| :0×6"
            << "A:40|Bill:30|C:20|D:10| :0| :0| :0| :0| :0| :0";
        // The clear in the file wins over the rename here: all ten rows come out cleared.
        QTest::newRow("renamed here, cleared there")
            << start << "A:40|Bob:30|C:20|D:10| :0×6" << cleared << ":0|:0|:0|:0|:0|:0|:0|:0|:0|:0";
        // This copy's clear removes the saved entries from theirs. N:35 was filed after this copy
        // read the file, so it stays at the top.
        QTest::newRow("cleared here, filed there")
            << start << cleared << "A:40|N:35|B:30|C:20|D:10| :0×5"
            << "N:35|:0|:0|:0|:0|:0|:0|:0|:0|:0";
        QTest::newRow("cleared here, renamed there: the rename stays")
            << start << cleared << "A:40|Bill:30|C:20|D:10| :0×6"
            << "Bill:30|:0|:0|:0|:0|:0|:0|:0|:0|:0";
        QTest::newRow("cleared by both")
            << start << cleared << cleared << ":0|:0|:0|:0|:0|:0|:0|:0|:0|:0";
        QTest::newRow("cleared there, filed here") << start << "A:40|N:35|B:30|C:20|D:10| :0×5"
                                                   << cleared << "N:35|:0|:0|:0|:0|:0|:0|:0|:0|:0";
        QTest::newRow("cleared and filed there, renamed here")
            << start << "A:40|B:30|C:20|Dan:10| :0×6"
            << "M:10|:0×9"
            << "M:10|:0|:0|:0|:0|:0|:0|:0|:0|:0";
        // Zed stays the fourth row after D. It is now ninth because N was filed above it, and the
        // last vacant row drops off.
        QTest::newRow("a vacant row renamed here stays in its place, filed there")
            << start << "A:40|B:30|C:20|D:10| :0| :0| :0|Zed:0| :0| :0"
            << "A:40|N:35|B:30|C:20|D:10| :0×5"
            << "A:40|N:35|B:30|C:20|D:10| :0| :0| :0|Zed:0| :0";
        QTest::newRow("filed by each") << start << "A:40|N:35|B:30|C:20|D:10| :0×5"
                                       << "A:40|B:30|M:25|C:20|D:10| :0×5"
                                       << "A:40|N:35|B:30|M:25|C:20|D:10| :0| :0| :0| :0";
        // Both copies filed 35. Theirs is already in the file and counts as older, so M goes above
        // N.
        QTest::newRow("the same score filed by each: the file's is older")
            << start << "A:40|N:35|B:30|C:20|D:10| :0×5"
            << "A:40|M:35|B:30|C:20|D:10| :0×5"
            << "A:40|M:35|N:35|B:30|C:20|D:10| :0| :0| :0| :0";
        const QString full = "A:90|B:80|C:70|D:60|E:50|F:40|G:30|H:20|I:15|J:10";
        // Jay is J renamed, on the last row. N:50 filed here goes below E:50 and pushes that row
        // off the full table, so Jay is gone.
        QTest::newRow("filed here pushes off the row renamed there")
            << full << "A:90|B:80|C:70|D:60|E:50|N:50|F:40|G:30|H:20|I:15"
            << "A:90|B:80|C:70|D:60|E:50|F:40|G:30|H:20|I:15|Jay:10"
            << "A:90|B:80|C:70|D:60|E:50|N:50|F:40|G:30|H:20|I:15";
        QTest::newRow("two filed here, one there")
            << full << "A:90|N:85|B:80|C:70|D:60|O:55|E:50|F:40|G:30|H:20"
            << "A:90|B:80|C:70|M:65|D:60|E:50|F:40|G:30|H:20|I:15"
            << "A:90|N:85|B:80|C:70|M:65|D:60|O:55|E:50|F:40|G:30";
        QTest::newRow("unchanged here") << start << start << "A:40|Bill:30|C:20|D:10| :0×6"
                                        << "A:40|Bill:30|C:20|D:10| :0| :0| :0| :0| :0| :0";
        // Nothing is filed, so nothing is sorted: the names change in place and D stays first.
        QTest::newRow("hand-edited order kept where nothing is filed")
            << "D:10|A:40|C:20|B:30| :0×6"
            << "D:10|Ann:40|C:20|B:30| :0×6"
            << "D:10|A:40|C:20|Bill:30| :0×6"
            << "D:10|Ann:40|C:20|Bill:30| :0| :0| :0| :0| :0| :0";
    }
    void mergeScores() {
        QFETCH(QString, saved);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QCOMPARE(textOf(ScoreTable::merged(scoresOf(saved), scoresOf(ours), scoresOf(theirs))),
                 merged);
    }

    // Settings: each one this copy changed is this copy's.
    void mergePreferences_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        QTest::newRow("sound here, turn length there") << "True 60"
                                                       << "False 60"
                                                       << "True 30"
                                                       << "False 30";
        // Both copies changed the length, so this copy's 90 wins.
        QTest::newRow("both changed the length: this copy's") << "True 60"
                                                              << "True 90"
                                                              << "True 30"
                                                              << "True 90";
        QTest::newRow("unchanged here") << "True 60"
                                        << "True 60"
                                        << "False 30"
                                        << "False 30";
        QTest::newRow("no length chosen here") << "True 60"
                                               << "True 45"
                                               << "False 30"
                                               << "False ";
        // This copy changed the sound from False to True, so True wins over the file's False.
        QTest::newRow("sound turned back here") << "False 90"
                                                << "True 90"
                                                << "False 30"
                                                << "True 30";
    }
    void mergePreferences() {
        QFETCH(QString, saved);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QCOMPARE(
            PreferencesFile::format(
                PreferencesFile::merged(settingsOf(saved), settingsOf(ours), settingsOf(theirs)))
                .join(u' '),
            merged);
    }

    // A merge whose save fails leaves this copy's changes as they were: the
    // next save merges them with whatever the file then holds.
    void failedMergedSaveKeepsBothChanges_data() {
        QTest::addColumn<QString>("meanwhile"); // what the other copy does after the failure
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("nothing") << "" << QByteArray("apple\nbanana\ndate\ncherry\n");
        QTest::newRow("adds another word")
            << "add elder" << QByteArray("apple\nbanana\ndate\nelder\ncherry\n");
        QTest::newRow("takes its word back")
            << "delete date" << QByteArray("apple\nbanana\ncherry\n");
    }
    void failedMergedSaveKeepsBothChanges() {
        QFETCH(QString, meanwhile);
        QFETCH(QByteArray, saved);
        TestUtil::ConfigDir dir;
        const QString path = dir.file(dictionaryName);
        // The file that both copies load.
        QVERIFY(TestUtil::writeBytes(path, "apple\nbanana\n"));
        Told told;
        Dictionary ours, theirs;
        ours.setReporter(&told);
        ours.load();
        theirs.load();
        ours.words().append(std::string("cherry"));
        theirs.words().append(std::string("date"));
        // save() returns a failure only when it fails, so the negation asserts success; the file
        // gains date.
        QVERIFY(!theirs.save());
        {
            NoRoom noRoom;
            QVERIFY(noRoom.set());
            // Under the size limit the save must return a failure.
            QVERIFY(ours.save());
        }
        QCOMPARE(told.saves.size(), 1);
        // The failed save leaves the file as the other copy wrote it.
        QCOMPARE(TestUtil::readBytes(path), QByteArray("apple\nbanana\ndate\n"));
        if (meanwhile == QLatin1String("add elder"))
            theirs.words().append(std::string("elder"));
        // Index 2 is date, after apple and banana.
        if (meanwhile == QLatin1String("delete date"))
            theirs.words().removeAt(2);
        QVERIFY(!theirs.save());
        // The retry merges cherry with whatever the file then holds, after the other copy's words.
        QVERIFY(!ours.save());
        QCOMPARE(TestUtil::readBytes(path), saved);
        QVERIFY(!ours.hasUnsavedChanges() && !ours.keptAfterFailedSave());
        // The successful retry made no report; only the failed save was told.
        QCOMPARE(told.saves.size(), 1);
    }

    // A file a store could not read (larger than the readers take, or a
    // pipe) is never replaced by a save, which never held what it holds; the
    // user is told so at the load and at each save. Once it is gone, a save
    // writes it again.
    void unreadableFileIsNeverReplaced_data() {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("instead"); // what the load says the store holds
        QTest::addColumn<QString>("refusal"); // why the save refuses
        const QString large = "It is larger than 1 GB, the most this program reads.";
        const QString notReplaced = "It could not be read, so it is not replaced.";
        // Three stores times two kinds of bad file give six rows.
        for (const QString &store : {dictionaryName, preferencesName, scoresName}) {
            const QString instead = store == dictionaryName    ? "The dictionary starts empty."
                                    : store == preferencesName ? "The default settings are used."
                                                               : "The table starts empty.";
            QTest::addRow("%s, over 1 GB", qPrintable(store))
                << store << "over 1 GB" << instead << notReplaced;
            QTest::addRow("%s, pipe", qPrintable(store))
                << store << "pipe" << instead << "It is not an ordinary file.";
        }
    }
    void unreadableFileIsNeverReplaced() {
        QFETCH(QString, store);
        QFETCH(QString, kind);
        QFETCH(QString, instead);
        QFETCH(QString, refusal);
        TestUtil::ConfigDir dir;
        const QString path = dir.file(store);
        QVERIFY(TestUtil::makeBadFile(path, kind));
        const QString before = TestUtil::fileState(path);
        Told told;
        Dictionary dictionary;
        Preferences preferences;
        ScoreBoard scores;
        // One Store pointer stands for whichever store the row names, so the save loop and checks
        // below are shared.
        Store *s = store == dictionaryName    ? static_cast<Store *>(&dictionary)
                   : store == preferencesName ? static_cast<Store *>(&preferences)
                                              : static_cast<Store *>(&scores);
        s->setReporter(&told);
        // Each round makes a different change, so the second save has something new to write. That
        // is newword1 then newword2, ANN with 51 then 52, or the sound and then the turn length.
        const auto change = [&](int round) {
            if (s == &dictionary)
                dictionary.words().append("newword" + std::to_string(round));
            else if (s == &scores)
                scores.insert(QStringLiteral("ANN"), 50 + round);
            else if (round == 1)
                preferences.setSoundOn(false);
            else
                preferences.setTurnSeconds(30);
        };
        if (s == &dictionary)
            dictionary.load();
        else if (s == &preferences)
            preferences.load();
        else
            scores.load();
        for (int round = 1; round <= 2; ++round) {
            change(round);
            const std::optional<Store::Failure> failure = s->save();
            // The bad file must be exactly as before after each attempt.
            QCOMPARE(TestUtil::fileState(path), before);
            QVERIFY(failure);
            QCOMPARE(failure->reason, refusal);
            // Every refused save is reported again, one report per round.
            QCOMPARE(told.saves.size(), round);
        }
        // The read problem is told only once, at the load.
        QCOMPARE(told.reads.size(), 1);
        QVERIFY2(told.reads[0].endsWith(u'|' + instead +
                                        " The file is not replaced while it cannot be read."),
                 qPrintable(told.reads[0]));
        QVERIFY(s->keptAfterFailedSave());
        // No temporary file is left behind: only the lock file and the store's own file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{Storage::LockFile, store}));

        // Once the bad file is gone the store may write again. The save succeeds, creates a
        // non-empty file and clears the kept flag.
        QVERIFY(QFile::remove(path));
        QVERIFY(!s->save());
        QVERIFY(TestUtil::readBytes(path).size() > 0);
        QVERIFY(!s->keptAfterFailedSave());
    }

    // A file that could not be read and is then replaced by one that can
    // (the user cut it down, another copy saved a new one) is merged with.
    void unreadableFileThatBecomesReadableIsMerged() {
        TestUtil::ConfigDir dir;
        const QString path = dir.file(dictionaryName);
        QVERIFY(TestUtil::makeBadFile(path, "over 1 GB"));
        Told told;
        Dictionary dictionary;
        dictionary.setReporter(&told);
        dictionary.load();
        dictionary.words().append(std::string("mine"));
        // Refused, because the file is still the unreadable one.
        QVERIFY(dictionary.save());
        QVERIFY(QFile::remove(path));
        QVERIFY(TestUtil::writeBytes(path, "theirs\n"));
        // The file can now be read, so the save merges: mine is appended after the other copy's
        // word instead of replacing it.
        QVERIFY(!dictionary.save());
        QCOMPARE(TestUtil::readBytes(path), QByteArray("theirs\nmine\n"));
    }

    // Names and scores of the score file are kept byte for byte, also those
    // that are not UTF-8, whatever row is renamed or filed, and through a
    // merge.
    void scoreFileKeepsItsBytes() {
        TestUtil::ConfigDir dir;
        const QString path = dir.file(scoresName);
        // The literal is split after \xff because a hex escape would otherwise take the following
        // 0 as another hex digit.
        const QByteArray odd("N\xe9me\t90\nZo\xeb\t8\xff"
                             "0\n");
        // Two rows whose bytes are not valid UTF-8, then eight vacant rows: ten in all.
        QVERIFY(TestUtil::writeBytes(path, odd + QByteArray(" \t0\n").repeated(8)));
        ScoreBoard board, other;
        board.load();
        other.load();
        // The invalid byte reads as the Unicode replacement character, while the file keeps the
        // original byte.
        QCOMPARE(board.table().at(0).name, QStringLiteral("N\ufffdme"));
        // Renames row 2, the first vacant row. The next check reads the file directly, so the
        // rename must be saved at once.
        QVERIFY(board.model().setData(board.model().index(2, 0), QStringLiteral("Ann")));
        // Only the renamed row changes: both odd rows keep their bytes, and the vacant rows are
        // one fewer.
        QCOMPARE(TestUtil::readBytes(path), odd + "Ann\t0\n" + QByteArray(" \t0\n").repeated(7));
        other.insert(QStringLiteral("BOB"), 85);
        // Succeeds by merging BOB:85 into the file that board wrote. BOB lands below the 90 row,
        // Ann is kept, and one vacant row drops off.
        QVERIFY(!other.save());
        QCOMPARE(TestUtil::readBytes(path), "N\xe9me\t90\nBOB\t85\nZo\xeb\t8\xff"
                                            "0\nAnn\t0\n" +
                                                QByteArray(" \t0\n").repeated(6));
        // A row renamed to what it reads as is new text: written as UTF-8.
        QVERIFY(board.model().setData(board.model().index(0, 0), QStringLiteral("N\u00e9me")));
        // é is now its two UTF-8 bytes, while the later rows keep their original bytes.
        QVERIFY(TestUtil::readBytes(path).startsWith("N\xc3\xa9me\t90\nBOB\t85\nZo\xeb\t8\xff"
                                                     "0\n"));
    }

    // Saves take turns through a lock in the config folder; one that cannot
    // have it within its time fails and says why, and keeps its changes.
    void saveWaitsForTheLockOnlySoLong() {
        TestUtil::ConfigDir dir;
        const QString path = dir.file(dictionaryName);
        QVERIFY(TestUtil::writeBytes(path, "apple\n"));
        Told told;
        Dictionary dictionary;
        dictionary.setReporter(&told);
        dictionary.load();
        // A short wait keeps the failing case quick.
        dictionary.setLockWait(std::chrono::milliseconds(100));
        dictionary.words().append(std::string("banana"));
        {
            QFile lock(dir.file(Storage::LockFile));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            // A flock lock belongs to the open file, so this one blocks the store's own attempt
            // even within this process. LOCK_NB makes taking it fail at once instead of waiting.
            QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
            const std::optional<Store::Failure> failure = dictionary.save();
            QVERIFY(failure);
            QCOMPARE(failure->reason,
                     QStringLiteral("Another copy of Tumblewick is saving its files and has not "
                                    "finished."));
            QCOMPARE(told.saves.size(), 1);
            // The refused save wrote nothing.
            QCOMPARE(TestUtil::readBytes(path), QByteArray("apple\n"));
            QVERIFY(dictionary.keptAfterFailedSave());
        }
        // Leaving the block closes the QFile and frees the lock, so the retry succeeds and appends
        // banana.
        QVERIFY(!dictionary.save());
        QCOMPARE(TestUtil::readBytes(path), QByteArray("apple\nbanana\n"));
    }

    // The lock of a copy that was killed holding it is free at once.
    void lockOfAKilledCopyIsFree() {
        TestUtil::ConfigDir dir;
        const QString path = dir.file(dictionaryName);
        QVERIFY(TestUtil::writeBytes(path, "apple\n"));
        QProcess holder;
        // Runs this same test program in its lock-holding mode, as a separate process so that it
        // can be killed.
        holder.start(QCoreApplication::applicationFilePath(),
                     {"--hold-lock", dir.file(Storage::LockFile)});
        // Waiting for the line makes sure the lock is taken before the kill.
        QVERIFY(holder.waitForReadyRead(-1));
        QCOMPARE(holder.readAllStandardOutput(), QByteArray("locked\n"));
        TestUtil::signalProcess(holder, SIGKILL);
        // The kernel drops a flock lock when its holder dies, so the save below finds the lock
        // free.
        QVERIFY(holder.waitForFinished(-1));
        Dictionary dictionary;
        dictionary.load();
        dictionary.words().append(std::string("banana"));
        QVERIFY(!dictionary.save());
        QCOMPARE(TestUtil::readBytes(path), QByteArray("apple\nbanana\n"));
    }

    // A store file that is a link is saved beside the file it leads to:
    // there, too, the start removes what killed saves left, by the same
    // rules as in the config folder, and nothing else.
    void leftoversBesideALinksTarget() {
        TestUtil::ConfigDir dir;
        QTemporaryDir elsewhere;
        // A name with a space, to show that leftovers are matched on the target's own name.
        const QString target = elsewhere.filePath("my words.txt");
        QVERIFY(TestUtil::writeBytes(target, "apple\n"));
        QVERIFY(QFile::link(target, dir.file(dictionaryName)));
        // The target's name, the save suffix and exactly six characters make a leftover.
        const QStringList litter{"my words.txt.tumblewick-save-AbC123",
                                 "my words.txt.tumblewick-save-000000"};
        // These are kept: five or seven characters, another suffix, and save leftovers of other
        // names. That includes the store names, which are not the target's name here.
        const QStringList kept{"my words.txt.tumblewick-save-AbC12",
                               "my words.txt.tumblewick-save-AbC1234",
                               "my words.txt.backup",
                               "notes.txt.tumblewick-save-AbC123",
                               "tumblewickdictionary.txt.tumblewick-save-AbC123",
                               "tumblewick.txt.tumblewick-save-AbC123"};
        for (const QString &name : litter + kept)
            QVERIFY(TestUtil::writeBytes(elsewhere.filePath(name), "half a save"));
        // A leftover-named file that is still held under flock counts as a save in progress and is
        // kept.
        const QString busy = elsewhere.filePath("my words.txt.tumblewick-save-BuSyNo");
        QVERIFY(TestUtil::writeBytes(busy, "being written"));
        QFile held(busy);
        QVERIFY(held.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
        // A folder and a link with a leftover's name are kept as well; only the two litter files
        // go.
        QVERIFY(QDir(elsewhere.path()).mkdir("my words.txt.tumblewick-save-FoLdEr"));
        QVERIFY(QFile::link(elsewhere.filePath("notes.txt.tumblewick-save-AbC123"),
                            elsewhere.filePath("my words.txt.tumblewick-save-LiNkEd")));
        // A link that leads nowhere has no leftovers to look for.
        QVERIFY(QFile::link(elsewhere.filePath("gone.txt"), dir.file(scoresName)));

        // Returns how many entries it removed: the two litter files and nothing else.
        QCOMPARE(Storage::removeLeftovers(), litter.size());
        QStringList expected =
            kept + QStringList{"my words.txt", "my words.txt.tumblewick-save-BuSyNo",
                               "my words.txt.tumblewick-save-FoLdEr",
                               "my words.txt.tumblewick-save-LiNkEd"};
        // Sorted to match the Name order that entryList is asked for.
        expected.sort();
        QCOMPARE(
            QDir(elsewhere.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name),
            expected);
    }
};

int main(int argc, char **argv) {
    // The lock holder runs before any QCoreApplication exists and never reaches the tests.
    if (argc == 3 && qstrcmp(argv[1], "--hold-lock") == 0)
        return holdLock(QString::fromLocal8Bit(argv[2]));
    // A core application is enough, since these tests open no windows.
    QCoreApplication app(argc, argv);
    TestStores t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_stores.moc"
