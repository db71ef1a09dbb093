#pragma once
// The archive as CSV text, for spreadsheets and other programs: the header
// `date,n1,n2,n3,n4,n5,e1,e2`, then one draw a line in the archive's order (oldest first), the
// date as dd/mm/yyyy and the numbers in the order they were drawn. Read back by ResultsFile
// into an empty archive it gives the same records, byte for byte.
#include "archive/DrawRecord.h"
#include <QByteArray>
#include <vector>

namespace Export {
QByteArray csv(const std::vector<RawRecord>& archive);
}
