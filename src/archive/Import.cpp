/*
 * Compares a read results file with the archive, builds the merged archive with an account of
 * every file row, and renders that account as text. merge indexes the archive's records by date,
 * stably sorts the file's draws by date, and judges each date's group of rows together: rows that
 * disagree among themselves are all conflicts; otherwise the first row is checked against the
 * archive's records of that date and the rest count as repeats. New draws are then interleaved
 * with the archive in one forward pass. Numbers are always compared as sets through setOf, so
 * drawing order does not matter. summary only formats a Result and the Outcome that merge gave for
 * it.
 */
#include "archive/Import.h"
#include "archive/DrawDate.h"
#include "archive/ResultsRows.h"
#include "base/Game.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>

namespace Import {
namespace {
// The numbers of a draw as two sorted sets, main and Euronumbers, in one array.
using NumberSet = std::array<qint16, Game::Positions>;

// Sorting the two parts separately keeps main numbers and Euronumbers apart. With five main
// numbers and two Euronumbers, 12,4,30,7,1,9,2 becomes 1,4,7,12,30,2,9, so the Euronumber 2 never
// moves into the main part.
NumberSet setOf(const std::array<qint16, Game::Positions>& numbers)
{
    NumberSet s = numbers;
    std::sort(s.begin(), s.begin() + Game::MainDrawn);
    std::sort(s.begin() + Game::MainDrawn, s.end());
    return s;
}

NumberSet setOf(const RawRecord& record)
{
    // record.number counts positions from 1, the array from 0.
    std::array<qint16, Game::Positions> numbers{};
    for (int pos = 1; pos <= Game::Positions; ++pos)
        numbers[size_t(pos - 1)] = record.number(pos);
    return setOf(numbers);
}

// The numbers of `a` between positions `from` and `to` (0-based, `to` excluded) that `b` lacks there.
QStringList lacking(const NumberSet& a, const NumberSet& b, int from, int to)
{
    QStringList out;
    for (int k = from; k < to; ++k) {
        bool found = false;
        for (int m = from; m < to; ++m)
            found = found || b[size_t(m)] == a[size_t(k)];
        if (!found)
            out << QString::number(a[size_t(k)]);
    }
    return out;
}

// What a conflicting row gives that the other draw does not, first in its note: "16 instead of
// 15; Euronumber 9 instead of 7: the archive has ...".
QString conflictNote(const NumberSet& ours, const NumberSet& theirs, const QString& with)
{
    // Each part names what ours lacks from theirs and what theirs lacks from ours. Main parts
    // 1,4,7,12,30 against 1,4,7,12,31 give "30 instead of 31: " followed by `with`; equal sets
    // give `with` alone.
    QStringList parts;
    const QStringList main = lacking(ours, theirs, 0, Game::MainDrawn);
    if (!main.isEmpty())
        //: %1: the file's main numbers that the other draw lacks, %2: the other draw's
        parts << QCoreApplication::translate("Import", "%1 instead of %2")
                     .arg(main.join(QStringLiteral(", ")),
                          lacking(theirs, ours, 0, Game::MainDrawn).join(QStringLiteral(", ")));
    const QStringList euro = lacking(ours, theirs, Game::MainDrawn, Game::Positions);
    if (!euro.isEmpty())
        parts << (euro.size() > 1 ? QCoreApplication::translate("Import", "Euronumbers %1 instead of %2")
                                  : QCoreApplication::translate("Import", "Euronumber %1 instead of %2"))
                     .arg(euro.join(QStringLiteral(", ")),
                          lacking(theirs, ours, Game::MainDrawn, Game::Positions).join(QStringLiteral(", ")));
    return parts.isEmpty() ? with : parts.join(QStringLiteral("; ")) + QStringLiteral(": ") + with;
}

// The result has the form "<date> 1-4-7-12-30 / 2-9": main numbers, then Euronumbers, each joined
// by hyphens.
QString recordText(const RawRecord& record)
{
    QStringList main, euro;
    for (int pos = 1; pos <= Game::Positions; ++pos)
        (pos <= Game::MainDrawn ? main : euro) << QString::number(record.number(pos));
    // The archive's date as stored, never its control bytes.
    return QStringLiteral("%1 %2 / %3")
        .arg(ResultsRows::printable(QString::fromLatin1(record.dateChars(), record.dateLength())), main.join(u'-'),
             euro.join(u'-'));
}
}

Outcome merge(const std::vector<RawRecord>& archive, const ResultsFile::Result& file)
{
    Outcome out;
    for (const ResultsFile::Rejected& r : file.rejected)
        out.rejected.append({r.line, r.text, r.reason});
    // Rejected rows pass through unchanged; merge itself rejects nothing.
    out.rejectedLeftOut = file.rejectedLeftOut;

    // The archive's dates; a date that cannot be read takes the one before it, so that the
    // record keeps its place.
    std::vector<int> archiveDates(archive.size());
    std::multimap<int, size_t> archiveByDate;
    // A leading unreadable date inherits 0. Unreadable dates are kept out of archiveByDate, so
    // those records never make a file draw present or conflicting. They only give the merge pass a
    // position to follow.
    int previous = 0;
    for (size_t i = 0; i < archive.size(); ++i) {
        const int date = DrawDate::fromRecord(archive[i]);
        if (date != 0)
            archiveByDate.emplace(date, i);
        archiveDates[i] = date != 0 ? date : previous;
        previous = archiveDates[i];
    }

    // The file's draws by date, in file order within a date: one sorted list of indexes, taken
    // a date at a time.
    const std::vector<ResultsFile::Draw>& draws = file.draws;
    std::vector<size_t> byDate(draws.size());
    for (size_t i = 0; i < draws.size(); ++i)
        byDate[i] = i;
    // A stable sort keeps rows that share a date in file order, so group.front() is the earliest
    // row of its date. That row alone can become New or AlreadyPresent.
    std::stable_sort(byDate.begin(), byDate.end(),
                     [&draws](size_t x, size_t y) { return draws[x].date < draws[y].date; });

    out.rows.resize(draws.size());
    std::vector<size_t> fresh; // indexes of new draws, in date order
    std::vector<size_t> group;
    // `start` moves forward inside the body, to the first index with the next date.
    for (size_t start = 0; start < byDate.size();) {
        const int date = draws[byDate[start]].date;
        size_t stop = start;
        while (stop < byDate.size() && draws[byDate[stop]].date == date)
            ++stop;
        group.assign(byDate.begin() + qsizetype(start), byDate.begin() + qsizetype(stop));
        start = stop;
        // Every row of the group is compared with the first. One differing set makes the whole
        // group disagree.
        const NumberSet first = setOf(draws[group.front()].numbers);
        bool agree = true;
        for (size_t k = 1; k < group.size(); ++k)
            agree = agree && setOf(draws[group[k]].numbers) == first;
        if (!agree) {
            for (size_t i : group) {
                QStringList others;
                const NumberSet ours = setOf(draws[i].numbers);
                std::optional<NumberSet> firstOther;
                for (size_t j : group)
                    if (j != i && setOf(draws[j].numbers) != ours) {
                        others << QString::number(draws[j].line);
                        if (!firstOther)
                            firstOther = setOf(draws[j].numbers);
                    }
                out.rows[i] = {
                    draws[i].line, Status::Conflict,
                    conflictNote(ours, firstOther.value_or(ours),
                                 QCoreApplication::translate("Import", "line %1 of the file gives other numbers for %2")
                                     .arg(others.join(QStringLiteral(", ")), DrawDate::text(date)))};
            }
            continue;
        }
        // Once the group agrees, every row after the first is a repeat of it.
        for (size_t k = 1; k < group.size(); ++k)
            out.rows[group[k]] = {draws[group[k]].line, Status::Repeated, {}};
        out.repeated += int(group.size()) - 1;

        const size_t i = group.front();
        // The archive may hold several records for one date. The draw is present when any of them
        // has the same sets.
        const auto [from, to] = archiveByDate.equal_range(date);
        if (from == to) {
            out.rows[i] = {draws[i].line, Status::New, {}};
            fresh.push_back(i);
            continue;
        }
        bool present = false;
        for (auto it = from; it != to && !present; ++it)
            present = setOf(archive[it->second]) == first;
        if (present) {
            out.rows[i] = {draws[i].line, Status::AlreadyPresent, {}};
            ++out.alreadyPresent;
        } else {
            // The note compares against `from`, the first archive record of that date. Multimap
            // insertion keeps equal keys in insertion order, so this is the one with the lowest
            // index.
            out.rows[i] = {draws[i].line, Status::Conflict,
                           conflictNote(first, setOf(archive[from->second]),
                                        QCoreApplication::translate("Import", "the archive has %1")
                                            .arg(recordText(archive[from->second])))};
        }
    }
    // Walking draws by index instead of by date group gives the conflict list in the order of
    // file.draws.
    for (size_t i = 0; i < draws.size(); ++i)
        if (out.rows[i].status == Status::Conflict)
            out.conflicts.append({draws[i].line, draws[i].text, out.rows[i].note});

    out.added = int(fresh.size());
    out.total = qint64(archive.size()) + out.added;
    // Over the limit, rows still say New, but their `at` stays -1 and the archive is returned
    // unchanged.
    out.overLimit = out.total > Game::MaxArchiveDraws;
    if (out.overLimit || fresh.empty()) {
        out.merged = archive;
        return out;
    }
    // A stable merge: the archive's records in their order, each new draw before the first
    // archive record of a later date.
    out.merged.reserve(size_t(out.total));
    size_t a = 0;
    // Groups were handled in ascending date order, so `fresh` is sorted and one forward cursor
    // over the archive suffices. Using <= puts a new draw after every archive record of an earlier
    // or equal date. Archive dates 1 Jan and 8 Jan with a new draw of 5 Jan give that draw `at` =
    // 1.
    for (size_t i : fresh) {
        while (a < archive.size() && archiveDates[a] <= draws[i].date)
            out.merged.push_back(archive[a++]);
        out.rows[i].at = qint64(out.merged.size());
        out.merged.push_back(draws[i].record().toRaw());
    }
    // Archive records dated later than the last new draw follow unchanged.
    out.merged.insert(out.merged.end(), archive.begin() + qsizetype(a), archive.end());
    return out;
}

QString summary(const ResultsFile::Result& file, const Outcome& outcome)
{
    QStringList lines;
    // When the file could not be read as a whole, its problem is the only line.
    if (!file.problem.isEmpty()) {
        lines << file.problem;
        return lines.join(u'\n') + u'\n';
    }
    const QString separator = ResultsFile::separatorName(file.separator);
    lines << (file.header ? QCoreApplication::translate("Import", "Separator: %1, header row").arg(separator)
                          : QCoreApplication::translate("Import", "Separator: %1").arg(separator));
    lines << QCoreApplication::translate("Import", "Columns: %1").arg(file.columns);
    const QString reading = ResultsFile::readingName(file.reading);
    // `deciding` counts the dates that fit only the chosen reading, which is what settled it.
    const int deciding = file.reading == ResultsFile::DateReading::DayFirst ? file.dayFirstDates : file.monthFirstDates;
    //: %1: day/month/year or month/day/year
    QString dates = QCoreApplication::translate("Import", "Dates read as %1").arg(reading);
    // Four wordings arise. Ambiguous and deciding dates both present give both counts; only
    // ambiguous ones give "none only one way"; without ambiguous dates only the newest-first note
    // can be added.
    if (file.eitherWayDates > 0 && deciding > 0)
        dates = (file.newestFirst
                     ? QCoreApplication::translate(
                           "Import", "Dates read as %1: %2 dates read either way, %3 only this way, newest first")
                     : QCoreApplication::translate("Import",
                                                   "Dates read as %1: %2 dates read either way, %3 only this way"))
                    .arg(reading)
                    .arg(file.eitherWayDates)
                    .arg(deciding);
    else if (file.eitherWayDates > 0)
        dates = (file.newestFirst
                     ? QCoreApplication::translate(
                           "Import", "Dates read as %1: %2 dates read either way, none only one way, newest first")
                     : QCoreApplication::translate("Import",
                                                   "Dates read as %1: %2 dates read either way, none only one way"))
                    .arg(reading)
                    .arg(file.eitherWayDates);
    else if (file.newestFirst)
        dates = QCoreApplication::translate("Import", "Dates read as %1, newest first").arg(reading);
    lines << dates;
    lines << QCoreApplication::translate("Import", "New draws: %1").arg(outcome.added);
    lines << QCoreApplication::translate("Import", "Already present: %1").arg(outcome.alreadyPresent);
    if (outcome.repeated > 0)
        lines << QCoreApplication::translate("Import", "Repeated in the file: %1").arg(outcome.repeated);
    lines << QCoreApplication::translate("Import", "Conflicts: %1").arg(outcome.conflicts.size());
    // The count includes the rejected rows that are not listed one by one.
    lines << QCoreApplication::translate("Import", "Rejected: %1").arg(outcome.rejectedCount());
    if (outcome.overLimit)
        lines << QCoreApplication::translate(
                     "Import", "Nothing imported: the archive would hold %1 draws, more than the %2 it can hold.")
                     .arg(outcome.total)
                     .arg(Game::MaxArchiveDraws);
    //: %1: line number, %2: the row as the file has it, %3: why
    for (const Listed& c : outcome.conflicts)
        lines << QCoreApplication::translate("Import", "Conflict, line %1: %2 - %3").arg(c.line).arg(c.text, c.reason);
    for (const Listed& r : outcome.rejected)
        lines << QCoreApplication::translate("Import", "Rejected, line %1: %2 - %3").arg(r.line).arg(r.text, r.reason);
    // Rows past the listed ones are reported only as a count.
    if (outcome.rejectedLeftOut > 0)
        lines << ResultsFile::leftOutText(outcome.rejectedLeftOut);
    return lines.join(u'\n') + u'\n';
}
}
