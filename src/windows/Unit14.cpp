/*
 * Makes the Euronumbers delay and frequency window from the shared DelayChartWindow. texts
 * supplies its object name, title, description, chart title and help memo. The constructor adds a
 * note and sets the fair-draw pool to FairDraw::Euronumbers, and calculate hands the work to the
 * main form's calcolaritaeuro.
 */
#include "windows/Unit14.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// translate is called with the window's class name as context, since a free function has no tr.
// split keeps empty parts, so the memo's blank lines and its closing newline become empty entries.
DelayChartWindow::Texts texts()
{
    return {
        QStringLiteral("TRitardieuro"),
        //: Window title
        QCoreApplication::translate("TRitardieuro", "Delay and Frequency in Euro Numbers...last two numbers in draw"),
        QCoreApplication::translate("TRitardieuro",
                                    "This graph shows the delay and frequency of last two numbers (Euro Numbers). "),
        //: Title of the chart
        QCoreApplication::translate(
            "TRitardieuro",
            "Delay and Frequency of Numbers - Last two numbers (Euro Numbers) in results are considered "),
        //: The help memo beside the chart, one line of the memo a line here; the memo is narrow,
        //: keep the lines about this long.
        QCoreApplication::translate("TRitardieuro", "Delays and Frequency\n"
                                                    "\n"
                                                    "In this graph is shawn delay and\n"
                                                    "frequency of last two numbers\n"
                                                    "in the draw\n"
                                                    "\n"
                                                    "You can order bars from left to\n"
                                                    "right by delay or by frequency.\n"
                                                    "\n"
                                                    "You can revert order at any time\n"
                                                    "to evaluate best numbers to play.\n")
            .split(u'\n')};
}
}

// The note is added at the end of mainLayout, after everything the base class placed there.
TRitardieuro::TRitardieuro(TForm1& form1) : DelayChartWindow(form1, texts())
{
    setFont(QFont(QStringLiteral("Tahoma")));
    fairPool = FairDraw::Euronumbers;
    Label8 = newLabel(this, QStringLiteral("Label8"),
                      tr("Note: When user chooses  to see delays, last two numbers drawn in the last draw "
                         "are not shown..delay is zero."));
    mainLayout->addWidget(Label8);
    onClick(BitBtn1, this, &TRitardieuro::BitBtn1Click);
}

void TRitardieuro::calculate() { Form1.calcolaritaeuro(); }

// Closes without clearing the chart, unlike Tritardi, which clears it first.
void TRitardieuro::BitBtn1Click() { close(); }
