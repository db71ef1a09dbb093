/*
 * Builds a Qt Charts bar chart with one bar set per series and keeps each series' values and
 * labels in its own vectors, alongside the sets. Appends go into those vectors first; flush copies
 * the tail the sets do not yet show, unless a Batch holds it back, and sync then rebuilds the
 * accessible description, the categories, the value range and the mark positions. Value marks,
 * pointer lines and dashed baselines are extra graphics items placed in scene coordinates, so
 * placeMarks runs again whenever the plot area moves. The view carries a pointer back to this
 * object in a dynamic property, which the destructor clears.
 */
#include "platform/BarChart.h"
#include "platform/ChartExport.h"

#include "platform/Widgets.h"
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

BarChart::BarChart(QWidget* parent, Orientation orientation, const std::vector<std::pair<QString, QColor>>& series,
                   ZeroMarks zeroMarks)
    : m_orientation(orientation), m_zeroMarks(zeroMarks)
{
    // Handed to the view below, which then holds the chart, its series and axes.
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    // A plain colour, not the theme's gradient: the texts take their colour from it.
    chart->setBackgroundBrush(QColor(Qt::white));
    chart->legend()->hide();
    m_view = new QChartView(chart, parent);
    m_view->setObjectName(QStringLiteral("Chart1"));
    m_view->setRubberBand(QChartView::NoRubberBand);
    m_view->setRenderHint(QPainter::Antialiasing);
    // Lets from() find this object again from the bare view; the destructor clears it.
    m_view->setProperty("sortivoBarChart", QVariant::fromValue(static_cast<void*>(this)));
    ChartExport::install(m_view);

    if (orientation == Orientation::Vertical)
        m_series = new QBarSeries;
    else
        m_series = new QHorizontalBarSeries;
    m_series->setObjectName(QStringLiteral("Series"));
    for (const auto& [name, color] : series) {
        auto* set = new QBarSet(name);
        set->setObjectName(name);
        set->setColor(color);
        set->setBorderColor(color.darker(130));
        m_series->append(set);
        m_sets.push_back(set);
    }
    // Every per-series vector is indexed by the same series number as m_sets and is sized here
    // once, so the series count is fixed for the chart's life.
    m_labels.resize(m_sets.size());
    m_values.resize(m_sets.size());
    m_marks.resize(m_sets.size());
    m_pointers.resize(m_sets.size());
    m_pointed.resize(m_sets.size(), false);
    chart->addSeries(m_series);

    m_categoryAxis = new QBarCategoryAxis;
    m_valueAxis = new QValueAxis;
    m_valueAxis->setLabelFormat(QStringLiteral("%d"));
    // A placeholder range until the first sync computes one from the data.
    m_valueAxis->setRange(0, 1);
    const Qt::Alignment categorySide = orientation == Orientation::Vertical ? Qt::AlignBottom : Qt::AlignLeft;
    const Qt::Alignment valueSide = orientation == Orientation::Vertical ? Qt::AlignLeft : Qt::AlignBottom;
    if (orientation == Orientation::Horizontal) {
        // Up to twenty labels one above the other: a small font keeps them whole on a short chart.
        QFont small = m_categoryAxis->labelsFont();
        small.setPixelSize(10);
        m_categoryAxis->setLabelsFont(small);
    }
    // Bar labels are short numbers: never cut them to "...".
    m_categoryAxis->setTruncateLabels(false);
    chart->addAxis(m_categoryAxis, categorySide);
    chart->addAxis(m_valueAxis, valueSide);
    m_series->attachAxis(m_categoryAxis);
    m_series->attachAxis(m_valueAxis);

    // Marks are not part of the series, so a resize or relayout must move them by hand.
    QObject::connect(chart, &QChart::plotAreaChanged, m_view, [this] { placeMarks(); });
    // Charts shrink with their window; marks and labels stay readable down to this size.
    m_view->setMinimumSize(260, 200);
    // No marks exist yet, so this only colours the title and the axes.
    applyTextColor();
    QObject::connect(m_series, &QAbstractBarSeries::hovered, m_view,
                     [this](bool on, int index, QBarSet* set) { hovered(on, index, set); });
}

// Both connections capture this; cutting them stops a late signal from reaching a destroyed
// object, and clearing the property makes from() return nullptr.
BarChart::~BarChart()
{
    // The view may outlive this object (it belongs to the window's widget tree).
    QObject::disconnect(chart(), nullptr, m_view, nullptr);
    QObject::disconnect(m_series, nullptr, m_view, nullptr);
    m_view->setProperty("sortivoBarChart", QVariant());
}

