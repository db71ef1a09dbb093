/*
 * Searches an archive for draws holding at least a given count of selected main numbers, from a
 * given year on, and formats records and results as text. search walks the records in order, reads
 * each year with yearOf, and keeps the group's delay, longest delay and frequency. A date that
 * cannot be converted stops the walk; it is reported with its record index, and the counts up to
 * that point are kept.
 */
#include "stats/GroupSearch.h"
#include "base/Convert.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace GroupSearch {
namespace {

constexpr int YearFrom = 7; // 1-based position of the year in "dd/mm/yyyy"
constexpr int YearLength = 4;

// The whole number held by characters 7..10 of the date (fewer, or none, when it is shorter).
// Plain digits, the usual case, are read here; anything else goes through the program's
// conversion, which accepts blanks and a sign or throws ConvertError with the characters.
int yearOf(const RawRecord& record)
{
    const int size = record.dateLength();
    // For a ten-character date start is 6 and length 4. Eight characters give length 2, and six or
    // fewer give length 0, which goes to the conversion.
    const int start = std::min(YearFrom - 1, size);
    const int length = std::min(YearLength, size - start);
    const char* chars = record.dateChars() + start;
    int value = 0;
    bool digits = length > 0;
    for (int i = 0; i < length && digits; ++i) {
        const char c = chars[i];
        digits = c >= '0' && c <= '9';
        // value may take a wrong digit after a non-digit, but it is then discarded because digits
        // is false.
        value = value * 10 + (c - '0');
    }
    if (digits)
        return value;
    return strToInt(QString::fromLatin1(chars, length));
}
}

Outcome search(std::span<const RawRecord> records, const Selection& selected, int minimum, int firstYear)
{
    Outcome out;
    qint32 examined = 0, delay = 0, maxDelay = 0, frequency = 0;
    std::array<qint16, 8> match{};
    for (size_t i = 0; i < records.size(); ++i) {
        const RawRecord& record = records[i];
        // Cleared for every record, even one skipped or where the walk stops, so quintetMatch
        // tells which positions of the last record visited held a selected number; entry 0 stays
        // 0.
        std::fill(match.begin() + 1, match.end(), qint16(0));
        int year = 0;
        try {
            year = yearOf(record);
        } catch (const ConvertError& e) {
            out.stoppedBy = e;
            out.stoppedAt = qint32(i);
            break;
        }
        // Records before firstYear neither count as examined nor change the delay.
        if (year < firstYear)
            continue;
        ++examined;
        int count = 0;
        for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos) {
            const qint16 n = record.number(pos);
            if (Game::isMainNumber(n) && selected[size_t(n)]) {
                match[size_t(pos)] = 1;
                ++count;
            }
        }
        // Example with minimum 2: a draw holding three selected numbers is a hit and resets delay
        // to 0, while one holding a single selected number adds 1.
        if (count < minimum) {
            ++delay;
            maxDelay = std::max(maxDelay, delay);
        } else {
            out.hits.push_back(qint32(i));
            ++frequency;
            delay = 0;
        }
    }
    out.examined = Game::saturated16(examined);
    out.delay = Game::saturated16(delay);
    out.maxDelay = Game::saturated16(maxDelay);
    out.frequency = Game::saturated16(frequency);
    out.quintetMatch = match;
    return out;
}

QString dateLine(const RawRecord& record)
{
    QString line;
    line.reserve(16 + RawRecord::DateCapacity);
    // Sixteen asterisks come before the date's characters.
    line.fill(u'*', 16);
    line.append(QLatin1StringView(record.dateChars(), record.dateLength()));
    return line;
}

QString numbersLine(const RawRecord& record)
{
    QString line;
    line.reserve(48);
    // Positions 1 to 5 are joined by '-', then '----' comes before position 6 and '-' before 7, as
    // in 3-14-22-40-45----2-9.
    for (int pos = 1; pos <= 7; ++pos) {
        if (pos == 6)
            line.append(QLatin1StringView("----"));
        else if (pos > 1)
            line.append(u'-');
        line.append(QString::number(record.number(pos)));
    }
    return line;
}

QStringList summaryLines(const Outcome& outcome)
{
    // The single space is an entry of its own, a spacer line before the three figures.
    return {QStringLiteral(" "), QCoreApplication::translate("GroupSearch", "Examined draws: %1").arg(outcome.examined),
            //: The group's delay: draws since the group last came out.
            QCoreApplication::translate("GroupSearch", "Actual delay : %1").arg(outcome.delay),
            QCoreApplication::translate("GroupSearch", "Frequency : %1").arg(outcome.frequency)};
}
}
