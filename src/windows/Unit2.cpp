#include "windows/Unit2.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/Guard.h"
#include "platform/Widgets.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

namespace {
DelayChartWindow::Texts texts()
{
    return {QStringLiteral("Tritardi"),
            QStringLiteral("Delay and Frequency of Numbers in Vintara Draws"),
            QStringLiteral("This graph shows the delay and frequency for a selection o 25 numbers. Only the first  5 "
                           "numbers in results are considered in this stat"),
            QStringLiteral("Delay and Frequency of Numbers - First 5 numbers in results are considered "),
            {QStringLiteral("Delays and Frequency"), QString(), QStringLiteral("In this graph are shown most drawn"),
             QStringLiteral("numbers  (25 of all 50) or most"), QStringLiteral("delayed."), QString(),
             QStringLiteral("You can order bars from left to"), QStringLiteral("right by delay or by frequency."),
             QString(), QStringLiteral("You can revert order at any time"),
             QStringLiteral("to evaluate best numbers to play."), QString()}};
}
}

Tritardi::Tritardi(TForm1& form1) : DelayChartWindow(form1, texts())
{
    // Nothing shows these two; their handlers work all the same.
    SpeedButton3->hide();
    SpeedButton1 = newButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Next group (hid)"));
    SpeedButton1->hide();
    buttonRow->addWidget(SpeedButton1, 0, 5);

    // Item 1 is the last N draws, N being the number in Edit1 on Panel2.
    addPeriodItem(QStringLiteral("Last draws"));

    onClick(BitBtn1, this, &Tritardi::BitBtn1Click);
    onClick(SpeedButton1, this, &Tritardi::SpeedButton1Click);
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, guarded([this] { RadioGroup1Click(); }));
}

void Tritardi::calculate() { Form1.Calcolarita1(); }

void Tritardi::BitBtn1Click()
{
    chart->clearAll();
    close();
}

void Tritardi::SpeedButton1Click()
{
    chart->clearAll();
    Form1.Graficosecondoblocco();
}

void Tritardi::RadioGroup1Click() { Panel2->setVisible(RadioGroup1Items->checkedId() == 1); }