BarChart* BarChart::from(const QChartView* view)
{
    // A view without the property gives an empty variant, whose void* is null.
    return view ? static_cast<BarChart*>(view->property("sortivoBarChart").value<void*>()) : nullptr;
}

QChart* BarChart::chart() const { return m_view->chart(); }

void BarChart::clear(int series)
{
    dropBars(series);
    sync();
}

// Empties a series; its mark items are kept, hidden, for the next appends.
void BarChart::dropBars(int series)
{
    QBarSet* set = m_sets.at(size_t(series));
    if (set->count() > 0)
        set->remove(0, set->count());
    m_labels[size_t(series)].clear();
    m_values[size_t(series)].clear();
    // Spare items are reused by append, which only creates new ones once a series grows past its
    // largest count so far.
    for (QGraphicsSimpleTextItem* item : m_marks[size_t(series)])
        item->hide();
    for (QGraphicsLineItem* line : m_pointers[size_t(series)])
        line->hide();
}

void BarChart::clearAll()
{
    for (int i = 0; i < int(m_sets.size()); ++i)
        dropBars(i);
    sync();
}

void BarChart::append(int series, double value, const QString& label, const QColor& color)
{
    QBarSet* set = m_sets.at(size_t(series));
    // The colour applies to the whole set, so the last append's colour is the colour of every bar
    // in the series.
    if (set->color() != color)
        set->setColor(color);
    m_values[size_t(series)].push_back(value);
    m_labels[size_t(series)] << label;
    std::vector<QGraphicsSimpleTextItem*>& marks = m_marks[size_t(series)];
    const size_t index = m_values[size_t(series)].size() - 1;
    // The value was just pushed, so index equals marks.size() only when no spare item is left from
    // an earlier clear.
    if (index == marks.size()) {
        marks.push_back(new QGraphicsSimpleTextItem(chart()));
        // Above the bars, so the marks are never covered.
        marks.back()->setZValue(10);
        marks.back()->setBrush(textColor());
        auto* line = new QGraphicsLineItem(chart());
        line->setZValue(10);
        line->setPen(QPen(textColor(), 1));
        line->hide();
        m_pointers[size_t(series)].push_back(line);
    }
    // The mark shows the rounded value while the bar keeps the exact one: 2.4 reads "2", and 0.4
    // rounds to 0 and shows no text when zero marks are hidden.
    const double whole = std::round(value);
    marks[index]->setText(whole == 0 && m_zeroMarks == ZeroMarks::Hidden ? QString() : QString::number(qint64(whole)));
    marks[index]->show();
    // Without a Batch, every append flushes and relays the chart out.
    if (m_held == 0)
        flush();
}

BarChart::Batch::~Batch()
{
    // Nested batches only flush when the outermost one ends.
    if (--m_chart.m_held == 0)
        m_chart.flush();
}

// Hands the gathered bars to the chart, one call per series, then lays it out once.
void BarChart::flush()
{
    for (size_t i = 0; i < m_sets.size(); ++i) {
        const std::vector<double>& values = m_values[i];
        // Only values past what the set already shows are handed over: with 3 shown and 5
        // gathered, values 3 and 4 are appended in one call.
        const qsizetype shown = m_sets[i]->count();
        if (qsizetype(values.size()) > shown)
            m_sets[i]->append(QList<qreal>(values.begin() + shown, values.end()));
    }
    sync();
}

// One line a bar: "7: delay 12, frequency 30".
void BarChart::describe()
{
    QStringList bars;
    // The categories come from the series with the most labels, so bars of shorter series are
    // simply missing from their lines.
    const QStringList& labels =
        *std::max_element(m_labels.begin(), m_labels.end(),
                          [](const QStringList& a, const QStringList& b) { return a.size() < b.size(); });
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QStringList values;
        for (size_t s = 0; s < m_values.size(); ++s) {
            if (qsizetype(m_values[s].size()) <= i)
                continue;
            // Series past the spoken names get their bare value, without a meaning before it.
            const QString value = QString::number(m_values[s][size_t(i)]);
            values << (qsizetype(s) < m_spokenSeries.size() ? m_spokenSeries[qsizetype(s)] + u' ' + value : value);
        }
        bars << labels[i].trimmed() + QStringLiteral(": ") + values.join(QStringLiteral(", "));
    }
    m_view->setAccessibleDescription(bars.join(u'\n'));
}

int BarChart::count(int series) const { return int(m_values.at(size_t(series)).size()); }

double BarChart::value(int series, int index) const { return m_values.at(size_t(series)).at(size_t(index)); }

// An out-of-range index gives an empty string here, unlike value(), which uses at().
QString BarChart::label(int series, int index) const { return m_labels.at(size_t(series)).value(index); }

