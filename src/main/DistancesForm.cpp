// Cyclometric distances as an operation of the main window: reads the period of the distances
// window and leaves the results in DistanceDelay and DistanceFrequency.
#include "main/Unit1.h"
#include "stats/Distances.h"
#include "windows/Unit10.h"

#include <QLineEdit>

void TForm1::calcoladistanze()
{
    const std::vector<RawRecord> draws = readTypedPeriod(distanze->Edit1->text(), distanze->Edit2->text());
    distanze->fairDraws = qint64(draws.size());
    Patterns::distanceStats(draws, DistanceDelay, DistanceFrequency);
}
