/*
 * Converts between the dd/mm/yyyy text of a stored draw and its yyyymmdd key. fromText reads
 * digits and slashes in strict order: a day and month of one or two digits, then exactly four year
 * digits that must end the text. Any other shape gives 0. text writes a key back with zero
 * padding.
 */
#include "archive/DrawDate.h"

namespace DrawDate {
namespace {
// Reads 1..maxDigits digits at `at`; returns -1 when there are none or too many.
int digits(QByteArrayView text, qsizetype& at, int maxDigits)
{
    int value = 0;
    int count = 0;
    // Stops on the first non-digit and leaves `at` there, so the caller checks that character for
    // the slash.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        // A third day digit fails at once, so "123/01/2020" gives 0.
        if (++count > maxDigits)
            return -1;
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    return count == 0 ? -1 : value;
}
}

int fromText(QByteArrayView text)
{
    qsizetype at = 0;
    const int day = digits(text, at, 2);
    if (day < 0 || at >= text.size() || text[at++] != '/')
        return 0;
    const int month = digits(text, at, 2);
    if (month < 0 || at >= text.size() || text[at++] != '/')
        return 0;
    const qsizetype yearStart = at;
    const int year = digits(text, at, 4);
    // "1/2/999" fails the four-digit test and "1/2/2020x" the end test; "1/2/2020" gives 20200201.
    if (year < 0 || at - yearStart != 4 || at != text.size())
        return 0;
    return key(year, month, day);
}

int fromRecord(const RawRecord& record) { return fromText(QByteArrayView(record.dateChars(), record.dateLength())); }

QString text(int k)
{
    // The slashes fill positions 2 and 5 beforehand; put writes digits right to left, so day 5
    // becomes "05".
    QString out(10, u'/');
    const auto put = [&out](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            out[at + i] = QChar(u'0' + value % 10);
    };
    put(0, day(k), 2);
    put(3, month(k), 2);
    put(6, year(k), 4);
    return out;
}
}
