#include "dictionary/Dictionary.h"

#include "common/core/language.h"
#include "dictionary/DefaultList.h"
#include "dictionary/DictionaryFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>

Dictionary::Dictionary(QObject *parent)
    : QObject(parent), Store(Storage::DictionaryFile), m_words(new WordList(this)) {
    // The saved words are copied just before the first change, whatever
    // makes it (the Maintenance window edits the list directly).
    const auto before = [this] { beforeChange(); };
    connect(m_words, &QAbstractItemModel::rowsAboutToBeInserted, this, before);
    connect(m_words, &QAbstractItemModel::rowsAboutToBeRemoved, this, before);
    connect(m_words, &QAbstractItemModel::modelAboutToBeReset, this, before);
    connect(m_words, &QAbstractItemModel::layoutAboutToBeChanged, this, before);
}

void Dictionary::beforeChange() {
    if (m_loading)
        return;
    m_loadedStamp.clear();
    if (!m_saved)
        m_saved = m_words->packed();
}

void Dictionary::takeFromFile(PackedLines rows) {
    m_loading = true;
    m_words->replaceAll(std::move(rows));
    m_loading = false;
    m_saved.reset();
}

void Dictionary::load() {
    if (keptAfterFailedSave())
        return;
    if (!m_loadedStamp.isEmpty() && !hasUnsavedChanges() && file().stamp() == m_loadedStamp)
        return;
    PackedLines rows;
    QString error;
    switch (file().readLines(rows, &error, DictionaryFile::EmptyLines)) {
    case StoreFile::Read::Done:
        takeFromFile(std::move(rows));
        m_loadedStamp = file().stamp();
        m_unreadableTold = false;
        break;
    case StoreFile::Read::Missing:
        takeFromFile(DefaultList::packedFor(Language::current()));
        m_unreadableTold = false;
        // Once saved, the file holds the list as it is: loading again has
        // nothing to read.
        save();
        break;
    case StoreFile::Read::Unreadable:
        // An empty dictionary rather than the default list; the file stays
        // as it is unless the words change.
        takeFromFile(PackedLines());
        if (!m_unreadableTold && reporter())
            reporter()->readFailed(file().path(), error,
                                   unreadableConsequence(QCoreApplication::translate(
                                       "Dictionary", "The dictionary starts empty.")));
        m_unreadableTold = true;
        break;
    }
}

void Dictionary::useDefaultList() {
    m_words->replaceAll(DefaultList::packedFor(Language::current()));
}

QByteArray Dictionary::serialized() const {
    return TextFile::joinLines(m_words->packed());
}

bool Dictionary::changedSinceSaved() const {
    return m_saved && *m_saved != m_words->packed();
}

void Dictionary::markSaved() {
    m_saved.reset();
    m_loadedStamp = file().stamp();
}

Store::Merged Dictionary::mergedWith(std::string fileBytes) {
    static const PackedLines none;
    const PackedLines theirs = StoreFile::linesOf(std::move(fileBytes), DictionaryFile::EmptyLines);
    auto merged = std::make_shared<PackedLines>(
        mergeWords(m_saved ? *m_saved : none, m_words->packed(), theirs));
    QByteArray bytes = TextFile::joinLines(*merged);
    // Once saved, the merge is the words, as the file holds them.
    return {std::move(bytes), [this, merged] { takeFromFile(std::move(*merged)); }};
}

PackedLines mergeWords(const PackedLines &saved, const PackedLines &ours,
                       const PackedLines &theirs) {
    // How often each word occurs in each list.
    struct Counts {
        long long saved = 0, ours = 0, theirs = 0;
    };
    std::unordered_map<std::string_view, Counts> counts;
    for (size_t i = 0; i < saved.size(); ++i)
        ++counts[saved[i]].saved;
    for (size_t i = 0; i < ours.size(); ++i)
        ++counts[ours[i]].ours;
    for (size_t i = 0; i < theirs.size(); ++i)
        ++counts[theirs[i]].theirs;
    // How many occurrences of each word the file loses (negative) or gains
    // (positive) against theirs.
    std::unordered_map<std::string_view, long long> change;
    for (const auto &[word, n] : counts) {
        long long merged;
        if (n.ours == n.saved)
            merged = n.theirs; // this copy left the word as it was
        else if (n.theirs == n.saved || n.theirs == n.ours)
            merged = n.ours; // only this copy changed it, or both the same way
        else
            merged = std::max(0LL, n.theirs + n.ours - n.saved);
        if (merged != n.theirs)
            change.emplace(word, merged - n.theirs);
    }

    PackedLines out;
    for (size_t i = 0; i < theirs.size(); ++i) {
        const auto it = change.find(theirs[i]);
        if (it != change.end() && it->second < 0) {
            ++it->second; // one occurrence this copy deleted
            continue;
        }
        out.push_back(theirs[i]);
    }
    // The added words, in this copy's order: of the occurrences of a word,
    // the last ones count as the added ones.
    std::vector<size_t> added;
    for (size_t i = ours.size(); i-- > 0;) {
        const auto it = change.find(ours[i]);
        if (it != change.end() && it->second > 0) {
            --it->second;
            added.push_back(i);
        }
    }
    for (size_t k = added.size(); k-- > 0;)
        out.push_back(ours[added[k]]);
    return out;
}
