/*
 * Keeps one POSIX descriptor on a file of fixed-size records, plus a position counted in records.
 * Every transfer uses pread or pwrite at position × record size, so the descriptor's own offset is
 * never used. bind sets the name and open acquires the descriptor, falling back to read-only on
 * permission errors. Each access then checks requireOpen, and writes also check requireWritable.
 * The record count is taken from fstat on every call, so growth through other handles is seen.
 * write and writeDurably undo their partial effects before rethrowing, and sync waits on
 * fdatasync.
 */
#include "archive/RecordFile.h"
#include "base/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemText() { return QString::fromLocal8Bit(std::strerror(errno)); }
}

// recordSize sets offsets and counts, while read and write always move RawRecord::Size bytes.
RecordFile::RecordFile(int recordSize) : m_recordSize(recordSize) {}

RecordFile::~RecordFile() { close(); }

void RecordFile::bind(const QString& name)
{
    // The file is not opened here; open must follow before any access.
    close();
    m_name = name;
    m_position = 0;
}

bool RecordFile::exists() const { return !m_name.isEmpty() && QFile::exists(m_name); }

void RecordFile::open()
{
    close();
    const QByteArray path = QFile::encodeName(m_name);
    // O_CLOEXEC keeps the descriptor out of child processes.
    m_fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    m_readOnly = false;
    // Only permission-type failures, such as a read-only file system, fall back to read-only. Any
    // other error is thrown.
    if (m_fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        m_readOnly = m_fd >= 0;
    }
    if (m_fd < 0) {
        if (errno == ENOENT || m_name.isEmpty())
            throw InOutError(QCoreApplication::translate("RecordFile", "File not found: %1").arg(m_name));
        throw InOutError(QCoreApplication::translate("RecordFile", "Cannot open %1: %2").arg(m_name, systemText()));
    }
    // Opening, including a reopen, always starts at record 0.
    m_position = 0;
}

void RecordFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // -1 marks the handle closed, so close may be called any number of times.
    m_fd = -1;
    m_readOnly = false;
}

