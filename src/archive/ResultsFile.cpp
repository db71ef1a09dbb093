#include "archive/ResultsFile.h"
#include "archive/DrawDate.h"
#include "archive/DrawRules.h"
#include "archive/ResultsDate.h"
#include "base/Game.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <csv.h>
#include <string>
#include <utility>

namespace ResultsFile {
namespace {
// The most characters of a rejected row (and of its reason) kept to show.
constexpr qsizetype MaxShownRow = 200;
// The most fields of a row, and the most bytes of a field, kept from a results file.
constexpr size_t MaxFields = 64;
constexpr size_t MaxFieldBytes = 256;
// The years of a draw, as the editor's modification takes them.
constexpr int FirstYear = 1936;
constexpr int LastYear = 2099;
using View = QByteArrayView;

// ---------------------------------------------------------------------------------------------
// Text and lines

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

struct Line {
    qsizetype begin = 0;
    qsizetype end = 0; // without the line's end
    int number = 0;
};

// Lines end with LF, CR LF, or (when the file holds no LF at all) CR.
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// ---------------------------------------------------------------------------------------------
// Rows: libcsv splits the fields, with the file's separator and RFC 4180 quotes.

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

struct Row {
    int line = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    std::vector<std::string> fields;
};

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

// Calls sink(Row&&) for each row of the file, blank lines skipped; sink returns false to stop.
template <typename Sink>
void forEachRow(const QByteArray& data, const std::vector<Line>& lines, Separator separator, Sink sink)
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

// ---------------------------------------------------------------------------------------------
// Dates

using DateParts = ResultsDate::Parts;
DateParts parseDate(View text) { return ResultsDate::parse(text); }

// ---------------------------------------------------------------------------------------------
// Numbers

// The whole numbers in a field, written alone or several together, apart by spaces or any of
// - , ; / + | *. Returns how many (0 for an empty field), or -1 when anything else is there
// (letters, decimals, money). At most `max` values are stored.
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

// ---------------------------------------------------------------------------------------------
// Columns

// A run of numbers taken from one column: `count` numbers in draw order from `column`.
struct Piece {
    int column = 0;
    int count = 0;
};

struct Layout {
    int dateColumn = -1;
    std::vector<Piece> pieces; // the main numbers first, then the Euronumbers: 7 numbers in all
    bool valid() const
    {
        int total = 0;
        for (const Piece& p : pieces)
            total += p.count;
        return dateColumn >= 0 && total == Game::Positions;
    }
};

// A header name in lower-case letters and digits only: "N. 1" -> "n1", "1° Estratto" -> "1estratto".
std::string normalized(View name)
{
    std::string out;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            out += char(c | 0x20);
        else if ((c >= 'a' && c <= 'z') || isDigit(c))
            out += c;
    }
    return out;
}

bool oneOf(const std::string& word, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (word == w)
            return true;
    return false;
}

// What a header name stands for.
struct ColumnName {
    enum Role { None, Date, Main, Euro, MainPacked, EuroPacked } role = None;
    int index = 0; // 1..5 for Main, 1..2 for Euro
};

ColumnName nameOf(View header)
{
    const std::string n = normalized(header);
    if (n.empty())
        return {};
    // Sorted copies of the numbers are not the draw.
    for (const char* sorted : {"sort", "asc", "cresc", "ordinat"})
        if (n.find(sorted) != std::string::npos)
            return {};
    if (n.starts_with("date") || n.starts_with("data") || n.ends_with("date"))
        return {ColumnName::Date};
    if (oneOf(n, {"numbers", "numeri", "main", "mainnumbers", "balls", "combination", "combinazione", "winningnumbers",
                  "numerivincenti", "numeriestratti", "estratti", "drawnnumbers", "cinquina", "quintet", "quintetto"}))
        return {ColumnName::MainPacked};
    if (oneOf(n, {"euro", "euros", "euronumber", "euronumbers", "euronumeri", "numerieuro", "stars", "luckystars",
                  "stelle"}))
        return {ColumnName::EuroPacked};
    // One digit, first or last, and a word for a number: "n1", "ball5", "euro2", "1estratto".
    std::string word;
    int digit = -1;
    if (isDigit(n.back()) && (n.size() == 1 || !isDigit(n[n.size() - 2]))) {
        digit = n.back() - '0';
        word = n.substr(0, n.size() - 1);
    } else if (isDigit(n.front()) && n.size() > 1 && !isDigit(n[1])) {
        digit = n.front() - '0';
        word = n.substr(1);
    } else {
        return {};
    }
    if (digit >= 1 && digit <= Game::MainDrawn &&
        oneOf(word, {"n", "no", "nr", "num", "number", "numero", "ball", "main", "mainnumber", "estratto",
                     "numeroestratto", "pallina", "palla", "winningnumber"}))
        return {ColumnName::Main, digit};
    if (digit >= 1 && digit <= Game::EuroDrawn &&
        oneOf(word, {"e", "en", "euro", "euronumber", "euronumero", "euronum", "star", "luckystar", "stella"}))
        return {ColumnName::Euro, digit};
    return {};
}

Layout layoutFromNames(const Row& header)
{
    Layout layout;
    std::array<int, Game::MainDrawn + 1> main{};
    std::array<int, Game::EuroDrawn + 1> euro{};
    main.fill(-1);
    euro.fill(-1);
    int mainPacked = -1, euroPacked = -1;
    for (int c = 0; c < int(header.fields.size()); ++c) {
        const ColumnName name = nameOf(fieldAt(header, c));
        int* slot = nullptr;
        switch (name.role) {
        case ColumnName::None:
            break;
        case ColumnName::Date:
            slot = &layout.dateColumn;
            break;
        case ColumnName::Main:
            slot = &main[size_t(name.index)];
            break;
        case ColumnName::Euro:
            slot = &euro[size_t(name.index)];
            break;
        case ColumnName::MainPacked:
            slot = &mainPacked;
            break;
        case ColumnName::EuroPacked:
            slot = &euroPacked;
            break;
        }
        if (slot && *slot < 0)
            *slot = c;
    }
    if (std::find(main.begin() + 1, main.end(), -1) == main.end()) {
        for (int i = 1; i <= Game::MainDrawn; ++i)
            layout.pieces.push_back({main[size_t(i)], 1});
    } else if (mainPacked >= 0) {
        layout.pieces.push_back({mainPacked, Game::MainDrawn});
    }
    if (std::find(euro.begin() + 1, euro.end(), -1) == euro.end()) {
        for (int i = 1; i <= Game::EuroDrawn; ++i)
            layout.pieces.push_back({euro[size_t(i)], 1});
    } else if (euroPacked >= 0) {
        layout.pieces.push_back({euroPacked, Game::EuroDrawn});
    }
    return layout;
}

// Without understood names: the column that most often holds a date, then the columns after it
// that hold numbers, until there are seven. A column that holds several numbers counts as many
// as most of its fields hold; one that holds something else (a weekday, a prize) is passed over.
// The date column and the numbers after it, `skip` columns after the date left aside (a draw
// number, a weekday).
Layout layoutFromPositions(const std::vector<Row>& rows, size_t first, int skip)
{
    Layout layout;
    int columns = 0;
    for (size_t r = first; r < rows.size(); ++r)
        columns = std::max(columns, int(rows[r].fields.size()));
    std::vector<int> dates(size_t(columns), 0);
    for (size_t r = first; r < rows.size(); ++r)
        for (int c = 0; c < int(rows[r].fields.size()); ++c)
            dates[size_t(c)] += parseDate(fieldAt(rows[r], c)).kind != DateParts::None ? 1 : 0;
    const auto best = std::max_element(dates.begin(), dates.end());
    if (best == dates.end() || *best == 0)
        return layout;
    layout.dateColumn = int(best - dates.begin());

    int taken = 0;
    for (int c = layout.dateColumn + 1 + skip; c < columns && taken < Game::Positions; ++c) {
        std::array<int, Game::Positions + 1> widths{};
        int filled = 0;
        for (size_t r = first; r < rows.size(); ++r) {
            const View f = fieldAt(rows[r], c);
            if (f.isEmpty())
                continue;
            ++filled;
            qint64 ignored[Game::Positions];
            const int n = parseDate(f).kind != DateParts::None ? -1 : numbersIn(f, ignored, Game::Positions);
            if (n >= 1 && n <= Game::Positions)
                ++widths[size_t(n)];
        }
        const auto most = std::max_element(widths.begin() + 1, widths.end());
        if (filled == 0 || *most * 2 < filled)
            continue;
        const int width = int(most - widths.begin());
        const bool fits = (taken == 0 && width == Game::Positions) ||
                          (taken < Game::MainDrawn && taken + width <= Game::MainDrawn) ||
                          (taken >= Game::MainDrawn && taken + width <= Game::Positions);
        if (!fits)
            break;
        layout.pieces.push_back({c, width});
        taken += width;
    }
    return layout;
}

bool isHeader(const Row& row)
{
    bool letters = false;
    for (int c = 0; c < int(row.fields.size()); ++c) {
        const View f = fieldAt(row, c);
        if (parseDate(f).kind != DateParts::None)
            return false;
        for (char ch : f)
            letters = letters || isLetter(ch);
    }
    return letters;
}

QString columnList(const std::vector<int>& columns)
{
    QStringList texts;
    for (int c : columns)
        texts << QString::number(c + 1);
    return (columns.size() == 1 ? QStringLiteral("column ") : QStringLiteral("columns ")) +
           texts.join(QStringLiteral(", "));
}

QString describe(const Layout& layout)
{
    std::vector<int> main, euro;
    int slot = 0;
    for (const Piece& p : layout.pieces) {
        for (int i = 0; i < p.count; ++i, ++slot) {
            std::vector<int>& list = slot < Game::MainDrawn ? main : euro;
            if (list.empty() || list.back() != p.column)
                list.push_back(p.column);
        }
    }
    return QStringLiteral("date: column %1; main numbers: %2; Euronumbers: %3")
        .arg(layout.dateColumn + 1)
        .arg(columnList(main), columnList(euro));
}

// ---------------------------------------------------------------------------------------------
// One row under a layout

struct Extracted {
    int line = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    DateParts date;
    std::array<qint64, Game::Positions> numbers{};
    QString problem; // empty when the row holds a date and seven numbers
    QString dateText;
};

QString what(int slot, int count)
{
    if (count == Game::Positions)
        return QStringLiteral("numbers");
    if (slot < Game::MainDrawn)
        return count == 1 ? QStringLiteral("main number") : QStringLiteral("main numbers");
    return count == 1 ? QStringLiteral("Euronumber") : QStringLiteral("Euronumbers");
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
    e.date = parseDate(date);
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

// Scores a layout: how many of the rows give a date and seven numbers under it.
int score(const std::vector<Row>& rows, size_t first, const Layout& layout, bool utf8)
{
    // A row counts when its fields are numbers that a draw can hold where the layout puts them.
    int good = 0;
    for (size_t r = first; r < rows.size(); ++r) {
        const Extracted e = extract(rows[r], layout, utf8);
        bool fits = e.problem.isEmpty();
        for (int pos = 1; pos <= Game::Positions && fits; ++pos) {
            const qint64 n = e.numbers[size_t(pos - 1)];
            fits = pos <= Game::MainDrawn ? Game::isMainNumber(int(std::clamp<qint64>(n, 0, 1000)))
                                          : Game::isEuronumber(int(std::clamp<qint64>(n, 0, 1000)));
        }
        good += fits ? 1 : 0;
    }
    return good;
}

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); }

