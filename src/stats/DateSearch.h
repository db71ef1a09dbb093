#pragma once
// The search by date over the archive's records, oldest first:
// - the exact scan finds the first record whose whole date text equals the wanted date;
// - the candidate scan looks for records whose date has the wanted month in characters 4-5 and
//   the wanted year in characters 7-10 (the day is ignored). Each such record starts a list of up
//   to ten dates: its own and those of the records after it, whatever their month, in archive
//   order; the scan goes on after the last record taken, and the last list stands.
// Both scans start at the oldest record, so it can be found and offered too.
#include "archive/DrawRecord.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace DateSearch {

inline constexpr int CandidateCount = 10;

// Characters `from`..`from + length - 1` (1-based) of a record's date, as far as it reaches.
QLatin1StringView dateSlice(const RawRecord& record, int from, int length);

// The index of the first record dated exactly `wanted`, or nothing.
std::optional<qint64> findExact(std::span<const RawRecord> records, const QString& wanted);

// The candidate dates for a month and year, and the index of the last record the scan read.
struct Candidates {
    std::vector<QString> dates; // empty when no record has that month and year
    qint64 lastRead = -1;
};
Candidates candidates(std::span<const RawRecord> records, const QString& month, const QString& year);
}
