/*
 * Reads character ranges of a record's date and scans records oldest first, either for the first
 * exact match of the whole date or for lists of up to ten dates that start at a record with the
 * wanted month and year. Both scans compare views into the record's own characters, built by
 * dateSlice.
 */
#include "stats/DateSearch.h"

#include <algorithm>

namespace DateSearch {

QLatin1StringView dateSlice(const RawRecord& record, int from, int length)
{
    const int size = record.dateLength();
    // Clamping the start to the date length turns a range past the end into an empty view.
    const int start = std::min(from - 1, size);
    return QLatin1StringView(record.dateChars() + start, std::min(length, size - start));
}

namespace {
QLatin1StringView wholeDate(const RawRecord& record) { return dateSlice(record, 1, RawRecord::DateCapacity); }
}

std::optional<qint64> findExact(std::span<const RawRecord> records, const QString& wanted)
{
    for (size_t i = 0; i < records.size(); ++i)
        if (wholeDate(records[i]) == wanted)
            return qint64(i);
    return std::nullopt;
}

Candidates candidates(std::span<const RawRecord> records, const QString& month, const QString& year)
{
    Candidates out;
    const qint64 count = qint64(records.size());
    // i resumes after lastRead, so records already taken into a list are never tested as starts.
    for (qint64 i = 0; i < count; i = out.lastRead + 1) {
        out.lastRead = i;
        const RawRecord& record = records[size_t(i)];
        if (dateSlice(record, 4, 2) != month || dateSlice(record, 7, 4) != year)
            continue;
        // assign replaces any earlier list, so the last match wins.
        out.dates.assign(1, wholeDate(record));
        while (int(out.dates.size()) < CandidateCount && out.lastRead + 1 < count)
            out.dates.emplace_back(wholeDate(records[size_t(++out.lastRead)]));
    }
    return out;
}
}
