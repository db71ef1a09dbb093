/*
 * Test-side helpers that switch the process into a temporary folder and turn readable draws into
 * archive bytes. ArchiveBuilder collects TDrawRecords through chained draw and simulated calls.
 * bytes then packs each record's raw form back to back, and writeTo stores the result through
 * writeFile.
 */
#include "support/CoreSupport.h"
#include "archive/SimulatedDraws.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace testing {

// The current folder is recorded before the switch so the destructor can return to it; m_dir is
// already built when the body runs, so its path exists when entered.
WorkDir::WorkDir() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }

WorkDir::~WorkDir() { QDir::setCurrent(m_previous); }

TDrawRecord makeDraw(const QString& date, std::initializer_list<int> five, std::initializer_list<int> euro)
{
    TDrawRecord d;
    d.DateText = date;
    // Main numbers fill slots 1 onward in the given order and Euronumbers slots 6 onward, so five
    // {5,12,20,30,40} and euro {1,2} end up in slots 1 to 5 and 6 to 7.
    int pos = 1;
    for (int n : five)
        d.Numbers[size_t(pos++)] = qint16(n);
    pos = 6;
    for (int n : euro)
        d.Numbers[size_t(pos++)] = qint16(n);
    return d;
}

ArchiveBuilder& ArchiveBuilder::draw(const QString& date, std::initializer_list<int> five,
                                     std::initializer_list<int> euro)
{
    m_draws.push_back(makeDraw(date, five, euro));
    return *this;
}

ArchiveBuilder& ArchiveBuilder::simulated(int count, quint32 seed)
{
    for (TDrawRecord& d : SimulatedDraws::make(count, seed))
        m_draws.push_back(std::move(d));
    return *this;
}

std::vector<RawRecord> raw(const std::vector<TDrawRecord>& draws)
{
    std::vector<RawRecord> out;
    out.reserve(draws.size());
    for (const TDrawRecord& d : draws)
        out.push_back(d.toRaw());
    return out;
}

QByteArray ArchiveBuilder::bytes() const
{
    QByteArray out;
    // Records are appended with no header or separator, RawRecord::Size bytes each, so three draws
    // give exactly three times Size bytes.
    for (const TDrawRecord& d : m_draws) {
        const RawRecord raw = d.toRaw();
        out.append(reinterpret_cast<const char*>(raw.bytes), RawRecord::Size);
    }
    return out;
}

void ArchiveBuilder::writeTo(const QString& path) const { writeFile(path, bytes()); }

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed open or a short write stops the whole test run rather than letting a test continue
    // over a partial file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
}
