#pragma once
// The rows of a results file: the text as UTF-8, its lines, the fields of each row, the whole
// numbers in a field, and what one row holds under a plan of columns (a Layout: where the date
// and the seven numbers stand; ResultsLayout finds it).
//
// A row keeps at most MaxFields fields of at most MaxFieldBytes bytes: a row of results has a
// few dozen short fields, and a huge line of junk must cost no memory.
#include "archive/ResultsDate.h"
#include "archive/ResultsFile.h"
#include "base/Game.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ResultsRows {
using View = QByteArrayView;
using DateParts = ResultsDate::Parts;
using ResultsFile::Separator;

constexpr size_t MaxFields = 64;
constexpr size_t MaxFieldBytes = 256;

// The file as UTF-8 without byte-order mark. A file with a UTF-16 mark is turned into UTF-8;
// `utf8` tells whether the text is UTF-8 (otherwise it is read as Latin-1).
QByteArray asUtf8(const QByteArray& bytes, bool& utf8);

struct Line {
    qsizetype begin = 0;
    qsizetype end = 0; // without the line's end
    int number = 0;
};
// The lines of the text one at a time, none kept: lines end with LF, CR LF, or (when the file
// holds no LF at all) CR.
class LineReader {
public:
    explicit LineReader(const QByteArray& data);
    // The next line; false at the end.
    bool next(Line& line);

private:
    const QByteArray& m_data;
    char m_end;
    qsizetype m_at = 0;
    int m_number = 1;
};

bool isDigit(char c);
bool isLetter(char c);
char separatorChar(Separator s);

struct Row {
    int line = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    std::vector<std::string> fields;
};

// Calls sink(Row&) for each row of the file, blank lines skipped; sink returns false to stop.
// The lines are read as they come: nothing of the file is kept but what the sink keeps.
void forEachRow(const QByteArray& data, Separator separator, const std::function<bool(Row&)>& sink);

// The row of one line, its fields split as forEachRow splits them.
Row rowAt(const QByteArray& data, const Line& line, Separator separator);

// Field `column` of the row without surrounding blanks; empty past the row's end.
View fieldAt(const Row& row, int column);

// The whole numbers in a field, written alone or several together, apart by spaces or any of
// - , ; / + | *. Returns how many (0 for an empty field), or -1 when anything else is there
// (letters, decimals, money). At most `max` values are stored.
int numbersIn(View field, qint64* values, int max);

// A run of numbers taken from one column: `count` numbers in draw order from `column`.
struct Piece {
    int column = 0;
    int count = 0;
};

struct Layout {
    int dateColumn = -1;
    std::vector<Piece> pieces; // the main numbers first, then the Euronumbers: 7 numbers in all
    bool valid() const;
};

// One row under a layout: its date as written and its seven numbers, or why it has not.
struct Extracted {
    int line = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    DateParts date;
    std::array<qint64, Game::Positions> numbers{};
    bool failed = false; // the row holds no date and seven numbers
    QString problem;     // why
    QString dateText;    // the date as written: only where a reason needs it (not filled by extract)
};
// Without `explain`, a row that fails gets a short problem text, not its reason in words: the
// reader words only the reasons it lists.
Extracted extract(const Row& row, const Layout& layout, bool utf8, bool explain = true);

QString decoded(View text, bool utf8);
// The text with its control and format characters (but tabs) shown as U+FFFD: what a file
// holds is never echoed raw to a terminal or a window.
QString printable(QString text);
QString quoted(View text, bool utf8);
}
