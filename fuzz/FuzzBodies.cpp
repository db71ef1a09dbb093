#include "FuzzBodies.h"
#include "archive/RecordFile.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzz {

namespace {
// A private folder for the archive the bodies write, made once per process.
QString scratchFile()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("estrazioni.dat"));
}

void writeScratch(const uint8_t* data, size_t size)
{
    QFile f(scratchFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}
}

void records(const uint8_t* data, size_t size)
{
    writeScratch(data, size);
    RecordFile file;
    file.bind(scratchFile());
    file.open();
    const qint64 count = file.recordCount();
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
        check(false); // reading at the end must fail
    } catch (const InOutError&) {
    }
    file.seek(0);
    const std::vector<RawRecord> all = file.readRaw(count);
    for (qint64 i = 0; i < count; ++i) {
        const TDrawRecord again = TDrawRecord::fromRaw(all[size_t(i)]);
        check(again.DateText == one[size_t(i)].DateText && again.Numbers == one[size_t(i)].Numbers);
        // Storing a record read back gives the same bytes, spare characters included.
        const RawRecord raw = again.toRaw();
        check(raw.dateLength() == all[size_t(i)].dateLength());
        check(std::equal(raw.bytes + 1, raw.bytes + RawRecord::Size, all[size_t(i)].bytes + 1));
    }
}

const std::vector<Target>& targets()
{
    static const std::vector<Target> list{
        {"records", records},
    };
    return list;
}
}
