#pragma once
// The game's rules and the archive's limits, written once for the whole program.
//
// A draw of the Vintara lottery holds five different main numbers out of 1..50 (record
// positions 1..5) and two different Euronumbers out of 1..8 (positions 6..7). The archive
// "estrazioni.dat" in the working folder holds at most 32767 draws, since draw and record
// numbers are kept in 16 bits; an update downloads into "estrazioni3.dat" beside it.
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <limits>

namespace Game {

// Main numbers: MainLow..MainHigh, MainDrawn of them in each draw.
inline constexpr int MainLow = 1;
inline constexpr int MainHigh = 50;
inline constexpr int MainDrawn = 5;
// Euronumbers: EuroLow..EuroHigh, EuroDrawn of them in each draw.
inline constexpr int EuroLow = 1;
inline constexpr int EuroHigh = 8;
inline constexpr int EuroDrawn = 2;
// Record positions 1..Positions: the main numbers first, then the Euronumbers.
inline constexpr int FirstMainPosition = 1;
inline constexpr int LastMainPosition = MainDrawn;
inline constexpr int FirstEuroPosition = MainDrawn + 1;
inline constexpr int LastEuroPosition = MainDrawn + EuroDrawn;
inline constexpr int Positions = LastEuroPosition;

inline constexpr bool isMainNumber(int n) { return n >= MainLow && n <= MainHigh; }
inline constexpr bool isEuronumber(int n) { return n >= EuroLow && n <= EuroHigh; }

// The most draws an archive may hold.
inline constexpr qint64 MaxArchiveDraws = std::numeric_limits<qint16>::max();

// Characters of the largest draw number (and of every count over an archive).
inline int drawNumberDigits() { return int(QString::number(MaxArchiveDraws).size()); }

// The archive and the update's download, in the working folder.
inline QString archiveFile() { return QStringLiteral("estrazioni.dat"); }
inline QString downloadFile() { return QStringLiteral("estrazioni3.dat"); }

// Counters are kept wide while counting and stored in 16 bits: a value past what 16 bits hold
// is stored as the largest one rather than wrapping to a negative one.
inline constexpr qint16 saturated16(qint64 value)
{
    return qint16(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}
}
