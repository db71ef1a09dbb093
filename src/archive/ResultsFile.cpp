#include "archive/ResultsFile.h"
#include "archive/DrawDate.h"
#include "archive/DrawRules.h"
#include "archive/ResultsLayout.h"
#include "archive/ResultsRows.h"
#include "base/Game.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace ResultsFile {
namespace {
using namespace ResultsRows;

// The most characters of a rejected row (and of its reason) kept to show.
constexpr qsizetype MaxShownRow = 200;
using DrawRules::FirstYear;
using DrawRules::LastYear;
// The rejected rows named when a file is refused.
constexpr qsizetype ShownWhyRows = 10;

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
            //: %1: the date as the file writes it; %2: day/month/year or month/day/year
            out << (eitherWay
                        ? QCoreApplication::translate("ResultsFile", "\"%1\" is not a real date (read as %2)")
                              .arg(e.dateText, readingName(reading))
                        : QCoreApplication::translate("ResultsFile", "\"%1\" is not a real date").arg(e.dateText));
            break;
        case DrawRules::Problem::MainRange:
            out << QCoreApplication::translate("ResultsFile", "main number %1 is outside %2-%3")
                       .arg(firstOutside(0, M, Game::MainLow, Game::MainHigh))
                       .arg(Game::MainLow)
                       .arg(Game::MainHigh);
            break;
        case DrawRules::Problem::MainRepeated:
            out << QCoreApplication::translate("ResultsFile", "main number %1 appears twice").arg(firstRepeated(0, M));
            break;
        case DrawRules::Problem::EuroRange:
            out << QCoreApplication::translate("ResultsFile", "Euronumber %1 is outside %2-%3")
                       .arg(firstOutside(M, P, Game::EuroLow, Game::EuroHigh))
                       .arg(Game::EuroLow)
                       .arg(Game::EuroHigh);
            break;
        case DrawRules::Problem::EuroRepeated:
            out << QCoreApplication::translate("ResultsFile", "Euronumber %1 appears twice").arg(firstRepeated(M, P));
            break;
        }
    }
    return out.join(QStringLiteral("; "));
}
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
        return QCoreApplication::translate("ResultsFile", "tab");
    case Separator::Semicolon:
        return QCoreApplication::translate("ResultsFile", "semicolon");
    case Separator::Bar:
        return QStringLiteral("|");
    case Separator::Comma:
        return QCoreApplication::translate("ResultsFile", "comma");
    case Separator::Spaces:
        break;
    }
    return QCoreApplication::translate("ResultsFile", "spaces");
}

QString readingName(DateReading reading)
{
    return reading == DateReading::DayFirst ? QCoreApplication::translate("ResultsFile", "day/month/year")
                                            : QCoreApplication::translate("ResultsFile", "month/day/year");
}

QString leftOutText(qsizetype rows)
{
    return QCoreApplication::translate("ResultsFile", "\u2026 and %1 more rows left out").arg(rows);
}

