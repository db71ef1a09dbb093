#pragma once
// A chart (or any graphics view) as a picture: saved as PNG, SVG or PDF, or copied to the
// clipboard. SVG and PDF keep the bars, texts and axes as vector drawing.
#include <QString>

class QGraphicsView;

namespace ChartExport {
enum class Format { Png, Svg, Pdf };

// Writes what the view shows into `path`; false with the reason in `why`.
bool save(QGraphicsView* view, const QString& path, Format format, QString& why);
// Puts what the view shows on the clipboard as an image.
void copy(QGraphicsView* view);
// Gives the view a context menu: "Save as PNG…" (objectName SaveChartPng), "Save as SVG…"
// (SaveChartSvg), "Save as PDF…" (SaveChartPdf) and "Copy as image" (CopyChart, also Ctrl+C).
void install(QGraphicsView* view);
}
