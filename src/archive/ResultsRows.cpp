#include "archive/ResultsRows.h"

#include <QStringDecoder>
#include <algorithm>
#include <csv.h>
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

// Rows: libcsv splits the fields, with the file's separator and RFC 4180 quotes.
class Tokenizer {
public:
    explicit Tokenizer(Separator separator) : m_spaces(separator == Separator::Spaces)
    {
        csv_init(&m_parser, 0);
        csv_set_delim(&m_parser, static_cast<unsigned char>(separatorChar(separator)));
        // Lines are fed one by one: only the line end that ends each of them ends a row.
        csv_set_term_func(&m_parser, [](unsigned char c) { return c == '\n' ? 1 : 0; });
    }
    ~Tokenizer() { csv_free(&m_parser); }
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // Feeds one line; true when it ended a row (not so inside a quoted field that goes on).
    bool feed(View line)
    {
        m_ended = false;
        if (m_spaces) {
            // Runs of spaces and tabs separate: tabs become spaces, empty fields are dropped.
            m_buffer.assign(line.data(), size_t(line.size()));
            for (char& c : m_buffer)
                if (c == '\t')
                    c = ' ';
            csv_parse(&m_parser, m_buffer.data(), m_buffer.size(), field, row, this);
        } else {
            csv_parse(&m_parser, line.data(), size_t(line.size()), field, row, this);
        }
        csv_parse(&m_parser, "\n", 1, field, row, this);
        return m_ended;
    }
    // Ends a quoted field that the file left open; true when that gave a row.
    bool finish()
    {
        m_ended = false;
        csv_fini(&m_parser, field, row, this);
        return m_ended;
    }
    std::vector<std::string> takeFields() { return std::exchange(m_fields, {}); }

private:
    static void field(void* text, size_t size, void* self)
    {
        auto* t = static_cast<Tokenizer*>(self);
        // A row of results has a few dozen short fields: past that it is no row of draws, and
        // its fields are not kept (a huge line costs no memory).
        if (t->m_fields.size() >= MaxFields)
            return;
        size = std::min(size, MaxFieldBytes);
        if (size == 0) {
            if (!t->m_spaces)
                t->m_fields.emplace_back();
            return;
        }
        t->m_fields.emplace_back(static_cast<const char*>(text), size);
    }
    static void row(int, void* self) { static_cast<Tokenizer*>(self)->m_ended = true; }

    csv_parser m_parser{};
    bool m_spaces;
    bool m_ended = false;
    std::string m_buffer;
    std::vector<std::string> m_fields;
};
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
    QStringDecoder check(QStringConverter::Utf8);
    (void)QString(check.decode(out));
    utf8 = !check.hasError();
    return out;
}

std::vector<Line> splitLines(const QByteArray& data)
{
    const char end = data.contains('\n') ? '\n' : '\r';
    std::vector<Line> lines;
    qsizetype begin = 0;
    int number = 1;
    while (begin < data.size()) {
        qsizetype stop = data.indexOf(end, begin);
        const qsizetype next = stop < 0 ? data.size() : stop + 1;
        if (stop < 0)
            stop = data.size();
        if (stop > begin && data[stop - 1] == '\r')
            --stop;
        lines.push_back({begin, stop, number++});
        begin = next;
    }
    return lines;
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

void forEachRow(const QByteArray& data, const std::vector<Line>& lines, Separator separator,
                const std::function<bool(Row&&)>& sink)
{
    Tokenizer tokenizer(separator);
    Row row;
    for (const Line& line : lines) {
        const View text(data.constData() + line.begin, line.end - line.begin);
        if (isBlank(text))
            continue;
        row.line = line.number;
        row.begin = line.begin;
        row.end = line.end;
        // In a results file a quote never spans lines: a field left open ends with its line, so
        // one stray quote makes one bad row rather than swallowing the rest of the file.
        if (!tokenizer.feed(text))
            tokenizer.finish();
        row.fields = tokenizer.takeFields();
        if (!sink(std::move(row)))
            return;
        row = Row();
    }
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
QString what(int slot, int count)
{
    if (count == Game::Positions)
        return QStringLiteral("numbers");
    if (slot < Game::MainDrawn)
        return count == 1 ? QStringLiteral("main number") : QStringLiteral("main numbers");
    return count == 1 ? QStringLiteral("Euronumber") : QStringLiteral("Euronumbers");
}
}

QString decoded(View text, bool utf8) { return utf8 ? QString::fromUtf8(text) : QString::fromLatin1(text); }
QString quoted(View text, bool utf8) { return u'"' + decoded(text, utf8) + u'"'; }

Extracted extract(const Row& row, const Layout& layout, bool utf8)
{
    Extracted e;
    e.line = row.line;
    e.begin = row.begin;
    e.end = row.end;
    const View date = fieldAt(row, layout.dateColumn);
    if (date.isEmpty()) {
        e.problem = QStringLiteral("no date (column %1)").arg(layout.dateColumn + 1);
        return e;
    }
    e.date = ResultsDate::parse(date);
    if (e.date.kind == DateParts::None) {
        e.problem = quoted(date, utf8) + QStringLiteral(" is not a date");
        return e;
    }
    e.dateText = decoded(date, utf8);
    int slot = 0;
    for (const Piece& p : layout.pieces) {
        const View f = fieldAt(row, p.column);
        qint64 values[Game::Positions];
        const int n = numbersIn(f, values, Game::Positions);
        if (n != p.count) {
            if (f.isEmpty())
                e.problem = QStringLiteral("%1 missing (column %2)").arg(what(slot, p.count)).arg(p.column + 1);
            else if (p.count == 1)
                e.problem = QStringLiteral("%1 %2 is not a whole number").arg(what(slot, 1), quoted(f, utf8));
            else
                e.problem = QStringLiteral("%1 %2 expected in column %3, found %4")
                                .arg(p.count)
                                .arg(what(slot, p.count))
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