QColor BarChart::color(int series) const { return m_sets.at(size_t(series))->color(); }

QColor BarChart::background() const { return chart()->backgroundBrush().color(); }

void BarChart::setBackground(const QColor& color)
{
    chart()->setBackgroundBrush(color);
    chart()->setBackgroundVisible(true);
    applyTextColor();
}

// Derived again on each call from the current background through contrastingText.
QColor BarChart::textColor() const { return contrastingText(background()); }

void BarChart::applyTextColor()
{
    const QColor text = textColor();
    chart()->setTitleBrush(text);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_categoryAxis), static_cast<QAbstractAxis*>(m_valueAxis)}) {
        axis->setLabelsColor(text);
        // An axis marked with the sortivoOwnTitleColor property keeps the title colour it was
        // given.
        if (!axis->property("sortivoOwnTitleColor").toBool())
            axis->setTitleBrush(text);
    }
    for (size_t s = 0; s < m_marks.size(); ++s) {
        for (QGraphicsSimpleTextItem* mark : m_marks[s])
            mark->setBrush(text);
        for (QGraphicsLineItem* line : m_pointers[s])
            line->setPen(QPen(text, 1));
    }
}

void BarChart::setPointerLines(int series, bool shown)
{
    m_pointed.at(size_t(series)) = shown;
    placeMarks();
}

bool BarChart::hasPointerLines(int series) const
{
    const size_t s = size_t(series);
    bool any = false;
    for (size_t k = 0; k < m_values.at(s).size(); ++k) {
        // Marks without text, such as hidden zeros, need no line.
        if (m_marks[s][k]->text().isEmpty())
            continue;
        if (!m_pointers[s][k]->isVisible())
            return false;
        any = true;
    }
    // False as well when no mark of the series has text.
    return any;
}

QStringList BarChart::marks(int series) const
{
    QStringList out;
    const std::vector<QGraphicsSimpleTextItem*>& items = m_marks.at(size_t(series));
    // Bounded by the bar count, because spare hidden items past it stay in m_marks.
    for (size_t k = 0; k < m_values.at(size_t(series)).size(); ++k)
        out << items[k]->text();
    return out;
}

// Keeps the categories (the longest series' labels, in order) and the value range in step.
void BarChart::setSpokenSeries(const QStringList& names)
{
    m_spokenSeries = names;
    sync();
}

void BarChart::sync()
{
    describe();
    // Starts from the first series, so at least one series must exist.
    const QStringList* longest = &m_labels.front();
    double highest = 0;
    for (size_t i = 0; i < m_sets.size(); ++i) {
        if (m_labels[i].size() > longest->size())
            longest = &m_labels[i];
        for (double v : m_values[i])
            highest = std::max(highest, v);
    }
    // No labels at all: the axis is cleared only when it still holds something.
    if (longest->isEmpty()) {
        // An empty list leaves the old labels drawn: the axis is emptied instead.
        if (m_categoryAxis->count() > 0 || !m_categoryAxis->min().isEmpty())
            m_categoryAxis->clear();
    } else if (m_categoryAxis->categories() != *longest) {
        QStringList unique;
        for (const QString& l : *longest)
            unique << (unique.contains(l) ? l + QString(unique.count(l), u' ') : l);
        m_categoryAxis->setCategories(unique);
    }
    // Shown baselines take part in the range, so the axis reaches them too.
    highest = std::max(highest, drawBaselines());
    // Whole-number ticks from 0, at most about ten of them, so no label is shown twice.
    const double top = std::max(1.0, std::ceil(highest * 1.1));
    double step = 1; // 1, 2, 5, 10, 20, 50, ...
    // For top 52 the step goes 1 → 2 → 5 → 10 and stops at 52/10 = 5.2; the range then ends at
    // ceil(5.2) × 10 = 60.
    for (int i = 0; top / step > 10; ++i)
        step *= i % 3 == 1 ? 2.5 : 2;
    m_valueAxis->setTickType(QValueAxis::TicksDynamic);
    m_valueAxis->setTickAnchor(0);
    m_valueAxis->setTickInterval(step);
    m_valueAxis->setRange(0, std::ceil(top / step) * step);
    placeMarks();
}

