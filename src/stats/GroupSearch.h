#pragma once
// The group search: which draws hold at least a minimum count of a chosen group of numbers
// among their five main numbers, and the group's frequency and delays over the examined draws.
// Pure: works on records already read, knows nothing of windows.
#include "archive/DrawRecord.h"
#include "base/Errors.h"
#include "base/Game.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace GroupSearch {

// selected[n] for n in 1..50; entry 0 is unused.
using Selection = std::array<bool, Game::MainHigh + 1>;

struct Outcome {
    std::vector<qint32> hits;             // indexes of the hit records, oldest first
    qint16 examined = 0;                  // draws examined (dated in or after the first year)
    qint16 delay = 0;                     // examined draws since the last hit
    qint16 maxDelay = 0;                  // longest run of examined draws without a hit
    qint16 frequency = 0;                 // number of hits
    std::array<qint16, 8> quintetMatch{}; // the match flags of the last record looked at
    // Set when a record's year characters hold no whole number: the scan stopped there and the
    // figures above are those reached before it.
    std::optional<ConvertError> stoppedBy;
    qint32 stoppedAt = -1; // index of that record
};

// Scans `records` in order. A record whose year (characters 7..10 of its date) is below
// `firstYear` is skipped without touching any figure. An examined record is a hit when at least
// `minimum` of its five main numbers are selected; a number appearing twice counts twice.
// Counts beyond what 16 bits hold stay at the largest 16-bit value.
Outcome search(std::span<const RawRecord> records, const Selection& selected, int minimum, int firstYear);

// The two report lines of a hit: sixteen asterisks and the date as stored, then the seven
// numbers, e.g. "5-12-20-30-40----1-2".
QString dateLine(const RawRecord& record);
QString numbersLine(const RawRecord& record);
// The summary that ends a report: a single space, then the three figures.
QStringList summaryLines(const Outcome& outcome);
}
