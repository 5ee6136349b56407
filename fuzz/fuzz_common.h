/*
 * Shared helpers for the fuzz targets: fuzzLines passes raw bytes through the same line splitter
 * the store files use, keeping empty lines, and FUZZ_CHECK aborts the process so the fuzzer
 * records a broken property as a crash.
 */
#pragma once
// Turns fuzz input into the lines a store file reader sees.
#include "common/core/textfile.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>

// maxLines goes straight to TextFile::splitLines; the targets here pass 2 for preferences and -1
// for scores.
inline QStringList fuzzLines(const uint8_t *data, size_t size, int maxLines) {
    std::vector<std::string> raw;
    TextFile::splitLines(reinterpret_cast<const char *>(data), size, raw,
                         TextFile::EmptyLines::Keep, maxLines);
    QStringList lines;
    for (const std::string &l : raw)
        lines.append(QString::fromUtf8(l.data(), qsizetype(l.size())));
    return lines;
}

// The do/while(0) wrapper makes the macro a single statement, so it nests under an unbraced if or
// else.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            std::abort();                                                                          \
    } while (0)
