// The delay and frequency operations of the main window: they read the period from the chart
// window that asked, count over the archive and append the bars to that window's chart.
#include "base/Convert.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "stats/Delays.h"
#include "windows/EmptyNote.h"
#include "windows/Unit14.h"
#include "windows/Unit2.h"
#include "windows/Unit9.h"

#include <QButtonGroup>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int DelaySeries = 0;
constexpr int FrequencySeries = 1;

bool byDelay(const TForm1& form) { return form.OrderMode == QLatin1StringView("rita"); }

// Appends each number's bars: its delay on Series1 and, when asked, its frequency on Series2.
void appendBars(const TForm1& form, BarChart& chart, const Delays::Group& group, bool withFrequencies)
{
    BarChart::Batch batch(chart);
    for (int n : group.numbers) {
        const QString label = QString::number(n);
        chart.append(DelaySeries, form.NumberDelay[size_t(n)], label, chart.color(DelaySeries));
        if (withFrequencies)
            chart.append(FrequencySeries, form.NumberFrequency[size_t(n)], label, chart.color(FrequencySeries));
    }
}

void calculate(TForm1& form, DelayChartWindow& window, Delays::NumberRange range)
{
    const qint64 records = form.openRecordCount();
    form.MaxDelay = 0;

    std::optional<qint64> lastDraws;
    if (window.RadioGroup1Items->checkedId() == 1) {
        if (window.Edit1->text() <= QLatin1StringView("0"))
            window.Edit1->setText(QStringLiteral("150"));
        lastDraws = strToInt(window.Edit1->text());
    }
    std::optional<qint64> cutOff;
    if (form.WizardCutOff == 1)
        cutOff = strToInt(form.migliori->Label7->text());
    const Delays::Period period = Delays::choosePeriod(records, lastDraws, cutOff);

    // Both counts run over one read of the period.
    const std::vector<RawRecord> draws = form.readPeriodAgain(period.first, period.last);
    window.fairDraws = qint64(draws.size());
    EmptyNote::follow(window.chart->view(), window.fairDraws);
    Delays::countDelays(draws, range, form.NumberDelay, form.MaxDelay);
    window.showFairLongest(form.NumberDelay);
    Delays::countFrequencies(draws, range, form.NumberFrequency, form.MaxFrequency);
    form.WizardCutOff = 0;

    const Delays::Group group = byDelay(form) ? Delays::firstGroup(form.NumberDelay, range, form.MaxDelay)
                                              : Delays::firstGroup(form.NumberFrequency, range, form.MaxFrequency);
    appendBars(form, *window.chart, group, true);
    if (group.cutValue)
        form.GroupCutValue = *group.cutValue;
}
}

void TForm1::Calcolarita1() { calculate(*this, *ritardi, Delays::MainNumbers); }

void TForm1::calcolaritaeuro() { calculate(*this, *ritardieuro, Delays::Euronumbers); }

void TForm1::Graficosecondoblocco()
{
    const bool delays = byDelay(*this);
    const Delays::Group group =
        Delays::nextGroup(delays ? NumberDelay : NumberFrequency, Delays::MainNumbers, GroupCutValue);
    // In delay order the next group shows the delays only.
    appendBars(*this, *ritardi->chart, group, !delays);
    if (group.cutValue)
        GroupCutValue = *group.cutValue;
}
