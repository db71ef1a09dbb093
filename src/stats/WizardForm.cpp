// The best-numbers wizard's calculation as an operation of the main window: the delays and
// frequencies of the draws up to the calculation draw, weighed by the chosen balance.
#include "base/Convert.h"
#include "main/Unit1.h"
#include "stats/Wizard.h"
#include "windows/Unit9.h"

#include "platform/Messages.h"

#include <QLabel>
#include <algorithm>

void TForm1::calcolamigliori()
{
    // The delay calculation's cut-off mode covers draws 1 .. Label7 + 1, that is up to and
    // including the calculation draw.
    migliori->Label7->setText(intToStr(WizardRecNo));
    WizardCutOff = 1;
    // The calculation switches the mode off after its scans; an error before them must not
    // leave it on for the delay window's next run.
    struct CutOffReset {
        qint16& flag;
        ~CutOffReset() { flag = 0; }
    } reset{WizardCutOff};
    Calcolarita1();

    // A period without a draw gives every number the same nothing: there is no proposal to make.
    const bool anyDrawn = std::any_of(NumberFrequency.begin() + 1, NumberFrequency.begin() + Game::MainHigh + 1,
                                      [](qint16 f) { return f > 0; });
    if (!anyDrawn) {
        for (size_t i = 0; i < migliori->FirstRow.size(); ++i) {
            migliori->FirstRow[i]->clear();
            migliori->SecondRow[i]->clear();
        }
        showMessage(QStringLiteral("Too few draws up to the calculation draw: no numbers can be proposed."));
        return;
    }

    const Patterns::WizardRows rows = Patterns::wizardRows(NumberDelay, NumberFrequency, migliori->balance());
    for (size_t i = 0; i < rows.first.size(); ++i) {
        migliori->FirstRow[i]->setText(intToStr(rows.first[i]));
        migliori->SecondRow[i]->setText(intToStr(rows.second[i]));
    }
}
