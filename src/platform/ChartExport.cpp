/*
 * Adds save-as-PNG, SVG and PDF actions and a copy-as-image action to a graphics view and shows
 * them as its context menu. Each save renders what the viewport shows into a memory buffer, then
 * hands the bytes to Files::writeAtomically, so nothing reaches the disk when rendering fails. Say
 * gives tr() the ChartExport context that the table's translatable strings are marked with.
 */
#include "platform/ChartExport.h"
#include "base/Files.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace ChartExport {
namespace {
// Lends tr() the "ChartExport" context, matching the strings marked in the table below.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(ChartExport)
};

// What the view shows, in its own pixels.
QRect shown(QGraphicsView* view) { return view->viewport()->rect(); }

QString cannotWrite(const QString& path) { return Say::tr("cannot write %1").arg(path); }

struct Kind {
    Format format;
    const char* name;    // objectName of the action
    const char* caption; // its text, translated where shown
    const char* suffix;
    const char* filter; // the file dialog's choice of files, translated where shown
};
// One action per entry, added in this order.
const Kind kinds[] = {
    {Format::Png, "SaveChartPng", QT_TRANSLATE_NOOP("ChartExport", "Save as &PNG\u2026"), "png",
     QT_TRANSLATE_NOOP("ChartExport", "PNG images (*.png)")},
    {Format::Svg, "SaveChartSvg", QT_TRANSLATE_NOOP("ChartExport", "Save as &SVG\u2026"), "svg",
     QT_TRANSLATE_NOOP("ChartExport", "SVG drawings (*.svg)")},
    {Format::Pdf, "SaveChartPdf", QT_TRANSLATE_NOOP("ChartExport", "Save as P&DF\u2026"), "pdf",
     QT_TRANSLATE_NOOP("ChartExport", "PDF documents (*.pdf)")},
};
}

// The chart is made in memory and written beside its name, then renamed over it: a full disk
// leaves the user's old file as it was.
bool save(QGraphicsView* view, const QString& path, Format format, QString& why)
{
    // The viewport's rectangle, in the view's own pixels.
    const QRect source = shown(view);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case Format::Png:
        // PNG takes a grab of the whole widget, not just the viewport rectangle.
        if (!view->grab().save(&buffer, "PNG")) {
            why = cannotWrite(path);
            return false;
        }
        break;
    case Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(source.size());
        // A view box the size of the source keeps the drawing at one unit per pixel.
        svg.setViewBox(QRect(QPoint(), source.size()));
        svg.setTitle(view->window()->windowTitle());
        QPainter painter;
        if (!painter.begin(&svg)) {
            why = cannotWrite(path);
            return false;
        }
        view->render(&painter, QRectF(QPointF(), source.size()), source);
        painter.end();
        break;
    }
    case Format::Pdf: {
        // One page the size of the chart, at the screen's 96 pixels an inch.
        constexpr int Dpi = 96;
        QPdfWriter pdf(&buffer);
        pdf.setResolution(Dpi);
        // Pixels to points at 72/96: a 960×480 chart becomes a 720×360 pt page.
        pdf.setPageSize(QPageSize(QSizeF(source.size()) * 72.0 / Dpi, QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        pdf.setTitle(view->window()->windowTitle());
        pdf.setCreator(QStringLiteral("Sortivo"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            why = cannotWrite(path);
            return false;
        }
        // An empty target rectangle makes render fill the whole page.
        view->render(&painter, QRectF(), source);
        painter.end();
        break;
    }
    }
    buffer.close();
    // Nothing rendered counts as a failure, so an empty file is never written.
    if (bytes.isEmpty()) {
        why = cannotWrite(path);
        return false;
    }
    return Files::writeAtomically(path, bytes, why);
}

void copy(QGraphicsView* view) { QGuiApplication::clipboard()->setImage(view->grab().toImage()); }

void install(QGraphicsView* view)
{
    for (const Kind& kind : kinds) {
        auto* action = new QAction(QCoreApplication::translate("ChartExport", kind.caption), view);
        action->setObjectName(QString::fromLatin1(kind.name));
        view->addAction(action);
        // The table entry is captured by value, and its strings are static literals.
        QObject::connect(action, &QAction::triggered, view, [view, kind] {
            const QString path = chooseFileToSave(
                view->window(), Say::tr("Save the chart"), QStringLiteral("chart.") + QLatin1StringView(kind.suffix),
                QCoreApplication::translate("ChartExport", kind.filter), QString::fromLatin1(kind.suffix));
            // An empty path means the dialog was cancelled.
            if (path.isEmpty())
                return;
            QString why;
            if (!save(view, path, kind.format, why))
                showMessage(Say::tr("The chart was not saved: %1").arg(why));
        });
    }
    auto* copyAction = new QAction(Say::tr("&Copy as image"), view);
    copyAction->setObjectName(QStringLiteral("CopyChart"));
    copyAction->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the chart only while the focus is in this view or one of its children.
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    view->addAction(copyAction);
    QObject::connect(copyAction, &QAction::triggered, view, [view] { copy(view); });
    // The actions added above become the right-click menu.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}
}
