/*
 * Converts between the 26-byte stored record and the in-memory draw. The date bytes are carried
 * along in DateSpare, so that a record read and written again keeps all eleven date bytes.
 */
#include "archive/DrawRecord.h"

TDrawRecord TDrawRecord::fromRaw(const RawRecord& raw)
{
    TDrawRecord r;
    r.DateText = QString::fromLatin1(raw.dateChars(), raw.dateLength());
    for (int pos = 1; pos <= 7; ++pos)
        r.Numbers[size_t(pos)] = raw.number(pos);
    std::memcpy(r.DateSpare.data(), raw.dateChars(), RawRecord::DateCapacity);
    return r;
}

RawRecord TDrawRecord::toRaw() const
{
    RawRecord raw{};
    const QByteArray text = DateText.toLatin1().left(RawRecord::DateCapacity);
    raw.bytes[0] = static_cast<unsigned char>(text.size());
    std::memcpy(raw.bytes + 1, DateSpare.data(), RawRecord::DateCapacity);
    // The spare bytes go in first and the text over them, so bytes past a 10-character date keep
    // their read values.
    std::memcpy(raw.bytes + 1, text.constData(), size_t(text.size()));
    for (int pos = 1; pos <= 7; ++pos) {
        const quint16 v = quint16(Numbers[size_t(pos)]);
        // Low byte first: 300 is stored as 0x2C, 0x01; a negative number keeps its
        // two's-complement bits.
        raw.bytes[12 + 2 * (pos - 1)] = static_cast<unsigned char>(v & 0xFF);
        raw.bytes[13 + 2 * (pos - 1)] = static_cast<unsigned char>(v >> 8);
    }
    return raw;
}
