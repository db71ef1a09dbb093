#include "archive/SimulatedDraws.h"
#include "base/Game.h"

#include <QDate>
#include <QFile>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>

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
}

std::vector<TDrawRecord> make(int count, quint32 seed)
{
    std::mt19937 rng(seed);
    std::vector<TDrawRecord> draws(static_cast<size_t>(qMax(0, count)));
    QDate date(2012, 3, 23);
    for (TDrawRecord& d : draws) {
        d.DateText = date.toString(QStringLiteral("dd/MM/yyyy"));
        drawDistinct(rng, Game::MainHigh, Game::MainDrawn, &d.Numbers[Game::FirstMainPosition]);
        drawDistinct(rng, Game::EuroHigh, Game::EuroDrawn, &d.Numbers[Game::FirstEuroPosition]);
        date = date.addDays(7);
    }
    return draws;
}

namespace {
std::string_view recordBytes(const char* at) { return {at, size_t(RawRecord::Size)}; }
}

bool isDemoDraw(const RawRecord& record)
{
    // The demo's records, looked up by hash without a copy of the record being asked about: the
    // status line asks this of every record of the archive at start-up.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };
    static const std::unordered_set<std::string, Hash, std::equal_to<>> demo = [] {
        std::unordered_set<std::string, Hash, std::equal_to<>> records;
        for (const TDrawRecord& d : make(DemoCount)) {
            const RawRecord raw = d.toRaw();
            records.emplace(recordBytes(reinterpret_cast<const char*>(raw.bytes)));
        }
        return records;
    }();
    return demo.contains(recordBytes(reinterpret_cast<const char*>(record.bytes)));
}

qint64 demoDrawsIn(const QByteArray& archive)
{
    qint64 count = 0;
    RawRecord record{};
    for (qsizetype at = 0; at + RawRecord::Size <= archive.size(); at += RawRecord::Size) {
        std::memcpy(record.bytes, archive.constData() + at, RawRecord::Size);
        count += isDemoDraw(record) ? 1 : 0;
    }
    return count;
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
