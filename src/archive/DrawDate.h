#pragma once
// The date of a stored draw as one whole number yyyymmdd, which sorts as the calendar does.
// The program writes dates as dd/mm/yyyy; a day or month of one digit is read as well, so that
// dates typed into older archives still find their place. Whether the date exists in the
// calendar is not checked here: the editor's rules (DrawRules) do that.
#include "archive/DrawRecord.h"
#include <QByteArrayView>
#include <QString>

namespace DrawDate {
inline constexpr int key(int year, int month, int day) { return year * 10000 + month * 100 + day; }
inline constexpr int year(int key) { return key / 10000; }
inline constexpr int month(int key) { return key / 100 % 100; }
inline constexpr int day(int key) { return key % 100; }

// The key of a day/month/year text (day and month of 1 or 2 digits, a year of 4), or 0.
int fromText(QByteArrayView text);
// The key of a stored record's date text, or 0.
int fromRecord(const RawRecord& record);
// "dd/mm/yyyy", the form the program stores.
QString text(int key);
}
