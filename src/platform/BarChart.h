#pragma once
// A bar chart over Qt Charts: `Chart1` is the QChartView; each series is a QBarSet named
// `Series1`, `Series2`, ... in one QBarSeries (vertical) or QHorizontalBarSeries, with the bar
// labels as the categories of a QBarCategoryAxis kept in step with the appends.
// Each bar carries a mark with its value; marks of zero values can be hidden.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QBarSet;
class QChart;
class QChartView;
class QWidget;
class QGraphicsSimpleTextItem;
class QAbstractBarSeries;
class QBarCategoryAxis;
class QValueAxis;
class QLineSeries;

class BarChart {
public:
    enum class Orientation { Vertical, Horizontal };
    enum class ZeroMarks { Hidden, Shown };

    // Creates the chart view `Chart1` as a child of `parent`, with one bar set per
    // (name, colour) pair, e.g. {{"Series1", blue}, {"Series2", red}}.
    BarChart(QWidget* parent, Orientation orientation, const std::vector<std::pair<QString, QColor>>& series,
             ZeroMarks zeroMarks = ZeroMarks::Hidden);
    ~BarChart();
    BarChart(const BarChart&) = delete;
    BarChart& operator=(const BarChart&) = delete;

    QChartView* view() const { return m_view; }
    // The chart behind a chart view made by this class (tests find `Chart1` by name, then this).
    static BarChart* from(const QChartView* view);
    QBarSet* set(int series) const { return m_sets.at(size_t(series)); }
    QChart* chart() const;
    QValueAxis* valueAxis() const { return m_valueAxis; }
    QBarCategoryAxis* categoryAxis() const { return m_categoryAxis; }

    // While a Batch lives, appends are gathered and the chart is laid out once at its end,
    // so filling n bars costs O(n) rather than a relayout per bar.
    class Batch {
    public:
        explicit Batch(BarChart& chart) : m_chart(chart) { ++m_chart.m_held; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        BarChart& m_chart;
    };

    // Series are numbered from 0 in the order given to the constructor.
    void clear(int series);
    void clearAll();
    // Appends a bar of whole-number height with its label. Bars of one label share a category:
    // the k-th bar of every series stands over the k-th label.
    void append(int series, double value, const QString& label, const QColor& color);
    int count(int series) const;
    double value(int series, int index) const;
    QString label(int series, int index) const;
    QColor color(int series) const;

    // The chart's colour. Titles, axis labels, marks and pointer lines take a text colour that
    // contrasts with it; an axis title given its own colour keeps it.
    QColor background() const;
    void setBackground(const QColor& color);
    // The colour titles, axis labels and marks are drawn in now.
    QColor textColor() const;
    // Marks of the series stand a little beyond their bar, joined to it by a short line.
    void setPointerLines(int series, bool shown);
    // Whether the series' shown marks have their pointer line (for tests).
    bool hasPointerLines(int series) const;

    // The texts of the marks now shown over the bars of a series (for tests).
    QStringList marks(int series) const;

    // ---- A reference level beside the bars ----
    // A dashed line over the bars of `series`: across each bar's category, at the level that
    // `level(index)` gives for the bar `index`. It is a QLineSeries named `name` on the chart's own
    // axes, drawn again whenever the bars change, and the value axis reaches it while it is shown.
    // One line per series; setting it again replaces the level.
    void setBaseline(int series, const QString& name, const QColor& color, std::function<double(int index)> level);
    QLineSeries* baseline(int series) const; // nullptr when the series has none
    void setBaselinesVisible(bool visible);
    bool baselinesVisible() const { return m_baselinesVisible; }

    // The text of the tooltip shown while the pointer rests on a bar; an empty text shows none.
    void setHoverText(std::function<QString(int series, int index)> text);
    QString hoverText(int series, int index) const;

    // What each series' value means ("delay", "frequency"): the chart view's accessible
    // description lists every bar as its label and the values, each after its meaning.
    void setSpokenSeries(const QStringList& names);

private:
    void flush();
    void dropBars(int series);
    void sync();
    void describe();
    void placeMarks();
    double drawBaselines(); // the highest level shown
    void hovered(bool on, int index, QBarSet* set);

    QChartView* m_view = nullptr;
    QAbstractBarSeries* m_series = nullptr;
    QBarCategoryAxis* m_categoryAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    std::vector<QBarSet*> m_sets;
    std::vector<QStringList> m_labels;         // each series' own labels
    std::vector<std::vector<double>> m_values; // each series' bars, ahead of the chart during a batch
    int m_held = 0;
    std::vector<std::vector<QGraphicsSimpleTextItem*>> m_marks;
    std::vector<std::vector<class QGraphicsLineItem*>> m_pointers;
    std::vector<bool> m_pointed;
    void applyTextColor();
    Orientation m_orientation;
    ZeroMarks m_zeroMarks;

    struct Baseline {
        int series;
        QLineSeries* line;
        std::function<double(int)> level;
    };
    std::vector<Baseline> m_baselines;
    bool m_baselinesVisible = true;
    std::function<QString(int, int)> m_hoverText;
    QStringList m_spokenSeries;
};
