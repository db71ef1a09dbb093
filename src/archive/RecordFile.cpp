#include "archive/RecordFile.h"
#include "base/Errors.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemText() { return QString::fromLocal8Bit(std::strerror(errno)); }
}

RecordFile::RecordFile(int recordSize) : m_recordSize(recordSize) {}

RecordFile::~RecordFile() { close(); }

void RecordFile::bind(const QString& name)
{
    close();
    m_name = name;
    m_position = 0;
}

bool RecordFile::exists() const { return !m_name.isEmpty() && QFile::exists(m_name); }

void RecordFile::open()
{
    close();
    const QByteArray path = QFile::encodeName(m_name);
    m_fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        if (errno == ENOENT || m_name.isEmpty())
            throw InOutError(QStringLiteral("File not found: %1").arg(m_name));
        throw InOutError(QStringLiteral("Cannot open %1: %2").arg(m_name, systemText()));
    }
    m_position = 0;
}

void RecordFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void RecordFile::requireOpen() const
{
    if (m_fd < 0)
        throw InOutError(QStringLiteral("File not open: %1").arg(m_name.isEmpty() ? QStringLiteral("(none)") : m_name));
}

qint64 RecordFile::recordCount() const
{
    requireOpen();
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        throw InOutError(QStringLiteral("Cannot read the size of %1: %2").arg(m_name, systemText()));
    return qint64(st.st_size) / m_recordSize;
}

void RecordFile::seek(qint64 record)
{
    requireOpen();
    if (record < 0 || record > recordCount())
        throw InOutError(QStringLiteral("Seek error: record %1 is outside %2").arg(record).arg(m_name));
    m_position = record;
}

void RecordFile::readBytes(qint64 record, void* into, qint64 bytes)
{
    char* out = static_cast<char*>(into);
    qint64 done = 0;
    const off_t offset = off_t(record) * m_recordSize;
    while (done < bytes) {
        const ssize_t got = ::pread(m_fd, out + done, size_t(bytes - done), offset + off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InOutError(QStringLiteral("Read error in %1: %2").arg(m_name, systemText()));
        if (got == 0)
            throw InOutError(QStringLiteral("Read beyond end of file: %1").arg(m_name));
        done += got;
    }
}

void RecordFile::read(TDrawRecord& into)
{
    requireOpen();
    if (m_position >= recordCount())
        throw InOutError(QStringLiteral("Read beyond end of file: %1").arg(m_name));
    RawRecord raw;
    readBytes(m_position, &raw, RawRecord::Size);
    into = TDrawRecord::fromRaw(raw);
    ++m_position;
}

std::vector<RawRecord> RecordFile::readRaw(qint64 count)
{
    requireOpen();
    if (count < 0 || m_position + count > recordCount())
        throw InOutError(QStringLiteral("Read beyond end of file: %1").arg(m_name));
    std::vector<RawRecord> records(static_cast<size_t>(count));
    if (count > 0)
        readBytes(m_position, records.data(), count * RawRecord::Size);
    m_position += count;
    return records;
}

void RecordFile::write(const TDrawRecord& from)
{
    requireOpen();
    const RawRecord raw = from.toRaw();
    const off_t offset = off_t(m_position) * m_recordSize;
    qint64 done = 0;
    while (done < RawRecord::Size) {
        const ssize_t put = ::pwrite(m_fd, raw.bytes + done, size_t(RawRecord::Size - done), offset + off_t(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            throw InOutError(QStringLiteral("Disk write error in %1: %2").arg(m_name, systemText()));
        done += put;
    }
    ++m_position;
}

void RecordFile::sync()
{
    requireOpen();
    while (::fdatasync(m_fd) != 0) {
        if (errno != EINTR)
            throw InOutError(QStringLiteral("Disk write error in %1: %2").arg(m_name, systemText()));
    }
}
