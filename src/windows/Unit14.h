#pragma once
#include "windows/DelayChartWindow.h"

// Delays and frequencies of the Euronumbers. Unlike the main numbers' window there is no next
// group, "Reset" is shown, and closing keeps the bars.
class TRitardieuro : public DelayChartWindow {
    Q_OBJECT
public:
    explicit TRitardieuro(TForm1& form1);

    QLabel* Label8 = nullptr; // the note under the controls

    void BitBtn1Click();

protected:
    void calculate() override;
};