// Puts each mark just beyond the end of its bar, joined to it by the bar's axis position.
void BarChart::placeMarks()
{
    // The share of a category's width taken by its group of bars.
    const double groupWidth = m_series->barWidth();
    const int sets = int(m_sets.size());
    for (int s = 0; s < sets; ++s) {
        for (int k = 0; k < int(m_values[size_t(s)].size()); ++k) {
            QGraphicsSimpleTextItem* mark = m_marks[size_t(s)][size_t(k)];
            // Centre of bar s in category k; with width 0.5 and two sets, set 0 is at k - 0.125
            // and set 1 at k + 0.125.
            const double centre = k - groupWidth / 2 + (s + 0.5) * groupWidth / sets;
            const double v = m_values[size_t(s)][size_t(k)];
            const QRectF box = mark->boundingRect();
            // A line is only drawn for a series that asks for it, and only under a mark that is
            // visible and has text.
            const bool pointed = m_pointed[size_t(s)] && !mark->text().isEmpty() && mark->isVisible();
            // Pixels between the bar end and its mark; the longer gap makes room for the pointer
            // line.
            const double gap = pointed ? 10 : 1;
            QGraphicsLineItem* line = m_pointers[size_t(s)][size_t(k)];
            if (m_orientation == Orientation::Vertical) {
                // The top of the bar in scene pixels; the mark sits centred above it.
                const QPointF top = chart()->mapToPosition(QPointF(centre, v), m_series);
                mark->setPos(top.x() - box.width() / 2, top.y() - box.height() - gap);
                line->setLine(top.x(), top.y(), top.x(), top.y() - gap);
            } else {
                const QPointF end = chart()->mapToPosition(QPointF(v, centre), m_series);
                // Horizontal bars end on the right, so the mark sits after the end, two pixels
                // further out.
                mark->setPos(end.x() + 2 + gap, end.y() - box.height() / 2);
                line->setLine(end.x(), end.y(), end.x() + gap, end.y());
            }
            line->setVisible(pointed);
        }
    }
}

void BarChart::setBaseline(int series, const QString& name, const QColor& color, std::function<double(int)> level)
{
    // One baseline per series: a second call finds the existing line and replaces only its pen and
    // level.
    auto it =
        std::find_if(m_baselines.begin(), m_baselines.end(), [&](const Baseline& b) { return b.series == series; });
    if (it == m_baselines.end()) {
        auto* line = new QLineSeries;
        line->setObjectName(name);
        line->setName(name);
        chart()->addSeries(line);
        line->attachAxis(m_categoryAxis);
        line->attachAxis(m_valueAxis);
        // New lines follow the current visibility of all baselines.
        line->setVisible(m_baselinesVisible);
        m_baselines.push_back(Baseline{series, line, {}});
        it = std::prev(m_baselines.end());
    }
    it->line->setPen(QPen(color, 2, Qt::DashLine));
    it->level = std::move(level);
    sync();
}

QLineSeries* BarChart::baseline(int series) const
{
    for (const Baseline& b : m_baselines)
        if (b.series == series)
            return b.line;
    return nullptr;
}

void BarChart::setBaselinesVisible(bool visible)
{
    m_baselinesVisible = visible;
    for (const Baseline& b : m_baselines)
        b.line->setVisible(visible);
    sync();
}

// Each bar's level as a step across its category: category k spans k - 0.5 .. k + 0.5 on the axis.
double BarChart::drawBaselines()
{
    double highest = 0;
    for (const Baseline& b : m_baselines) {
        QList<QPointF> points;
        const int bars = count(b.series);
        for (int k = 0; k < bars; ++k) {
            // Without a level function every bar's level is 0.
            const double v = b.level ? b.level(k) : 0;
            // A bar whose level is not finite adds no points.
            if (!std::isfinite(v))
                continue;
            // Two points per bar make a step: level 3 for bar 0 and 5 for bar 1 give (-0.5, 3),
            // (0.5, 3), (0.5, 5), (1.5, 5).
            for (const double at : {k - 0.5, k + 0.5})
                points << (m_orientation == Orientation::Vertical ? QPointF(at, v) : QPointF(v, at));
            // Hidden baselines do not widen the value range.
            if (m_baselinesVisible)
                highest = std::max(highest, v);
        }
        b.line->replace(points);
    }
    return highest;
}

void BarChart::setHoverText(std::function<QString(int, int)> text) { m_hoverText = std::move(text); }

QString BarChart::hoverText(int series, int index) const
{
    // Out-of-range series or indexes, or no text function, give an empty text, which hides the
    // tooltip.
    if (!m_hoverText || series < 0 || series >= int(m_sets.size()) || index < 0 || index >= count(series))
        return {};
    return m_hoverText(series, index);
}

void BarChart::hovered(bool on, int index, QBarSet* set)
{
    // Maps the hovered set back to its series number; a set that is not found, or the pointer
    // leaving, hides the tooltip.
    const auto it = std::find(m_sets.begin(), m_sets.end(), set);
    const QString text = on && it != m_sets.end() ? hoverText(int(it - m_sets.begin()), index) : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, m_view);
}
