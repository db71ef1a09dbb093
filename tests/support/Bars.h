#pragma once
// Reading a statistic window's bar chart as the user sees it.
#include "platform/BarChart.h"
#include "support/TestSupport.h"

#include <QChartView>
#include <QStringList>

namespace testing {

// The chart `Chart1` of the window `className`.
inline BarChart* chartOf(App& app, const QString& className)
{
    return BarChart::from(app.get<QChartView>(className, QStringLiteral("Chart1")));
}

// The bars of one series as "label=value", in the order they were appended.
inline QStringList bars(const BarChart& chart, int series)
{
    QStringList out;
    for (int i = 0; i < chart.count(series); ++i)
        out << chart.label(series, i) + u'=' + QString::number(chart.value(series, i));
    return out;
}

// The labels of one series, in order.
inline QStringList barLabels(const BarChart& chart, int series)
{
    QStringList out;
    for (int i = 0; i < chart.count(series); ++i)
        out << chart.label(series, i);
    return out;
}

// "first".."last" as decimal texts.
inline QStringList numberTexts(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}
}
