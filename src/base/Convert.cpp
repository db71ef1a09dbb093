/*
 * Parses edit-box text into an int by hand, throwing ConvertError on anything but blanks, one sign
 * and digits.
 */
#include "base/Convert.h"
#include "base/Errors.h"

#include <QCoreApplication>

int strToInt(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype firstDigit = i;
    qint64 value = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        // Stops once past 2^32, so qint64 never overflows; the range check below still rejects the
        // value.
        if (value > qint64(1) << 32)
            break;
    }
    if (negative)
        value = -value;
    // Empty text, a lone sign or trailing blanks ("12 ") throw; "-2147483648" passes as INT_MIN.
    if (i == firstDigit || i != n || value > INT_MAX || value < INT_MIN)
        throw ConvertError(QCoreApplication::translate("Convert", "''%1'' is not a valid integer value").arg(text));
    return int(value);
}
