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
    // The tables indexed by a delay value have an entry for every delay an archive can produce:
    // an archive holds at most 32767 draws, so delays run from 0 to 32767. They are fixed-size
    // like every other table here, so no delay ever falls outside them and nothing is resized
    // between archives.
    static constexpr int DelayTableSize = 32768;
    std::array<QString, 91> LastDrawnDate;                   // 0..90 by number
    std::array<QString, DelayTableSize> DelayGroupText;      // 0..32767 by delay: " 4 17 33", 50 characters at most
    std::array<qint16, DelayTableSize> DelayGroupNumber{};   // 0..32767 by delay: highest number with it
    std::array<std::array<qint16, 91>, 91> DuetDelay{};      // [i][j], 1 <= i < j <= 50; other entries 0
    std::array<std::array<QString, 91>, 91> DuetLastDate;    // [i][j]: date of the duet's last draw
    qint16 DuetMaxDelay = 0;                                 // the largest duet delay
    std::array<QString, DelayTableSize> DuetGroupText;       // 0..32767 by delay: "(3 17)(5 22)"
    std::array<QString, DelayTableSize> DuetGroupDate;       // 0..32767 by delay: first 10 characters of the date

    // --- Group search ---

    // --- Consecutive groups ---

    // --- Cyclometric distances ---

    // --- Best-numbers wizard ---
};
