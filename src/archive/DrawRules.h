#pragma once
// What a draw of the game can be: five different main numbers from 1 to 50, two different
// Euronumbers from 1 to 8, on a real calendar date. The editor checks what the user typed
// against it; the update checks every record of a downloaded archive.
#include "archive/DrawRecord.h"
#include "base/Game.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

namespace DrawRules {
inline constexpr int MainMax = Game::MainHigh;
inline constexpr int EuroMax = Game::EuroHigh;
// The years a stored draw may have: the editor's modification takes these, and every other way
// in (import, update) is held to them.
inline constexpr int FirstYear = 1936;
inline constexpr int LastYear = 2099;

// One problem of a typed draw, in the order the editor reports them.
enum class Problem {
    Date,         // not a real calendar date (dd, mm, yyyy)
    MainRange,    // a main number is not a whole number from 1 to 50
    MainRepeated, // two main numbers are equal
    EuroRange,    // a Euronumber is not a whole number from 1 to 8
    EuroRepeated, // the two Euronumbers are equal
};

// The texts of the editor's fields: day, month, year and the numbers of positions 1..7.
struct TypedDraw {
    QString day;
    QString month;
    QString year;
    std::array<QString, 7> numbers; // index 0 = position 1
};

// Every problem of a typed draw, in report order; empty when the draw can be stored.
// Numbers are read as the number parser reads them (leading blanks and a sign allowed).
QList<Problem> check(const TypedDraw& draw);
// The same for a draw read as numbers: what check says of its fields written out (the day and
// month in two digits, the year and the numbers in decimal).
QList<Problem> check(int year, int month, int day, const std::array<qint64, 7>& numbers);

// A stored record as the editor's fields would hold it: the date text of the form dd/mm/yyyy
// split into day, month and year, the numbers as decimal text. A date text of another form
// gives an empty day, which check reports as a date that does not exist.
TypedDraw typedFromRecord(const RawRecord& record);

// Whether a stored record is a draw the editor would store: check finds no problem in it and
// its year lies within FirstYear..LastYear.
bool isPossibleRecord(const RawRecord& record);

// Whether `bytes` can be installed as an archive: whole 26-byte records, at most the limit of
// them, each a possible draw.
bool isInstallableArchive(const QByteArray& bytes);

// Whether the records of `bytes` from record `from` on (0-based; whole records) each have a
// later date than the record before them: one draw a date, in date order.
bool datesRiseFrom(const QByteArray& bytes, qsizetype from);
}
