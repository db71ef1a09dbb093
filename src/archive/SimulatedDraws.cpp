#include "archive/SimulatedDraws.h"
#include "base/Game.h"

#include <QDate>
#include <QFile>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

namespace SimulatedDraws {

namespace {
// A uniform whole number in 0..bound-1 that does not depend on the standard library's
// distributions, which differ between implementations.
int uniform(std::mt19937& rng, int bound)
{
    const quint32 limit = quint32(0xFFFFFFFFu - (0xFFFFFFFFu % quint32(bound)));
    quint32 v = 0;
    do
        v = quint32(rng());
    while (v >= limit);
    return int(v % quint32(bound));
}

void drawDistinct(std::mt19937& rng, int highest, int wanted, qint16* out)
{
    std::vector<int> pool(static_cast<size_t>(highest));
    for (int i = 0; i < highest; ++i)
        pool[size_t(i)] = i + 1;
    for (int k = 0; k < wanted; ++k) {
        const int pick = k + uniform(rng, highest - k);
        std::swap(pool[size_t(k)], pool[size_t(pick)]);
        out[k] = qint16(pool[size_t(k)]);
    }
}

// dd/MM/yyyy, written out directly: the demo index formats 600 dates at start-up.
QString dayMonthYear(QDate date)
{
    const int day = date.day();
    const int month = date.month();
    const int year = date.year();
    const char16_t text[] = {
        char16_t(u'0' + day / 10),    char16_t(u'0' + day % 10),        u'/',
        char16_t(u'0' + month / 10),  char16_t(u'0' + month % 10),      u'/',
        char16_t(u'0' + year / 1000), char16_t(u'0' + year / 100 % 10), char16_t(u'0' + year / 10 % 10),
        char16_t(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar*>(text), std::size(text));
}
}

std::vector<TDrawRecord> make(int count, quint32 seed)
{
    std::mt19937 rng(seed);
    std::vector<TDrawRecord> draws(static_cast<size_t>(qMax(0, count)));
    QDate date(2012, 3, 23);
    for (TDrawRecord& d : draws) {
        d.DateText = dayMonthYear(date);
        drawDistinct(rng, Game::MainHigh, Game::MainDrawn, &d.Numbers[Game::FirstMainPosition]);
        drawDistinct(rng, Game::EuroHigh, Game::EuroDrawn, &d.Numbers[Game::FirstEuroPosition]);
        date = date.addDays(7);
    }
    return draws;
}

namespace {
// The demo's records in an open-addressed table keyed by a cheap mix of the record's bytes: the
// status line asks about every record of the archive at start-up, and almost every answer is
// "no", found at the first empty slot.
class DemoIndex {
public:
    DemoIndex()
    {
        for (const TDrawRecord& d : make(DemoCount)) {
            const RawRecord raw = d.toRaw();
            std::size_t slot = slotOf(raw.bytes);
            while (m_slots[slot] != 0)
                slot = (slot + 1) & Mask;
            m_records.push_back(raw);
            m_slots[slot] = quint16(m_records.size());
        }
    }
    // `record` points at RawRecord::Size bytes.
    bool contains(const unsigned char* record) const
    {
        for (std::size_t slot = slotOf(record); m_slots[slot] != 0; slot = (slot + 1) & Mask)
            if (std::memcmp(m_records[m_slots[slot] - 1U].bytes, record, RawRecord::Size) == 0)
                return true;
        return false;
    }

private:
    static constexpr std::size_t Bits = 12; // 4096 slots for the demo's 600 records
    static constexpr std::size_t Mask = (std::size_t(1) << Bits) - 1;
    static_assert(DemoCount * 4 <= int(Mask), "the table stays mostly empty");
    static std::size_t slotOf(const unsigned char* record)
    {
        // Three overlapping words cover all 26 bytes.
        quint64 a = 0;
        quint64 b = 0;
        quint64 c = 0;
        std::memcpy(&a, record, 8);
        std::memcpy(&b, record + 9, 8);
        std::memcpy(&c, record + RawRecord::Size - 8, 8);
        const quint64 mixed = (a ^ (b * 0x9E3779B97F4A7C15ULL) ^ (c * 0xC2B2AE3D27D4EB4FULL)) * 0xD6E8FEB86659FD93ULL;
        return std::size_t(mixed >> (64 - Bits));
    }
    std::vector<RawRecord> m_records;
    std::array<quint16, Mask + 1> m_slots{};
};

const DemoIndex& demoIndex()
{
    static const DemoIndex index;
    return index;
}

qint64 demoRecordsIn(const char* bytes, qsizetype size)
{
    const DemoIndex& index = demoIndex();
    qint64 count = 0;
    for (qsizetype at = 0; at + RawRecord::Size <= size; at += RawRecord::Size)
        count += index.contains(reinterpret_cast<const unsigned char*>(bytes + at)) ? 1 : 0;
    return count;
}
}

bool isDemoDraw(const RawRecord& record) { return demoIndex().contains(record.bytes); }

qint64 demoDrawsIn(const QByteArray& archive) { return demoRecordsIn(archive.constData(), archive.size()); }

std::optional<qint64> demoDrawsInFile(const QString& path)
{
    // Read a few thousand records at a time: the buffer stays in the cache, where a copy of a
    // whole large archive would first have to be given its memory page by page.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    constexpr qsizetype Chunk = qsizetype(RawRecord::Size) * 2048;
    std::vector<char> buffer(static_cast<std::size_t>(Chunk));
    qint64 count = 0;
    for (;;) {
        // A short read is taken for the end only when nothing more comes, so records stay whole.
        qint64 filled = 0;
        while (filled < Chunk) {
            const qint64 got = file.read(buffer.data() + filled, Chunk - filled);
            if (got < 0)
                return std::nullopt;
            if (got == 0)
                break;
            filled += got;
        }
        count += demoRecordsIn(buffer.data(), qsizetype(filled));
        if (filled < Chunk)
            return count; // a trailing part of a record is not a draw
    }
}

bool write(const QString& path, const std::vector<TDrawRecord>& draws)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(draws.size()) * RawRecord::Size);
    for (const TDrawRecord& d : draws) {
        const RawRecord raw = d.toRaw();
        bytes.append(reinterpret_cast<const char*>(raw.bytes), RawRecord::Size);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
}
