/*
 * Fuzz bodies that pass arbitrary bytes to the archive reader, the results-file reader, the import
 * merge and the statistics, and end the process whenever a result breaks a bound checked here.
 * Most bodies cut their input with Input into a few leading setting bytes and whole raw records,
 * read those settings as options, run the calculation and check every entry. The records body
 * instead writes the bytes to a scratch file in a process-wide temporary folder, then reads them
 * back in two ways and compares the results. targets() pairs each body with a name.
 */
#include "FuzzBodies.h"
#include "archive/DrawDate.h"
#include "archive/Import.h"
#include "archive/RecordFile.h"
#include "archive/ResultsFile.h"
#include "base/Errors.h"
#include "stats/AnalyticDelays.h"
#include "stats/ConsecutiveGroups.h"
#include "stats/Delays.h"
#include "stats/Distances.h"
#include "stats/GroupSearch.h"
#include "stats/Wizard.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

namespace fuzz {

namespace {
// A private folder for the archive the bodies write, made once per process.
QString scratchFile()
{
    // Being static, the folder lasts for the whole process, so the path stays the same on every
    // call.
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("estrazioni.dat"));
}

void writeScratch(const uint8_t* data, size_t size)
{
    QFile f(scratchFile());
    // Truncate stops a short input from leaving the tail of an earlier, longer one in the file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
}

// std::abort ends the process, so any broken condition shows up as a crash on that input.
void check(bool condition)
{
    if (!condition)
        std::abort();
}
}

// Splits the input into settings (the first `settingsBytes` bytes) and records (the rest, in
// whole 26-byte records).
struct Input {
    std::vector<uint8_t> settings;
    std::vector<RawRecord> records;

    Input(const uint8_t* data, size_t size, size_t settingsBytes) : settings(data, data + std::min(size, settingsBytes))
    {
        // Short inputs are padded with zero settings: 3 bytes with settingsBytes 6 give those 3
        // bytes, then 3 zeros, and no records.
        settings.resize(settingsBytes, 0);
        const size_t rest = size > settingsBytes ? size - settingsBytes : 0;
        // A trailing partial record is dropped: 60 bytes after the settings give 2 records of 26
        // bytes, and the last 8 bytes are ignored.
        records.resize(rest / RawRecord::Size);
        // With no records the copy is skipped, because data + settingsBytes may lie beyond the
        // input.
        if (!records.empty())
            std::memcpy(records.data(), data + settingsBytes, records.size() * RawRecord::Size);
    }
    // Settings are read as signed bytes, so 0xFF gives -1 and negative options are reached.
    int setting(size_t i) const { return int(int8_t(settings[i])); }
};

void delayCore(const uint8_t* data, size_t size, Delays::NumberRange range)
{
    const Input in(data, size, 6);
    const qint64 n = qint64(in.records.size());
    // Bits 0 and 1 of byte 0 decide whether bytes 1 and 2 are passed as the last-draws count and
    // the cut-off.
    const std::optional<qint64> lastDraws = in.settings[0] & 1 ? std::optional<qint64>(in.setting(1)) : std::nullopt;
    const std::optional<qint64> cutOff = in.settings[0] & 2 ? std::optional<qint64>(in.setting(2)) : std::nullopt;
    const Delays::Period period = Delays::choosePeriod(n, lastDraws, cutOff);
    Delays::Table delay{}, frequency{};
    // Filling with byte 3, possibly negative, means the groups below also run on tables that no
    // counting has touched.
    delay.fill(qint16(in.setting(3)));
    frequency.fill(qint16(in.setting(3)));
    qint16 maxDelay = 0, maxFrequency = 0;
    if (Delays::readable(period, n)) {
        check(period.first >= 1 && period.last <= n && period.first <= period.last);
        // The period is 1-based: first 3 and last 5 give a span of 3 records starting at index 2.
        const std::span<const RawRecord> draws(in.records.data() + (period.first - 1),
                                               size_t(period.last - period.first + 1));
        Delays::countDelays(draws, range, delay, maxDelay);
        Delays::countFrequencies(draws, range, frequency, maxFrequency);
        const qint64 length = qint64(draws.size());
        for (int k = range.low; k <= range.high; ++k) {
            check(delay[size_t(k)] >= 0 && delay[size_t(k)] <= length && delay[size_t(k)] <= maxDelay);
            check(frequency[size_t(k)] >= 0 && frequency[size_t(k)] <= maxFrequency);
        }
    }
    // Both groups are built even when the period was not readable and the tables hold only the
    // fill value.
    for (const Delays::Group& g :
         {Delays::firstGroup(delay, range, maxDelay), Delays::nextGroup(frequency, range, qint16(in.setting(4)))}) {
        check(g.numbers.size() <= size_t(Delays::NextGroupSize));
        for (int k : g.numbers)
            check(k >= range.low && k <= range.high);
    }
}

