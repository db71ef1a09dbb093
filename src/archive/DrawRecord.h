#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstring>

// One stored draw, exactly as it lies in the archive: 26 bytes, little-endian.
//   byte 0       length of the date text (0..11; a larger value is read as 11)
//   bytes 1..11  the date text's characters (8-bit)
//   bytes 12..25 seven signed 16-bit numbers: positions 1..5 main numbers, 6..7 Euronumbers
struct RawRecord {
    static constexpr int Size = 26;
    static constexpr int DateCapacity = 11;
    unsigned char bytes[Size];

    int dateLength() const { return bytes[0] > DateCapacity ? DateCapacity : bytes[0]; }
    const char* dateChars() const { return reinterpret_cast<const char*>(bytes + 1); }
    // Number at position 1..7.
    qint16 number(int position) const
    {
        const unsigned char* p = bytes + 12 + std::ptrdiff_t(2 * (position - 1));
        return qint16(quint16(p[0]) | quint16(p[1]) << 8);
    }
};
static_assert(sizeof(RawRecord) == RawRecord::Size);

// The in-memory draw: the record buffer `CurrentDraw` and what the windows work with.
struct TDrawRecord {
    QString DateText;
    std::array<qint16, 8> Numbers{}; // positions 1..7; entry 0 is unused
    // The spare date bytes are written back as they were read, as the buffer holds them.
    std::array<char, RawRecord::DateCapacity> DateSpare{};

    static TDrawRecord fromRaw(const RawRecord& raw);
    RawRecord toRaw() const;
};
