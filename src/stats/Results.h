#pragma once
// The results every calculation leaves behind. One instance lives in the main window (TForm1
// inherits it), so the windows read them under their own names: NumberDelay[n], MaxDelay, ...
// All arrays are indexed from 1 by the number, group or distance they describe.
#include <QString>
#include <QtGlobal>
#include <array>

struct StatsResults {
    // --- Delays and frequencies of the main numbers and the Euronumbers ---
    std::array<qint16, 91> NumberDelay{};     // 0..90
    std::array<qint16, 91> NumberFrequency{}; // 0..90
    qint16 MaxDelay = 0;
    qint16 MaxFrequency = 0;
    qint16 GroupCutValue = 0;
    QString OrderMode;      // "rita": by delay; anything else: by frequency
    qint16 WizardCutOff = 0; // 1: the next Calcolarita1 runs over the wizard's period

    // --- Analytic sheet ---

    // --- Group search ---
    qint16 GroupMinimum = 0;             // least count of selected main numbers that makes a hit
    std::array<qint16, 8> QuintetMatch{}; // slot j (1..5): main number j of the draw is selected
    qint16 GroupExamined = 0;            // draws examined
    qint16 GroupDelay = 0;               // examined draws since the last hit
    qint16 GroupMaxDelay = 0;            // longest run of examined draws without a hit
    qint16 GroupFrequency = 0;           // hits
    qint16 PeriodFirstYear = 0;          // draws dated before this year are not examined

    // --- Consecutive groups ---

    // --- Cyclometric distances ---

    // --- Best-numbers wizard ---
};
