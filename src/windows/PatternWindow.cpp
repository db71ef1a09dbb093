/*
 * Builds the pieces the pattern statistic windows share: the period box, the column beside a
 * chart, the look of horizontal bar charts and the fair-draw tooltip texts. buildPatternPanel
 * builds the period box first, so its two edits exist before Return in them is tied to Calculate.
 * It then lays out the legend from LegendLine entries and the Fair draw box that switches the
 * chart's baselines. A window keeps the returned PatternPanel and its PeriodBox; untilLast and
 * fillEmptyEnd later set the period's end from the archive's draw count.
 */
#include "windows/PatternWindow.h"
#include "base/Convert.h"
#include "base/Game.h"
#include "base/Shown.h"
#include "platform/BarChart.h"
#include "platform/Widgets.h"
#include "stats/FairDraw.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

void PeriodBox::build(QWidget* parent, const QString& caption)
{
    GroupBox2 = new QGroupBox(caption, parent);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* row = new QHBoxLayout(GroupBox2);
    row->addWidget(
        newLabel(GroupBox2, QStringLiteral("Label1"), QCoreApplication::translate("PatternPanel", "From draw:")));
    // Both edits are fitted to the number of digits of a draw number. The start begins at "1" and
    // the end empty, for fillEmptyEnd or untilLast to set.
    Edit1 = newEdit(GroupBox2, QStringLiteral("Edit1"), Game::drawNumberDigits(), QStringLiteral("1"));
    fitToCharacters(Edit1, Game::drawNumberDigits());
    row->addWidget(Edit1);
    row->addWidget(
        newLabel(GroupBox2, QStringLiteral("Label2"), QCoreApplication::translate("PatternPanel", "Untill draw:")));
    Edit2 = newEdit(GroupBox2, QStringLiteral("Edit2"), Game::drawNumberDigits());
    fitToCharacters(Edit2, Game::drawNumberDigits());
    row->addWidget(Edit2);
    Button1 = newHandButton(GroupBox2, QStringLiteral("Button1"),
                            QCoreApplication::translate("PatternPanel", "Untill last in archive"));
    row->addWidget(Button1);
    row->addStretch();
}

void PeriodBox::untilLast(int drawCount)
{
    // Example: 5000 draws set the end to "5000". A start the user typed is kept; an empty one
    // becomes "1".
    Edit2->setText(intToStr(drawCount));
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("1"));
}

void PeriodBox::fillEmptyEnd(int drawCount)
{
    // A period end the user already typed is kept.
    if (Edit2->text().isEmpty())
        Edit2->setText(intToStr(drawCount));
}

PatternPanel buildPatternPanel(QWidget* window, QVBoxLayout* column, PeriodBox& period, const QString& periodCaption,
                               std::initializer_list<LegendLine> lines, BarChart& chart)
{
    PatternPanel panel;
    // The period box must exist before returnPresses ties Edit1 and Edit2 to Calculate.
    period.build(window, periodCaption);
    column->addWidget(period.GroupBox2);
    panel.calculate =
        newHandButton(window, QStringLiteral("BitBtn1"), QCoreApplication::translate("PatternPanel", "Calculate"));
    returnPresses(period.Edit1, panel.calculate);
    returnPresses(period.Edit2, panel.calculate);
    panel.calculate->setIcon(standardIcon(QStyle::SP_DialogApplyButton));
    panel.calculate->setMinimumHeight(34);
    column->addWidget(panel.calculate);

    QFrame* panel1 = newFrame(window, QStringLiteral("Panel1"));
    panel.legend = new QVBoxLayout(panel1);
    for (const LegendLine& line : lines) {
        // The legend's texts are the window's own: translated in the context of its class.
        QLabel* label = newLabel(panel1, QString::fromLatin1(line.name),
                                 QCoreApplication::translate(window->metaObject()->className(), line.text));
        if (line.bold)
            setBold(label);
        if (line.color.isValid())
            setTextColor(label, line.color);
        panel.legend->addWidget(label);
        // A spaceAfter of 0 adds no spacing.
        if (line.spaceAfter > 0)
            panel.legend->addSpacing(line.spaceAfter);
    }
    // Fair draw is the legend's last line; a window's own controls are inserted before it.
    panel.fairBaseline = newFairBaselineBox(panel1, chart);
    panel.legend->addWidget(panel.fairBaseline);
    column->addWidget(panel1);
    // The stretch pushes Close to the bottom of the column.
    column->addStretch();

    panel.close =
        newHandButton(window, QStringLiteral("BitBtn2"), QCoreApplication::translate("PatternPanel", "Close"));
    panel.close->setIcon(standardIcon(QStyle::SP_DialogCloseButton));
    column->addWidget(panel.close);
    return panel;
}

