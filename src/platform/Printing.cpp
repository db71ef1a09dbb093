/*
 * Makes QPrinters from the system, or, while a ScopedPdfRedirect lives, as numbered PDF files in
 * its folder. It draws either a window's picture or lines of text onto a printer. The redirect is
 * one static record of a folder and a file list; an empty folder means no redirect.
 */
#include "platform/Printing.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace {
struct Redirect {
    QString folder;
    QStringList files;
};
Redirect& redirect()
{
    static Redirect r;
    return r;
}

std::unique_ptr<QPrinter> pdfPrinter()
{
    Redirect& r = redirect();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Numbering follows the files listed so far: with two listed, the next is print-3.pdf. Each
    // call lists one, whether or not anything is drawn on it.
    const QString file = QDir(r.folder).filePath(QStringLiteral("print-%1.pdf").arg(r.files.size() + 1));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    r.files << file;
    return printer;
}
}

namespace Printing {

// An earlier redirect's folder and files are replaced, not stacked.
ScopedPdfRedirect::ScopedPdfRedirect(const QString& folder) { redirect() = Redirect{folder, {}}; }

// An empty folder turns redirection off for every function below.
ScopedPdfRedirect::~ScopedPdfRedirect() { redirect() = {}; }

QStringList ScopedPdfRedirect::files() const { return redirect().files; }

bool printerAvailable() { return !redirect().folder.isEmpty() || !QPrinterInfo::availablePrinters().isEmpty(); }

std::unique_ptr<QPrinter> choosePrinter(QWidget* parent)
{
    if (!redirect().folder.isEmpty())
        return pdfPrinter();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    if (!redirect().folder.isEmpty())
        return pdfPrinter();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void printWidget(QPrinter& printer, QWidget* window)
{
    const QPixmap picture = window->grab();
    QPainter painter;
    // If the job can't begin, nothing is drawn.
    if (!painter.begin(&printer))
        return;
    const QRect page = painter.viewport();
    QSize size = picture.size();
    // Fits within the page, up or down, keeping proportions: an 800x600 picture on a 4800x6400
    // page becomes 4800x3600 at the page's top left.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), picture);
    painter.end();
}
}

struct LinePrinter::Impl {
    QPrinter* printer = nullptr;
    QPainter painter;
    int lineHeight = 0;
    int ascent = 0;
    int y = 0;
};

LinePrinter::LinePrinter(QPrinter& printer, const QFont& font, const QColor& color) : d(std::make_unique<Impl>())
{
    d->printer = &printer;
    // On failure the painter stays inactive, and writeLine then does nothing.
    if (!d->painter.begin(&printer))
        return;
    d->painter.setFont(font);
    d->painter.setPen(color);
    const QFontMetrics metrics(d->painter.font(), d->painter.device());
    d->lineHeight = metrics.lineSpacing();
    d->ascent = metrics.ascent();
}

LinePrinter::~LinePrinter()
{
    if (d->painter.isActive())
        d->painter.end();
}

bool LinePrinter::isActive() const { return d->painter.isActive(); }

void LinePrinter::writeLine(const QString& line)
{
    if (!d->painter.isActive())
        return;
    QPrinter* printer = d->printer;
    const int pageHeight = d->painter.viewport().height();
    if (d->y > 0 && d->y + d->lineHeight > pageHeight) {
        printer->newPage();
        d->y = 0;
    }
    // drawText takes the baseline, so the ascent puts the glyph tops at y.
    d->painter.drawText(0, d->y + d->ascent, line);
    d->y += d->lineHeight;
}
