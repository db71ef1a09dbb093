#pragma once
// Where a results file keeps its draws: the separator, whether the first row names the columns,
// and the columns of the date, the five main numbers and the two Euronumbers.
//
// Where the first row names its columns, they are found by their English or Italian names;
// otherwise, or when the names are not understood, by position: the column that most often
// holds a date, then the next seven numbers, a field holding several numbers counting as so
// many. Of the layouts that could be meant, the one under which most of the first rows give a
// draw is taken.
#include "archive/ResultsRows.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace ResultsLayout {
using ResultsRows::Layout;
using ResultsRows::Line;
using ResultsRows::Row;

struct Found {
    Layout layout; // not valid() when none was found
    ResultsFile::Separator separator = ResultsFile::Separator::Comma;
    bool header = false;
};
// The layout of the file's first rows.
Found find(const QByteArray& data, bool utf8);

// Whether the row names columns rather than holding a draw: letters, and no date.
bool isHeader(const Row& row);
// The columns as the header row names them.
Layout fromNames(const Row& header);
// The column that most often holds a date in rows[first..], and the columns after it that hold
// numbers, `skip` columns after the date left aside (a draw number, a weekday).
Layout fromPositions(const std::vector<Row>& rows, size_t first, int skip);
// How many of rows[first..] give a date and seven numbers that a draw may hold under `layout`.
int score(const std::vector<Row>& rows, size_t first, const Layout& layout, bool utf8);

// Where the date and numbers were found: "date: column 1; main numbers: columns 2, 3, ...".
QString describe(const Layout& layout);
// What the first rows hold and why they give no draw, one line each:
// `line 2, column 2: "Xyz 28/06/2024" is not a date`.
QString whyNoLayout(const QByteArray& data, bool utf8);
}
