/*
 * Reads PDFs through the external pdftotext tool, keeping layout; pages are counted from the form
 * feeds in its output.
 */
#include "support/Pdf.h"
#include <QProcess>

namespace testing {
QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A run longer than 30 seconds or a non-zero exit yields empty text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& path)
{
    const QString text = pdfText(path);
    return text.isEmpty() ? 0 : int(text.count(u'\f'));
}
}
