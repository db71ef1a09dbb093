// Consecutive groups as an operation of the main window: reads the group size and the period of
// the consecutive-groups window and leaves the delays in ConsecutiveSpan and ConsecutiveDelay.
#include "main/Unit1.h"
#include "stats/ConsecutiveGroups.h"
#include "windows/Unit11.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <algorithm>

void TForm1::calcolaconsecutivi()
{
    ConsecutiveSpan = qint16(std::clamp(consecutivi->RadioGroup1Items->checkedId() + 1, 1, Patterns::LongestSpan));
    std::fill(ConsecutiveDelay.begin() + 1, ConsecutiveDelay.end(), qint16(0));
    const std::vector<RawRecord> draws = readTypedPeriod(consecutivi->Edit1->text(), consecutivi->Edit2->text());
    consecutivi->fairDraws = qint64(draws.size());
    Patterns::consecutiveDelays(draws, ConsecutiveSpan, ConsecutiveDelay);
}
