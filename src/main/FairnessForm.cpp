// The fair-draw check as an operation of the main window: the whole archive read through the
// archive state, its figures written into the fairness window.
#include "main/Unit1.h"
#include "stats/FairnessFigures.h"
#include "windows/EmptyNote.h"
#include "windows/FairnessWindow.h"

#include <QChartView>

void TForm1::calcolaequita()
{
    // With no archive open this fails before anything is read.
    const qint64 count = DrawFile.recordCount();
    const std::vector<RawRecord> draws = readPeriodAgain(1, count);
    fairness->showFigures(FairnessFigures::compute(draws));
    EmptyNote::follow(fairness->GapChart, qint64(draws.size()));
}