// The reasons the editor's rules give for a row, with the numbers they concern.
QString reasons(const QList<DrawRules::Problem>& problems, const Extracted& e, bool eitherWay, DateReading reading)
{
    const auto firstOutside = [&e](int from, int to, int low, int high) {
        for (int i = from; i < to; ++i)
            if (e.numbers[size_t(i)] < low || e.numbers[size_t(i)] > high)
                return e.numbers[size_t(i)];
        return qint64(0);
    };
    const auto firstRepeated = [&e](int from, int to) {
        for (int i = from; i < to; ++i)
            for (int j = from; j < i; ++j)
                if (e.numbers[size_t(i)] == e.numbers[size_t(j)])
                    return e.numbers[size_t(i)];
        return qint64(0);
    };
    constexpr int M = Game::MainDrawn, P = Game::Positions;
    QStringList out;
    for (DrawRules::Problem p : problems) {
        switch (p) {
        case DrawRules::Problem::Date:
            out << QStringLiteral("\"%1\" is not a real date").arg(e.dateText) +
                       (eitherWay ? QStringLiteral(" (read as %1)").arg(readingName(reading)) : QString());
            break;
        case DrawRules::Problem::MainRange:
            out << QStringLiteral("main number %1 is outside %2-%3")
                       .arg(firstOutside(0, M, Game::MainLow, Game::MainHigh))
                       .arg(Game::MainLow)
                       .arg(Game::MainHigh);
            break;
        case DrawRules::Problem::MainRepeated:
            out << QStringLiteral("main number %1 appears twice").arg(firstRepeated(0, M));
            break;
        case DrawRules::Problem::EuroRange:
            out << QStringLiteral("Euronumber %1 is outside %2-%3")
                       .arg(firstOutside(M, P, Game::EuroLow, Game::EuroHigh))
                       .arg(Game::EuroLow)
                       .arg(Game::EuroHigh);
            break;
        case DrawRules::Problem::EuroRepeated:
            out << QStringLiteral("Euronumber %1 appears twice").arg(firstRepeated(M, P));
            break;
        }
    }
    return out.join(QStringLiteral("; "));
}

