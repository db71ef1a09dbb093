#include "archive/ResultsLayout.h"
#include "base/Game.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <string>
#include <utility>

namespace ResultsLayout {
using namespace ResultsRows;

namespace {
// The first rows of the file that its layout is chosen by.
constexpr size_t SampleRows = 200;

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

QString columnList(const std::vector<int>& columns)
{
    QStringList texts;
    for (int c : columns)
        texts << QString::number(c + 1);
    //: %1: a column's number, or a list of them ("2, 3, 4")
    return (columns.size() == 1 ? QCoreApplication::translate("ResultsLayout", "column %1")
                                : QCoreApplication::translate("ResultsLayout", "columns %1"))
        .arg(texts.join(QStringLiteral(", ")));
}
}

bool isHeader(const Row& row)
{
    bool letters = false;
    for (int c = 0; c < int(row.fields.size()); ++c) {
        const View f = fieldAt(row, c);
        if (ResultsDate::parse(f).kind != DateParts::None)
            return false;
        for (char ch : f)
            letters = letters || isLetter(ch);
    }
    return letters;
}

Layout fromNames(const Row& header)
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
Layout fromPositions(const std::vector<Row>& rows, size_t first, int skip)
{
    Layout layout;
    int columns = 0;
    for (size_t r = first; r < rows.size(); ++r)
        columns = std::max(columns, int(rows[r].fields.size()));
    std::vector<int> dates(size_t(columns), 0);
    for (size_t r = first; r < rows.size(); ++r)
        for (int c = 0; c < int(rows[r].fields.size()); ++c)
            dates[size_t(c)] += ResultsDate::parse(fieldAt(rows[r], c)).kind != DateParts::None ? 1 : 0;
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
            const int n = ResultsDate::parse(f).kind != DateParts::None ? -1 : numbersIn(f, ignored, Game::Positions);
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

int score(const std::vector<Row>& rows, size_t first, const Layout& layout, bool utf8)
{
    // A row counts when its fields are numbers that a draw can hold where the layout puts them:
    // each in its range, none twice among the main numbers or among the Euronumbers.
    int good = 0;
    for (size_t r = first; r < rows.size(); ++r) {
        const Extracted e = extract(rows[r], layout, utf8);
        bool fits = !e.failed;
        for (int pos = 1; pos <= Game::Positions && fits; ++pos) {
            const qint64 n = e.numbers[size_t(pos - 1)];
            fits = pos <= Game::MainDrawn ? Game::isMainNumber(int(std::clamp<qint64>(n, 0, 1000)))
                                          : Game::isEuronumber(int(std::clamp<qint64>(n, 0, 1000)));
            for (int other = pos <= Game::MainDrawn ? 1 : Game::MainDrawn + 1; other < pos && fits; ++other)
                fits = e.numbers[size_t(other - 1)] != n;
        }
        good += fits ? 1 : 0;
    }
    return good;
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
    return QCoreApplication::translate("ResultsLayout", "date: column %1; main numbers: %2; Euronumbers: %3")
        .arg(layout.dateColumn + 1)
        .arg(columnList(main), columnList(euro));
}

QString whyNoLayout(const QByteArray& data, bool utf8)
{
    Separator separator = Separator::Spaces;
    size_t most = 0;
    for (Separator s : {Separator::Tab, Separator::Semicolon, Separator::Bar, Separator::Comma, Separator::Spaces}) {
        size_t fields = 0;
        forEachRow(data, s, [&fields](Row& row) {
            fields = row.fields.size();
            return false;
        });
        if (fields > most) {
            most = fields;
            separator = s;
        }
    }
    QStringList out;
    size_t looked = 0;
    forEachRow(data, separator, [&](Row& row) {
        // A first row of names is left aside; one with numbers in it is a row that failed.
        bool hasNumbers = false;
        for (int c = 0; c < int(row.fields.size()); ++c)
            hasNumbers = hasNumbers || numbersIn(fieldAt(row, c), nullptr, 0) > 0;
        if (out.isEmpty() && row.line == 1 && isHeader(row) && !hasNumbers)
            return true;
        const int columns = int(row.fields.size());
        auto cell = [&](int c) {
            return printable(quoted(fieldAt(row, c).first(qMin<qsizetype>(fieldAt(row, c).size(), 60)), utf8));
        };
        int date = -1;
        for (int c = 0; c < columns && date < 0; ++c)
            if (ResultsDate::parse(fieldAt(row, c)).kind != DateParts::None)
                date = c;
        QString why;
        if (date < 0) {
            int c = 0;
            while (c < columns - 1 && numbersIn(fieldAt(row, c), nullptr, 0) >= 0 && !fieldAt(row, c).isEmpty())
                ++c;
            why = QCoreApplication::translate("ResultsLayout", "line %1, column %2: %3 is not a date")
                      .arg(row.line)
                      .arg(c + 1)
                      .arg(cell(c));
        } else {
            int numbers = 0;
            for (int c = date + 1; c < columns && why.isEmpty(); ++c) {
                qint64 values[Game::Positions];
                const int n = numbersIn(fieldAt(row, c), values, Game::Positions);
                if (n < 0)
                    why = QCoreApplication::translate("ResultsLayout", "line %1, column %2: %3 is not a number")
                              .arg(row.line)
                              .arg(c + 1)
                              .arg(cell(c));
                else
                    numbers += n;
            }
            // A row that holds a draw by itself is not why: the other rows spoil its columns.
            if (why.isEmpty() && numbers == Game::Positions)
                return ++looked < SampleRows;
            if (why.isEmpty())
                why = QCoreApplication::translate("ResultsLayout",
                                                  "line %1: %2 numbers after the date in column %3, %4 needed")
                          .arg(row.line)
                          .arg(numbers)
                          .arg(date + 1)
                          .arg(Game::Positions);
        }
        out << why;
        return out.size() < 5 && ++looked < SampleRows;
    });
    return out.isEmpty() ? QString() : u'\n' + out.join(u'\n');
}

Found find(const QByteArray& data, bool utf8)
{
    Found found;
    // The separator is the one under which most of the first rows give a draw; on a tie the
    // earlier in this order, since commas and spaces also turn up inside other fields.
    int bestScore = 0;
    for (Separator s : {Separator::Tab, Separator::Semicolon, Separator::Bar, Separator::Comma, Separator::Spaces}) {
        if (s != Separator::Spaces && !data.contains(separatorChar(s)))
            continue;
        std::vector<Row> sample;
        forEachRow(data, s, [&sample](Row& row) {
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
        if (Layout named = header ? fromNames(sample.front()) : Layout(); named.valid())
            candidates.push_back(std::move(named));
        else
            for (int skip = 0; skip <= 2; ++skip)
                candidates.push_back(fromPositions(sample, first, skip));
        for (const Layout& candidate : candidates) {
            if (!candidate.valid())
                continue;
            const int good = score(sample, first, candidate, utf8);
            if (good > bestScore) {
                bestScore = good;
                found = {candidate, s, header};
            }
        }
    }
    return found;
}
}