void delays(const uint8_t* data, size_t size) { delayCore(data, size, Delays::MainNumbers); }

void euronumbers(const uint8_t* data, size_t size) { delayCore(data, size, Delays::Euronumbers); }

void analytic(const uint8_t* data, size_t size)
{
    const Input in(data, size, 0);
    const qint32 n = qint32(in.records.size());
    const AnalyticDelays::Singles singles = AnalyticDelays::singles(in.records);
    for (int k = 1; k <= 50; ++k)
        check(singles.delay[size_t(k)] >= 0 && singles.delay[size_t(k)] <= n &&
              singles.delay[size_t(k)] <= std::max(singles.maxDelay, 0));
    for (int k = 0; k <= 90; ++k)
        check(singles.lastDraw[size_t(k)] >= AnalyticDelays::Never && singles.lastDraw[size_t(k)] < n);
    const AnalyticDelays::Duets duets = AnalyticDelays::duets(in.records);
    for (int i = 1; i <= 50; ++i)
        for (int j = i + 1; j <= 50; ++j) {
            check(duets.delay[size_t(i)][size_t(j)] >= 0 && duets.delay[size_t(i)][size_t(j)] <= duets.maxDelay);
            check(duets.delay[size_t(i)][size_t(j)] <= n);
        }
}

void groupsearch(const uint8_t* data, size_t size)
{
    // Bytes 0 to 6 are a bitmap of the numbers, number k sitting at byte k/8, bit k%8 (13 is byte
    // 1, bit 5); byte 7 is the minimum; bit 0 of byte 8 picks 2012 or 0 as the first year.
    const Input in(data, size, 9);
    GroupSearch::Selection selected{};
    for (int k = 1; k <= 50; ++k)
        selected[size_t(k)] = in.settings[size_t(k / 8)] >> (k % 8) & 1;
    const int minimum = in.setting(7);
    const int firstYear = in.settings[8] & 1 ? 2012 : 0;
    const GroupSearch::Outcome out = GroupSearch::search(in.records, selected, minimum, firstYear);
    // The frequency is the number of hits, capped at 32767.
    check(out.frequency == qint16(std::min<size_t>(out.hits.size(), 32767)));
    check(out.delay <= out.examined && out.maxDelay <= out.examined && out.frequency <= out.examined);
    for (qint32 h : out.hits)
        check(h >= 0 && h < qint32(in.records.size()));
    for (qint32 h : out.hits) {
        // The lines are built only to exercise the formatting; their text is not used.
        GroupSearch::dateLine(in.records[size_t(h)]);
        GroupSearch::numbersLine(in.records[size_t(h)]);
    }
    GroupSearch::summaryLines(out);
}

void consecutive(const uint8_t* data, size_t size)
{
    const Input in(data, size, 1);
    const int span = 1 + in.settings[0] % Patterns::LongestSpan;
    std::array<qint16, 51> delay{};
    // -7 marks entries the calculation left alone; any entry it set must lie in 0..n.
    delay.fill(-7);
    Patterns::consecutiveDelays(in.records, span, delay);
    const qint64 n = qint64(in.records.size());
    for (int g = 1; g <= 50; ++g)
        check(delay[size_t(g)] == -7 || (delay[size_t(g)] >= 0 && delay[size_t(g)] <= n));
}

void distances(const uint8_t* data, size_t size)
{
    const Input in(data, size, 2);
    // Any two signed bytes, -128 to 127, must give a distance within 0..LongestDistance.
    check(Patterns::cyclometricDistance(in.setting(0), in.setting(1)) >= 0);
    check(Patterns::cyclometricDistance(in.setting(0), in.setting(1)) <= Patterns::LongestDistance);
    std::array<qint16, 46> delay{}, frequency{};
    Patterns::distanceStats(in.records, delay, frequency);
    const qint64 n = qint64(in.records.size());
    for (int d = 1; d <= Patterns::LongestDistance; ++d) {
        check(delay[size_t(d)] >= 0 && delay[size_t(d)] <= n);
        check(frequency[size_t(d)] >= 0 && frequency[size_t(d)] <= n);
        // A distance never seen must have a delay equal to the whole record count.
        check(frequency[size_t(d)] > 0 || delay[size_t(d)] == n);
    }
}

