#pragma once
// Printing: a window as a picture, and the printer as a line-by-line text device.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QWidget;

namespace Printing {
// Test seam: while one lives, every print job goes to a new PDF file in `folder`
// (print-1.pdf, print-2.pdf, ...) and the print dialog is not shown (it counts as confirmed).
class ScopedPdfRedirect {
public:
    explicit ScopedPdfRedirect(const QString& folder);
    ~ScopedPdfRedirect();
    ScopedPdfRedirect(const ScopedPdfRedirect&) = delete;
    ScopedPdfRedirect& operator=(const ScopedPdfRedirect&) = delete;
    // The PDF files written so far, in order.
    QStringList files() const;
};

// Whether any printer is available (always true while redirected).
bool printerAvailable();

// Shows the print dialog; returns the chosen printer, or nullptr when the user cancelled.
std::unique_ptr<QPrinter> choosePrinter(QWidget* parent);
// The current (default) printer, without a dialog; nullptr when there is none.
std::unique_ptr<QPrinter> defaultPrinter();

// Prints the whole window as a picture, scaled in proportion to fit the page.
void printWidget(QPrinter& printer, QWidget* window);
}

// Writes lines of text on a printer in one font, starting a new page when one is full.
// The job is ended when the object is destroyed (also when a line throws).
class LinePrinter {
public:
    // Lines are written in `font` and `color`.
    LinePrinter(QPrinter& printer, const QFont& font, const QColor& color = Qt::black);
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    // False when the printer could not start the job.
    bool isActive() const;
    void writeLine(const QString& line);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
