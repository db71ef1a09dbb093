#include "archive/ResultsRows.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace ResultsRows {
namespace {
bool isBlank(View v)
{
    for (char c : v)
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

View trimmed(const std::string& s)
{
    View v(s);
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\r'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.chop(1);
    return v;
}

// The fields of one line, split by the separator with RFC 4180 quotes: a field that begins with
// a quote runs to a quote followed by the separator or the line's end, "" standing for a quote
// inside it; elsewhere a quote is a plain character. Spaces and tabs around an unquoted field
// and after a quoted one are left aside; when runs of spaces separate (Separator::Spaces), a tab
// is a space and empty fields are dropped. A quote never spans lines: a quoted
// field left open ends with its line.
//
// One pass over the line: of each field only the first MaxFieldBytes bytes are copied (the rest
// is skipped to where the field may end), and once MaxFields fields are kept the rest of the
// line is not looked at.
void splitFields(View line, Separator separator, std::vector<std::string>& fields)
{
    const bool spaces = separator == Separator::Spaces;
    const char delimiter = separatorChar(separator);
    const auto blank = [delimiter](char c) { return (c == ' ' || c == '\t') && c != delimiter; };
    enum class State { Before, Plain, Quoted, QuoteSeen } state = State::Before;
    std::string field;   // the first MaxFieldBytes bytes of the field
    size_t length = 0;   // the field's whole length
    size_t trailing = 0; // blanks at its end (with the closing quote) to leave aside
    const auto add = [&](char c) {
        if (field.size() < MaxFieldBytes)
            field += c;
        ++length;
    };
    const auto submit = [&](size_t drop) {
        length -= std::min(drop, length);
        if (field.size() > length)
            field.resize(length);
        if (length > 0 || !spaces)
            fields.push_back(field);
        field.clear();
        length = 0;
        trailing = 0;
        state = State::Before;
    };
    // Where a field that is full already may end: the next separator, or the next quote when
    // quoted. What lies before is only counted.
    const auto nextStop = [&](qsizetype from) {
        if (state == State::Quoted)
            return line.indexOf('"', from);
        if (!spaces)
            return line.indexOf(delimiter, from);
        for (qsizetype at = from; at < line.size(); ++at)
            if (line[at] == ' ' || line[at] == '\t')
                return at;
        return qsizetype(-1);
    };
    fields.clear();
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (fields.size() >= MaxFields)
            return;
        if (field.size() == MaxFieldBytes && (state == State::Plain || state == State::Quoted)) {
            qsizetype stop = nextStop(i);
            if (stop < 0)
                stop = line.size();
            if (state == State::Plain) {
                qsizetype kept = stop;
                while (kept > i && blank(line[kept - 1]))
                    --kept;
                trailing = kept == i ? trailing + size_t(stop - i) : size_t(stop - kept);
            }
            length += size_t(stop - i);
            i = stop;
            if (i == line.size())
                break;
        }
        const char c = spaces && line[i] == '\t' ? ' ' : line[i];
        switch (state) {
        case State::Before:
            if (c == delimiter) {
                submit(0);
            } else if (c == '"') {
                state = State::Quoted;
            } else if (!blank(c)) {
                state = State::Plain;
                add(c);
            }
            break;
        case State::Plain:
            if (c == delimiter) {
                submit(trailing);
            } else {
                add(c);
                trailing = blank(c) ? trailing + 1 : 0;
            }
            break;
        case State::Quoted:
            add(c); // a closing quote, until what follows tells
            if (c == '"') {
                trailing = 0;
                state = State::QuoteSeen;
            }
            break;
        case State::QuoteSeen:
            if (c == delimiter) {
                submit(trailing + 1);
            } else if (blank(c)) {
                add(c);
                ++trailing;
            } else if (c == '"' && trailing > 0) {
                add(c); // a stray quote after blanks: the one that may close the field
                trailing = 0;
            } else if (c == '"') {
                state = State::Quoted; // "" is one quote, kept already
            } else {
                add(c); // the quote was a plain character
                trailing = 0;
                state = State::Quoted;
            }
            break;
        }
    }
    if (fields.size() >= MaxFields)
        return;
    switch (state) {
    case State::Before:
    case State::Quoted:
        submit(0);
        break;
    case State::Plain:
        submit(trailing);
        break;
    case State::QuoteSeen:
        submit(trailing + 1);
        break;
    }
}
}

