#pragma once
// Pieces the pattern statistic windows (consecutive groups, distances) share: the period box
// with "From draw:", "Untill draw:" and "Untill last in archive", and the look of their
// horizontal bar charts.
#include "platform/Guard.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <initializer_list>

class BarChart;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct PeriodBox {
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;     // first draw of the period
    QLineEdit* Edit2 = nullptr;     // last draw of the period
    QPushButton* Button1 = nullptr; // "Untill last in archive"

    // Builds `GroupBox2` with `Label1`, `Edit1` ("1"), `Label2`, `Edit2` (empty) and `Button1`.
    void build(QWidget* parent, const QString& caption);
    // "Untill last in archive": the period ends at the archive's last draw; an emptied
    // "From draw:" starts again at "1".
    void untilLast(int drawCount);
    // When the window opens with no period end yet, it ends at the archive's last draw.
    void fillEmptyEnd(int drawCount);
};

// One line of a pattern chart's legend; `spaceAfter` pixels stand below it. Its `text` is shown
// translated in the context of the window's own class: mark it with QT_TR_NOOP there.
struct LegendLine {
    const char* name = nullptr;
    const char* text = nullptr;
    bool bold = false;
    QColor color = {};
    int spaceAfter = 0;
};

// The column beside a pattern chart: the period box, "Calculate" (`BitBtn1`, pressed by Return
// in the period's boxes), the legend (`Panel1`) ending with "Fair draw", and "Close" (`BitBtn2`)
// at the bottom.
struct PatternPanel {
    QPushButton* calculate = nullptr;
    QVBoxLayout* legend = nullptr; // a window's own legend controls go before fairBaseline
    QCheckBox* fairBaseline = nullptr;
    QPushButton* close = nullptr;
};
PatternPanel buildPatternPanel(QWidget* window, QVBoxLayout* column, PeriodBox& period, const QString& periodCaption,
                               std::initializer_list<LegendLine> lines, BarChart& chart);

// A label whose text wraps.
QLabel* newWrappedLabel(QWidget* parent, const char* name, const QString& text);

// A command button with the hand cursor, as every action button of these windows has.
QPushButton* newHandButton(QWidget* parent, const QString& name, const QString& caption);

// Horizontal bars with a left-to-right gradient in the series' colour, `width` of their slot.
void styleHorizontalBars(BarChart& chart, double width);

// "Fair draw", checked: shows or hides the chart's fair-draw lines.
QCheckBox* newFairBaselineBox(QWidget* parent, BarChart& chart);
// The colours of the fair draw's lines over the delays and over the frequencies.
QColor fairDelayColor();
QColor fairFrequencyColor();
// Tooltips of a pattern bar hit by a draw with chance `perDraw`, over `draws` draws.
QString fairDelayText(double perDraw, qint64 delay, qint64 draws);
QString fairFrequencyText(double perDraw, qint64 draws);
