#pragma once
// The dates of results files, as players have them. A field holds one date:
//   dd/mm/yyyy, d/m/yyyy, dd-mm-yyyy, dd.mm.yyyy (or month first: which comes first is left to
//   the file, see EitherWay), yyyy-mm-dd, yyyymmdd;
//   a month's name or abbreviation, English, Italian or German (ä or ae), day first or month
//   first: "05-Apr-2013", "28 giugno 2024", "28 June 2024", "June 28, 2024", "28. Juni 2024",
//   "5. März 2024", "31. Okt. 2024";
//   each of them after a weekday, English, Italian or German, abbreviated or full, any case, with
//   or without accent or dot: "Ven 28/06/2024", "ven. 28/06/2024", "venerdì 28/06/2024",
//   "Fri 28/06/2024", "Friday, 28 June 2024", "Fr 28.06.2024", "Freitag, 28. Juni 2024";
//   the weekday is left aside, whether or not it is the date's;
//   and a time after the date is left aside ("2012-10-05 20:45").
// Whether the day exists in the calendar is not checked here (DrawRules does that).
#include <QByteArrayView>

namespace ResultsDate {
struct Parts {
    enum Kind { None, Exact, EitherWay } kind = None;
    int year = 0;
    int first = 0;  // Exact: the month; EitherWay: the first of day and month as written
    int second = 0; // Exact: the day; EitherWay: the second
};

// The date in a field (UTF-8 or Latin-1 text), or kind None.
Parts parse(QByteArrayView text);
// The month a name or abbreviation stands for (1..12), English, Italian or German, any case; 0 if
// none.
int monthFromName(QByteArrayView word);
}
