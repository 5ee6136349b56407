/*
 * Exposes PackedLines rows as a flat one-column Qt item model. Each edit is wrapped in the
 * matching insert, remove, reset or layout signals, so views and Dictionary's beforeChange hooks
 * are told before the rows change. Sorting builds a permutation of row indexes, and reorder then
 * applies it.
 */
#include "dictionary/WordList.h"

#include "common/core/language.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

// Only the invisible root has rows; any valid parent has none, which keeps the model flat.
int WordList::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant WordList::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        // A pathological row (say a whole file without line breaks) is shown
        // cut short; the row itself keeps every byte.
        const std::string_view s = bytesView(index.row());
        // Example: a row one byte longer than kMaxShownBytes shows its first kMaxShownBytes bytes
        // followed by an ellipsis.
        if (qsizetype(s.size()) > kMaxShownBytes)
            return QString::fromUtf8(s.data(), kMaxShownBytes) + QChar(0x2026);
        return wordAt(index.row());
    }
    return {};
}

QString WordList::wordAt(int row) const {
    const std::string_view s = bytesView(row);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void WordList::clear() {
    // An empty list emits no reset, so clearing it again does not trigger a saved-words copy in
    // Dictionary.
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void WordList::append(std::string_view word) {
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.push_back(word);
    endInsertRows();
}

void WordList::replaceAll(PackedLines rows) {
    // The reset is always signalled, even when both the old and the new lists are empty.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void WordList::removeAt(int row) {
    if (row < 0 || row >= count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(size_t(row));
    endRemoveRows();
}

void WordList::removeIf(const std::function<bool(std::string_view)> &pred) {
    bool any = false;
    // The scan stops at the first match; with no match, no reset is emitted and the rows are left
    // untouched.
    for (size_t i = 0; i < m_rows.size() && !any; ++i)
        any = pred(m_rows[i]);
    if (!any)
        return;
    beginResetModel();
    m_rows.filter([&pred](std::string_view row) { return !pred(row); });
    endResetModel();
}

void WordList::sortAscending() {
    std::vector<size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Indexes are sorted by byte order, not the rows themselves; equal rows keep their order.
    // Example: rows b, a, b give order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_rows[a] < m_rows[b]; });
    reorder(order);
}

void WordList::sortAscending(const QString &language) {
    if (language == QLatin1String("en")) {
        sortAscending();
        return;
    }
    QCollator collator(Language::locale(language));
    // One key per row, not one conversion per comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const std::string_view row = m_rows[i];
        keys.push_back(collator.sortKey(QString::fromUtf8(row.data(), qsizetype(row.size()))));
    }
    std::vector<size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = keys[a].compare(keys[b]);
        // Words that collate as equal fall back to byte order, so the order of a sorted list does
        // not depend on the order it started in.
        return c != 0 ? c < 0 : m_rows[a] < m_rows[b];
    });
    reorder(order);
}

void WordList::reorder(const std::vector<size_t> &order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The views keep a few persistent indexes (selection, current row): each
    // follows its row to its new place.
    std::vector<int> newRow(order.size());
    // order[k] is the old row that moves to position k, and newRow inverts that. Example: order 1,
    // 0, 2 gives newRow[1]=0, newRow[0]=1, newRow[2]=2.
    for (size_t k = 0; k < order.size(); ++k)
        newRow[order[k]] = int(k);
    const QModelIndexList persistent = persistentIndexList();
    // Persistent indexes are moved while the old rows are still in place, between the two layout
    // signals.
    for (const QModelIndex &from : persistent)
        changePersistentIndex(from, index(newRow[size_t(from.row())], 0));
    m_rows.permute(order);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void WordList::removeWordsWithApostrophes() {
    // Only the ASCII apostrophe byte is matched.
    removeIf([](std::string_view word) { return word.find('\'') != word.npos; });
}

QStringList WordList::splitEntry(const QString &text) {
    QString lines = text;
    // A CRLF becomes two line breaks with an empty piece between them, and SkipEmptyParts drops
    // that piece. Example: "a\r\nb" becomes "a", "b".
    lines.replace(u'\r', u'\n');
    return lines.split(u'\n', Qt::SkipEmptyParts);
}