Result read(const QByteArray& bytes)
{
    Result result;
    bool utf8 = true;
    const QByteArray data = asUtf8(bytes, utf8);
    const auto textOf = [&data, utf8](qsizetype begin, qsizetype end) {
        QString text = decoded(View(data.constData() + begin, end - begin), utf8);
        return text.contains(u'\r') ? text.remove(u'\r') : text;
    };

    const ResultsLayout::Found found = ResultsLayout::find(data, utf8);
    const Layout& layout = found.layout;
    result.separator = found.separator;
    result.header = found.header;
    if (!layout.valid()) {
        result.problem =
            data.isEmpty()
                ? QCoreApplication::translate("ResultsFile", "The file is empty.")
                : QCoreApplication::translate("ResultsFile", "No column of dates followed by five main numbers and two "
                                                             "Euronumbers was found in the file.") +
                      ResultsLayout::whyNoLayout(data, utf8);
        return result;
    }
    result.columns = ResultsLayout::describe(layout);

    // A rejected row is shown as text: no control bytes, and no more of it than a line holds.
    auto clean = [](QString text) {
        text = printable(std::move(text));
        if (text.size() > MaxShownRow)
            text = text.left(MaxShownRow) + QStringLiteral("\u2026");
        return text;
    };
    auto shownText = [&](qsizetype begin, qsizetype end) {
        return clean(textOf(begin, qMin(end, begin + MaxShownRow * 4)).left(MaxShownRow + 1));
    };
    // A row that holds a date and seven numbers, as much of it as is kept until it is decided.
    struct Held {
        int line = 0;
        qsizetype begin = 0;
        qsizetype end = 0;
        DateParts date;
        std::array<qint64, Game::Positions> numbers{};
    };
    // The rejected rows listed are the first ones by line; the reason is put into words only
    // for those. A row decided after the others (see below) may still take a place in the list.
    const auto reject = [&](int line, qsizetype begin, qsizetype end, const auto& reason) {
        const bool listed = result.rejected.size() < MaxListedRejected || line < result.rejected.back().line;
        if (!listed) {
            ++result.rejectedLeftOut;
            return;
        }
        const auto at = std::upper_bound(result.rejected.begin(), result.rejected.end(), line,
                                         [](int l, const Rejected& r) { return l < r.line; });
        result.rejected.insert(at, {line, shownText(begin, end), clean(reason())});
        if (result.rejected.size() > MaxListedRejected) {
            result.rejected.removeLast();
            ++result.rejectedLeftOut;
        }
    };
    // A held row becomes a draw or is rejected by the editor's rules; `dateText` gives its date
    // as written, for the reason.
    const auto decide = [&](const Held& h, DateReading reading, const auto& dateText) {
        int day = h.date.second, month = h.date.first;
        if (h.date.kind == DateParts::EitherWay && reading == DateReading::DayFirst)
            std::swap(day, month);
        const QList<DrawRules::Problem> problems = DrawRules::check(h.date.year, month, day, h.numbers);
        if (!problems.isEmpty()) {
            reject(h.line, h.begin, h.end, [&] {
                Extracted e;
                e.numbers = h.numbers;
                e.dateText = dateText();
                return reasons(problems, e, h.date.kind == DateParts::EitherWay, reading);
            });
            return false;
        }
        // The years the editor takes for a draw.
        if (h.date.year < FirstYear || h.date.year > LastYear) {
            reject(h.line, h.begin, h.end, [&h] {
                return QCoreApplication::translate("ResultsFile", "year %1 is outside %2-%3")
                    .arg(h.date.year)
                    .arg(FirstYear)
                    .arg(LastYear);
            });
            return false;
        }
        Draw& d = result.draws.emplace_back();
        d.line = h.line;
        d.text = shownText(h.begin, h.end);
        d.date = DrawDate::key(h.date.year, month, day);
        for (int i = 0; i < Game::Positions; ++i)
            d.numbers[size_t(i)] = qint16(h.numbers[size_t(i)]);
        return true;
    };

    // One pass over the rows, none kept but the draws: a row is decided as it comes, except one
    // whose date reads either way, which is held until the rows that read only one way have
    // told how the file writes its dates.
    std::vector<Held> eitherWay;
    bool skipHeader = result.header;
    forEachRow(data, result.separator, [&](Row& row) {
        if (std::exchange(skipHeader, false))
            return true;
        const bool explain = result.rejected.size() < MaxListedRejected;
        const Extracted e = extract(row, layout, utf8, explain);
        if (e.failed) {
            reject(e.line, e.begin, e.end, [&] { return explain ? e.problem : extract(row, layout, utf8).problem; });
            return true;
        }
        const Held held{e.line, e.begin, e.end, e.date, e.numbers};
        if (e.date.kind == DateParts::EitherWay) {
            const int a = e.date.first, b = e.date.second;
            if (a > 12 && b <= 12)
                ++result.dayFirstDates;
            else if (b > 12 && a <= 12)
                ++result.monthFirstDates;
            else if (a <= 12 && b <= 12 && a != b)
                ++result.eitherWayDates;
            eitherWay.push_back(held);
            return true;
        }
        decide(held, DateReading::DayFirst, [&] { return decoded(fieldAt(row, layout.dateColumn), utf8); });
        return true;
    });
    result.reading = result.monthFirstDates > result.dayFirstDates ? DateReading::MonthFirst : DateReading::DayFirst;
    // The held rows' draws come after the others, both in file order: one merge puts them all
    // in file order.
    const auto heldFrom = qsizetype(result.draws.size());
    for (const Held& h : eitherWay)
        decide(h, result.reading, [&] {
            const Row row = rowAt(data, {h.begin, h.end, h.line}, result.separator);
            return decoded(fieldAt(row, layout.dateColumn), utf8);
        });
    std::vector<Held>().swap(eitherWay);
    std::inplace_merge(result.draws.begin(), result.draws.begin() + heldFrom, result.draws.end(),
                       [](const Draw& x, const Draw& y) { return x.line < y.line; });
    result.newestFirst = result.draws.size() > 1 && result.draws.front().date > result.draws.back().date;

    // When most rows are no draws, the columns are not what they seem (a draw number taken for a
    // number, another game's results): the few rows that happen to pass would be wrong draws.
    const qsizetype rejected = result.rejected.size() + result.rejectedLeftOut;
    if (rejected > qsizetype(result.draws.size())) {
        QStringList why{QCoreApplication::translate(
                            "ResultsFile",
                            "Most rows of the file are not draws: %1 of %2 rows were rejected, so nothing is imported.")
                            .arg(rejected)
                            .arg(rejected + qsizetype(result.draws.size())),
                        QCoreApplication::translate("ResultsFile", "Columns: %1").arg(result.columns)};
        for (const Rejected& r : result.rejected.first(std::min<qsizetype>(result.rejected.size(), ShownWhyRows)))
            why << QCoreApplication::translate("ResultsFile", "line %1: %2 - %3").arg(r.line).arg(r.text, r.reason);
        if (rejected > ShownWhyRows)
            why << leftOutText(rejected - ShownWhyRows);
        result.problem = why.join(u'\n');
        result.draws.clear();
    }
    return result;
}
}
