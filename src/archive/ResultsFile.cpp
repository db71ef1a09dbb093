#include "archive/ResultsFile.h"
#include "archive/DrawDate.h"
#include "archive/DrawRules.h"
#include "archive/ResultsLayout.h"
#include "archive/ResultsRows.h"
#include "base/Game.h"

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

QString leftOutText(qsizetype rows) { return QStringLiteral("\u2026 and %1 more rows left out").arg(rows); }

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
        result.problem = data.isEmpty() ? QStringLiteral("The file is empty.")
                                        : QStringLiteral("No column of dates followed by five main numbers and two "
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
    auto shownText = [&](const Extracted& e) {
        return clean(textOf(e.begin, qMin(e.end, e.begin + MaxShownRow * 4)).left(MaxShownRow + 1));
    };
    // The rejected rows listed are the first ones by line; the reason is put into words only
    // for those. A row decided after the others (see below) may still take a place in the list.
    const auto reject = [&](const Extracted& e, const auto& reason) {
        const bool listed = result.rejected.size() < MaxListedRejected || e.line < result.rejected.back().line;
        if (!listed) {
            ++result.rejectedLeftOut;
            return;
        }
        const auto at = std::upper_bound(result.rejected.begin(), result.rejected.end(), e.line,
                                         [](int line, const Rejected& r) { return line < r.line; });
        result.rejected.insert(at, {e.line, shownText(e), clean(reason())});
        if (result.rejected.size() > MaxListedRejected) {
            result.rejected.removeLast();
            ++result.rejectedLeftOut;
        }
    };
    // A row that holds a date and seven numbers becomes a draw or is rejected by the editor's rules.
    const auto decide = [&](const Extracted& e, DateReading reading) {
        int day = e.date.second, month = e.date.first;
        if (e.date.kind == DateParts::EitherWay && reading == DateReading::DayFirst)
            std::swap(day, month);
        DrawRules::TypedDraw typed{twoDigits(day), twoDigits(month), QString::number(e.date.year), {}};
        for (int i = 0; i < Game::Positions; ++i)
            typed.numbers[size_t(i)] = QString::number(e.numbers[size_t(i)]);
        const QList<DrawRules::Problem> problems = DrawRules::check(typed);
        if (!problems.isEmpty()) {
            reject(e, [&] { return reasons(problems, e, e.date.kind == DateParts::EitherWay, reading); });
            return false;
        }
        // The years the editor takes for a draw.
        if (e.date.year < FirstYear || e.date.year > LastYear) {
            reject(e, [&e] {
                return QStringLiteral("year %1 is outside %2-%3").arg(e.date.year).arg(FirstYear).arg(LastYear);
            });
            return false;
        }
        Draw d;
        d.line = e.line;
        d.text = shownText(e);
        d.date = DrawDate::key(e.date.year, month, day);
        for (int i = 0; i < Game::Positions; ++i)
            d.numbers[size_t(i)] = qint16(e.numbers[size_t(i)]);
        result.draws.push_back(std::move(d));
        return true;
    };

    // One pass over the rows, none kept but the draws: a row is decided as it comes, except one
    // whose date reads either way, which waits until the rows that read only one way have told
    // how the file writes its dates.
    std::vector<Extracted> eitherWay;
    bool skipHeader = result.header;
    forEachRow(data, result.separator, [&](Row&& row) {
        if (std::exchange(skipHeader, false))
            return true;
        const bool explain = result.rejected.size() < MaxListedRejected;
        Extracted e = extract(row, layout, utf8, explain);
        if (e.failed) {
            reject(e, [&e, &row, &layout, utf8] {
                return e.problem.size() > 1 ? e.problem : extract(row, layout, utf8).problem;
            });
            return true;
        }
        if (e.date.kind == DateParts::EitherWay) {
            const int a = e.date.first, b = e.date.second;
            if (a > 12 && b <= 12)
                ++result.dayFirstDates;
            else if (b > 12 && a <= 12)
                ++result.monthFirstDates;
            else if (a <= 12 && b <= 12 && a != b)
                ++result.eitherWayDates;
            eitherWay.push_back(std::move(e));
            return true;
        }
        decide(e, DateReading::DayFirst);
        return true;
    });
    result.reading = result.monthFirstDates > result.dayFirstDates ? DateReading::MonthFirst : DateReading::DayFirst;
    bool late = false;
    for (const Extracted& e : eitherWay)
        late = decide(e, result.reading) || late;
    if (late)
        std::stable_sort(result.draws.begin(), result.draws.end(),
                         [](const Draw& x, const Draw& y) { return x.line < y.line; });
    result.newestFirst = result.draws.size() > 1 && result.draws.front().date > result.draws.back().date;

    // When most rows are no draws, the columns are not what they seem (a draw number taken for a
    // number, another game's results): the few rows that happen to pass would be wrong draws.
    const qsizetype rejected = result.rejected.size() + result.rejectedLeftOut;
    if (rejected > qsizetype(result.draws.size())) {
        QStringList why{
            QStringLiteral("Most rows of the file are not draws: %1 of %2 rows were rejected, so nothing is imported.")
                .arg(rejected)
                .arg(rejected + qsizetype(result.draws.size())),
            QStringLiteral("Columns: %1").arg(result.columns)};
        for (const Rejected& r : result.rejected.first(std::min<qsizetype>(result.rejected.size(), ShownWhyRows)))
            why << QStringLiteral("line %1: %2 - %3").arg(r.line).arg(r.text, r.reason);
        if (rejected > ShownWhyRows)
            why << leftOutText(rejected - ShownWhyRows);
        result.problem = why.join(u'\n');
        result.draws.clear();
    }
    return result;
}
}
