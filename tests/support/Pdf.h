#pragma once
#include <QString>

namespace testing {
// The text of a PDF file as pdftotext gives it (layout kept); empty when it cannot be read.
QString pdfText(const QString& path);
// Number of pages of a PDF file (form feeds in pdftotext's output, + 1).
int pdfPages(const QString& path);
}
