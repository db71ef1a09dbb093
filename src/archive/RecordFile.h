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
    void open();
    bool isOpen() const { return m_fd >= 0; }
    void close();

    // Whole records in the file now; trailing bytes of an incomplete record do not count.
    qint64 recordCount() const;
    bool atEnd() const { return m_position >= recordCount(); }
    qint64 position() const { return m_position; }
    void seek(qint64 record);

    // Record-by-record access for 26-byte record files.
    void read(TDrawRecord& into);
    void write(const TDrawRecord& from);
    // Waits until what was written has reached the disk (the editor does so before it reports).
    void sync();

    // Reads `count` records from the position in one call and advances past them.
    std::vector<RawRecord> readRaw(qint64 count);

private:
    void requireOpen() const;
    void readBytes(qint64 record, void* into, qint64 bytes);

    QString m_name;
    int m_recordSize;
    int m_fd = -1;
    qint64 m_position = 0;
};
