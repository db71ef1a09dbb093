// The best-numbers wizard's calculation as an operation of the main window: the delays and
// frequencies of the draws up to the calculation draw, weighed by the chosen balance.
#include "base/Convert.h"
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/TextGrid.h"
#include "stats/WalkForward.h"
#include "stats/Wizard.h"
#include "windows/Unit9.h"

#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <algorithm>

void TForm1::calcolamigliori()
{
    // The delay calculation's cut-off mode covers draws 1 .. Label7 + 1, that is up to and
    // including the calculation draw.
    migliori->Label7->setText(intToStr(WizardRecNo));
    WizardCutOff = 1;
    // The calculation switches the mode off after its scans; an error before them must not
    // leave it on for the delay window's next run.
    const auto reset = qScopeGuard([this] { WizardCutOff = 0; });
    Calcolarita1();

    // A period without a draw gives every number the same nothing: there is no proposal to make.
    const bool anyDrawn = std::any_of(NumberFrequency.begin() + 1, NumberFrequency.begin() + Game::MainHigh + 1,
                                      [](qint16 f) { return f > 0; });
    if (!anyDrawn) {
        for (size_t i = 0; i < migliori->FirstRow.size(); ++i) {
            migliori->FirstRow[i]->clear();
            migliori->SecondRow[i]->clear();
        }
        showMessage(tr("Too few draws up to the calculation draw: no numbers can be proposed."));
        return;
    }

    const Patterns::WizardRows rows = Patterns::wizardRows(NumberDelay, NumberFrequency, migliori->balance());
    for (size_t i = 0; i < rows.first.size(); ++i) {
        migliori->FirstRow[i]->setText(intToStr(rows.first[i]));
        migliori->SecondRow[i]->setText(intToStr(rows.second[i]));
    }
}

void TForm1::provamigliori()
{
    Tmigliori& window = *migliori;
    // A new test starts from an empty result, so that a refused one leaves nothing stale behind.
    window.BackTestResult->clear();
    window.BackTestVerdict->clear();
    for (int hits = 0; hits <= FairDraw::RowSize; ++hits) {
        window.BackTestGrid->setCellText(1, hits + 1, QString());
        window.BackTestGrid->setCellText(2, hits + 1, QString());
    }
    // With no archive open this fails before anything is read.
    const qint64 count = DrawFile.recordCount();
    // Draw r is tested against draw r + 1: from 1 up to the last but one.
    const qint64 last = count - 1;
    if (last < 1) {
        showMessage(tr("Too few draws to test: the test needs at least two draws."));
        return;
    }
    bool number = false;
    const qint64 from = window.BackTestFrom->text().trimmed().toLongLong(&number);
    if (!number || from < 1 || from > last) {
        showMessage(tr("Test from a draw number between 1 and %1.").arg(last));
        return;
    }
    const std::vector<RawRecord> draws = readPeriodAgain(1, count);
    const WalkForward::Result r = WalkForward::run(draws, from, window.balance());

    const auto mean = [](double v) { return shownDecimal(v, 3); };
    window.BackTestResult->setText(
        //: %2 is the mean, %3 and %4 the ends of its interval, %5 the fair draw's mean.
        tr("Draws tested: %1. Mean hits per row: %2 (95 % interval %3 to %4, exact law of a fair draw); "
           "a fair draw gives %5.")
            .arg(r.drawsTested)
            .arg(mean(r.meanHits), mean(r.meanLow), mean(r.meanHigh), mean(r.fairMean)));
    const QString p = FairDraw::pValueText(r.pValue);
    window.BackTestVerdict->setText(r.pValue < WalkForward::BetterLevel
                                        ? tr("Better than random picks would do by chance: %1").arg(p)
                                        : tr("No better than random picks (%1)").arg(p));
    for (size_t hits = 0; hits < r.rowsWithHits.size(); ++hits) {
        window.BackTestGrid->setCellText(1, int(hits) + 1, QString::number(r.rowsWithHits[hits]));
        window.BackTestGrid->setCellText(2, int(hits) + 1, shownDecimal(r.expectedRows[hits], 1));
    }
}
