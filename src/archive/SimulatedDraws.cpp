#include "archive/SimulatedDraws.h"
#include "base/Game.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <random>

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

qint64 demoDrawsIn(const QByteArray& archive)
{
    static const QSet<QByteArray> demo = [] {
        QSet<QByteArray> records;
        for (const TDrawRecord& d : make(DemoCount)) {
            const RawRecord raw = d.toRaw();
            records.insert(QByteArray(reinterpret_cast<const char*>(raw.bytes), RawRecord::Size));
        }
        return records;
    }();
    qint64 count = 0;
    for (qsizetype at = 0; at + RawRecord::Size <= archive.size(); at += RawRecord::Size)
        count += demo.contains(archive.mid(at, RawRecord::Size)) ? 1 : 0;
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
