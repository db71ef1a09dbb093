#pragma once
// Simulated draws for the demo archive and the benchmarks: weekly, every Friday from
// 23/03/2012, five distinct main numbers 1..50 and two distinct Euronumbers 1..8 each, in the
// order they came out. A fixed seed gives the same archive on every machine.
#include "archive/DrawRecord.h"
#include <QString>
#include <optional>
#include <vector>

namespace SimulatedDraws {
inline constexpr int DemoCount = 600;
inline constexpr quint32 DefaultSeed = 20120323;

std::vector<TDrawRecord> make(int count, quint32 seed = DefaultSeed);
// How many records of an archive's bytes are draws of the demo archive (the first DemoCount
// draws of the default seed, byte for byte): the program's own simulated draws.
qint64 demoDrawsIn(const QByteArray& archive);
// The same of the archive file at `path`, read a part at a time; nothing when it cannot be read.
std::optional<qint64> demoDrawsInFile(const QString& path);
// Whether this one record is a draw of the demo archive, byte for byte.
bool isDemoDraw(const RawRecord& record);
// Writes the draws as an archive file; returns false when the file cannot be written.
bool write(const QString& path, const std::vector<TDrawRecord>& draws);
}
