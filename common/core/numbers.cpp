/*
 * Reads numbers the way the classic BASIC Val does, and writes counts with thousands grouped by
 * the separator of the language in use; the two functions share no state.
 */
#include "common/core/numbers.h"

#include "common/core/language.h"

double Val(const QString &text) {
    // Leading white space is skipped, as the classic BASIC Val does.
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const int start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    // Only ASCII digits count; digits before and after the point are counted together, so ".5" is
    // a number but "-" or "." alone gives 0.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        int expDigits = 0;
        while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
            ++j;
            ++expDigits;
        }
        // An exponent with no digits is left out of the number: "3e" and "3e+" both read as 3.
        if (expDigits > 0)
            end = j;
    }
    bool ok = false;
    const double v = text.mid(start, end - start).toDouble(&ok);
    return ok ? v : 0.0;
}

QString formatGrouped(qint64 n) {
    // Groups of three whatever the country's habit: "1,000,000", never the
    // "10,00,000" some locales write.
    const QString separator = Language::locale(Language::current()).groupSeparator();
    const bool negative = n < 0;
    QString digits = QString::number(negative ? -n : n);
    // Separators go in from the right, every three digits: 1234567 gets them at positions 4 and
    // then 1, giving "1,234,567".
    for (int pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, separator);
    return negative ? QStringLiteral("-") + digits : digits;
}
