/*
 * Holds draws to the game's rules, whether they come from the editor's field texts, from numbers
 * or from stored records. Both check overloads test the date, then the main group, then the
 * Euronumber group. Each group reports at most one problem, a range problem ahead of a repeat.
 * Stored records pass through typedFromRecord, so they meet the same check as typed draws.
 * isPossibleRecord adds the year window; isInstallableArchive applies it to every record, and
 * datesRiseFrom checks date order by DrawDate keys.
 */
#include "archive/DrawRules.h"
#include "archive/DrawDate.h"
#include "base/Convert.h"
#include "base/Errors.h"
#include "base/Game.h"

#include <QDate>
#include <algorithm>
#include <cstring>
#include <optional>

namespace DrawRules {
namespace {
bool allDigits(const QString& text, qsizetype length)
{
    // Exact length: a day typed as "5" fails, while dd/mm/yyyy records always split into two
    // digits.
    if (text.size() != length)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool isRealDate(const TypedDraw& draw)
{
    if (!allDigits(draw.day, 2) || !allDigits(draw.month, 2) || !allDigits(draw.year, 4))
        return false;
    // QDate rejects days such as 31/02 and a month 13.
    return QDate(draw.year.toInt(), draw.month.toInt(), draw.day.toInt()).isValid();
}

std::optional<int> wholeNumber(const QString& text)
{
    try {
        // Text that fails conversion becomes nullopt, which checkGroup counts as out of range.
        return strToInt(text);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// Checks positions first..last (1-based) for range and repeats.
void checkGroup(const TypedDraw& draw, int first, int last, int max, Problem range, Problem repeated,
                QList<Problem>& problems)
{
    std::array<bool, Game::MainHigh + 1> seen{};
    bool inRange = true;
    bool repeats = false;
    for (int pos = first; pos <= last; ++pos) {
        const std::optional<int> n = wholeNumber(draw.numbers[size_t(pos - 1)]);
        // A number out of range is never marked as seen, and the range problem takes the place of
        // a repeat: main numbers 3, 3, 60 report only MainRange.
        if (!n || *n < 1 || *n > max) {
            inRange = false;
            continue;
        }
        repeats = repeats || seen[size_t(*n)];
        seen[size_t(*n)] = true;
    }
    if (!inRange)
        problems << range;
    else if (repeats)
        problems << repeated;
}
}

QList<Problem> check(const TypedDraw& draw)
{
    QList<Problem> problems;
    if (!isRealDate(draw))
        problems << Problem::Date;
    checkGroup(draw, Game::FirstMainPosition, Game::LastMainPosition, MainMax, Problem::MainRange,
               Problem::MainRepeated, problems);
    checkGroup(draw, Game::FirstEuroPosition, Game::LastEuroPosition, EuroMax, Problem::EuroRange,
               Problem::EuroRepeated, problems);
    return problems;
}

QList<Problem> check(int year, int month, int day, const std::array<qint64, 7>& numbers)
{
    QList<Problem> problems;
    // Two digits each for day and month, four for the year, and a day of the calendar.
    const bool written = day >= 0 && day <= 99 && month >= 0 && month <= 99 && year >= 1000 && year <= 9999;
    if (!written || !QDate(year, month, day).isValid())
        problems << Problem::Date;
    const auto group = [&](int first, int last, int max, Problem range, Problem repeated) {
        std::array<bool, Game::MainHigh + 1> seen{};
        bool inRange = true;
        bool repeats = false;
        for (int pos = first; pos <= last; ++pos) {
            const qint64 n = numbers[size_t(pos - 1)];
            if (n < 1 || n > max) {
                inRange = false;
                continue;
            }
            repeats = repeats || seen[size_t(n)];
            seen[size_t(n)] = true;
        }
        if (!inRange)
            problems << range;
        else if (repeats)
            problems << repeated;
    };
    group(Game::FirstMainPosition, Game::LastMainPosition, MainMax, Problem::MainRange, Problem::MainRepeated);
    group(Game::FirstEuroPosition, Game::LastEuroPosition, EuroMax, Problem::EuroRange, Problem::EuroRepeated);
    return problems;
}

TypedDraw typedFromRecord(const RawRecord& record)
{
    const QString date = QString::fromLatin1(record.dateChars(), record.dateLength());
    TypedDraw typed;
    // A date of any other form leaves day, month and year empty, so check reports Date.
    if (date.size() == 10 && date[2] == u'/' && date[5] == u'/') {
        typed.day = date.mid(0, 2);
        typed.month = date.mid(3, 2);
        typed.year = date.mid(6, 4);
    }
    for (int pos = 1; pos <= 7; ++pos)
        typed.numbers[size_t(pos - 1)] = QString::number(record.number(pos));
    return typed;
}

bool isPossibleRecord(const RawRecord& record)
{
    const TypedDraw typed = typedFromRecord(record);
    // An empty year reads as 0, which lies below FirstYear, so the record is refused.
    const int year = typed.year.toInt();
    return year >= FirstYear && year <= LastYear && check(typed).isEmpty();
}

bool isInstallableArchive(const QByteArray& bytes)
{
    // 52 bytes are two whole records; 53 bytes are refused before any record is read.
    if (bytes.size() % RawRecord::Size != 0 || bytes.size() / RawRecord::Size > Game::MaxArchiveDraws)
        return false;
    RawRecord record{};
    for (qsizetype at = 0; at < bytes.size(); at += RawRecord::Size) {
        std::memcpy(record.bytes, bytes.constData() + at, RawRecord::Size);
        if (!isPossibleRecord(record))
            return false;
    }
    return true;
}

bool datesRiseFrom(const QByteArray& bytes, qsizetype from)
{
    RawRecord record{};
    int previous = 0;
    // The loop starts one record early so that record `from` has a predecessor to compare against;
    // that record only sets `previous`. With from 0, `previous` starts at 0, so a date that does
    // not parse (key 0) fails.
    for (qsizetype k = std::max<qsizetype>(from - 1, 0); (k + 1) * RawRecord::Size <= bytes.size(); ++k) {
        std::memcpy(record.bytes, bytes.constData() + k * RawRecord::Size, RawRecord::Size);
        const int date = DrawDate::fromRecord(record);
        if (k >= from && date <= previous)
            return false;
        previous = date;
    }
    return true;
}
}