constexpr size_t SampleRows = 200;
}

TDrawRecord Draw::record() const
{
    TDrawRecord r;
    r.DateText = DrawDate::text(date);
    for (int pos = 1; pos <= Game::Positions; ++pos)
        r.Numbers[size_t(pos)] = numbers[size_t(pos - 1)];
    return r;
}

QString separatorName(Separator separator)
{
    switch (separator) {
    case Separator::Tab:
        return QStringLiteral("tab");
    case Separator::Semicolon:
        return QStringLiteral("semicolon");
    case Separator::Bar:
        return QStringLiteral("|");
    case Separator::Comma:
        return QStringLiteral("comma");
    case Separator::Spaces:
        break;
    }
    return QStringLiteral("spaces");
}

QString readingName(DateReading reading)
{
    return reading == DateReading::DayFirst ? QStringLiteral("day/month/year") : QStringLiteral("month/day/year");
}

// What the first rows hold and why they give no draw, one line each, under the separator that
// splits the first row most: `line 2, column 2: "Xyz 28/06/2024" is not a date`.
QString whyNoLayout(const QByteArray& data, const std::vector<Line>& lines, bool utf8)
{
    Separator separator = Separator::Spaces;
    size_t most = 0;
    for (Separator s : {Separator::Tab, Separator::Semicolon, Separator::Bar, Separator::Comma, Separator::Spaces}) {
        size_t fields = 0;
        forEachRow(data, lines, s, [&fields](Row&& row) {
            fields = row.fields.size();
            return false;
        });
        if (fields > most) {
            most = fields;
            separator = s;
        }
    }
    QStringList out;
    forEachRow(data, lines, separator, [&](Row&& row) {
        // A first row of names is left aside; one with numbers in it is a row that failed.
        bool hasNumbers = false;
        for (int c = 0; c < int(row.fields.size()); ++c)
            hasNumbers = hasNumbers || numbersIn(fieldAt(row, c), nullptr, 0) > 0;
        if (out.isEmpty() && row.line == lines.front().number && isHeader(row) && !hasNumbers)
            return true;
        const int columns = int(row.fields.size());
        auto cell = [&](int c) {
            return quoted(fieldAt(row, c).first(qMin<qsizetype>(fieldAt(row, c).size(), 60)), utf8);
        };
        int date = -1;
        for (int c = 0; c < columns && date < 0; ++c)
            if (parseDate(fieldAt(row, c)).kind != DateParts::None)
                date = c;
        QString why;
        if (date < 0) {
            int c = 0;
            while (c < columns - 1 && numbersIn(fieldAt(row, c), nullptr, 0) >= 0 && !fieldAt(row, c).isEmpty())
                ++c;
            why = QStringLiteral("line %1, column %2: %3 is not a date").arg(row.line).arg(c + 1).arg(cell(c));
        } else {
            int numbers = 0;
            for (int c = date + 1; c < columns && why.isEmpty(); ++c) {
                qint64 values[Game::Positions];
                const int n = numbersIn(fieldAt(row, c), values, Game::Positions);
                if (n < 0)
                    why =
                        QStringLiteral("line %1, column %2: %3 is not a number").arg(row.line).arg(c + 1).arg(cell(c));
                else
                    numbers += n;
            }
            if (why.isEmpty())
                why = QStringLiteral("line %1: %2 numbers after the date in column %3, %4 needed")
                          .arg(row.line)
                          .arg(numbers)
                          .arg(date + 1)
                          .arg(Game::Positions);
        }
        out << why;
        return out.size() < 5;
    });
    return out.isEmpty() ? QString() : u'\n' + out.join(u'\n');
}