// The file as UTF-8 without byte-order mark. A file with a UTF-16 mark is turned into UTF-8.
QByteArray asUtf8(const QByteArray& bytes, bool& utf8)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        utf8 = true;
        return QString(decoder.decode(View(bytes).sliced(2))).toUtf8();
    }
    QByteArray out = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    // Checked a piece at a time: a large file is not copied whole into UTF-16.
    QStringDecoder check(QStringConverter::Utf8);
    constexpr qsizetype Piece = 1 << 16;
    for (qsizetype at = 0; at < out.size() && !check.hasError(); at += Piece)
        (void)QString(check.decode(View(out).sliced(at, std::min(Piece, out.size() - at))));
    utf8 = !check.hasError();
    return out;
}

LineReader::LineReader(const QByteArray& data) : m_data(data), m_end(data.contains('\n') ? '\n' : '\r') {}

bool LineReader::next(Line& line)
{
    if (m_at >= m_data.size())
        return false;
    qsizetype stop = m_data.indexOf(m_end, m_at);
    const qsizetype following = stop < 0 ? m_data.size() : stop + 1;
    if (stop < 0)
        stop = m_data.size();
    if (stop > m_at && m_data[stop - 1] == '\r')
        --stop;
    line = {m_at, stop, m_number++};
    m_at = following;
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

char separatorChar(Separator s)
{
    switch (s) {
    case Separator::Tab:
        return '\t';
    case Separator::Semicolon:
        return ';';
    case Separator::Bar:
        return '|';
    case Separator::Comma:
        return ',';
    case Separator::Spaces:
        break;
    }
    return ' ';
}

void forEachRow(const QByteArray& data, Separator separator, const std::function<bool(Row&)>& sink)
{
    Row row;
    LineReader lines(data);
    for (Line line; lines.next(line);) {
        const View text(data.constData() + line.begin, line.end - line.begin);
        if (isBlank(text))
            continue;
        row.line = line.number;
        row.begin = line.begin;
        row.end = line.end;
        splitFields(text, separator, row.fields);
        // A sink that keeps the row moves it away; splitFields starts the next one afresh, so
        // one that does not leaves its fields' room to be used again.
        if (!sink(row))
            return;
    }
}

Row rowAt(const QByteArray& data, const Line& line, Separator separator)
{
    Row row;
    row.line = line.number;
    row.begin = line.begin;
    row.end = line.end;
    splitFields(View(data.constData() + line.begin, line.end - line.begin), separator, row.fields);
    return row;
}

View fieldAt(const Row& row, int column)
{
    return column < int(row.fields.size()) ? trimmed(row.fields[size_t(column)]) : View();
}

int numbersIn(View field, qint64* values, int max)
{
    int count = 0;
    qsizetype at = 0;
    while (at < field.size()) {
        const char c = field[at];
        if (isDigit(c)) {
            qint64 value = 0;
            while (at < field.size() && isDigit(field[at])) {
                value = std::min<qint64>(value * 10 + (field[at] - '0'), 999999999999);
                ++at;
            }
            if (count < max)
                values[count] = value;
            ++count;
            // NOLINTNEXTLINE(bugprone-branch-clone): the sign is refused apart from other characters, for its reason
        } else if (count == 0 && (c == '-' || c == '+')) {
            return -1; // a sign, not a separator: "-5" is no number of a draw
        } else if (c == ' ' || c == '\t' || c == '-' || c == ',' || c == ';' || c == '/' || c == '+' || c == '|' ||
                   c == '*') {
            ++at;
        } else {
            return -1;
        }
    }
    return count;
}

bool Layout::valid() const
{
    int total = 0;
    for (const Piece& p : pieces)
        total += p.count;
    return dateColumn >= 0 && total == Game::Positions;
}

namespace {
// What a piece of the layout holds, as a failed row's reason names it: all the numbers, one or
// more main numbers, one or more Euronumbers.
enum Part { AllNumbers, OneMain, Main, OneEuro, Euro, Parts };

Part partOf(int slot, int count)
{
    if (count == Game::Positions)
        return AllNumbers;
    if (slot < Game::MainDrawn)
        return count == 1 ? OneMain : Main;
    return count == 1 ? OneEuro : Euro;
}

//: %1: a column's number
const char* const Missing[Parts] = {
    QT_TRANSLATE_NOOP("ResultsRows", "numbers missing (column %1)"),
    QT_TRANSLATE_NOOP("ResultsRows", "main number missing (column %1)"),
    QT_TRANSLATE_NOOP("ResultsRows", "main numbers missing (column %1)"),
    QT_TRANSLATE_NOOP("ResultsRows", "Euronumber missing (column %1)"),
    QT_TRANSLATE_NOOP("ResultsRows", "Euronumbers missing (column %1)"),
};
// %1: how many, %2: the column, %3: the field as the file has it (a piece of one number never
// gets here: its reason is that it is not a whole number).
const char* const Expected[Parts] = {
    QT_TRANSLATE_NOOP("ResultsRows", "%1 numbers expected in column %2, found %3"),
    QT_TRANSLATE_NOOP("ResultsRows", "%1 main numbers expected in column %2, found %3"),
    QT_TRANSLATE_NOOP("ResultsRows", "%1 main numbers expected in column %2, found %3"),
    QT_TRANSLATE_NOOP("ResultsRows", "%1 Euronumbers expected in column %2, found %3"),
    QT_TRANSLATE_NOOP("ResultsRows", "%1 Euronumbers expected in column %2, found %3"),
};
}

QString decoded(View text, bool utf8) { return utf8 ? QString::fromUtf8(text) : QString::fromLatin1(text); }
QString printable(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) // plain ASCII, the common case
            continue;
        if (c != u'\t' && (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format))
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString quoted(View text, bool utf8) { return u'"' + decoded(text, utf8) + u'"'; }

namespace {
// What a failed row says when its reason is not to be worded.
const QString Unexplained = QStringLiteral("-");

Extracted extractRow(const Row& row, const Layout& layout, bool utf8, bool explain)
{
    Extracted e;
    e.line = row.line;
    e.begin = row.begin;
    e.end = row.end;
    const View date = fieldAt(row, layout.dateColumn);
    if (date.isEmpty()) {
        e.problem = explain
                        ? QCoreApplication::translate("ResultsRows", "no date (column %1)").arg(layout.dateColumn + 1)
                        : Unexplained;
        return e;
    }
    e.date = ResultsDate::parse(date);
    if (e.date.kind == DateParts::None) {
        //: %1: the field as the file has it, in quotes
        e.problem = explain ? QCoreApplication::translate("ResultsRows", "%1 is not a date").arg(quoted(date, utf8))
                            : Unexplained;
        return e;
    }
    int slot = 0;
    for (const Piece& p : layout.pieces) {
        const View f = fieldAt(row, p.column);
        qint64 values[Game::Positions];
        const int n = numbersIn(f, values, Game::Positions);
        if (n != p.count) {
            if (!explain)
                e.problem = Unexplained;
            else if (f.isEmpty())
                e.problem =
                    QCoreApplication::translate("ResultsRows", Missing[partOf(slot, p.count)]).arg(p.column + 1);
            else if (p.count == 1)
                e.problem = (partOf(slot, 1) == OneMain
                                 ? QCoreApplication::translate("ResultsRows", "main number %1 is not a whole number")
                                 : QCoreApplication::translate("ResultsRows", "Euronumber %1 is not a whole number"))
                                .arg(quoted(f, utf8));
            else
                e.problem = QCoreApplication::translate("ResultsRows", Expected[partOf(slot, p.count)])
                                .arg(p.count)
                                .arg(p.column + 1)
                                .arg(quoted(f, utf8));
            return e;
        }
        for (int i = 0; i < n; ++i)
            e.numbers[size_t(slot++)] = values[i];
    }
    return e;
}
}

Extracted extract(const Row& row, const Layout& layout, bool utf8, bool explain)
{
    Extracted e = extractRow(row, layout, utf8, explain);
    e.failed = !e.problem.isEmpty();
    return e;
}
}
