#include "windows/Unit14.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
DelayChartWindow::Texts texts()
{
    return {
        QStringLiteral("TRitardieuro"),
        QStringLiteral("Delay and Frequency in Euro Numbers...last two numbers in draw"),
        QStringLiteral("This graph shows the delay and frequency of last two numbers (Euro Numbers). "),
        QStringLiteral("Delay and Frequency of Numbers - Last two numbers (Euro Numbers) in results are considered "),
        {QStringLiteral("Delays and Frequency"), QString(), QStringLiteral("In this graph is shawn delay and"),
         QStringLiteral("frequency of last two numbers"), QStringLiteral("in the draw"), QString(),
         QStringLiteral("You can order bars from left to"), QStringLiteral("right by delay or by frequency."),
         QString(), QStringLiteral("You can revert order at any time"),
         QStringLiteral("to evaluate best numbers to play."), QString()}};
}
}

TRitardieuro::TRitardieuro(TForm1& form1) : DelayChartWindow(form1, texts())
{
    setFont(QFont(QStringLiteral("Tahoma")));
    fairPool = FairDraw::Euronumbers;
    Label8 = newLabel(this, QStringLiteral("Label8"),
                      QStringLiteral("Note: When user chooses  to see delays, last two numbers drawn in the last draw "
                                     "are not shown..delay is zero."));
    mainLayout->addWidget(Label8);
    onClick(BitBtn1, this, &TRitardieuro::BitBtn1Click);
}

void TRitardieuro::calculate() { Form1.calcolaritaeuro(); }

void TRitardieuro::BitBtn1Click() { close(); }