void RecordFile::reopenIfReplaced()
{
    requireOpen();
    struct stat opened {};
    struct stat named {};
    const QByteArray path = QFile::encodeName(m_name);
    // The handle is still the named file when device and inode match. If either stat fails, the
    // reopen below reports the error, for instance file-not-found for a name that has gone.
    if (::fstat(m_fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino)
        return;
    // open resets the position, so it is saved here and put back afterwards.
    const qint64 position = m_position;
    open();
    m_position = position;
}

void RecordFile::requireOpen() const
{
    if (m_fd < 0)
        throw InOutError(QCoreApplication::translate("RecordFile", "File not open: %1")
                             .arg(m_name.isEmpty() ? QCoreApplication::translate("RecordFile", "(none)") : m_name));
}

void RecordFile::requireWritable() const
{
    if (m_readOnly)
        throw InOutError(QCoreApplication::translate("RecordFile", "%1 is read-only: it can be viewed but not changed.")
                             .arg(m_name));
}

qint64 RecordFile::byteSize() const
{
    requireOpen();
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        throw InOutError(
            QCoreApplication::translate("RecordFile", "Cannot read the size of %1: %2").arg(m_name, systemText()));
    return qint64(st.st_size);
}

// Integer division drops a trailing partial record: 60 bytes of 26-byte records count as 2.
qint64 RecordFile::recordCount() const { return byteSize() / m_recordSize; }

void RecordFile::seek(qint64 record)
{
    requireOpen();
    // A record equal to recordCount is allowed; positioning there makes the next write an append.
    if (record < 0 || record > recordCount())
        throw InOutError(
            QCoreApplication::translate("RecordFile", "Seek error: record %1 is outside %2").arg(record).arg(m_name));
    m_position = record;
}

void RecordFile::readBytes(qint64 record, void* into, qint64 bytes)
{
    char* out = static_cast<char*>(into);
    qint64 done = 0;
    const off_t offset = off_t(record) * m_recordSize;
    // pread may return fewer bytes than asked. The loop resumes at offset + done, retries EINTR,
    // and treats 0 as reaching the end before the bytes were filled.
    while (done < bytes) {
        const ssize_t got = ::pread(m_fd, out + done, size_t(bytes - done), offset + off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InOutError(
                QCoreApplication::translate("RecordFile", "Read error in %1: %2").arg(m_name, systemText()));
        if (got == 0)
            throw InOutError(QCoreApplication::translate("RecordFile", "Read beyond end of file: %1").arg(m_name));
        done += got;
    }
}

void RecordFile::read(TDrawRecord& into)
{
    requireOpen();
    // The whole record must exist, not just its first byte.
    if (m_position >= recordCount())
        throw InOutError(QCoreApplication::translate("RecordFile", "Read beyond end of file: %1").arg(m_name));
    RawRecord raw{};
    readBytes(m_position, &raw, RawRecord::Size);
    into = TDrawRecord::fromRaw(raw);
    ++m_position;
}

std::vector<RawRecord> RecordFile::readRaw(qint64 count)
{
    requireOpen();
    if (count < 0 || m_position + count > recordCount())
        throw InOutError(QCoreApplication::translate("RecordFile", "Read beyond end of file: %1").arg(m_name));
    std::vector<RawRecord> records(static_cast<size_t>(count));
    // A count of 0 returns an empty vector without touching the file.
    if (count > 0)
        readBytes(m_position, records.data(), count * RawRecord::Size);
    m_position += count;
    return records;
}

void RecordFile::writeBytes(qint64 offset, const unsigned char* bytes, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(m_fd, bytes + done, size_t(count - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        // A zero-byte write is also an error, otherwise the loop would never end.
        if (put <= 0)
            throw InOutError(
                QCoreApplication::translate("RecordFile", "Disk write error in %1: %2").arg(m_name, systemText()));
        done += put;
    }
}

void RecordFile::write(const TDrawRecord& from)
{
    requireOpen();
    requireWritable();
    const RawRecord raw = from.toRaw();
    const qint64 offset = m_position * m_recordSize;
    // The size is taken before writing, so the cleanup can cut the file back exactly to it.
    const qint64 sizeBefore = byteSize();
    try {
        writeBytes(offset, raw.bytes, RawRecord::Size);
    } catch (const InOutError&) {
        // Part of the record may have reached the disk (a full disk, a size limit): cut the
        // file back to its old length so that no partial record is left at its end.
        if (offset + RawRecord::Size > sizeBefore)
            while (::ftruncate(m_fd, off_t(sizeBefore)) != 0 && errno == EINTR) {
            }
        // The original error is rethrown and the position is not advanced.
        throw;
    }
    ++m_position;
}

void RecordFile::writeDurably(const TDrawRecord& from)
{
    requireOpen();
    requireWritable();
    const qint64 position = m_position;
    const qint64 offset = position * m_recordSize;
    const qint64 sizeBefore = byteSize();
    // A replaced record's old bytes are saved first so they can be written back if either step
    // fails.
    const bool replacing = offset + RawRecord::Size <= sizeBefore;
    RawRecord old{};
    if (replacing)
        readBytes(position, &old, RawRecord::Size);
    try {
        write(from);
        sync();
    } catch (const InOutError&) {
        // Best effort: the error being reported is the first one.
        if (replacing) {
            try {
                writeBytes(offset, old.bytes, RawRecord::Size);
            } catch (const InOutError&) {
            }
        }
        struct stat st {};
        // The file is cut back only if it grew, and is then synced so the restoration itself
        // reaches the disk.
        if (::fstat(m_fd, &st) == 0 && qint64(st.st_size) > sizeBefore)
            while (::ftruncate(m_fd, off_t(sizeBefore)) != 0 && errno == EINTR) {
            }
        ::fdatasync(m_fd);
        // write may already have advanced the position; the failure leaves it where it was.
        m_position = position;
        throw;
    }
}

void RecordFile::sync()
{
    requireOpen();
    // EINTR is retried; any other error is thrown.
    while (::fdatasync(m_fd) != 0) {
        if (errno != EINTR)
            throw InOutError(
                QCoreApplication::translate("RecordFile", "Disk write error in %1: %2").arg(m_name, systemText()));
    }
}
