#pragma once
// The results every calculation leaves behind. One instance lives in the main window (TForm1
// inherits it), so the windows read them under their own names: NumberDelay[n], MaxDelay, ...
// All arrays are indexed from 1 by the number, group or distance they describe.
#include "base/Game.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

// A table with an entry for every delay an archive can produce, allocated when first used: most
// sessions never open the analytic sheet, and three tables of 32768 empty texts would cost every
// start-up over two megabytes of memory to clear. Reads as the plain table it stands for.
template <typename T>
class DelayTable {
public:
    static constexpr std::size_t Size = std::size_t(Game::MaxArchiveDraws) + 1;
    T& operator[](std::size_t i) { return entries()[i]; }
    const T& operator[](std::size_t i) const { return entries()[i]; }
    operator std::span<T>() { return entries(); }
    operator std::span<const T>() const { return entries(); }

private:
    std::vector<T>& entries() const
    {
        if (m_entries.empty())
            m_entries.resize(Size);
        return m_entries;
    }
    mutable std::vector<T> m_entries;
};

struct StatsResults {
    // --- Delays and frequencies of the main numbers and the Euronumbers ---
    std::array<qint16, 91> NumberDelay{};     // 0..90
    std::array<qint16, 91> NumberFrequency{}; // 0..90
    qint16 MaxDelay = 0;
    qint16 MaxFrequency = 0;
    qint16 GroupCutValue = 0;
    QString OrderMode;       // "rita": by delay; anything else: by frequency
    qint16 WizardCutOff = 0; // 1: the next Calcolarita1 runs over the wizard's period

    // --- Analytic sheet ---
    // The tables indexed by a delay value have an entry for every delay an archive can produce:
    // delays run from 0 up to the most draws an archive holds. They are fixed-size like every
    // other table here once used, so no delay ever falls outside them and nothing is resized
    // between archives.
    static constexpr int DelayTableSize = int(DelayTable<QString>::Size);
    std::array<QString, 91> LastDrawnDate;                // 0..90 by number
    DelayTable<QString> DelayGroupText;                   // by delay: " 4 17 33", 50 characters at most
    DelayTable<qint16> DelayGroupNumber;                  // by delay: highest number with it
    std::array<std::array<qint16, 91>, 91> DuetDelay{};   // [i][j], 1 <= i < j <= 50; other entries 0
    std::array<std::array<QString, 91>, 91> DuetLastDate; // [i][j]: date of the duet's last draw
    qint16 DuetMaxDelay = 0;                              // the largest duet delay
    DelayTable<QString> DuetGroupText;                    // by delay: "(3 17)(5 22)"
    DelayTable<QString> DuetGroupDate;                    // by delay: first 10 characters of the date
    qint32 SheetDraws = 0;                                // draws the last sheet calculation covered

    // --- Group search ---
    qint16 GroupMinimum = 0;              // least count of selected main numbers that makes a hit
    std::array<qint16, 8> QuintetMatch{}; // slot j (1..5): main number j of the draw is selected
    qint16 GroupExamined = 0;             // draws examined
    qint16 GroupDelay = 0;                // examined draws since the last hit
    qint16 GroupMaxDelay = 0;             // longest run of examined draws without a hit
    qint16 GroupFrequency = 0;            // hits
    qint16 PeriodFirstYear = 0;           // draws dated before this year are not examined

    // --- Consecutive groups ---
    std::array<qint16, Game::MainHigh + 1> ConsecutiveDelay{}; // 1..50: delay of duet of the group starting at g
    qint16 ConsecutiveSpan = 0;                                // group size - 1 of the last run (1..8)

    // --- Cyclometric distances ---
    std::array<qint16, 46> DistanceDelay{};     // 1..45; the calculation fills 1..25
    std::array<qint16, 46> DistanceFrequency{}; // 1..45; draws holding a duet at distance d

    // --- Best-numbers wizard ---
    qint16 WizardRecNo = 0; // zero-based record of the calculation draw
    qint16 CheckRecNo = 0;  // zero-based record of the checked draw
};
