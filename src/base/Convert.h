#pragma once
#include <QString>

// Converts the text of an edit box to a whole number. Leading blanks and one sign are allowed;
// anything else, an empty text or a value outside 32 bits throws ConvertError with the
// message "''<text>'' is not a valid integer value".
int strToInt(const QString& text);

// Signed decimal text without leading zeros.
inline QString intToStr(qint64 value) { return QString::number(value); }
