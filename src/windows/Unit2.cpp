#include "windows/Unit2.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/Guard.h"
#include "platform/Widgets.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

namespace {

DelayChartWindow::Texts texts()
{
    return {QStringLiteral("Tritardi"),
            //: Window title
            QCoreApplication::translate("Tritardi", "Delay and Frequency of Numbers in Vintara Draws"),
            QCoreApplication::translate(
                "Tritardi", "This graph shows the delay and frequency for a selection o 25 numbers. Only the first  5 "
                            "numbers in results are considered in this stat"),
            //: Title of the chart
            QCoreApplication::translate("Tritardi",
                                        "Delay and Frequency of Numbers - First 5 numbers in results are considered "),
            //: The help memo beside the chart, one line of the memo a line here; the memo is narrow,
            //: keep the lines about this long.
            QCoreApplication::translate("Tritardi", "Delays and Frequency\n"
                                                    "\n"
                                                    "In this graph are shown most drawn\n"
                                                    "numbers  (25 of all 50) or most\n"
                                                    "delayed.\n"
                                                    "\n"
                                                    "You can order bars from left to\n"
                                                    "right by delay or by frequency.\n"
                                                    "\n"
                                                    "You can revert order at any time\n"
                                                    "to evaluate best numbers to play.\n")
                .split(u'\n')};
}
}

Tritardi::Tritardi(TForm1& form1) : DelayChartWindow(form1, texts())
{
    // Nothing shows these two; their handlers work all the same.
    SpeedButton3->hide();
    SpeedButton1 = newButton(this, QStringLiteral("SpeedButton1"), tr("Next group (hid)"));
    SpeedButton1->hide();
    buttonRow->addWidget(SpeedButton1, 0, 5);

    // Item 1 is the last N draws, N being the number in Edit1 on Panel2.
    addPeriodItem(tr("Last draws"));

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