QLabel* newWrappedLabel(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = newLabel(parent, QString::fromLatin1(name), text);
    label->setWordWrap(true);
    return label;
}

QPushButton* newHandButton(QWidget* parent, const QString& name, const QString& caption)
{
    QPushButton* button = newButton(parent, name, caption);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void styleHorizontalBars(BarChart& chart, double width)
{
    QChart* c = chart.chart();
    c->setTitle(QString());
    c->setPlotAreaBackgroundVisible(false);
    // Only the first series is styled. With no series, or one that is not a bar series, the chart
    // only loses its title and plot background.
    auto* series = qobject_cast<QAbstractBarSeries*>(c->series().value(0));
    if (!series)
        return;
    series->setBarWidth(width);
    for (QBarSet* set : series->barSets()) {
        const QColor color = set->color();
        // In ObjectBoundingMode the gradient spans each bar's own box: from 0 at its left edge,
        // lighter by a factor of 175, to 1 at its right edge in the full colour.
        QLinearGradient gradient(0, 0, 1, 0);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, color.lighter(175));
        gradient.setColorAt(1, color);
        QBrush brush(gradient);
        brush.setColor(color); // the series' own colour, read back when bars are appended
        set->setBrush(brush);
    }
}

QCheckBox* newFairBaselineBox(QWidget* parent, BarChart& chart)
{
    auto* box = new QCheckBox(QCoreApplication::translate("PatternPanel", "Fair draw"), parent);
    box->setObjectName(QStringLiteral("FairBaseline"));
    box->setCursor(Qt::PointingHandCursor);
    box->setChecked(true);
    // The lambda holds `chart` by reference and uses `parent` as the connection's context, so the
    // chart has to live as long as `parent`.
    QObject::connect(box, &QCheckBox::toggled, parent, [&chart](bool on) { chart.setBaselinesVisible(on); });
    return box;
}

QColor fairDelayColor() { return QColor(0xFF, 0x8C, 0x00); }
QColor fairFrequencyColor() { return QColor(0x00, 0x00, 0x00); }

// %1 is FairDraw's expected delay over `draws`, to one decimal; %2 is the bar's delay; %3 is the
// chance of a delay at least that long. %3 and %4 are filled in one arg call, so a % in the first
// chance text is not taken for a marker.
QString fairDelayText(double perDraw, qint64 delay, qint64 draws)
{
    //: %1 the delay a fair draw expects, %2 a delay in draws, %3 and %4 chances
    return QCoreApplication::translate("PatternPanel",
                                       "Fair draw: expected delay %1; a delay of %2 or more has a chance of %3. "
                                       "Whatever the delay, its chance of coming out in the next draw is still %4, as "
                                       "in every draw.")
        .arg(shownDecimal(FairDraw::expectedDelay(perDraw, draws), 1))
        .arg(delay)
        .arg(FairDraw::chanceText(FairDraw::delayChance(perDraw, delay, draws)), FairDraw::chanceText(perDraw));
}

QString fairFrequencyText(double perDraw, qint64 draws)
{
    // FairDraw gives the expected count over `draws` and the bounds within which 95 % of fair
    // draws fall. The expected value is shown to one decimal and the bounds as they come.
    const FairDraw::FrequencyRange range = FairDraw::frequencyRange(perDraw, draws);
    //: %1 the frequency a fair draw expects; %2 - %3 the range of 95 % of fair draws
    return QCoreApplication::translate("PatternPanel", "Fair draw: expected frequency %1, 95 % range %2 - %3")
        .arg(shownDecimal(range.expected, 1))
        .arg(range.low)
        .arg(range.high);
}
