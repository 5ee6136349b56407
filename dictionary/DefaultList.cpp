/*
 * Serves the built-in English word list from a compiled-in resource and loads other languages'
 * lists from data files beside the program or in the system data folders. rawText reads the
 * resource, packed splits it and words copies the rows into separate strings; each is built on its
 * first call and kept in a function-local static after that. packedFor caches one row list per
 * language in a static hash and stores the English rows for any language whose file cannot be
 * found or read.
 */
#include "dictionary/DefaultList.h"

#include "common/core/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace DefaultList {

const std::string &rawText() {
    static const std::string text = [] {
        QFile file(QStringLiteral(":/defaultwords.txt"));
        // A resource that cannot be opened gives empty text, so packed and words then hold no
        // rows.
        if (!file.open(QIODevice::ReadOnly))
            return std::string();
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), size_t(bytes.size()));
    }();
    return text;
}

// The stored rows are separated by CR alone; none is empty.
const PackedLines &packed() {
    static const PackedLines rows = PackedLines::split(rawText(), false, PackedLines::Ends::LFOrCR);
    return rows;
}

const std::vector<std::string> &words() {
    // Every row becomes a separate string, built only when a caller first asks for this form.
    static const std::vector<std::string> rows = packed().toVector();
    return rows;
}

QStringList searchPaths(const QString &language) {
    const QString name = QStringLiteral("tumblewick/words/%1.txt").arg(language);
    QStringList paths;
    // applicationDirPath needs an application object; without one, only the system data folders
    // are searched.
    if (QCoreApplication::instance()) {
        const QString here = QCoreApplication::applicationDirPath();
        paths << here + QStringLiteral("/../share/") + name
              << here + QStringLiteral("/share/") + name;
    }
    for (const QString &folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        paths << folder + u'/' + name;
    return paths;
}

const PackedLines &packedFor(const QString &language) {
    // English never looks for a file, so an en.txt in a data folder is ignored.
    if (language == QLatin1String("en"))
        return packed();
    // A failed search is cached too, as a copy of the English rows, so later calls for that
    // language do not search the disk again.
    static QHash<QString, PackedLines> lists;
    const auto found = lists.constFind(language);
    if (found != lists.constEnd())
        return *found;
    PackedLines rows;
    bool read = false;
    // The first path that is a file and reads successfully is used; later paths are not tried.
    for (const QString &path : searchPaths(language)) {
        if (QFileInfo(path).isFile() &&
            TextFile::readLines(path, rows, nullptr, TextFile::EmptyLines::Skip, -1,
                                PackedLines::Ends::LFOrCR)) {
            read = true;
            break;
        }
    }
    // Without its list a language plays with the English words.
    return *lists.insert(language, read ? std::move(rows) : packed());
}

} // namespace DefaultList