Result read(const QByteArray& bytes)
{
    Result result;
    bool utf8 = true;
    const QByteArray data = asUtf8(bytes, utf8);
    const std::vector<Line> lines = splitLines(data);
    const auto textOf = [&data, utf8](qsizetype begin, qsizetype end) {
        QString text = decoded(View(data.constData() + begin, end - begin), utf8);
        return text.contains(u'\r') ? text.remove(u'\r') : text;
    };

    // The separator is the one under which most of the first rows give a draw; on a tie the
    // earlier in this order, since commas and spaces also turn up inside other fields.
    Layout layout;
    int bestScore = 0;
    for (Separator s : {Separator::Tab, Separator::Semicolon, Separator::Bar, Separator::Comma, Separator::Spaces}) {
        if (s != Separator::Spaces && !data.contains(separatorChar(s)))
            continue;
        std::vector<Row> sample;
        forEachRow(data, lines, s, [&sample](Row&& row) {
            sample.push_back(std::move(row));
            return sample.size() < SampleRows;
        });
        if (sample.empty())
            break;
        const bool header = isHeader(sample.front());
        const size_t first = header ? 1 : 0;
        // Named columns when the header names them; otherwise the positions that make the most
        // rows valid, the numbers right after the date or a column or two later.
        std::vector<Layout> candidates;
        if (header && layoutFromNames(sample.front()).valid())
            candidates.push_back(layoutFromNames(sample.front()));
        else
            for (int skip = 0; skip <= 2; ++skip)
                candidates.push_back(layoutFromPositions(sample, first, skip));
        for (const Layout& candidate : candidates) {
            if (!candidate.valid())
                continue;
            const int good = score(sample, first, candidate, utf8);
            if (good > bestScore) {
                bestScore = good;
                layout = candidate;
                result.separator = s;
                result.header = header;
            }
        }
    }
    if (!layout.valid()) {
        result.problem = lines.empty() ? QStringLiteral("The file is empty.")
                                       : QStringLiteral("No column of dates followed by five main numbers and two "
                                                        "Euronumbers was found in the file.") +
                                             whyNoLayout(data, lines, utf8);
        return result;
    }
    result.columns = describe(layout);

    // First the rows, each with its date as written; then the reading of the dates that read
    // either way, from the rows that read only one way.
    std::vector<Extracted> rows;
    rows.reserve(lines.size());
    bool skipHeader = result.header;
    forEachRow(data, lines, result.separator, [&](Row&& row) {
        if (std::exchange(skipHeader, false))
            return true;
        rows.push_back(extract(row, layout, utf8));
        const Extracted& e = rows.back();
        if (e.problem.isEmpty() && e.date.kind == DateParts::EitherWay) {
            const int a = e.date.first, b = e.date.second;
            if (a > 12 && b <= 12)
                ++result.dayFirstDates;
            else if (b > 12 && a <= 12)
                ++result.monthFirstDates;
            else if (a <= 12 && b <= 12 && a != b)
                ++result.eitherWayDates;
        }
        return true;
    });
    result.reading = result.monthFirstDates > result.dayFirstDates ? DateReading::MonthFirst : DateReading::DayFirst;

    // A rejected row is shown as text: no control bytes, and no more of it than a line holds.
    auto clean = [](QString text) {
        for (QChar& c : text)
            if (c != u'\t' && (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format))
                c = QChar::ReplacementCharacter;
        if (text.size() > MaxShownRow)
            text = text.left(MaxShownRow) + QStringLiteral("\u2026");
        return text;
    };
    auto shownText = [&](const Extracted& e) {
        return clean(textOf(e.begin, qMin(e.end, e.begin + MaxShownRow * 4)).left(MaxShownRow + 1));
    };
    result.draws.reserve(rows.size());
    for (const Extracted& e : rows) {
        if (!e.problem.isEmpty()) {
            result.rejected.append({e.line, shownText(e), clean(e.problem)});
            continue;
        }
        int day = e.date.second, month = e.date.first;
        if (e.date.kind == DateParts::EitherWay && result.reading == DateReading::DayFirst)
            std::swap(day, month);
        DrawRules::TypedDraw typed{twoDigits(day), twoDigits(month), QString::number(e.date.year), {}};
        for (int i = 0; i < Game::Positions; ++i)
            typed.numbers[size_t(i)] = QString::number(e.numbers[size_t(i)]);
        const QList<DrawRules::Problem> problems = DrawRules::check(typed);
        if (!problems.isEmpty()) {
            result.rejected.append(
                {e.line, shownText(e), reasons(problems, e, e.date.kind == DateParts::EitherWay, result.reading)});
            continue;
        }
        // The years the editor takes for a draw.
        if (e.date.year < FirstYear || e.date.year > LastYear) {
            result.rejected.append(
                {e.line, shownText(e),
                 QStringLiteral("year %1 is outside %2-%3").arg(e.date.year).arg(FirstYear).arg(LastYear)});
            continue;
        }
        Draw d;
        d.line = e.line;
        d.text = textOf(e.begin, e.end);
        d.date = DrawDate::key(e.date.year, month, day);
        for (int i = 0; i < Game::Positions; ++i)
            d.numbers[size_t(i)] = qint16(e.numbers[size_t(i)]);
        result.draws.push_back(std::move(d));
    }
    result.newestFirst = result.draws.size() > 1 && result.draws.front().date > result.draws.back().date;
    return result;
}
}
