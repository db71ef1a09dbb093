#pragma once
// A results file, as publishers and results sites offer them, read into draws.
//
// One draw a line. The separator is found per file: `,` `;` tab `|`, or runs of spaces; fields
// may be quoted ("" stands for a quote inside). UTF-8 with or without byte-order mark (UTF-16
// with its mark is read too). Where the first row names its columns, the date, the five main
// numbers and the two Euronumbers are found by their English or Italian names; otherwise, or
// when the names are not understood, by position: the first column that holds dates, then the
// next seven numbers, a field holding several numbers ("5-12-20-30-40", "5 12 20 30 40")
// counting as so many. Every other column is ignored. Dates: as ResultsDate reads them.
// A date that reads either way (03/04/2012) is read as the other rows of the file are: day
// first, unless more of the rows that read only one way put the month first.
// Every row is checked with the editor's rules (DrawRules); a row that fails is not a draw and
// is listed with its line, its text and the reason.
#include "archive/DrawRecord.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <vector>

namespace ResultsFile {
enum class Separator { Tab, Semicolon, Bar, Comma, Spaces };
enum class DateReading { DayFirst, MonthFirst };

// One row that is a draw.
struct Draw {
    int line = 0;                    // line of the file (from 1) where the row starts
    QString text;                    // the row as it stands in the file, as shown (see Rejected::text)
    int date = 0;                    // yyyymmdd (DrawDate)
    std::array<qint16, 7> numbers{}; // the five main numbers in the file's order, then the two Euronumbers
    // The draw as the program stores it: date dd/mm/yyyy, numbers in the file's order.
    TDrawRecord record() const;
};

// One row that is not a draw.
struct Rejected {
    int line = 0;
    QString text;   // the row, control characters shown as U+FFFD, cut after 200 characters with "…"
    QString reason; // plain English, e.g. "Euronumber 9 is outside 1-8"
};

// Of the rows that are not draws, the first MaxListedRejected are kept in full; the rest are
// only counted (a file of junk must not fill the memory with its lines).
inline constexpr int MaxListedRejected = 200;

struct Result {
    std::vector<Draw> draws;  // in file order
    QList<Rejected> rejected; // in file order, at most MaxListedRejected of them
    int rejectedLeftOut = 0;  // rejected rows past those, counted only
    QString problem;          // why nothing could be read (empty when the columns were found)
    Separator separator = Separator::Comma;
    bool header = false;
    QString columns; // where the date and numbers were found, e.g. "date: column 1; main numbers: columns 2-6; ..."
    DateReading reading = DateReading::DayFirst;
    int eitherWayDates = 0;  // rows whose date reads either way, day or month first
    int dayFirstDates = 0;   // rows whose date reads only day first
    int monthFirstDates = 0; // rows whose date reads only month first
    bool newestFirst = false;
};

// A file where more than half of the rows (after a header) are not draws gives no draws: its
// problem says so, with the columns taken and the first rows rejected.
Result read(const QByteArray& bytes);

// "comma", "semicolon", "tab", "|", "spaces".
QString separatorName(Separator separator);
// "day/month/year" or "month/day/year".
QString readingName(DateReading reading);
// "… and 1200 more rows left out": rejected rows past those listed.
QString leftOutText(qsizetype rows);
}
