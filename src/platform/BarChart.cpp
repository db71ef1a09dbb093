#include "platform/BarChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QValueAxis>
#include <cmath>

BarChart::BarChart(QWidget* parent, Orientation orientation, const std::vector<std::pair<QString, QColor>>& series,
                   ZeroMarks zeroMarks)
    : m_orientation(orientation), m_zeroMarks(zeroMarks)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    m_view = new QChartView(chart, parent);
    m_view->setObjectName(QStringLiteral("Chart1"));
    m_view->setRubberBand(QChartView::NoRubberBand);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setProperty("sortivoBarChart", QVariant::fromValue(static_cast<void*>(this)));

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
    m_labels.resize(m_sets.size());
    m_marks.resize(m_sets.size());
    chart->addSeries(m_series);

    m_categoryAxis = new QBarCategoryAxis;
    m_valueAxis = new QValueAxis;
    m_valueAxis->setLabelFormat(QStringLiteral("%d"));
    m_valueAxis->setRange(0, 1);
    const Qt::Alignment categorySide = orientation == Orientation::Vertical ? Qt::AlignBottom : Qt::AlignLeft;
    const Qt::Alignment valueSide = orientation == Orientation::Vertical ? Qt::AlignLeft : Qt::AlignBottom;
    chart->addAxis(m_categoryAxis, categorySide);
    chart->addAxis(m_valueAxis, valueSide);
    m_series->attachAxis(m_categoryAxis);
    m_series->attachAxis(m_valueAxis);

    QObject::connect(chart, &QChart::plotAreaChanged, m_view, [this] { placeMarks(); });
}

BarChart::~BarChart()
{
    // The view may outlive this object (it belongs to the window's widget tree).
    QObject::disconnect(chart(), nullptr, m_view, nullptr);
    m_view->setProperty("sortivoBarChart", QVariant());
}

BarChart* BarChart::from(const QChartView* view)
{
    return view ? static_cast<BarChart*>(view->property("sortivoBarChart").value<void*>()) : nullptr;
}

QChart* BarChart::chart() const { return m_view->chart(); }

void BarChart::clear(int series)
{
    QBarSet* set = m_sets.at(size_t(series));
    if (set->count() > 0)
        set->remove(0, set->count());
    m_labels[size_t(series)].clear();
    for (QGraphicsSimpleTextItem* item : m_marks[size_t(series)])
        delete item;
    m_marks[size_t(series)].clear();
    sync();
}

void BarChart::clearAll()
{
    for (int i = 0; i < int(m_sets.size()); ++i)
        clear(i);
}

void BarChart::append(int series, double value, const QString& label, const QColor& color)
{
    QBarSet* set = m_sets.at(size_t(series));
    set->setColor(color);
    set->append(value);
    m_labels[size_t(series)] << label;
    auto* mark = new QGraphicsSimpleTextItem(chart());
    mark->setZValue(10);
    const double whole = std::round(value);
    mark->setText(whole == 0 && m_zeroMarks == ZeroMarks::Hidden ? QString() : QString::number(qint64(whole)));
    m_marks[size_t(series)].push_back(mark);
    sync();
}

int BarChart::count(int series) const { return m_sets.at(size_t(series))->count(); }

double BarChart::value(int series, int index) const { return m_sets.at(size_t(series))->at(index); }

QString BarChart::label(int series, int index) const { return m_labels.at(size_t(series)).value(index); }

QColor BarChart::color(int series) const { return m_sets.at(size_t(series))->color(); }

QColor BarChart::background() const { return chart()->backgroundBrush().color(); }

void BarChart::setBackground(const QColor& color)
{
    chart()->setBackgroundBrush(color);
    chart()->setBackgroundVisible(true);
}

QStringList BarChart::marks(int series) const
{
    QStringList out;
    for (const QGraphicsSimpleTextItem* item : m_marks.at(size_t(series)))
        out << item->text();
    return out;
}

// Keeps the categories (the longest series' labels, in order) and the value range in step.
void BarChart::sync()
{
    const QStringList* longest = &m_labels.front();
    double highest = 0;
    for (size_t i = 0; i < m_sets.size(); ++i) {
        if (m_labels[i].size() > longest->size())
            longest = &m_labels[i];
        for (int k = 0; k < m_sets[i]->count(); ++k)
            highest = std::max(highest, m_sets[i]->at(k));
    }
    if (m_categoryAxis->categories() != *longest) {
        QStringList unique;
        for (const QString& l : *longest)
            unique << (unique.contains(l) ? l + QString(unique.count(l), u' ') : l);
        m_categoryAxis->setCategories(unique);
    }
    m_valueAxis->setRange(0, std::max(1.0, std::ceil(highest * 1.12)));
    placeMarks();
}

// Puts each mark just beyond the end of its bar, joined to it by the bar's axis position.
void BarChart::placeMarks()
{
    const double groupWidth = m_series->barWidth();
    const int sets = int(m_sets.size());
    for (int s = 0; s < sets; ++s) {
        for (int k = 0; k < int(m_marks[size_t(s)].size()); ++k) {
            QGraphicsSimpleTextItem* mark = m_marks[size_t(s)][size_t(k)];
            const double centre = k - groupWidth / 2 + (s + 0.5) * groupWidth / sets;
            const double v = m_sets[size_t(s)]->at(k);
            const QRectF box = mark->boundingRect();
            if (m_orientation == Orientation::Vertical) {
                const QPointF top = chart()->mapToPosition(QPointF(centre, v), m_series);
                mark->setPos(top.x() - box.width() / 2, top.y() - box.height() - 1);
            } else {
                const QPointF end = chart()->mapToPosition(QPointF(v, centre), m_series);
                mark->setPos(end.x() + 3, end.y() - box.height() / 2);
            }
        }
    }
}