// The wizard's ranking on arbitrary delay and frequency tables (negative values included).
void wizard(const uint8_t* data, size_t size)
{
    std::array<qint16, 91> delay{}, frequency{};
    const size_t tables = std::min(size, sizeof delay + sizeof frequency);
    // The input fills delay first and then frequency, and whatever it does not reach stays zero.
    std::memcpy(delay.data(), data, std::min(tables, sizeof delay));
    if (tables > sizeof delay)
        std::memcpy(frequency.data(), data + sizeof delay, tables - sizeof delay);
    // The byte after both tables picks the balance; without it, 3 is used.
    const int balance = size > tables ? data[tables] % Patterns::BalancePositions : 3;
    const Patterns::WizardRows rows = Patterns::wizardRows(delay, frequency, balance);
    // seen spans both rows, so no number may appear in both, and each row must rise strictly.
    std::array<bool, 51> seen{};
    for (const auto& row : {rows.first, rows.second})
        for (size_t k = 0; k < row.size(); ++k) {
            check(row[k] >= 1 && row[k] <= 50 && !seen[size_t(row[k])]);
            seen[size_t(row[k])] = true;
            check(k == 0 || row[k - 1] < row[k]);
        }
}

void records(const uint8_t* data, size_t size)
{
    writeScratch(data, size);
    RecordFile file;
    file.bind(scratchFile());
    file.open();
    const qint64 count = file.recordCount();
    // The count has to equal the input's whole records, any partial tail left out.
    check(count == qint64(size / RawRecord::Size));
    std::vector<TDrawRecord> one;
    TDrawRecord r;
    while (!file.atEnd()) {
        file.read(r);
        check(r.DateText.size() <= RawRecord::DateCapacity);
        one.push_back(r);
    }
    try {
        file.read(r);
        // This line is reached only when reading past the end did not throw InOutError.
        check(false); // reading at the end must fail
    } catch (const InOutError&) {
    }
    // The raw bulk read from the start must agree with the record-by-record reads above.
    file.seek(0);
    const std::vector<RawRecord> all = file.readRaw(count);
    for (qint64 i = 0; i < count; ++i) {
        const TDrawRecord again = TDrawRecord::fromRaw(all[size_t(i)]);
        check(again.DateText == one[size_t(i)].DateText && again.Numbers == one[size_t(i)].Numbers);
        // Storing a record read back gives the same bytes, spare characters included.
        const RawRecord raw = again.toRaw();
        check(raw.dateLength() == all[size_t(i)].dateLength());
        // The first byte is compared only through dateLength(); every byte after it must match.
        check(std::equal(raw.bytes + 1, raw.bytes + RawRecord::Size, all[size_t(i)].bytes + 1));
    }
}

void results(const uint8_t* data, size_t size)
{
    // Input is cut to 1 << 24 bytes, that is 16 MiB.
    const ResultsFile::Result r =
        ResultsFile::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 1 << 24))));
    // Every draw read is one the editor would take; a file refused gives none; most rows are draws.
    check(r.problem.isEmpty() || r.draws.empty());
    check(r.rejected.size() <= ResultsFile::MaxListedRejected && r.rejectedLeftOut >= 0);
    // Rows are counted as left out only once the listed rejections are full.
    check(r.rejectedLeftOut == 0 || r.rejected.size() == ResultsFile::MaxListedRejected);
    check(r.draws.empty() || r.rejected.size() + r.rejectedLeftOut <= qsizetype(r.draws.size()));
    for (const ResultsFile::Draw& d : r.draws) {
        check(QDate(DrawDate::year(d.date), DrawDate::month(d.date), DrawDate::day(d.date)).isValid());
        for (int i = 0; i < 7; ++i) {
            const bool main = i < 5;
            check(d.numbers[size_t(i)] >= 1 && d.numbers[size_t(i)] <= (main ? 50 : 8));
            // Main numbers are compared among the first five and Euronumbers among the last two,
            // so a Euronumber may equal a main number.
            for (int j = main ? 0 : 5; j < i; ++j)
                check(d.numbers[size_t(j)] != d.numbers[size_t(i)]);
        }
    }
    // A rejected row is shown on one line of bounded length, without control characters.
    for (const ResultsFile::Rejected& x : r.rejected)
        for (const QString& text : {x.text, x.reason}) {
            check(text.size() <= 201);
            for (QChar c : text)
                check(c == u'\t' || c.category() != QChar::Other_Control);
        }
    const Import::Outcome o = Import::merge({}, r);
    // Merging into an empty archive must give strictly rising dates, so no two merged draws share
    // a date.
    for (size_t i = 1; i < o.merged.size(); ++i)
        check(DrawDate::fromRecord(o.merged[i - 1]) < DrawDate::fromRecord(o.merged[i]));
}

const std::vector<Target>& targets()
{
    static const std::vector<Target> list{
        {"records", records},         {"results", results},     {"delays", delays},
        {"euronumbers", euronumbers}, {"analytic", analytic},   {"groupsearch", groupsearch},
        {"consecutive", consecutive}, {"distances", distances}, {"wizard", wizard},
    };
    return list;
}
}
