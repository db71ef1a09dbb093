#pragma once
#include "windows/DelayChartWindow.h"

// Delays and frequencies of the main numbers, 25 numbers at a time.
class Tritardi : public DelayChartWindow {
    Q_OBJECT
public:
    explicit Tritardi(TForm1& form1);

    QPushButton* SpeedButton1 = nullptr; // next group, hidden

    void BitBtn1Click();
    void SpeedButton1Click();
    void RadioGroup1Click();

protected:
    void calculate() override;
};
