/*
 * Supplies the benchmark inputs: one temporary folder for the run, a reproducible list of random
 * lowercase words, and word files written once per size and then reused.
 */
#include "bench_common.h"

#include "common/core/textfile.h"

#include <QMap>
#include <QTemporaryDir>
#include <random>

namespace Bench {

QString tempDir() {
    // Static, so every caller shares one folder that lives until the program exits.
    static QTemporaryDir dir;
    return dir.path();
}

std::vector<std::string> words(int n) {
    // The fixed seed gives the same words for the same n on every call, so floors and stores read
    // matching data.
    std::mt19937 gen(12345);
    std::uniform_int_distribution<int> len(4, 10), letter('a', 'z');
    std::vector<std::string> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        std::string w(size_t(len(gen)), ' ');
        for (char &c : w)
            c = char(letter(gen));
        out.push_back(std::move(w));
    }
    return out;
}

QString wordFile(int n) {
    static QMap<int, QString> files;
    // A size already written returns its cached path without writing again.
    if (!files.contains(n)) {
        const QString path = tempDir() + QStringLiteral("/words-%1.txt").arg(n);
        writeWordFile(path, n);
        files.insert(n, path);
    }
    return files.value(n);
}

void writeWordFile(const QString &path, int n) {
    TextFile::writeLines(path, words(n));
}

} // namespace Bench
