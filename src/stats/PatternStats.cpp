// The pattern statistics as operations of the main window: consecutive groups and cyclometric
// distances. They read their window's settings, read the period in one call and leave the
// results in ConsecutiveDelay / DistanceDelay and DistanceFrequency.
#include "main/Unit1.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "stats/PatternCores.h"
#include "windows/Unit10.h"
#include "windows/Unit11.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <algorithm>

namespace {
// A period the archive does not hold. Like the archive's own errors it ends the action with
// its message, before anything is drawn, so the chart keeps its bars.
class PeriodError : public SortivoError {
public:
    using SortivoError::SortivoError;
};

// Reads the draws firstText..lastText (1-based) of the archive, reopened by name.
std::vector<RawRecord> readCheckedPeriod(ArchiveState& archive, const QString& firstText, const QString& lastText)
{
    archive.bindArchive();
    const int first = StrToInt(firstText);
    const int last = StrToInt(lastText);
    archive.DrawFile.open();
    // Counters are 16-bit: a period reaches at most the 32767th draw.
    const qint64 records = std::min(archive.DrawFile.recordCount(), MaxArchiveDraws);
    if (first < 1 || last < first || last > records)
        throw PeriodError(QStringLiteral("Check the period: draws from 1 to %1").arg(records));
    return archive.readPeriod(first, last);
}
}

void TForm1::calcolaconsecutivi()
{
    ConsecutiveSpan = qint16(std::clamp(consecutivi->RadioGroup1Items->checkedId() + 1, 1, Patterns::LongestSpan));
    std::fill(ConsecutiveDelay.begin() + 1, ConsecutiveDelay.end(), qint16(0));
    const std::vector<RawRecord> draws =
        readCheckedPeriod(*this, consecutivi->Edit1->text(), consecutivi->Edit2->text());
    Patterns::consecutiveDelays(draws, ConsecutiveSpan, ConsecutiveDelay);
}

void TForm1::calcoladistanze()
{
    const std::vector<RawRecord> draws = readCheckedPeriod(*this, distanze->Edit1->text(), distanze->Edit2->text());
    Patterns::distanceStats(draws, DistanceDelay, DistanceFrequency);
}
