#pragma once
#include "archive/DrawRecord.h"
#include <QString>
#include <vector>

// A file of fixed-size records with one current position, counted in records.
// Reads and writes go straight to the file (no buffering), so a record written through one
// handle is what the next read through any handle returns. Every failure throws InOutError.
class RecordFile {
public:
    explicit RecordFile(int recordSize = RawRecord::Size);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Associates the handle with a file name; an open handle is closed first.
    void bind(const QString& name);
    const QString& name() const { return m_name; }
    // Whether a file with the bound name exists.
    bool exists() const;
    // Opens the bound, existing file for reading and writing; position 0. Reopens an open handle.
    // A file this user may not write is opened for reading only: it can be read as usual, and
    // every write is refused (isReadOnly).
    void open();
    bool isOpen() const { return m_fd >= 0; }
    bool isReadOnly() const { return m_readOnly; }
    // Throws the read-only error when the handle was opened for reading only.
    void requireWritable() const;
    void close();
    // Another program may have put a new file in place of the open one (an update renames the
    // new archive over it). Reopens the handle on the file the bound name means now, keeping the
    // position, when it no longer is the open one; a name that has gone is a file-not-found error.
    void reopenIfReplaced();

    // Whole records in the file now; trailing bytes of an incomplete record do not count.
    qint64 recordCount() const;
    bool atEnd() const { return m_position >= recordCount(); }
    qint64 position() const { return m_position; }
    void seek(qint64 record);

    // Record-by-record access for 26-byte record files.
    void read(TDrawRecord& into);
    // A write that fails leaves the file as it was: an append that got only part of the record
    // onto the disk is cut off again.
    void write(const TDrawRecord& from);
    // Waits until what was written has reached the disk (the editor does so before it reports).
    void sync();
    // write and sync as one step: when either fails, the file is put back as it was before
    // (an appended record is cut off, a replaced one written back) and the error is thrown.
    void writeDurably(const TDrawRecord& from);

    // Reads `count` records from the position in one call and advances past them.
    std::vector<RawRecord> readRaw(qint64 count);

private:
    void requireOpen() const;
    qint64 byteSize() const;
    void writeBytes(qint64 offset, const unsigned char* bytes, qint64 count);
    void readBytes(qint64 record, void* into, qint64 bytes);

    QString m_name;
    int m_recordSize;
    int m_fd = -1;
    bool m_readOnly = false;
    qint64 m_position = 0;
};
